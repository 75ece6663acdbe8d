// SPDX-License-Identifier: GPL-3.0-or-later
// The export's file while someone switches what its path names: a folder or the file itself flipped between a
// harmless place and the user's store, as a hostile user sharing the folder could. POSIX alone: the store guarded is
// the SQLite file, which Windows has none of, and the switch is a symbolic link, which Windows lets few users make.
#include "TempDir.h"
#include "cli/ExportFile.h"
#include "store/SqliteKeyStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

namespace runbolt {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points link at one target, then the other, until stopped; each switch is one rename, as an attacker's would be.
class Flipper {
public:
    Flipper(fs::path link, fs::path first, fs::path second)
        : link_(std::move(link)), first_(std::move(first)), second_(std::move(second)) {
        Point(first_);
        thread_ = std::thread([this] {
            for (bool toFirst = false; !stop_; toFirst = !toFirst)
                Point(toFirst ? first_ : second_);
        });
    }
    ~Flipper() {
        stop_ = true;
        thread_.join();
    }

private:
    void Point(const fs::path& target) {
        const fs::path next = link_.string() + ".next";
        std::error_code ignored;
        fs::remove(next, ignored);
        fs::create_symlink(target, next);
        fs::rename(next, link_);
    }

    fs::path link_, first_, second_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::size_t TemporaryFilesIn(const fs::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".registry.db.", 0) == 0;
    return count;
}

TEST(ExportFile, ASwitchedFolderOrLinkNeverLetsTheExportReplaceTheStore) {
    test::TempDir dir;
    const fs::path harmless = dir.path() / "harmless", plw = dir.path() / "PLW";
    fs::create_directories(harmless);
    fs::create_directories(plw);
    const fs::path store = plw / "registry.db";
    SqliteKeyStore(store.string()).createKey("Software\\PLW\\Games")->writeValue("Nos", Value::string("0"));
    const std::string storeBytes = ReadFile(store);
    const std::vector<std::uint8_t> reg{'R', 'E', 'G', 'E', 'D', 'I', 'T', '4', '\r', '\n'};

    struct Case {
        const char* name;
        fs::path link, first, second; // link flips between first and second
        fs::path target;              // what the export writes to, through the link
    };
    const Case cases[] = {
        {"the folder flips", dir.path() / "d", harmless, plw, dir.path() / "d" / "registry.db"},
        {"the file flips", harmless / "registry.db", harmless / "plain.reg", store, harmless / "registry.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(harmless / "plain.reg") << "a harmless file";
        int written = 0, refused = 0;
        {
            Flipper flipper(c.link, c.first, c.second);
            // 400 exports at least, and on until both places were met: a busy machine may hold the flipper back.
            for (int run = 0; run < 400 || ((written == 0 || refused == 0) && run < 20000); ++run) {
                try {
                    WriteExportFile(c.target.string(), reg);
                    ++written;
                } catch (const ExportFileError& error) {
                    EXPECT_NE(std::string(error.what()).find("it is an SQLite database"), std::string::npos)
                        << error.what();
                    ++refused;
                }
                ASSERT_TRUE(ReadFile(store) == storeBytes) << "run " << run << " replaced the store";
            }
        }
        EXPECT_GT(written, 0) << "no export went to the harmless place, so the race was never run";
        EXPECT_GT(refused, 0) << "no export met the store, so the race was never run";
        EXPECT_EQ(TemporaryFilesIn(harmless), 0u);
        EXPECT_EQ(TemporaryFilesIn(plw), 0u);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(store))) << "the store is still a file of its own";
        std::error_code ignored;
        fs::remove(c.link, ignored);
        fs::remove(harmless / "registry.db", ignored);
    }
    EXPECT_EQ(SqliteKeyStore(store.string()).createKey("Software\\PLW")->subkeyNames(),
              std::vector<std::string>{"Games"});
}

} // namespace
} // namespace runbolt
