// SPDX-License-Identifier: GPL-3.0-or-later
// The shared sort over the platform's collation.
#include "text/GroupOrder.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace runbolt {

namespace {

// Sorts names by a key per name, made once, rather than the collator's work redone at each of the comparisons.
void SortByKeys(const GroupCollator& collator, std::vector<std::string>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& name : names)
        keys.push_back(collator.Key(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

} // namespace

void SortGroupNames(std::vector<std::string>& names) {
    const GroupCollator collator;
    const auto inOrder = [&](const std::string& a, const std::string& b) {
        const int order = collator.Compare(a, b);
        return order != 0 ? order < 0 : a < b;
    };
    // The store lists its groups by their upper-cased names, and a hundred thousand are sorted at every start. The
    // collation mostly agrees with that order: a pass over neighbours is then all it costs.
    auto firstOut = std::is_sorted_until(names.begin(), names.end(), inOrder);
    if (firstOut == names.end())
        return;
    // Where it does not (a leading "_", an accented capital, which the store puts after "Z"), the few names out of
    // place are set aside in one pass, sorted alone and merged back: a key for each name would cost twenty times more.
    const std::size_t mostStrays = names.size() / 16;
    std::vector<std::string> kept(std::make_move_iterator(names.begin()), std::make_move_iterator(firstOut));
    std::vector<std::string> strays;
    auto name = firstOut;
    for (; name != names.end() && strays.size() <= mostStrays; ++name) {
        if (inOrder(*name, kept.back()))
            strays.push_back(std::move(*name));
        else
            kept.push_back(std::move(*name));
    }
    if (strays.size() > mostStrays) {
        // Out of order throughout: one sort by keys over all of them.
        kept.insert(kept.end(), std::make_move_iterator(name), std::make_move_iterator(names.end()));
        kept.insert(kept.end(), std::make_move_iterator(strays.begin()), std::make_move_iterator(strays.end()));
        names = std::move(kept);
        SortByKeys(collator, names);
        return;
    }
    names.clear();
    SortByKeys(collator, strays);
    names.reserve(kept.size() + strays.size());
    std::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
               std::make_move_iterator(strays.begin()), std::make_move_iterator(strays.end()),
               std::back_inserter(names), inOrder);
}

} // namespace runbolt
