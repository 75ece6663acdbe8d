// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: product name, version and target system.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace runbolt {

struct Services;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(Services& services, QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows the box modally, centred on the screen, and returns when it is closed.
    void ShowModal();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui_;
};

} // namespace runbolt
