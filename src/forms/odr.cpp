// The Order form: prices an order and prints itself.
#include "odr.h"

#include "Services.h"

namespace runbolt {

TOrder::TOrder(Services& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("Order"));
}

TOrder::~TOrder() = default;

void TOrder::FormActivate() {}

} // namespace runbolt
