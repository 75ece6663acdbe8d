// SPDX-License-Identifier: GPL-3.0-or-later
// The store the program starts over, or the one box that says why there is none.
#include "app/StoreAtStart.h"

#include "app/ErrorReport.h"

#include <exception>

namespace runbolt {

std::unique_ptr<KeyStore> OpenStoreAtStart(Dialogs& dialogs, const std::function<std::unique_ptr<KeyStore>()>& open) {
    try {
        return open();
    } catch (const std::exception& failure) {
        // The store's own message names the file and the reason: said once, not under a heading that repeats it.
        // No window is open yet to own the box.
        dialogs.Error(nullptr, ErrorReport::WithFullStop(ErrorReport::InWindowsLanguage(failure)));
    }
    return nullptr;
}

} // namespace runbolt
