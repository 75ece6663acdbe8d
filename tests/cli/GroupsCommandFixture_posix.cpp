// SPDX-License-Identifier: GPL-3.0-or-later
// The command over the temporary store where stores are files: the store is the user's own at its default path, as
// the temporary store points the configuration folder into its own, so the command finds it as a user's run does.
#include "GroupsCommandFixture.h"

namespace runbolt::test {

int RunOverTempStore(const TempStore&, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunGroupsCommand(args, out, err);
}

} // namespace runbolt::test
