// SPDX-License-Identifier: GPL-3.0-or-later
// The windows over the store file itself: made unwritable, reached through a link, and damaged page by page.
#include "../forms/GrpsFixture.h"
#include "TempDir.h"

#include "DamagedStores.h"

#include <filesystem>

using namespace runbolt;
using namespace runbolt::test;

namespace {

using HostileGroups = GrpsFixture;

TEST_F(HostileGroups, AStoreThatCannotBeWrittenIsShownAndADeleteSaysSo) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "registry.db";
    {
        SqliteKeyStore made(file.string());
        GroupStore groups(made);
        groups.CreateGroup("Games", {"c:\\games\\chess.exe"});
        groups.CreateGroup("Tools", {"c:\\tools\\edit.exe"});
    }
    if (const std::string why = SetImmutable(file, true); !why.empty())
        GTEST_SKIP() << why;
    struct Undo {
        std::filesystem::path file;
        ~Undo() { SetImmutable(file, false); }
    } undo{file};
    SqliteKeyStore hive(file.string());
    Open(&hive);
    EXPECT_EQ(Items(), QStringList({"Games", "Tools"}));
    ClickGroup("Games");
    EXPECT_EQ(ProgLines(), QStringList({"chess.exe"}));

    dialogs.Clear();
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("confirmation"));
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("report")) << dialogs.shown[1].text.toStdString();
    EXPECT_TRUE(dialogs.shown[1].details.contains(QString::fromStdString(file.string())))
        << dialogs.shown[1].details.toStdString();
    EXPECT_TRUE(dialogs.shown[1].details.contains(QStringLiteral("cannot be written")))
        << dialogs.shown[1].details.toStdString();
    EXPECT_EQ(Items(), QStringList({"Games", "Tools"}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// People who keep their configuration in a repository link the store's path to it: the window works on the file the
// link names, made there at the first start, and a delete through it changes that file and leaves the link a link.
TEST_F(HostileGroups, AStoreReachedThroughALinkIsShownAndChangedInTheFileItNames) {
    TempDir dir;
    const std::filesystem::path real = dir.path() / "repository" / "registry.db";
    const std::filesystem::path link = dir.path() / "registry.db";
    std::filesystem::create_directories(real.parent_path());
    std::filesystem::create_symlink(real, link); // names no file yet
    {
        SqliteKeyStore made(link.string());
        GroupStore groups(made);
        groups.CreateGroup("Games", {"c:\\games\\chess.exe", "c:\\games\\go.exe"});
        groups.CreateGroup("Tools", {"c:\\tools\\edit.exe", "c:\\tools\\diff.exe"});
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(real)));
    SqliteKeyStore hive(link.string());
    Open(&hive);
    EXPECT_EQ(Items(), QStringList({"Games", "Tools"}));
    ClickGroup("Games");
    dialogs.Clear();
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    EXPECT_EQ(Items(), QStringList({"Tools"}));
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link was replaced by a file";
    SqliteKeyStore file(real.string());
    std::vector<std::string> names;
    GroupStore(file).ListGroups(names);
    EXPECT_EQ(names, std::vector<std::string>{"Tools"});
}

// --- The Groups window over a big store with one damaged page ---

class DamagedGroups : public GrpsFixture, public ::testing::WithParamInterface<DamagedPage> {};

TEST_P(DamagedGroups, TheWindowShowsEveryGroupOrReportsTheFile) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "registry.db";
    WriteDamaged(file, PristineStore::Get().PageOf(GetParam().kind).first, GetParam().damage, GetParam().inLog);
    std::unique_ptr<SqliteKeyStore> hive;
    try {
        hive = std::make_unique<SqliteKeyStore>(file.string());
    } catch (const KeyStoreError& refused) { // found as the store opens: the start says so and no window opens
        EXPECT_NE(std::string(refused.what()).find(file.string()), std::string::npos) << refused.what();
        return;
    }
    Open(hive.get());

    std::vector<Shown> reports;
    for (const auto& shown : dialogs.shown) {
        EXPECT_NE(shown.text, QStringLiteral("There are no groups to show !")) << "a store that cannot be read";
        if (shown.kind == QStringLiteral("report") || shown.kind == QStringLiteral("error"))
            reports.push_back(shown);
    }
    if (reports.empty()) {
        EXPECT_EQ(Items().size(), PristineStore::kHeld);
    } else {
        EXPECT_TRUE(Items().isEmpty() || Items().size() == PristineStore::kHeld) << Items().size();
        const QString said = reports.front().text + QLatin1Char('\n') + reports.front().details;
        EXPECT_TRUE(said.contains(QString::fromStdString(file.string()))) << said.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(InABigStore, DamagedGroups, ::testing::ValuesIn(DamagedPages()), DamagedPageName);

} // namespace
