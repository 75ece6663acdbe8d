// Which of a folder's regular files the file list offers as programs.
#include "forms/widgets/ProgramFileRule.h"

#include <QtGlobal>

namespace runbolt {

ProgramMark HostProgramMark() {
#ifdef Q_OS_WIN
    return ProgramMark::Ending;
#else
    return ProgramMark::ExecutePermission;
#endif
}

bool IsListedFile(bool matchesMask, const std::function<bool()>& mayExecute, ProgramMark mark) {
    if (matchesMask)
        return true;
    return mark == ProgramMark::ExecutePermission && mayExecute();
}

} // namespace runbolt
