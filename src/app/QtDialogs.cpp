// Placeholder until the dialogs land.
#include "QtDialogs.h"

#include <QMessageBox>

namespace runbolt {
void QtDialogs::Plain(const QString& text) { QMessageBox::information(nullptr, "Runbolt", text); }
void QtDialogs::Information(const QString& text) { QMessageBox::information(nullptr, "Information", text); }
Answer QtDialogs::Confirmation(const QString&) { return Answer::No; }
void QtDialogs::Error(const QString& text) { QMessageBox::critical(nullptr, "Error", text); }
void QtDialogs::Report(const QString& text) { QMessageBox::critical(nullptr, "Runbolt", text); }
std::optional<QString> QtDialogs::InputQuery(const QString&, const QString&, const QString&) { return std::nullopt; }
bool QtDialogs::Print(QPrinter&, QWidget*) { return false; }
} // namespace runbolt
