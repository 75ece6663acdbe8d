// The real dialogs, drawn with Qt's message boxes, input dialog and print dialog.
#pragma once

#include "Dialogs.h"

namespace runbolt {

class QtDialogs : public Dialogs {
public:
    void Plain(const QString& text) override;
    void Information(const QString& text) override;
    Answer Confirmation(const QString& text) override;
    void Error(const QString& text) override;
    void Report(const QString& text, const QString& details = QString()) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& text) override;
    bool Print(QPrinter& printer, QWidget* parent) override;
};

} // namespace runbolt
