// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts for the tests of limits: a piece written a number of times over.
#pragma once

#include <string>

namespace runbolt::test {

inline std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace runbolt::test
