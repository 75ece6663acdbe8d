// The Groups window, the main window: lists the groups and the programs of the one clicked.
#include "Grps.h"

#include "Services.h"

namespace runbolt {

TForm2::TForm2(Services& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("RBT............Groups"));
}

TForm2::~TForm2() = default;

void TForm2::FormActivate() {}

void TForm2::GetKeys() {}

} // namespace runbolt
