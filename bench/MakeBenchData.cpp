// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the stores and .reg files the benchmarks run over: GROUPS groups of ENTRIES entries each, as the Create
// Group window saves them, written in one transaction so that making them is quick.
//   bench_data store FILE GROUPS ENTRIES   a store at FILE
//   bench_data reg FILE GROUPS ENTRIES     the same groups as a .reg file (Unicode), as runbolt-groups exports
#include "BenchData.h"
#include "regfile/RegImport.h"
#include "store/SqliteKeyStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace runbolt;

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s store|reg FILE GROUPS ENTRIES\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1];
    const std::filesystem::path file = argv[2];
    const int groups = std::atoi(argv[3]);
    const int entries = std::atoi(argv[4]);
    try {
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path());
        if (what == "store") {
            SqliteKeyStore hive(file.string());
            bench::FillGroups(hive, groups, entries);
        } else if (what == "reg") {
            const std::filesystem::path scratch = file.string() + ".store";
            {
                SqliteKeyStore hive(scratch.string());
                bench::FillGroups(hive, groups, entries);
                const auto bytes = ExportGroups(hive, RegFormat::Unicode);
                std::ofstream(file, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            }
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(scratch.string() + suffix);
        } else {
            std::fprintf(stderr, "%s: the first word is store or reg\n", argv[0]);
            return 2;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
        return 1;
    }
    return 0;
}
