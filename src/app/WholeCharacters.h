// SPDX-License-Identifier: GPL-3.0-or-later
// A name box that takes a name whole, however long, and keeps only whole characters: the store checks the length
// and says so, rather than the box cutting a name without a word.
#pragma once

class QLineEdit;

namespace runbolt {

// box takes what is typed or pasted, of any length; half of a surrogate pair, which no name can be stored with (it
// would be stored as "?"), is taken out.
void KeepWholeCharacters(QLineEdit& box);

} // namespace runbolt
