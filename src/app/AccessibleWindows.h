// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the program's windows: each window is a window, and the help window's links are
// links it can list and follow.
#pragma once

namespace runbolt {

// From now on a window built on a plain QWidget is announced as a window rather than as a filler, and a browser
// shown as a window of its own (the help window) as a window whose text is the document and whose children are its
// links. Installing it again changes nothing.
void InstallAccessibleWindows();

} // namespace runbolt
