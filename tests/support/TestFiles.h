// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for tests that build a folder tree of their own.
#pragma once

#include <QString>
#include <filesystem>
#include <fstream>

namespace runbolt::test {

// The path as Qt writes it: UTF-8, "/"-separated on every system.
inline QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.generic_u8string());
}

// A file with a byte in it, so that it is a real, non-empty file.
inline void Touch(const std::filesystem::path& file) {
    std::ofstream(file) << "x";
}

} // namespace runbolt::test
