// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows say when GroupStore refuses a group name or finds a group gone: one text for each problem, the
// same in every window.
#pragma once

#include "store/GroupStore.h"

#include <QString>

namespace runbolt {

// The message for check; empty for NameCheck::Fine.
QString NameRefusalText(NameCheck check);

// What a window says when another program has deleted or renamed the group (shown as the window shows its name).
QString GroupGoneText(const QString& shown);

} // namespace runbolt
