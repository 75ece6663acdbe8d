// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal of the registry store: the registry cannot hold a change back until it is committed, so each
// change made inside RunAtomically is recorded with the step that undoes it, and a failure undoes them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace runbolt::winreg {

// The changes made inside RunAtomically, each with the step that undoes it, so a failure can put everything back.
struct Journal {
    int depth = 0;
    std::vector<std::function<void()>> undo;

    bool recording() const { return depth > 0; }
};

// Runs work with journal recording. When work throws, the steps recorded since this call are undone, newest
// first, and the exception goes on; a step that cannot be undone makes it a KeyStoreError(IoError) that says so,
// with work's own failure nested. An outer call keeps what came before.
void RunUndoable(Journal& journal, const std::function<void()>& work);

} // namespace runbolt::winreg
