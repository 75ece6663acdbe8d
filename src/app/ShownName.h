// A group name or a path as a message or a list shows it, so that it cannot garble or cut the text around it.
#pragma once

#include <QString>

namespace runbolt {

// text inside Unicode bidi isolates (U+2068 … U+2069) when it holds right-to-left letters or a direction control:
// an override in a name then reverses the name alone, not the rest of the message. Other text is returned as it
// is, since an isolate around it changes nothing on the screen and would only be one more invisible character in
// what a screen reader reads and a copy takes.
QString Isolated(const QString& text);

// name isolated as above, with each control character shown as its visible picture (a NUL as U+2400 "␀"): a NUL
// would end the message there, and a line break would split a name over two lines.
QString ShownName(const QString& name);

} // namespace runbolt
