// The Groups window, the main window: lists the groups and the programs of the one clicked.
#pragma once

#include <QWidget>

namespace runbolt {

struct Services;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(Services& services, QWidget* parent = nullptr);
    ~TForm2() override;

    void FormActivate();
    void GetKeys();

signals:
    // The program answers these by showing the other windows.
    void AddGroupRequested();
    void AboutRequested();
    void OrderRequested();

private:
    Services& services_;
};

} // namespace runbolt
