// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal dialog the windows open, behind one interface so tests can answer them.
#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace runbolt {

enum class Answer { Yes, No, Closed }; // Closed: the dialog was closed without an answer

// Each box is owned by the window it belongs to (owner): it stays above that window, goes with it when it is
// minimised and has no taskbar entry of its own. owner is null only where no window exists yet.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Title "Runbolt", no icon, OK.
    virtual void Plain(QWidget* owner, const QString& text) = 0;
    // Title "Information", information icon, OK.
    virtual void Information(QWidget* owner, const QString& text) = 0;
    // Title "Confirm", question icon, Yes (default) and No (Escape).
    virtual Answer Confirmation(QWidget* owner, const QString& text) = 0;
    // Title "Error", error icon, OK.
    virtual void Error(QWidget* owner, const QString& text) = 0;
    // The program-wide error report: title "Runbolt", error icon, OK; details, when there are any, are what went
    // wrong underneath, behind the box's details button.
    virtual void Report(QWidget* owner, const QString& text, const QString& details = QString()) = 0;
    // One-line entry of any length, pre-filled with text and all of it selected;
    // the edited text when OK is pressed, nothing otherwise.
    virtual std::optional<QString> InputQuery(QWidget* owner, const QString& caption, const QString& prompt,
                                              const QString& text) = 0;
    // The print dialog for printer; false when the user cancels it.
    virtual bool Print(QWidget* owner, QPrinter& printer) = 0;
};

} // namespace runbolt
