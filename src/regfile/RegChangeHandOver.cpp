// SPDX-License-Identifier: GPL-3.0-or-later
// Handing a .reg file's changes over to the store's import steps.
#include "regfile/RegFile.h"

namespace runbolt {

namespace {

// A run of values of one key is handed over at this many, or this many bytes of data, so that a key of a million
// values never holds them all in memory.
constexpr std::size_t kRunValues = 1024;
constexpr std::size_t kRunBytes = 4 * 1024 * 1024;

} // namespace

void RegChangeHandOver::Take(RegChange change) {
    if (!run_.empty() && (change.kind != RegChange::Kind::SetValue || change.path != run_.front().path))
        Finish();
    switch (change.kind) {
    case RegChange::Kind::SetValue:
        runBytes_ += change.value.data.size() + change.valueName.size();
        run_.push_back(std::move(change));
        if (run_.size() >= kRunValues || runBytes_ >= kRunBytes)
            Finish();
        return;
    case RegChange::Kind::CreateKey:
        steps_.CreateKey(change.path);
        return;
    case RegChange::Kind::DeleteKey:
        steps_.DeleteKey(change.path);
        return;
    case RegChange::Kind::DeleteValue:
        steps_.DeleteValue(change.path, change.valueName);
        return;
    }
}

void RegChangeHandOver::Finish() {
    if (run_.empty())
        return;
    std::vector<ValueToWrite> values;
    values.reserve(run_.size());
    for (const auto& change : run_)
        values.push_back({change.valueName, change.value});
    steps_.SetValues(run_.front().path, values);
    run_.clear();
    runBytes_ = 0;
}

} // namespace runbolt
