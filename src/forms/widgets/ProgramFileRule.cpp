// SPDX-License-Identifier: GPL-3.0-or-later
// Which of a folder's regular files the file list offers as programs.
#include "forms/widgets/ProgramFileRule.h"

namespace runbolt {

bool IsListedFile(bool matchesMask, const std::function<bool()>& mayExecute, ProgramMark mark) {
    if (matchesMask)
        return true;
    return mark == ProgramMark::ExecutePermission && mayExecute();
}

} // namespace runbolt
