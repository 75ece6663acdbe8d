// SPDX-License-Identifier: GPL-3.0-or-later
// The group messages the Groups and Create Group windows share.
#include "forms/GroupNameText.h"

#include "store/KeyStore.h"

#include <QCoreApplication>

namespace runbolt {

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when NameCheck gains a value. Each text is a whole literal under the context "GroupName", which
// is the key translations are looked up by.
QString NameRefusalText(NameCheck check) {
    switch (check) {
    case NameCheck::Empty:
        return QCoreApplication::translate("GroupName", "You must have a name for this Group");
    case NameCheck::HoldsBackslash:
        return QCoreApplication::translate("GroupName",
                                           "A group name cannot contain \"\\\" - please choose another name");
    case NameCheck::HoldsNul:
        return QCoreApplication::translate("GroupName",
                                           "A group name cannot contain a NUL character - please choose another name");
    case NameCheck::TooLong:
        // The limit is filled in after translation, so a translation can place the number where
        // its grammar needs it, and the text follows kMaxKeyNameLength if that changes.
        return QCoreApplication::translate(
                   "GroupName", "A group name cannot be longer than %1 characters - please choose another name")
            .arg(kMaxKeyNameLength);
    case NameCheck::HoldsLineBreak:
        return QCoreApplication::translate("GroupName",
                                           "A group name cannot contain a line break - please choose another name");
    case NameCheck::Dots:
        return QCoreApplication::translate("GroupName",
                                           "A group name cannot be \".\" or \"..\" - please choose another name");
    case NameCheck::NotUtf8: // a window's text is always Unicode; runbolt-groups meets this one
        return QCoreApplication::translate("GroupName",
                                           "A group name must be Unicode text - please choose another name");
    case NameCheck::Fine:
        break;
    }
    // Reached for Fine; a caller can take the empty string as nothing to report.
    return QString();
}

// Only builds the text and does not look in the store. The name is put in after translation and is
// not scanned again, so a group called "%1" shows as it is.
QString GroupGoneText(const QString& shown) {
    return QCoreApplication::translate("GroupName", "The group %1 no longer exists: another copy of Runbolt or "
                                                    "runbolt-groups has deleted or renamed it")
        .arg(shown);
}

} // namespace runbolt
