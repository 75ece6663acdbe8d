// Placeholder until the help viewer lands.
#include "HelpViewer.h"

#include <QTextBrowser>
#include <stdexcept>

namespace runbolt {
HelpViewer::HelpViewer(QObject* parent) : QObject(parent) {}
HelpViewer::~HelpViewer() = default;
void HelpViewer::SetHelpFile(const QString& name) { helpFile_ = name; }
void HelpViewer::JumpToTopic(const QString&) { throw std::runtime_error("not yet built"); }
QString HelpViewer::FindDocument() const { return {}; }
} // namespace runbolt
