// The drive selector of the Create Group window.
#include "DriveComboBox.h"

#include "FolderPath.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace runbolt {

namespace {

// The longest mount root that holds folder.
int HoldingVolume(const QList<Volume>& volumes, const QString& folder) {
    // Stays -1 when no root holds folder. For /home/ann with roots / and /home, the lengths 1 and
    // 5 make /home win; of equally long roots the first is kept.
    int best = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        if (IsUnder(volumes[i].root, folder) && (best < 0 || volumes[i].root.size() > volumes[best].root.size()))
            best = i;
    }
    return best;
}

// Compares the whole type name, so fuse.portal is caught while another fuse type such as
// fuse.sshfs passes.
bool IsPseudo(const QByteArray& type) {
    static const QSet<QByteArray> pseudo{
        "proc",       "sysfs",    "tmpfs",     "devtmpfs",    "devpts",          "cgroup",      "cgroup2",
        "securityfs", "pstore",   "bpf",       "tracefs",     "debugfs",         "mqueue",      "hugetlbfs",
        "configfs",   "fusectl",  "autofs",    "binfmt_misc", "efivarfs",        "rpc_pipefs",  "nsfs",
        "ramfs",      "squashfs", "selinuxfs", "overlay",     "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
    return pseudo.contains(type);
}

bool IsSystemFolder(const QString& root) {
    // Has to come before the list below, which holds /run and would otherwise count discs mounted
    // under /run/media as system folders.
    if (IsUnder(QStringLiteral("/run/media"), root))
        return false;
    static const QStringList system{"/boot", "/efi", "/proc", "/sys", "/dev", "/run",       "/snap",
                                    "/var",  "/usr", "/etc",  "/tmp", "/opt", "/srv/docker"};
    return std::any_of(system.begin(), system.end(), [&](const QString& folder) { return IsUnder(folder, root); });
}

bool IsRemovableFolder(const QString& root) {
    return IsUnder(QStringLiteral("/media"), root) || IsUnder(QStringLiteral("/run/media"), root) ||
           IsUnder(QStringLiteral("/mnt"), root);
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    view()->setTextElideMode(Qt::ElideNone);
    // activated comes only from the user's own choice, not from setCurrentIndex, so SetDrive does
    // not make the box report a change.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { emit Changed(); });
}

QList<Volume> DriveComboBox::Browsable(const QList<Volume>& mounts, const QString& home, const QString& current) {
    // These two are found first because the volumes holding home and the current folder are listed
    // whatever their type or place.
    const int homeVolume = HoldingVolume(mounts, CleanFolder(home));
    const int currentVolume = HoldingVolume(mounts, CleanFolder(current));
    QList<Volume> chosen;
    QSet<QString> roots;
    for (int i = 0; i < mounts.size(); ++i) {
        const Volume& volume = mounts[i];
        // The root, home and current volumes pass outright. Others need a real file system, and
        // either a removable place or a device that looks like a disc or a share outside the
        // system folders: ext4 from /dev/sda1 on /boot is dropped, server:/export on /data is kept
        // for its colon, and tmpfs on /mnt/x is dropped.
        const bool wanted =
            volume.root == QLatin1String("/") || i == homeVolume || i == currentVolume ||
            (!IsPseudo(volume.type) &&
             (IsRemovableFolder(volume.root) ||
              (!IsSystemFolder(volume.root) &&
               (volume.device.startsWith("/dev/") || volume.device.startsWith("//") || volume.device.contains(':')))));
        // One folder can be mounted over more than once; the first wanted entry for a root stands
        // for it.
        if (wanted && !roots.contains(volume.root)) {
            roots.insert(volume.root);
            chosen << volume;
        }
    }
    std::sort(chosen.begin(), chosen.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });
    return chosen;
}

QString DriveComboBox::Caption(const Volume& volume) {
    QString root = QDir::toNativeSeparators(volume.root);
#ifdef Q_OS_WIN
    root = root.left(2).toLower(); // "c:", as drive letters are shown
#endif
    return volume.label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, volume.label);
}

QList<Volume> DriveComboBox::Mounted() {
    QList<Volume> volumes;
#ifdef Q_OS_WIN
    // Every drive letter, also those without a disc in them; only a ready drive can say its label.
    for (const QFileInfo& drive : QDir::drives()) {
        const QStorageInfo storage(drive.absoluteFilePath());
        volumes << Volume{CleanFolder(drive.absoluteFilePath()), storage.fileSystemType(), storage.device(),
                          storage.isReady() ? storage.name() : QString()};
    }
#else
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString root = CleanFolder(storage.rootPath());
        // The root is tested as a folder because a bind mount can also have a file as its mount
        // point.
        if (!storage.isValid() || !QFileInfo(root).isDir()) // single files bound into place are no drives
            continue;
        volumes << Volume{root, storage.fileSystemType(), storage.device(), storage.name()};
    }
#endif
    return volumes;
}

void DriveComboBox::Refresh(const QString& folder) {
#ifdef Q_OS_WIN
    volumes_ = Mounted();
#else
    // folder goes in as the current one, so that its volume is in the list when SetDrive looks for
    // it below.
    volumes_ = Browsable(Mounted(), QDir::homePath(), folder);
#endif
    // Clearing and refilling moves the current index; blocked until the function returns, these
    // steps send no signals from the box.
    const QSignalBlocker quiet(this);
    clear();
    for (const Volume& volume : volumes_) {
        // Items go in one for one with volumes_, because Drive() uses the current index to look up
        // volumes_.
        addItem(Caption(volume), volume.root);
        setItemData(count() - 1, QDir::toNativeSeparators(volume.root), Qt::ToolTipRole);
    }
    // A long mount point or label shows whole in the opened list, however narrow the box.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(widest + 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // clear() dropped the selection, so it is worked out again from folder.
    SetDrive(folder);
}

void DriveComboBox::showPopup() {
    // Taken before Refresh empties the list. Reading the mounts at each opening lets a drive
    // attached since the last one appear; with nothing selected, the working directory picks the
    // drive.
    const QString chosen = Drive();
    Refresh(chosen.isEmpty() ? QDir::currentPath() : chosen);
    QComboBox::showPopup();
}

void DriveComboBox::SetDrive(const QString& folder) {
    // A relative folder is first made absolute against the working directory. If no volume holds
    // it, the index is -1, which leaves nothing selected and makes Drive() return an empty string.
    const int holding = HoldingVolume(volumes_, CleanFolder(QDir(folder).absolutePath()));
    const QSignalBlocker quiet(this);
    setCurrentIndex(holding);
}

QString DriveComboBox::Drive() const {
    const int index = currentIndex();
    return index >= 0 && index < volumes_.size() ? volumes_[index].root : QString();
}

} // namespace runbolt
