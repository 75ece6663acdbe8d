// SPDX-License-Identifier: GPL-3.0-or-later
// The store the program starts over: opened, or one box that says which store could not be opened and why.
#pragma once

#include "app/Dialogs.h"
#include "store/KeyStore.h"

#include <functional>
#include <memory>

namespace runbolt {

// Runs open; when it fails, shows its message once in an error box, ending as every reported failure ends, and
// answers nothing: the program then ends, since no window can work without its store.
std::unique_ptr<KeyStore> OpenStoreAtStart(Dialogs& dialogs, const std::function<std::unique_ptr<KeyStore>()>& open);

} // namespace runbolt
