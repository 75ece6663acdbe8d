// SPDX-License-Identifier: GPL-3.0-or-later
// A store of 20,000 groups, and copies of it with one page of a chosen kind zeroed, filled with garbage or one bit
// flipped, in the file or in a log beside it.
#pragma once

#include "StoreFile.h"
#include "TempDir.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runbolt::test {

// One kind of page the store's file holds: a table's or an index's leaf or interior page, an overflow page, or a free
// page.
struct PageKind {
    const char* what;
    const char* object;   // the table or index, or "" for a page of the freelist
    const char* pageType; // dbstat's "leaf", "internal" or "overflow"; for the freelist "trunk" or "leaf"; "first"
                          // for the table's leaf that holds its first row
};

inline const std::vector<PageKind>& PageKinds() {
    static const std::vector<PageKind> kinds{
        {"a leaf of the listing index", "keys_listed", "leaf"},
        {"an interior page of the listing index", "keys_listed", "internal"},
        {"a leaf of the name index", "keys_by_name", "leaf"},
        {"an interior page of the name index", "keys_by_name", "internal"},
        {"a leaf of the keys table", "keys", "leaf"},
        {"an interior page of the keys table", "keys", "internal"},
        {"a leaf of the values table", "vals", "leaf"},
        {"an interior page of the values table", "vals", "internal"},
        {"an overflow page of a long program path", "vals", "overflow"},
        {"the logbook's page", "logbook", "leaf"},
        {"the page holding the root key's row", "keys", "first"},
        {"a freelist trunk page", "", "trunk"},
        {"a freelist leaf page", "", "leaf"},
    };
    return kinds;
}

// The pristine store, made once for the test program: groups "Group 00000" … "Group 19999" of three entries, less
// the 500 from "Group 10000" that were deleted again so that the file has free pages.
class PristineStore {
public:
    static constexpr int kMade = 20000;
    static constexpr int kDeletedFrom = 10000;
    static constexpr int kDeleted = 500;
    static constexpr int kHeld = kMade - kDeleted;

    static const PristineStore& Get() {
        static const PristineStore store;
        return store;
    }
    static std::string Name(int group) {
        std::string digits = std::to_string(group);
        return "Group " + std::string(5 - digits.size(), '0') + digits;
    }
    // Group 1's second entry is long enough to spill onto overflow pages.
    static constexpr int kLongGroup = 1;
    static std::string Entry(int group, int i) {
        return "c:\\programs\\p" + std::to_string(group) + "-" + std::to_string(i) +
               (group == kLongGroup && i == 2 ? std::string(5000, 'x') : std::string()) + ".exe";
    }
    static bool Held(int group) { return group < kDeletedFrom || group >= kDeletedFrom + kDeleted; }

    const std::string& Bytes() const { return bytes_; }
    // The store's later state, which a log beside the file holds: "Group 00000" has LaterEntry() for its entry "1".
    const std::string& LaterBytes() const { return later_; }
    static std::string LaterEntry() { return "c:\\programs\\q0-1.exe"; }
    // Entry i of group as the store holds it with the later state's log beside it, or without.
    static std::string EntryHeld(int group, int i, bool withLog) {
        return withLog && group == 0 && i == 1 ? LaterEntry() : Entry(group, i);
    }
    std::size_t PageSize() const { return pageSize_; }
    // A page of kind in the middle of those of its kind (never a root, which every open reads), and a group whose
    // rows lie on it or next to it.
    std::pair<std::size_t, std::string> PageOf(const PageKind& kind) const { return pages_.at(kind.what); }

private:
    PristineStore() {
        const std::filesystem::path file = dir_.path() / "registry.db";
        {
            SqliteKeyStore hive(file.string());
            GroupStore groups(hive);
            hive.RunAtomically([&] {
                for (int g = 0; g < kMade; ++g) {
                    for (int i = 1; i <= 3; ++i)
                        groups.WriteEntry(Name(g), std::to_string(i), Entry(g, i));
                    groups.WriteEntry(Name(g), "Nos", "3");
                }
            });
            hive.RunAtomically([&] {
                auto root = hive.createKey(GroupStore::kRootPath);
                for (int g = kDeletedFrom; g < kDeletedFrom + kDeleted; ++g)
                    root->deleteKey(Name(g));
            });
        }
        bytes_ = FileBytes(file);
        pageSize_ = (static_cast<unsigned char>(bytes_[16]) << 8) | static_cast<unsigned char>(bytes_[17]);
        FindPages(file.string());
        // A later state, one entry changed in place (every page keeps its kind), for the log beside the file.
        const std::filesystem::path later = dir_.path() / "later.db";
        WriteBytes(later, bytes_);
        {
            SqliteKeyStore hive(later.string());
            GroupStore(hive).WriteEntry(Name(0), "1", LaterEntry());
        }
        later_ = FileBytes(later);
        if (later_.size() != bytes_.size())
            throw std::runtime_error("the later state of the store has other pages");
    }

    static std::uint32_t Big32(const std::string& bytes, std::size_t at) {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    }
    static std::int64_t Varint(const std::string& bytes, std::size_t& at) {
        std::int64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at++]);
            if (i == 8)
                return (value << 8) | byte;
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80))
                break;
        }
        return value;
    }
    // The key id in the first cell of a b-tree page: the rowid of a keys page, the key column of a values page, the
    // last column (the rowid) of an index page.
    std::int64_t KeyIdOnPage(std::size_t page, bool valuesTable) const {
        const std::size_t base = (page - 1) * pageSize_;
        const auto type = static_cast<unsigned char>(bytes_[base]);
        const bool interior = type == 0x02 || type == 0x05;
        const std::size_t header = interior ? 12 : 8;
        const std::size_t cell = base + ((static_cast<unsigned char>(bytes_[base + header]) << 8) |
                                         static_cast<unsigned char>(bytes_[base + header + 1]));
        std::size_t at = cell + (interior ? 4 : 0);
        if (type == 0x05) // interior page of a table: the child and a rowid
            return Varint(bytes_, at);
        Varint(bytes_, at); // the payload's size
        if (type == 0x0D)   // leaf of a table: the rowid
            return Varint(bytes_, at);
        // an index record: its header of serial types, then the columns
        const std::size_t recordStart = at;
        const std::int64_t headerSize = Varint(bytes_, at);
        std::vector<std::int64_t> types;
        while (at < recordStart + static_cast<std::size_t>(headerSize))
            types.push_back(Varint(bytes_, at));
        std::size_t column = recordStart + static_cast<std::size_t>(headerSize);
        const auto sizeOf = [](std::int64_t t) -> std::size_t {
            static const std::size_t sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            return t < 10 ? sizes[t] : static_cast<std::size_t>((t - (t % 2 ? 13 : 12)) / 2);
        };
        const std::size_t wanted = valuesTable ? 0 : types.size() - 1;
        for (std::size_t i = 0; i < wanted; ++i)
            column += sizeOf(types[i]);
        std::int64_t value = static_cast<signed char>(bytes_[column]);
        for (std::size_t i = 1; i < sizeOf(types[wanted]); ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[column + i]);
        return types[wanted] == 8 ? 0 : types[wanted] == 9 ? 1 : value;
    }

    void FindPages(const std::string& file) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
        const auto rows = [&](const std::string& sql) {
            std::vector<std::vector<std::string>> result;
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(raw));
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    const auto* text = sqlite3_column_text(statement, c);
                    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                }
                result.push_back(row);
            }
            sqlite3_finalize(statement);
            return result;
        };
        const auto nameOf = [&](std::int64_t id) {
            const auto found = rows("SELECT name FROM keys WHERE id = " + std::to_string(id));
            return found.empty() || found[0][0].rfind("Group ", 0) != 0 ? Name(kMade - 1) : found[0][0];
        };
        for (const auto& kind : PageKinds()) {
            if (*kind.object == '\0')
                continue;
            const std::string type = kind.pageType;
            const bool first = type == "first";
            const auto found =
                rows(std::string("SELECT pageno FROM dbstat WHERE name = '") + kind.object + "' AND pagetype = '" +
                     (first ? "leaf" : type) + "' ORDER BY " + (first ? "path" : "pageno"));
            const bool onlyRoot = std::string(kind.object) == "logbook"; // its one page, which every write reads
            if (found.size() < (first || onlyRoot ? 1u : 2u))
                throw std::runtime_error(std::string("the store has too few pages of ") + kind.what);
            const std::size_t page = std::stoul(found[first ? 0 : found.size() / 2][0]);
            pages_[kind.what] = {page, type == "overflow" ? Name(kLongGroup)
                                       : onlyRoot         ? Name(kMade - 1)
                                                  : nameOf(KeyIdOnPage(page, std::string(kind.object) == "vals"))};
        }
        // The freelist: its first trunk page (header offset 32), and a leaf it lists.
        const std::size_t trunk = Big32(bytes_, 32);
        const std::size_t leaves = Big32(bytes_, (trunk - 1) * pageSize_ + 4);
        if (trunk == 0 || leaves == 0)
            throw std::runtime_error("the store has no free pages");
        const std::size_t leaf = Big32(bytes_, (trunk - 1) * pageSize_ + 8 + 4 * (leaves / 2));
        pages_["a freelist trunk page"] = {trunk, Name(kMade / 2 + kDeleted + 7)};
        pages_["a freelist leaf page"] = {leaf, Name(kMade / 2 + kDeleted + 7)};
    }

    TempDir dir_;
    std::string bytes_;
    std::string later_;
    std::size_t pageSize_ = 0;
    std::map<std::string, std::pair<std::size_t, std::string>> pages_;
};

// How a page is damaged.
// Garbage fills the whole page, header and all; RandomBytes writes 800 of them past its first 200, keeping the
// page's header and the first of its cell pointers, so that SQLite takes the page for sound.
enum class Damage { Zeroed, Garbage, RandomBytes, BitFlipped };

inline std::uint32_t LogWord(const unsigned char* at) { // the log sums its words in the machine's order here
    std::uint32_t word = 0;
    std::memcpy(&word, at, 4);
    return word;
}
inline void PutBig32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
}

// The log a program killed right after one commit leaves: every page of the store in one transaction, as SQLite
// lays it out (a header, then each page's frame summed on from the one before), in the machine's byte order.
inline std::string LogOfEveryPage(const std::string& store, std::size_t pageSize) {
    const std::size_t pages = store.size() / pageSize;
    std::string log(32 + pages * (24 + pageSize), '\0');
    PutBig32(log, 0, 0x377f0682 | (LogWord(reinterpret_cast<const unsigned char*>("\1\0\0\0")) == 1 ? 0 : 1));
    PutBig32(log, 4, 3007000);
    PutBig32(log, 8, static_cast<std::uint32_t>(pageSize));
    PutBig32(log, 16, 0x12345678);
    PutBig32(log, 20, 0x9abcdef0);
    std::uint32_t sums[2] = {0, 0};
    const auto sum = [&](std::size_t from, std::size_t size) {
        for (std::size_t at = from; at < from + size; at += 8) {
            sums[0] += LogWord(reinterpret_cast<const unsigned char*>(log.data() + at)) + sums[1];
            sums[1] += LogWord(reinterpret_cast<const unsigned char*>(log.data() + at + 4)) + sums[0];
        }
    };
    sum(0, 24);
    PutBig32(log, 24, sums[0]);
    PutBig32(log, 28, sums[1]);
    for (std::size_t page = 1; page <= pages; ++page) {
        const std::size_t frame = 32 + (page - 1) * (24 + pageSize);
        PutBig32(log, frame, static_cast<std::uint32_t>(page));
        PutBig32(log, frame + 4, page == pages ? static_cast<std::uint32_t>(pages) : 0);
        log.replace(frame + 8, 8, log, 16, 8);
        log.replace(frame + 24, pageSize, store, (page - 1) * pageSize, pageSize);
        sum(frame, 8);
        sum(frame + 24, pageSize);
        PutBig32(log, frame + 16, sums[0]);
        PutBig32(log, frame + 20, sums[1]);
    }
    return log;
}

// One page of one kind, damaged one way, in the file or in a log beside it: a row of the damaged-store tables.
struct DamagedPage {
    PageKind kind;
    Damage damage;
    bool inLog;
};

// Writes the pristine store to file with page zeroed, filled with bytes that mean nothing or one bit flipped; when
// inLog, in a log beside the pristine file that holds every page of its later state, as a program killed right
// after that commit leaves it (SQLite would drop such a log whole at the damaged frame: the later entry lost).
inline void WriteDamaged(const std::filesystem::path& file, std::size_t page, Damage damage, bool inLog = false) {
    const auto& pristine = PristineStore::Get();
    const std::size_t size = pristine.PageSize();
    std::string bytes = inLog ? LogOfEveryPage(pristine.LaterBytes(), size) : pristine.Bytes();
    const std::size_t start = inLog ? 32 + (page - 1) * (24 + size) + 24 : (page - 1) * size;
    std::mt19937 random(static_cast<std::mt19937::result_type>(page));
    if (damage == Damage::BitFlipped)
        bytes[start + random() % size] ^= static_cast<char>(1 << (random() % 8));
    else if (damage == Damage::RandomBytes)
        for (std::size_t i = start + 200; i < start + 1000; ++i)
            bytes[i] = static_cast<char>(random() & 0xFF);
    else
        for (std::size_t i = start; i < start + size; ++i)
            bytes[i] = damage == Damage::Zeroed ? '\0' : static_cast<char>(random() & 0xFF);
    if (inLog) {
        WriteBytes(file, pristine.Bytes());
        WriteBytes(file.string() + "-wal", bytes);
    } else {
        WriteBytes(file, bytes);
    }
}

inline const char* DamageName(Damage damage) {
    return damage == Damage::Zeroed        ? "zeroed"
           : damage == Damage::Garbage     ? "garbage"
           : damage == Damage::RandomBytes ? "800 random bytes"
                                           : "one bit flipped";
}

inline void PrintTo(const DamagedPage& page, std::ostream* out) {
    *out << page.kind.what << ", " << DamageName(page.damage) << (page.inLog ? ", in a log" : "");
}

// Every kind of page, each zeroed, filled with garbage, with 800 random bytes and with one bit flipped, in the file
// and in a log.
inline std::vector<DamagedPage> DamagedPages() {
    std::vector<DamagedPage> pages;
    for (const bool inLog : {false, true})
        for (const auto& kind : PageKinds())
            for (const Damage damage : {Damage::Zeroed, Damage::Garbage, Damage::RandomBytes, Damage::BitFlipped})
                pages.push_back({kind, damage, inLog});
    return pages;
}

// A test name for the row: the kind's words run together, then how it is damaged, and where.
inline std::string DamagedPageName(const ::testing::TestParamInfo<DamagedPage>& info) {
    std::string name;
    for (const char c : std::string(info.param.kind.what) + " " + DamageName(info.param.damage))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name + (info.param.inLog ? "InALog" : "");
}

} // namespace runbolt::test
