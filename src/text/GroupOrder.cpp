// The shared sort over the platform's collation.
#include "GroupOrder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace runbolt {

void SortGroupNames(std::vector<std::string>& names) {
    const GroupCollator collator;
    // The store usually lists its groups in this order already, and a hundred thousand are sorted at every start:
    // a pass over neighbours is then all it costs.
    const auto inOrder = [&](const std::string& a, const std::string& b) {
        const int order = collator.Compare(a, b);
        return order != 0 ? order < 0 : a < b;
    };
    if (std::is_sorted(names.begin(), names.end(), inOrder))
        return;
    // Otherwise a key per name, made once, rather than the collator's work redone at each of the comparisons.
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

} // namespace runbolt
