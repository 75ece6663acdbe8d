// SPDX-License-Identifier: GPL-3.0-or-later
// A key of the registry store: one owned registry key, its changes journalled inside RunAtomically.
#pragma once

#include "store/KeyStore.h"
#include "store/WinRegistryHandle.h"
#include "store/WinRegistryJournal.h"

#include <memory>
#include <string>

namespace runbolt::winreg {

// The key at where below HKEY_CURRENT_USER ("" for HKEY_CURRENT_USER itself), open as handle; every key opened from
// it shares journal.
std::unique_ptr<Key> OpenKey(KeyHandle handle, std::shared_ptr<Journal> journal, std::wstring where);

} // namespace runbolt::winreg
