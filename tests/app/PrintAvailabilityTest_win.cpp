// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' print dialog with no printer installed ends before it shows; Print says so rather than look cancelled.
#include "app/QtDialogs.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include <stdexcept>

namespace runbolt {
namespace {

TEST(PrintWithoutAPrinter, IsAFailureThatSaysWhyNotACancel) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QtDialogs dialogs;
    QPrinter printer;
    try {
        dialogs.Print(nullptr, printer);
        FAIL() << "Print returned as if the dialog had been answered";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Printing cannot start: no printer is installed");
    }
}

} // namespace
} // namespace runbolt
