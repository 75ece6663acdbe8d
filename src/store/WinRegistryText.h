// SPDX-License-Identifier: GPL-3.0-or-later
// Names, paths and text between the store's UTF-8 and the registry's UTF-16.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "text/Wording.h"

#include <cstddef>
#include <string>
#include <vector>

namespace runbolt::winreg {

// UTF-16 to UTF-8. An unpaired surrogate, which only another program writing UTF-16 itself can store, becomes U+FFFD.
std::string Narrow(const wchar_t* text, std::size_t length);
// UTF-8 to UTF-16; text that is not valid UTF-8 is refused (InvalidParameter), action naming what was being done.
std::wstring Widen(const char* bytes, std::size_t length, const Wording& action);
std::wstring Widen(const std::string& text, const Wording& action);
// A key path or a value name in UTF-16, refused when it holds a NUL or a name is longer than the registry allows.
std::wstring KeyPath(const std::string& path, const Wording& action);
std::wstring ValueName(const std::string& name, const Wording& action);
// Whether two names are one to the registry: compared without regard to case.
bool SameName(const std::wstring& a, const std::wstring& b);
// The components of a key path, as the registry reads it: empty components (a doubled or trailing "\") are skipped.
std::vector<std::wstring> Components(const std::wstring& path);
// The first count components joined by "\".
std::wstring Join(const std::vector<std::wstring>& parts, std::size_t count);

} // namespace runbolt::winreg
