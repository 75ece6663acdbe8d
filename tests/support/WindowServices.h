// SPDX-License-Identifier: GPL-3.0-or-later
// What the program hands each window, for a window under test or benchmark: a fresh temporary store, scripted
// dialogs, the error report, the activation tracker and a help viewer.
#pragma once

#include "ScriptedDialogs.h"
#include "app/ActivationTracker.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Services.h"
// From the include path, not beside this file: a Windows build takes tests/support/win's, over the registry.
#include <TempStore.h>

namespace runbolt::test {

struct WindowServices {
    TempStore store;
    ScriptedDialogs dialogs;
    ErrorReport errors{dialogs};
    ActivationTracker activation;
    HelpViewer help;
    Services services{*store.hive, dialogs, errors, activation, help};

    // The same services over another hive, such as one that injects faults into the temporary store.
    Services Over(KeyStore& hive) { return Services{hive, dialogs, errors, activation, help}; }
};

} // namespace runbolt::test
