// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows no user passes every permission check the way root does: a test runs where it is.
#include "Unprivileged.h"

namespace runbolt::test {

UnprivilegedOutcome RerunUnprivilegedWhenRoot() {
    return {};
}

} // namespace runbolt::test
