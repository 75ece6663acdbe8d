// SPDX-License-Identifier: GPL-3.0-or-later
// The error report: the full-stop rule and the guard that keeps failures out of Qt's frames.
#include "app/ErrorReport.h"
#include "ScriptedDialogs.h"
#include "store/GroupStore.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace runbolt;

// The last character decides. In ASCII "." is 0x2E: "e" and "7" come after it and get a full stop,
// while "'" (0x27), "!" (0x21) and ")" (0x29) come before it and do not. A "." is not doubled, and
// an empty message stays empty.
TEST(ErrorReport, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const struct {
        const char* message;
        const char* shown;
    } rows[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Failed to set data for 'Nos'", "Failed to set data for 'Nos'"},
        {"Failed to create key Games", "Failed to create key Games."},
        {"Disk full!", "Disk full!"},
        {"(see above)", "(see above)"},
        {"Done.", "Done."},
        {"Count 7", "Count 7."},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(ErrorReport::WithFullStop(QString::fromUtf8(row.message)), QString::fromUtf8(row.shown));
    }
}

// The exception must end inside Guard: if it came out, the test itself would fail. The message
// ends in "'", so it is shown without a full stop.
TEST(ErrorReport, GuardShowsTheFailureOverItsWindowAndStopsTheHandlerThere) {
    test::ScriptedDialogs dialogs;
    ErrorReport report(dialogs);
    QWidget window;
    bool reachedEnd = false;
    report.Guard(&window, [&] {
        throw std::runtime_error("Failed to get data for '1'");
        reachedEnd = true;
    });
    EXPECT_FALSE(reachedEnd);
    // Asserted, because the lines below index the first entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (test::Shown{"report", "Failed to get data for '1'"}));
    EXPECT_EQ(dialogs.shown[0].owner, &window);
}

// Guarded wraps the handler without running it, and the wrapper can be called again: two calls
// make exactly two runs.
TEST(ErrorReport, GuardedSlotRunsQuietlyWhenNothingFails) {
    test::ScriptedDialogs dialogs;
    ErrorReport report(dialogs);
    int runs = 0;
    auto slot = report.Guarded(nullptr, [&] { ++runs; });
    slot();
    slot();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ErrorReport, AStoreFailuresCauseIsShownAsTheDetailsOfTheSameMessage) {
    // The full stop goes to the message alone: "Failed to create key Games" gains one, while the
    // cause "database or disk is full" is shown as it was thrown. A failure that is no StoreError
    // has empty details.
    const struct {
        const char* what;
        std::function<void()> fail;
        test::Shown shown;
    } rows[] = {
        {"a store failure with its cause",
         [] { throw StoreError("Failed to set data for '1'", "database or disk is full"); },
         {"report", "Failed to set data for '1'", "database or disk is full"}},
        {"a store failure without one",
         [] { throw StoreError("Failed to create key Games"); },
         {"report", "Failed to create key Games.", ""}},
        {"another failure",
         [] { throw std::runtime_error("Cannot find the help file"); },
         {"report", "Cannot find the help file.", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // New for each row, so that shown holds only that row's message; comparing the whole list
        // also proves that one failure is reported once.
        test::ScriptedDialogs dialogs;
        ErrorReport report(dialogs);
        report.Guard(nullptr, row.fail);
        EXPECT_EQ(dialogs.shown, std::vector<test::Shown>{row.shown});
    }
}
