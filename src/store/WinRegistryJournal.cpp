// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal of the registry store.
#include "store/WinRegistryJournal.h"

#include "store/KeyStore.h"
#include "store/StoreTexts.h"
#include "store/WinRegistryTexts.h"

#include <exception>
#include <string>

namespace runbolt::winreg {

void RunUndoable(Journal& journal, const std::function<void()>& work) {
    const std::size_t mark = journal.undo.size();
    ++journal.depth;
    try {
        work();
    } catch (...) {
        --journal.depth;
        // Undo newest first, down to where this call began; an outer call keeps what came before.
        Wording failedUndo;
        while (journal.undo.size() > mark) {
            try {
                journal.undo.back()();
            } catch (const KeyStoreError& error) {
                if (failedUndo.empty())
                    failedUndo = error.wording();
            }
            journal.undo.pop_back();
        }
        if (journal.depth == 0)
            journal.undo.clear();
        if (!failedUndo.empty())
            std::throw_with_nested(
                KeyStoreError(KeyStatus::IoError, Wording(said::kNotEveryChangeUndone, {failedUndo})));
        throw;
    }
    if (--journal.depth == 0)
        journal.undo.clear();
}

} // namespace runbolt::winreg
