// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a store or a file made safe to print on a terminal: a name holding an escape sequence must not reach it.
#pragma once

#include <string>

namespace runbolt {

// text with every control character written as a visible escape: C0 controls and DEL as \xHH ("\x1b" for ESC,
// "\x0a" for a line break), C1 controls and the direction controls as \uHHHH ("\u009b", "\u202e"), and each byte
// that is not part of well-formed UTF-8 as \xHH. The direction controls are the marks U+061C, U+200E and U+200F, the
// embeddings and overrides U+202A–U+202E and the isolates U+2066–U+2069: a terminal honours them too, so one in a
// name would reorder the rest of its line. Everything else, backslashes included, is kept byte for byte, so a plain
// name or path prints as it is.
std::string TerminalText(const std::string& text);

} // namespace runbolt
