// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, from the resources compiled into the forms library.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace runbolt {

// Every size drawn, so each window and the task bar pick a sharp one.
QIcon ProgramIcon();
// The largest drawing, for pictures that scale it themselves.
QPixmap ProgramPicture();

} // namespace runbolt
