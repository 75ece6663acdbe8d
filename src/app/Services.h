// SPDX-License-Identifier: GPL-3.0-or-later
// What the program hands every window at creation.
#pragma once

namespace runbolt {

class KeyStore;
class Dialogs;
class ErrorReport;
class ActivationTracker;
class HelpViewer;

struct Services {
    KeyStore& hive;
    Dialogs& dialogs;
    ErrorReport& errors;
    ActivationTracker& activation;
    HelpViewer& help;
};

} // namespace runbolt
