// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the .reg reader: any file is read or refused cleanly, and what it imports exports and imports back the same.
#include "RegFileTestSupport.h"
#include "regfile/RegFile.h"
#include "regfile/RegImport.h"
#include "store/GroupStore.h"
#include "store/KeyStore.h"
#include "store/SqliteKeyStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace runbolt;

namespace {

[[noreturn]] void Disagree(const std::string& what) {
    std::fprintf(stderr, "reg_file: %s\n", what.c_str());
    std::abort();
}

// Everything beneath the root key, as the tests dump it.
using Tree = test::TreeDump;

Tree Dump(KeyStore& hive) {
    return test::Dump(*hive.createKey(GroupStore::kRootPath));
}

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        return base / ("runbolt-fuzz-reg-" + std::to_string(::getpid()));
    }();
    return folder;
}

std::string EmptyStoreFile() {
    return (Folder() / "empty.db").string();
}

// The empty store's bytes, read once. Streams are used because they retry a read or write that a signal interrupts,
// which std::filesystem::copy_file does not, and libFuzzer's timers send signals.
const std::string& EmptyStoreBytes() {
    static const std::string bytes = [] {
        std::ifstream in(EmptyStoreFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void CopyEmptyStore(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << EmptyStoreBytes();
    if (!out.flush())
        Disagree("cannot write the store file " + file);
}

// A store of its own for each use, copied from one empty store: making a new one each time would cost most of the run.
std::unique_ptr<KeyStore> FreshStore(const char* name) {
    const std::string file = (Folder() / name).string();
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    CopyEmptyStore(file);
    return std::make_unique<SqliteKeyStore>(file);
}

void RemoveStores() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

// Nothing was written beside the root key.
void ExpectOnlyTheRoot(KeyStore& hive) {
    if (hive.createKey("")->subkeyNames() != std::vector<std::string>{"Software"} ||
        hive.createKey("Software")->subkeyNames() != std::vector<std::string>{"PLW"})
        Disagree("an import wrote outside the root key");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folder(); // made before the exit handler is registered, so it is destroyed only after the handler ran
    std::atexit(RemoveStores);
    RemoveStores();
    std::filesystem::create_directories(Folder());
    { SqliteKeyStore empty(EmptyStoreFile()); }
    EmptyStoreBytes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file(data, data + size);
    std::vector<RegChange> changes;
    try {
        changes = ReadRegFile(file);
    } catch (const RegFileError& failure) {
        if (std::string(failure.what()).rfind("line ", 0) != 0)
            Disagree(std::string("a refusal without its line: ") + failure.what());
        return 0;
    }
    for (const auto& change : changes)
        for (const auto& component : change.path)
            if (component.empty() || component.find('\\') != std::string::npos)
                Disagree("a change names the key path component \"" + component + "\"");

    // Imported into an empty store, then exported in each form and imported again: the same groups come back.
    auto first = FreshStore("first.db");
    const Tree empty = Dump(*first);
    try {
        ImportGroups(*first, file, false);
    } catch (const std::exception&) {
        // The store could not take something the file holds (a name past the limit, say): refused whole.
        if (Dump(*first) != empty)
            Disagree("a refused import left changes behind");
        return 0;
    }
    ExpectOnlyTheRoot(*first);
    const Tree imported = Dump(*first);
    for (const RegFormat format : {RegFormat::Unicode, RegFormat::Ansi}) {
        std::vector<std::uint8_t> exported;
        try {
            exported = ExportGroups(*first, format);
        } catch (const RegFileError&) {
            continue; // a name or text this form cannot carry faithfully is refused, not written damaged
        }
        auto second = FreshStore("second.db");
        try {
            ImportGroups(*second, exported, false);
        } catch (const RegFileError& failure) {
            Disagree(std::string("an exported file is refused: ") + failure.what());
        }
        if (Dump(*second) != imported)
            Disagree(format == RegFormat::Unicode ? "the Unicode export does not import back the same"
                                                  : "the REGEDIT4 export does not import back the same");
    }
    return 0;
}
