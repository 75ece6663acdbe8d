// SPDX-License-Identifier: GPL-3.0-or-later
// The command over the temporary store on Windows: the user's own store is HKEY_CURRENT_USER itself, so the test's
// key is opened in its place and the user's groups are never touched.
#include "GroupsCommandFixture.h"

#include "store/KeyStore.h"

namespace runbolt::test {

int RunOverTempStore(const TempStore& store, const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err) {
    return RunGroupsCommand(args, out, err, [&store] { return store.OpenAgain(); });
}

} // namespace runbolt::test
