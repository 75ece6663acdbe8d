// What the windows say when GroupStore refuses a group name: one text for each problem, the same in every window.
#pragma once

#include "store/GroupStore.h"

#include <QString>

namespace runbolt {

// The message for check; empty for NameCheck::Fine.
QString NameRefusalText(NameCheck check);

} // namespace runbolt
