// Looks at a store file from outside the store: SQLite's own integrity check and the file's exact bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace runbolt::test {

// Runs sql on file through a connection of its own; the first column of each row it returns, one a line.
inline std::string RunSql(const std::string& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK)
        return std::string("cannot open: ") + sqlite3_errstr(opened);
    std::string result;
    const auto collect = [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        text += (text.empty() ? "" : "\n") + std::string(values[0] ? values[0] : "(null)");
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), collect, &result, &error) != SQLITE_OK) {
        result = std::string("failed: ") + (error ? error : "");
        sqlite3_free(error);
    }
    return result;
}

// What PRAGMA integrity_check says of file, through a connection of its own ("ok" when sound).
inline std::string IntegrityCheck(const std::string& file) {
    return RunSql(file, "PRAGMA integrity_check");
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace runbolt::test
