// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt's command line: --help and --version answered before any window, or the display, is opened; then the
// options a start takes.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace runbolt {

// The exit status when the command line asks for --help (-h) or --version (-v), after printing the answer; nothing
// when it asks for neither.
std::optional<int> AnswerInfoOption(int argc, char* argv[], const char* version);

// What the command line asks of a start.
struct StartOptions {
    std::optional<QString> storeFile; // --store FILE: this store instead of the user's own
    QString misuse;                   // why the command line cannot be run as written; empty when it can
};

// Reads the arguments the toolkit left once it took its own (-platform, -style, ...): anything else is a misuse.
StartOptions ReadStartOptions(const QStringList& arguments);

} // namespace runbolt
