// The program-wide report of a failure that ended a handler, and the guard that catches it at the handler's edge.
#pragma once

#include "Dialogs.h"

#include <QString>
#include <exception>
#include <utility>

namespace runbolt {

class ErrorReport {
public:
    explicit ErrorReport(Dialogs& dialogs) : dialogs_(dialogs) {}

    // A message ending in a character that sorts after "." gains a full stop.
    static QString WithFullStop(const QString& message);
    // Shows the failure's message, and a store failure's cause as the message's details; the program goes on.
    void Show(const std::exception& failure);
    void Show(const QString& message, const QString& details = QString());

    // Runs handler, showing any failure it raises instead of letting it reach Qt's frames.
    template <typename Handler> void Guard(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& failure) {
            Show(failure);
        } catch (...) {
            Show(QStringLiteral("Unknown failure"));
        }
    }
    // A slot for connect() that runs handler through Guard.
    template <typename Handler> auto Guarded(Handler handler) {
        return [this, handler](auto&&...) mutable { Guard(handler); };
    }

private:
    Dialogs& dialogs_;
};

} // namespace runbolt
