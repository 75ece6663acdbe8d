// SPDX-License-Identifier: GPL-3.0-or-later
// What the .reg writer and reader share: the two headers, the root key's place in the hive and the pieces of their
// messages.
#pragma once

#include "store/KeyStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace runbolt::regfile {

inline constexpr const char* kUnicodeHeader = "Windows Registry Editor Version 5.00";
inline constexpr const char* kAnsiHeader = "REGEDIT4";
// "Software\PLW": the levels of the root key itself below the top of the hive.
inline constexpr std::size_t kRootDepthInHive = 2;

bool IsTextType(ValueType type);
std::string HexDigits(std::uint32_t number, int width);
// The start of text, for a message: the whole of it when short.
std::string Excerpt(const std::string& text);
// The key below the root key, its path cut short when long, for a message.
std::string ShortKeyText(const std::vector<std::string>& path);
// Levels below the root key as the registry counts them, from the top of the hive, for a message.
std::string DepthText(std::size_t levelsBelowRoot);
// The key's full path, as a .reg file names it.
std::string KeyPathText(const std::vector<std::string>& path);
std::string Quoted(const std::string& text);
char AsciiLower(char c);

} // namespace runbolt::regfile
