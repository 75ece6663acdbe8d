// The program's icon, from the resources compiled into the forms library.
#include "ProgramIcon.h"

// A static library's resources are registered only when something names them; this does so on first use.
static void InitProgramResources() {
    Q_INIT_RESOURCE(runbolt);
}

namespace runbolt {

namespace {
void EnsureResources() {
    static const bool registered = (InitProgramResources(), true);
    (void)registered;
}
} // namespace

QIcon ProgramIcon() {
    EnsureResources();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/runbolt/runbolt-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap ProgramPicture() {
    EnsureResources();
    return QPixmap(QStringLiteral(":/runbolt/runbolt-256.png"));
}

} // namespace runbolt
