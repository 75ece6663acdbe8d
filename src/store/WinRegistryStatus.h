// SPDX-License-Identifier: GPL-3.0-or-later
// What a registry status means to the store: the KeyStatus it maps to and the system's own words for it.
#pragma once

#include "store/KeyStore.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "text/Wording.h"

#include <string>

namespace runbolt::winreg {

KeyStatus StatusOf(LONG status);
// The system's own text for status (a registry status or any other system error), in the user's language.
Wording SystemMessage(LONG status);
// Throws KeyStoreError(StatusOf(status)): action, then the system's text for status.
[[noreturn]] void Fail(LONG status, const Wording& action);
// Fails unless status is ERROR_SUCCESS.
void Check(LONG status, const Wording& action);
// Throws KeyStoreError(InvalidParameter): action, then reason; for what the store refuses before asking the registry.
[[noreturn]] void Refuse(const Wording& action, const Wording& reason);
// A name as messages quote it.
std::string Quoted(const std::string& name);

} // namespace runbolt::winreg
