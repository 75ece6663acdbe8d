// The About box: product name, version and target system.
#include "about.h"

#include "Services.h"

namespace runbolt {

TAboutBox::TAboutBox(Services& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("About"));
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormActivate() {}

void TAboutBox::ShowModal() {}

} // namespace runbolt
