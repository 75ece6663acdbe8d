// SPDX-License-Identifier: GPL-3.0-or-later
// What the store worker does, shared with the tests that check its results, so both sides agree on every step.
#pragma once

#include <map>
#include <string>

namespace runbolt::test {

// The text of entry i of a saved group, distinct for every group and entry.
inline std::string EntryText(const std::string& group, int i) {
    return "c:\\programs\\" + group + "\\tool" + std::to_string(i) + ".exe";
}

// One step of a worker that saves and deletes its own groups while another does the same.
struct ChurnStep {
    enum Kind { Write, Erase, List } kind;
    std::string group, ident, text;
};

inline ChurnStep ChurnPlan(const std::string& prefix, int i) {
    const std::string group = prefix + " " + std::to_string(i % 16);
    if (i % 11 == 10)
        return {ChurnStep::Erase, group, {}, {}};
    if (i % 50 == 49)
        return {ChurnStep::List, {}, {}, {}};
    return {ChurnStep::Write, group, std::to_string(i % 7 + 1), "c:\\" + prefix + "\\" + std::to_string(i) + ".exe"};
}

// Groups by name, each its values by ident.
using GroupModel = std::map<std::string, std::map<std::string, std::string>>;

inline void Apply(GroupModel& model, const ChurnStep& step) {
    if (step.kind == ChurnStep::Write)
        model[step.group][step.ident] = step.text;
    else if (step.kind == ChurnStep::Erase)
        model.erase(step.group);
}

inline GroupModel ChurnResult(const std::string& prefix, int steps) {
    GroupModel model;
    for (int i = 0; i < steps; ++i)
        Apply(model, ChurnPlan(prefix, i));
    return model;
}

} // namespace runbolt::test
