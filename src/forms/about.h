// The About box: product name, version and target system.
#pragma once

#include <QWidget>

namespace runbolt {

struct Services;

class TAboutBox : public QWidget {
    Q_OBJECT
public:
    explicit TAboutBox(Services& services, QWidget* parent = nullptr);
    ~TAboutBox() override;

    void FormActivate();
    // Shows the box modally and returns when it is closed.
    void ShowModal();

private:
    Services& services_;
};

} // namespace runbolt
