// The Order form: prices an order and prints itself.
#pragma once

#include <QWidget>

namespace runbolt {

struct Services;

class TOrder : public QWidget {
    Q_OBJECT
public:
    explicit TOrder(Services& services, QWidget* parent = nullptr);
    ~TOrder() override;

    void FormActivate();

private:
    Services& services_;
};

} // namespace runbolt
