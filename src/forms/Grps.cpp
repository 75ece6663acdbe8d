// The Groups window, the main window: lists the groups and the programs of the one clicked.
#include "Grps.h"

#include "ui_Grps.h"

#include "ActivationTracker.h"
#include "DesignedColours.h"
#include "Dialogs.h"
#include "ErrorReport.h"
#include "FormFont.h"
#include "GroupOrder.h"
#include "GroupStore.h"
#include "HelpViewer.h"
#include "Hints.h"
#include "KeyStore.h"
#include "ListItemDelegate.h"
#include "NumberText.h"
#include "OnScreen.h"
#include "Services.h"
#include "ShownName.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace runbolt {

namespace {

const QString kHelpFile = QStringLiteral("rbt95.hlp");
constexpr int kHintPause = 2000; // ms
const QString kSameName = QStringLiteral("You may not have 2 Groups with the same name !");

// The file-name part of a stored path, whether it was written with Windows or Unix separators.
QString FileNamePart(const QString& path) {
    const auto cut = std::max(
        {path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char(':'))});
    return path.mid(cut + 1);
}

// The store compares group names by simple case folding; so does the window.
bool SameIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::string ToStd(const QString& text) {
    return text.toStdString();
}
QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TForm2::TForm2(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    ApplyLook();

    auto& errors = services_.errors;
    groups_ = new QStringListModel(this);
    ui->ListBox1->setModel(groups_);
    ui->ListBox1->setItemDelegate(new NameItemDelegate(ui->ListBox1));
    connect(ui->ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            errors.Guarded([this] { ListBox1Click(); }));
    connect(ui->AddGroup, &QPushButton::clicked, this, errors.Guarded([this] { AddGroupClick(); }));
    connect(ui->DeleteGroup, &QPushButton::clicked, this, errors.Guarded([this] { DeleteGroupClick(); }));
    connect(ui->rename, &QPushButton::clicked, this, errors.Guarded([this] { renameClick(); }));
    connect(ui->Button1, &QPushButton::clicked, this, errors.Guarded([this] { Button1Click(); }));
    connect(ui->Contents1, &QAction::triggered, this, errors.Guarded([this] { Contents1Click(); }));
    connect(ui->Support1, &QAction::triggered, this, errors.Guarded([this] { Support1Click(); }));
    connect(ui->About1, &QAction::triggered, this, errors.Guarded([this] { About1Click(); }));
    connect(ui->Order1, &QAction::triggered, this, errors.Guarded([this] { Order1Click(); }));
    services_.activation.Track(this, errors.Guarded([this] { FormActivate(); }));

    // Without a store the window still opens, so the user reads why; every later store action reports it again.
    errors.Guard([this] { FormCreate(); });
    // The keyboard order begins here; Close, created first, would otherwise take the focus, and a Space quit.
    ui->AddGroup->setFocus();
}

TForm2::~TForm2() = default;

void TForm2::ApplyLook() {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(207, 96);
    KeepOnScreen(*this);
    setFont(FormFont());
    // A drop-down menu is a window of its own and would otherwise take the desktop's larger font.
    ui->Help1->setFont(FormFont());
    // The hint a pointer shows is what a screen reader says of the list too.
    ui->ListBox1->setAccessibleDescription(ui->ListBox1->toolTip());
    // Each line is one file name laid out left to right on its own, as the group list's names are: a name in a
    // right-to-left script, or holding a direction override, turns around neither its line nor the list.
    QTextOption lines = ui->ShowProgs->document()->defaultTextOption();
    lines.setTextDirection(Qt::LeftToRight);
    ui->ShowProgs->document()->setDefaultTextOption(lines);
    // The box is read-only: an undo history of each group shown would only slow the showing.
    ui->ShowProgs->setUndoRedoEnabled(false);

    const QColor navy(0, 0, 128);
    SetOwnColour(ui->Button1, QPalette::ButtonText, navy);
    SetOwnColour(ui->Panel1, QPalette::WindowText, navy);
    QFont titleFont = ui->Panel1->font();
    titleFont.setPixelSize(13);
    ui->Panel1->setFont(titleFont);
}

void TForm2::FormCreate() {
    store_ = std::make_unique<GroupStore>(services_.hive);
    SetHintPause(kHintPause);
    services_.help.SetHelpFile(kHelpFile);
}

GroupStore& TForm2::Groups() {
    if (!store_)
        throw StoreError("The group store is not open");
    return *store_;
}

void TForm2::FormActivate() {
    GetKeys();
}

void TForm2::GetKeys() {
    std::vector<std::string> names;
    Groups().ListGroups(names);
    // The command line lists groups in this order too.
    SortGroupNames(names);

    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const auto& name : names)
        items << FromStd(name);
    SetGroups(items);
    stored_ = std::move(names);
    if (GroupCount() == 0)
        services_.dialogs.Information(QStringLiteral("There are no groups to show !"));
}

void TForm2::SetGroups(const QStringList& names) {
    // Reloading is not a selection by the user: the details list keeps what it shows.
    const QSignalBlocker quiet(ui->ListBox1->selectionModel());
    groups_->setStringList(names);
    stored_.clear();
}

int TForm2::GroupCount() const {
    return groups_->rowCount();
}

QString TForm2::GroupAt(int row) const {
    return groups_->index(row).data().toString();
}

std::string TForm2::StoredAt(int row) const {
    return static_cast<std::size_t>(row) < stored_.size() ? stored_[static_cast<std::size_t>(row)]
                                                          : ToStd(GroupAt(row));
}

bool TForm2::IsSelected(int row) const {
    // The list may have been reloaded shorter while the walk went on.
    return row < GroupCount() && ui->ListBox1->selectionModel()->isRowSelected(row, QModelIndex());
}

void TForm2::ListBox1Click() {
    ShowValues();
}

void TForm2::ShowValues() {
    ui->ShowProgs->clear();
    // Ctrl+click can take the selection away; there is then no group to show, rather than the root's values.
    const QModelIndexList selected = ui->ListBox1->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const std::string group = StoredAt(selected.front().row());

    // A stored text ends at its first NUL, so no entry can read back as this: it tells a missing entry apart.
    const std::string missing(1, '\0');
    QStringList lines;
    std::int32_t count = 0;
    std::int32_t found = 0;
    std::int32_t missingInARow = 0;
    std::int32_t last = 0;
    // The entries' lines, from first on, up to the missing ones that end the list.
    const auto show = [&](const std::vector<std::string>& paths, std::int64_t first) {
        for (std::size_t k = 0; k < paths.size() && missingInARow < kMaxMissingInARow; ++k) {
            last = static_cast<std::int32_t>(first + static_cast<std::int64_t>(k));
            if (paths[k] == missing) {
                lines << QStringLiteral("Error");
                ++missingInARow;
            } else {
                lines << FileNamePart(FromStd(paths[k]));
                ++found;
                missingInARow = 0;
            }
        }
    };
    try {
        // One read transaction for the whole walk: the group is read as one state, the store's locks are taken once
        // instead of once per entry, and another program may go on saving meanwhile. The entries are read a batch
        // at a time, so that a count far above what the group holds reads little past the end of the list.
        services_.hive.ReadAtomically([&] {
            count = StrToInt(Groups().ReadEntry(group, "Nos", "Error"));
            constexpr std::int64_t kBatch = 1024;
            std::vector<std::string> idents;
            std::vector<std::string> paths;
            for (std::int64_t first = 1; first <= count && missingInARow < kMaxMissingInARow; first += kBatch) {
                idents.clear();
                for (std::int64_t i = first; i <= count && i < first + kBatch; ++i)
                    idents.push_back(IntToStr(static_cast<std::int32_t>(i)));
                try {
                    Groups().ReadEntries(group, idents, missing, paths);
                } catch (...) {
                    show(paths, first);
                    // Read one by one, the list would have ended before the entry that failed.
                    if (missingInARow >= kMaxMissingInARow)
                        return;
                    throw;
                }
                show(paths, first);
            }
        });
    } catch (...) {
        // The lines read before a store failure stay shown.
        ui->ShowProgs->document()->setPlainText(lines.join(QLatin1Char('\n')));
        throw;
    }
    ui->ShowProgs->document()->setPlainText(lines.join(QLatin1Char('\n')));

    if (last < count)
        services_.dialogs.Error(
            QStringLiteral("The group \"%1\" says it holds %2 entries, but only %3 of them were found. "
                           "The list stops after %4 missing entries in a row.")
                .arg(ShownName(FromStd(group)))
                .arg(count)
                .arg(found)
                .arg(kMaxMissingInARow));
}

void TForm2::AddGroupClick() {
    emit AddGroupRequested();
}

void TForm2::DeleteGroupClick() {
    bool found = false;
    const int count = GroupCount();
    for (int i = 0; i < count; ++i) {
        if (!IsSelected(i))
            continue;
        found = true;
        const QString name = GroupAt(i);
        // The name as stored: one that is not UTF-8 reads back as another text, which would not find it.
        const std::string stored = StoredAt(i);
        if (services_.dialogs.Confirmation(QStringLiteral("Are you sure you want to delete the group ") +
                                           ShownName(name)) != Answer::Yes)
            continue;
        // EraseGroup deletes a group's subkeys before the group itself: when the last step fails, the transaction
        // puts back what went before, so a group that is kept is kept whole. One that is gone by now, through this
        // handle or another, counts as deleted.
        services_.hive.RunAtomically([&] {
            if (!Groups().EraseGroup(stored) && Groups().GroupExists(stored))
                throw StoreError("The group " + ToStd(ShownName(name)) + " could not be deleted");
        });
        services_.dialogs.Information(ShownName(name) + QStringLiteral(" has been deleted sucessfully"));
        ui->ShowProgs->clear();
        SetGroups({});
        GetKeys();
        return;
    }
    if (!found)
        services_.dialogs.Information(QStringLiteral("You must select a Group to Delete"));
}

QString TForm2::NameRefusal(const QString& old, const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("You must have a name for this Group");
    // The same words as the Create Group window's: the store keeps a group as one key under its root.
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("A group name cannot contain \"\\\" - please choose another name");
    // A key name ends at its first NUL, so the store takes no such name (one can be pasted in).
    if (name.contains(QChar(0)))
        return QStringLiteral("A group name cannot contain a NUL character - please choose another name");
    if (static_cast<std::size_t>(name.size()) > kMaxKeyNameLength)
        return QStringLiteral("A group name cannot be longer than %1 characters - please choose another name")
            .arg(kMaxKeyNameLength);
    // Another group in another case is the same key to the store, listed or not (another copy may have made it).
    if (!SameIgnoringCase(name, old)) {
        for (const QString& listed : groups_->stringList())
            if (SameIgnoringCase(listed, name))
                return kSameName;
        if (Groups().GroupExists(ToStd(name)))
            return kSameName;
    }
    return {};
}

void TForm2::renameClick() {
    bool found = false;
    if (GroupCount() == 0) {
        services_.dialogs.Information(QStringLiteral("There are no Groups to rename!"));
        return;
    }
    const int count = GroupCount();
    for (int i = 0; i < count; ++i) {
        if (!IsSelected(i))
            continue;
        found = true;
        const QString old = GroupAt(i);
        const std::string stored = StoredAt(i);
        const std::optional<QString> answer =
            services_.dialogs.InputQuery(QStringLiteral("Rename Group"), QStringLiteral("New Name"), old);
        if (!answer)
            return;
        const QString name = *answer;
        if (groups_->stringList().contains(name, Qt::CaseSensitive)) {
            services_.dialogs.Error(kSameName);
            return;
        }
        if (const QString refusal = NameRefusal(old, name); !refusal.isEmpty()) {
            services_.dialogs.Error(refusal);
            return;
        }
        if (services_.dialogs.Confirmation(QStringLiteral("Rename ") + ShownName(old) + QStringLiteral(" to ") +
                                           ShownName(name) + QStringLiteral(" ?")) == Answer::No)
            return;
        // While the question was open another copy of Runbolt may have removed the group, or taken the new name:
        // MoveGroup would then do nothing and say nothing.
        const QString refusal = RenameGroup(stored, old, name);
        ui->ShowProgs->clear();
        SetGroups({});
        GetKeys();
        if (!refusal.isEmpty()) {
            services_.dialogs.Error(refusal);
            return;
        }
    }
    if (!found)
        services_.dialogs.Information(QStringLiteral("You must select a Group to rename"));
}

QString TForm2::RenameGroup(const std::string& stored, const QString& old, const QString& name) {
    QString refusal;
    services_.hive.RunAtomically([&] {
        if (!Groups().GroupExists(stored)) {
            refusal = QStringLiteral("The group %1 no longer exists: another copy of Runbolt or runbolt-groups has "
                                     "deleted or renamed it")
                          .arg(ShownName(old));
            return;
        }
        // The store takes a name in another case for the same key, so a change of case alone needs its own step.
        if (SameIgnoringCase(old, name)) {
            RenameGroupCase(stored, ToStd(name));
            return;
        }
        if (Groups().GroupExists(ToStd(name))) {
            refusal = kSameName;
            return;
        }
        Groups().MoveGroup(stored, ToStd(name));
    });
    return refusal;
}

void TForm2::RenameGroupCase(const std::string& old, const std::string& name) {
    // The group passes through a free name of its own; both moves stand or fall together, so a failure half-way
    // never leaves it under that name.
    services_.hive.RunAtomically([&] {
        std::string parking = "~rename";
        for (int n = 1; Groups().GroupExists(parking); ++n)
            parking = "~rename" + IntToStr(n);
        Groups().MoveGroup(old, parking);
        Groups().MoveGroup(parking, name);
        // MoveGroup says nothing when it cannot delete what it copied; then undo both moves and say so.
        std::vector<std::string> names;
        Groups().ListGroups(names);
        if (Groups().GroupExists(parking) || std::find(names.begin(), names.end(), name) == names.end())
            throw StoreError("The group " + ToStd(ShownName(FromStd(old))) + " could not be renamed");
    });
}

void TForm2::Button1Click() {
    close();
}

void TForm2::Contents1Click() {
    services_.help.JumpToTopic(QStringLiteral("Contents"));
}

void TForm2::Support1Click() {
    services_.help.JumpToTopic(QStringLiteral("Support"));
}

void TForm2::About1Click() {
    emit AboutRequested();
}

void TForm2::Order1Click() {
    emit OrderRequested();
}

void TForm2::closeEvent(QCloseEvent* event) {
    services_.errors.Guard([this] { FormCloseQuery(); });
    event->accept();
}

void TForm2::FormCloseQuery() {
    store_.reset();
    QCoreApplication::quit();
}

} // namespace runbolt
