// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide report of a failure that ended a handler, and the guard that catches it at the handler's edge.
#pragma once

#include "app/Dialogs.h"
#include "text/Wording.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

namespace runbolt {

class ErrorReport {
public:
    explicit ErrorReport(Dialogs& dialogs) : dialogs_(dialogs) {}

    // A message ending in a character that sorts after "." gains a full stop.
    static QString WithFullStop(const QString& message);
    // A text worded by the store or the number rule, which know no Qt, in the windows' language: each form
    // translated where a translation has it, its parts (names, paths, numbers) put in as they are.
    static QString InWindowsLanguage(const Wording& wording);
    // A failure's message in the windows' language: a worded failure's as above, any other's as it is.
    static QString InWindowsLanguage(const std::exception& failure);
    // Shows the failure's message, and a store failure's cause as the message's details, in a box owned by owner,
    // the window whose handler failed; the program goes on.
    void Show(QWidget* owner, const std::exception& failure);
    void Show(QWidget* owner, const QString& message, const QString& details = QString());

    // Runs handler, a handler of window owner, showing any failure it raises instead of letting it reach Qt's frames.
    template <typename Handler> void Guard(QWidget* owner, Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& failure) {
            Show(owner, failure);
        } catch (...) {
            Show(owner, QCoreApplication::translate("runbolt::ErrorReport", "Unknown failure"));
        }
    }
    // A slot for connect() that runs handler through Guard.
    template <typename Handler> auto Guarded(QWidget* owner, Handler handler) {
        return [this, owner, handler](auto&&...) mutable { Guard(owner, handler); };
    }

private:
    Dialogs& dialogs_;
};

} // namespace runbolt
