// The Create Group window: pick program files and save them as a new group.
#include "sel.h"

#include "Services.h"

namespace runbolt {

TForm1::TForm1(Services& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("RBT............Create Group"));
}

TForm1::~TForm1() = default;

void TForm1::FormActivate() {}

} // namespace runbolt
