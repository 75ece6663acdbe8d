// SPDX-License-Identifier: GPL-3.0-or-later
// A group name or a path as a message or a list shows it, so that it cannot garble or cut the text around it.
#pragma once

#include <QString>

namespace runbolt {

// text inside Unicode bidi isolates (U+2068 … U+2069) when it holds right-to-left letters or a direction control:
// a name in a right-to-left script then turns around neither the message nor the list around it. Other text is
// returned as it is, since an isolate around it changes nothing on the screen and would only be one more invisible
// character in what a screen reader reads and a copy takes. Isolated alone does not hold against a direction
// control inside text: a PDI there would end the isolate early.
QString Isolated(const QString& text);

// text with each control character shown as its visible picture (a NUL as U+2400 "␀"): a NUL would end a message
// there, and a line break would split a name over two lines. Each explicit direction control (an embedding, override
// or isolate, or the pop that ends one: U+202A–U+202E, U+2066–U+2069) is shown as its escape, "\u202e", as
// runbolt-groups prints it: hidden, an override reorders what follows it (a file "x", U+202E, "txt.exe" reads
// "xexe.txt") and a PDI closes the isolate around a name, so the rest of the message is reversed; shown, the text
// reads as it is stored, and the same in the window as on the command line.
QString WithVisibleControls(const QString& text);

// name with its controls visible, then isolated: as a message or a list shows a group name or a path.
QString ShownName(const QString& name);

} // namespace runbolt
