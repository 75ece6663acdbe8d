// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs, drawn with Qt's message boxes, input dialog and print dialog.
#pragma once

#include "app/Dialogs.h"

#include <QCoreApplication>

namespace runbolt {

class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    void Plain(QWidget* owner, const QString& text) override;
    void Information(QWidget* owner, const QString& text) override;
    Answer Confirmation(QWidget* owner, const QString& text) override;
    void Error(QWidget* owner, const QString& text) override;
    void Report(QWidget* owner, const QString& text, const QString& details = QString()) override;
    std::optional<QString> InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                                      const QString& text) override;
    bool Print(QWidget* owner, QPrinter& printer) override;
};

} // namespace runbolt
