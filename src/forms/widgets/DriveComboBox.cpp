// SPDX-License-Identifier: GPL-3.0-or-later
// The drive selector of the Create Group window.
#include "forms/widgets/DriveComboBox.h"

#include "forms/widgets/FolderPath.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace runbolt {

namespace {

// The longest mount root that holds folder.
int HoldingVolume(const QList<Volume>& volumes, const QString& folder) {
    int best = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        if (IsUnder(volumes[i].root, folder) && (best < 0 || volumes[i].root.size() > volumes[best].root.size()))
            best = i;
    }
    return best;
}

bool IsPseudo(const QByteArray& type) {
    static const QSet<QByteArray> pseudo{
        "proc",       "sysfs",    "tmpfs",     "devtmpfs",    "devpts",          "cgroup",      "cgroup2",
        "securityfs", "pstore",   "bpf",       "tracefs",     "debugfs",         "mqueue",      "hugetlbfs",
        "configfs",   "fusectl",  "autofs",    "binfmt_misc", "efivarfs",        "rpc_pipefs",  "nsfs",
        "ramfs",      "squashfs", "selinuxfs", "overlay",     "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"};
    return pseudo.contains(type);
}

bool IsSystemFolder(const QString& root) {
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

// Qt names a combo box by its current text where screen readers look for a label instead (Linux), so the drive
// selector was read out as "/". This one carries its caption area's name, like every other control, and its drive
// as its value and as its (read-only) text: a text is what a screen reader reads of a combo box that is named by a
// label, and the only form of a value the Linux accessibility bus carries for one that is not a number.
class AccessibleDriveComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDriveComboBox(DriveComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Box()->currentText();
        if (kind == QAccessible::Name && !Box()->accessibleName().isEmpty())
            return Box()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    // The opened list, as Qt's own combo box offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
    }

    // The drive's text, read as a label's is: no cursor, no selection, nothing to change.
    QString text(int start, int end) const override {
        const QString shown = Box()->currentText();
        start = std::clamp(start, 0, static_cast<int>(shown.size()));
        end = std::clamp(end < 0 ? static_cast<int>(shown.size()) : end, start, static_cast<int>(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

private:
    DriveComboBox* Box() const { return static_cast<DriveComboBox*>(widget()); }
};

QAccessibleInterface* DriveComboBoxAccessible(const QString& /*className*/, QObject* object) {
    auto* box = qobject_cast<DriveComboBox*>(object);
    return box ? new AccessibleDriveComboBox(box) : nullptr;
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = (QAccessible::installFactory(DriveComboBoxAccessible), true);
    (void)accessible;
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    view()->setTextElideMode(Qt::ElideNone);
    // Choosing the drive already chosen changes nothing, so it leaves the folder list where it is.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (Drive() == chosen_)
            return;
        chosen_ = Drive();
        emit Changed();
    });
}

QList<Volume> DriveComboBox::Browsable(const QList<Volume>& mounts, const QString& home, const QString& current) {
    const int homeVolume = HoldingVolume(mounts, CleanFolder(home));
    const int currentVolume = HoldingVolume(mounts, CleanFolder(current));
    QList<Volume> chosen;
    QSet<QString> roots;
    for (int i = 0; i < mounts.size(); ++i) {
        const Volume& volume = mounts[i];
        const bool wanted =
            volume.root == QLatin1String("/") || i == homeVolume || i == currentVolume ||
            (!IsPseudo(volume.type) &&
             (IsRemovableFolder(volume.root) ||
              (!IsSystemFolder(volume.root) &&
               (volume.device.startsWith("/dev/") || volume.device.startsWith("//") || volume.device.contains(':')))));
        if (wanted && !roots.contains(volume.root)) {
            roots.insert(volume.root);
            chosen << volume;
        }
    }
    std::sort(chosen.begin(), chosen.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });
    return chosen;
}

QString DriveComboBox::Caption(const Volume& volume) {
    const QString root = RootCaption(volume.root);
    return volume.label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, volume.label);
}

void DriveComboBox::Refresh(const QString& folder) {
    List(Offered(folder), folder);
}

void DriveComboBox::List(const QList<Volume>& volumes, const QString& folder) {
    volumes_ = volumes;
    const QSignalBlocker quiet(this);
    clear();
    for (const Volume& volume : volumes_) {
        addItem(Caption(volume), volume.root);
        setItemData(count() - 1, QDir::toNativeSeparators(volume.root), Qt::ToolTipRole);
    }
    // A long mount point or label shows whole in the opened list, however narrow the box.
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(widest + 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    SetDrive(folder);
}

void DriveComboBox::showPopup() {
    const QString chosen = Drive();
    Refresh(chosen.isEmpty() ? QDir::currentPath() : chosen);
    QComboBox::showPopup();
}

void DriveComboBox::SetDrive(const QString& folder) {
    const int holding = HoldingVolume(volumes_, CleanFolder(QDir(folder).absolutePath()));
    const QSignalBlocker quiet(this);
    setCurrentIndex(holding);
    chosen_ = Drive();
}

QString DriveComboBox::Drive() const {
    const int index = currentIndex();
    return index >= 0 && index < volumes_.size() ? volumes_[index].root : QString();
}

} // namespace runbolt
