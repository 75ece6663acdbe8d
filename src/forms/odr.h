// SPDX-License-Identifier: GPL-3.0-or-later
// The Order form: prices an order and prints itself.
#pragma once

#include <QWidget>
#include <memory>

class QPrinter;

namespace Ui {
class TOrder;
}

namespace runbolt {

struct Services;

class TOrder : public QWidget {
    Q_OBJECT
public:
    explicit TOrder(Services& services, QWidget* parent = nullptr);
    ~TOrder() override;

    // Shows the form in front, ready for typing, also when the user had minimised it.
    void ShowForm();
    // Today's date into Edit8, each time the form becomes active.
    void FormActivate();
    // The value of the copies in Edit9 into Edit10, when the focus leaves Edit9 for another control.
    void Edit9Exit();
    // Confirms, prints the form, hides it and thanks.
    void BitBtn1Click();
    // Hides the form, keeping what was typed.
    void BitBtn2Click();

private:
    void MakeReadyForPaper();
    void PrintClientArea(QPrinter& printer);

    Services& services_;
    std::unique_ptr<Ui::TOrder> ui_;
    // Dropped first on destruction: closing the window moves the focus, and the controls are gone by then.
    QMetaObject::Connection focusWatch_;
};

} // namespace runbolt
