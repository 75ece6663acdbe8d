// SPDX-License-Identifier: GPL-3.0-or-later
// The Groups window and the Create Group window, connected as the program runs them.
#include "forms/GroupWindows.h"

#include "app/ErrorReport.h"
#include "forms/Grps.h"
#include "forms/sel.h"
#include "store/GroupStore.h"

namespace runbolt {

void ConnectGroupWindows(TForm2& groups, TForm1& create, ErrorReport& errors) {
    QObject::connect(&groups, &TForm2::AddGroupRequested, &create, [&create] { create.AddGroup(); });
    QObject::connect(&groups, &TForm2::EditGroupRequested, &create,
                     [&](const GroupToEdit& group) { errors.Guard(&groups, [&] { create.EditGroup(group); }); });
    QObject::connect(&create, &TForm1::GroupSaved, &groups, errors.Guarded(&create, [&groups] { groups.GetKeys(); }));
    QObject::connect(&create, &TForm1::GroupReplaced, &groups,
                     [&](const std::string& stored) { errors.Guard(&create, [&] { groups.ShowSaved(stored); }); });
}

} // namespace runbolt
