// SPDX-License-Identifier: GPL-3.0-or-later
// How the Groups window and the Create Group window work together: Add Group, Edit Group and the saves between them.
#pragma once

namespace runbolt {

class ErrorReport;
class TForm1;
class TForm2;

// Add Group shows create empty, Edit Group opens the group there, and each save shows in groups.
void ConnectGroupWindows(TForm2& groups, TForm1& create, ErrorReport& errors);

} // namespace runbolt
