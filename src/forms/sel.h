// The Create Group window: pick program files and save them as a new group.
#pragma once

#include <QWidget>

namespace runbolt {

struct Services;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    void FormActivate();

signals:
    // A group was saved: the Groups window reloads its list.
    void GroupSaved();

private:
    Services& services_;
};

} // namespace runbolt
