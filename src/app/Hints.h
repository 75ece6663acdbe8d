// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up hint timing for the whole program: how long the pointer rests on a control before its hint shows,
// and how long a shown hint stays. Once installed, hints are also drawn in the platform's hint colours.
#pragma once

namespace runbolt {

// Qt has no such settings of its own: the first Set call installs both on the application, the hide pause at
// 2500 ms until it is set.
void SetHintPause(int ms);
// The pause Qt will wait before the next hint, whoever set it.
int HintPause();
void SetHintHidePause(int ms);
// -1 until hint timing is installed: Qt then keeps a hint up for a time worked out from its length.
int HintHidePause();

} // namespace runbolt
