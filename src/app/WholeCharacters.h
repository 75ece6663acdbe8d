// A text box that holds at most so many UTF-16 units (the unit the store's name limit counts in) and never cuts a
// character in two to get there.
#pragma once

class QLineEdit;

namespace runbolt {

// Limits box to units UTF-16 units. A paste or a typed character that does not fit is cut at a character boundary:
// half of a surrogate pair is never kept (it would be stored as "?").
void LimitToWholeCharacters(QLineEdit& box, int units);

} // namespace runbolt
