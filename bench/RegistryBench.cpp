// SPDX-License-Identifier: GPL-3.0-or-later
// Operations per second of the group store's save and read patterns over this platform's backend.
// One program for both backends, so the numbers compare: SQLite natively, the registry when cross-built and run
// under Wine (Google Benchmark has no MinGW build in Debian). Prints "pattern<TAB>operations per second" lines.
#include "store/GroupStore.h"
#include "store/KeyStore.h"

#ifdef _WIN32
#include "store/WinRegistryKeyStore.h"
#else
#include "store/SqliteKeyStore.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace runbolt;

constexpr int kGroups = 1000;
constexpr int kEntries = 10;
constexpr int kSingleKeyValues = 5000;
constexpr int kRuns = 3;

std::string RandomName() {
    std::random_device random;
    return std::to_string(random()) + std::to_string(random());
}

// The hive the runs work in, removed with everything in it at the end.
class BenchHive {
public:
    BenchHive() {
#ifdef _WIN32
        path_ = "Software\\RunboltBench\\" + RandomName();
        hive_ = std::make_unique<WinRegistryKeyStore>(path_);
#else
        // RUNBOLT_BENCH_DIR puts the store on the build folder's disk rather than a memory-backed /tmp.
        const char* parent = std::getenv("RUNBOLT_BENCH_DIR");
        dir_ = (parent && *parent ? std::filesystem::path(parent) : std::filesystem::temp_directory_path()) /
               ("runbolt-bench-" + RandomName());
        std::filesystem::create_directories(dir_);
        hive_ = std::make_unique<SqliteKeyStore>((dir_ / "registry.db").string());
#endif
    }
    ~BenchHive() {
        hive_.reset();
#ifdef _WIN32
        try {
            WinRegistryKeyStore user;
            auto parent = user.createKey("Software\\RunboltBench");
            DeleteTree(*parent, path_.substr(path_.rfind('\\') + 1));
            parent.reset();
            user.createKey("Software")->deleteKey("RunboltBench");
        } catch (const KeyStoreError& error) {
            std::fprintf(stderr, "registry_bench: cannot remove its keys at HKEY_CURRENT_USER\\%s: %s\n", path_.c_str(),
                         error.what());
        }
#else
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
#endif
    }
    BenchHive(const BenchHive&) = delete;
    BenchHive& operator=(const BenchHive&) = delete;

    KeyStore& hive() {
        return *hive_;
    }
    // Deletes parent\name and all beneath it, collecting names before deleting.
    static void DeleteTree(Key& parent, const std::string& name) {
        auto key = parent.openKey(name);
        for (const std::string& child : key->subkeyNames())
            DeleteTree(*key, child);
        key.reset();
        parent.deleteKey(name);
    }

private:
    std::unique_ptr<KeyStore> hive_;
#ifdef _WIN32
    std::string path_;
#else
    std::filesystem::path dir_;
#endif
};

struct Pattern {
    const char* name;
    std::function<void(KeyStore&, const std::string&)> prepare; // untimed; may be empty
    std::function<long(KeyStore&, const std::string&)> work;    // timed; gives how many store operations it made
};

// Runs one pattern kRuns times, each in a fresh root key, and gives the median rate.
double Measure(KeyStore& hive, const Pattern& pattern) {
    std::vector<double> rates;
    for (int run = 0; run < kRuns; ++run) {
        const std::string root = "Run" + std::to_string(run) + "_" + RandomName();
        hive.createKey(root);
        if (pattern.prepare)
            pattern.prepare(hive, root);
        const auto start = std::chrono::steady_clock::now();
        const long operations = pattern.work(hive, root);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        rates.push_back(operations / std::max(elapsed.count(), 1e-9));
        auto top = hive.createKey("");
        BenchHive::DeleteTree(*top, root);
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

std::string Path(int entry) {
    return "c:\\program files\\tool " + std::to_string(entry) + "\\tool.exe";
}

void WriteOneKey(KeyStore& hive, const std::string& root) {
    auto key = hive.createKey(root + "\\One");
    for (int i = 0; i < kSingleKeyValues; ++i)
        key->writeValue(std::to_string(i), Value::string(Path(i)));
}

// The Create Group window's save: each entry, then the count rewritten after it.
long SaveGroups(KeyStore& hive, const std::string& root) {
    GroupStore groups(hive, root);
    long operations = 0;
    for (int group = 0; group < kGroups; ++group) {
        const std::string name = "Group " + std::to_string(group);
        for (int entry = 1; entry <= kEntries; ++entry) {
            groups.WriteEntry(name, std::to_string(entry), Path(entry));
            groups.WriteEntry(name, "Nos", std::to_string(entry));
            operations += 2;
        }
    }
    return operations;
}

// The Groups window's reading: the list, then each group's count and entries as a click shows them.
long ReadGroups(KeyStore& hive, const std::string& root) {
    GroupStore groups(hive, root);
    std::vector<std::string> names;
    groups.ListGroups(names);
    long operations = 1;
    for (const std::string& name : names) {
        const int count = std::atoi(groups.ReadEntry(name, "Nos", "Error").c_str());
        for (int entry = 1; entry <= count; ++entry)
            groups.ReadEntry(name, std::to_string(entry), "Error");
        operations += 1 + count;
    }
    return operations;
}

const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = {
        {"string writes in one key", nullptr,
         [](KeyStore& hive, const std::string& root) {
             WriteOneKey(hive, root);
             return long(kSingleKeyValues);
         }},
        {"string reads in one key", WriteOneKey,
         [](KeyStore& hive, const std::string& root) {
             auto key = hive.createKey(root + "\\One");
             long read = 0;
             for (int i = 0; i < kSingleKeyValues; ++i)
                 read += key->readValue(std::to_string(i)).has_value();
             return read;
         }},
        {"key creations", nullptr,
         [](KeyStore& hive, const std::string& root) {
             auto key = hive.createKey(root);
             for (int i = 0; i < kGroups; ++i)
                 key->createKey("Key " + std::to_string(i));
             return long(kGroups);
         }},
        {"group save, 1,000 groups of 10", nullptr, SaveGroups},
        {"group read, 1,000 groups of 10", [](KeyStore& hive, const std::string& root) { SaveGroups(hive, root); },
         ReadGroups},
    };
    return patterns;
}

} // namespace

// registry_bench --time COMMAND: runs COMMAND once through the shell and prints its wall time in milliseconds, so
// that a program run under Wine (regedit) is timed without the start of Wine itself.
int TimeCommand(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (status != 0) {
        std::fprintf(stderr, "registry_bench: %s failed (%d)\n", command.c_str(), status);
        return 1;
    }
    std::printf("%.1f\n", elapsed.count());
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc > 2 && std::string(argv[1]) == "--time") {
        std::string command;
        for (int i = 2; i < argc; ++i)
            command += (i > 2 ? " " : "") + std::string(argv[i]);
        return TimeCommand(command);
    }
    try {
        BenchHive bench;
        KeyStore& hive = bench.hive();
        for (const Pattern& pattern : Patterns())
            std::printf("%s\t%.0f\n", pattern.name, Measure(hive, pattern));
        std::fflush(stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "registry_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
