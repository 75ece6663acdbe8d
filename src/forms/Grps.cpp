// SPDX-License-Identifier: GPL-3.0-or-later
// The Groups window, the main window: lists the groups and the programs of the one clicked.
#include "forms/Grps.h"

#include "ui_Grps.h"

#include "app/ActivationTracker.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Hints.h"
#include "app/Services.h"
#include "app/ShownName.h"
#include "app/WindowKeys.h"
#include "forms/DesignedColours.h"
#include "forms/FormFont.h"
#include "forms/GroupNameText.h"
#include "forms/LineToolTips.h"
#include "forms/ListItemDelegate.h"
#include "forms/OnScreen.h"
#include "store/GroupStore.h"
#include "store/KeyStore.h"
#include "text/GroupOrder.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMenu>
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

// The file-name part of a stored path, whether it was written with Windows or Unix separators.
QString FileNamePart(const QString& path) {
    const auto cut = std::max(
        {path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char(':'))});
    return path.mid(cut + 1);
}

// What the window says of a group whose stored name the store cannot use.
QString BadNameText(const QString& shown) {
    return TForm2::tr("The group %1 cannot be read: its name, written by another program, holds a NUL character or is "
                      "longer than %2 characters, which the store cannot use")
        .arg(shown, QString::number(kMaxKeyNameLength));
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
            errors.Guarded(this, [this] { ListBox1Click(); }));
    connect(ui->AddGroup, &QPushButton::clicked, this, errors.Guarded(this, [this] { AddGroupClick(); }));
    connect(ui->DeleteGroup, &QPushButton::clicked, this, errors.Guarded(this, [this] { DeleteGroupClick(); }));
    connect(ui->rename, &QPushButton::clicked, this, errors.Guarded(this, [this] { renameClick(); }));
    connect(ui->Button1, &QPushButton::clicked, this, errors.Guarded(this, [this] { Button1Click(); }));
    connect(ui->Contents1, &QAction::triggered, this, errors.Guarded(this, [this] { Contents1Click(); }));
    connect(ui->Support1, &QAction::triggered, this, errors.Guarded(this, [this] { Support1Click(); }));
    connect(ui->About1, &QAction::triggered, this, errors.Guarded(this, [this] { About1Click(); }));
    connect(ui->Order1, &QAction::triggered, this, errors.Guarded(this, [this] { Order1Click(); }));
    services_.activation.Track(this, errors.Guarded(this, [this] { FormActivate(); }));
    // The keys people reach for, each doing what its button or menu item does.
    RunOnKey(*this, QKeySequence(Qt::Key_F1), errors.Guarded(this, [this] { Contents1Click(); }));
    AddGroupActions();
    RunOnKey(*this, QKeySequence(Qt::Key_F5), errors.Guarded(this, [this] { GetKeys(); }));
    PressOnKey(*this, QKeySequence(Qt::CTRL | Qt::Key_Q), *ui->Button1);
    // Each program file's line shows its full path: file names alone cannot tell two programs apart.
    lineTips_ = new LineToolTips(*ui->ShowProgs);

    // Without a store the window still opens, so the user reads why; every later store action reports it again.
    errors.Guard(this, [this] { FormCreate(); });
    // The keyboard order begins here; Close, created first, would otherwise take the focus, and a Space quit.
    ui->AddGroup->setFocus();
}

TForm2::~TForm2() = default;

void TForm2::AddGroupActions() {
    ErrorReport& errors = services_.errors;
    // Window-wide keys, shown beside the items of the list's context menu.
    const auto action = [this](const QString& text, const QKeySequence& key) {
        auto* item = new QAction(text, this);
        item->setShortcut(key);
        item->setShortcutContext(Qt::WindowShortcut);
        item->setShortcutVisibleInContextMenu(true);
        addAction(item);
        return item;
    };
    // The menu's access keys are its own, apart from the window's buttons'.
    QAction* edit =
        action(QCoreApplication::translate("GroupsListMenu", "&Edit Group\u2026"), QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* rename =
        action(QCoreApplication::translate("GroupsListMenu", "&Rename Group\u2026"), QKeySequence(Qt::Key_F2));
    QAction* erase =
        action(QCoreApplication::translate("GroupsListMenu", "&Delete Group\u2026"), QKeySequence(Qt::Key_Delete));
    edit->setObjectName(QStringLiteral("EditGroupAction"));
    rename->setObjectName(QStringLiteral("RenameGroupAction"));
    erase->setObjectName(QStringLiteral("DeleteGroupAction"));
    connect(edit, &QAction::triggered, this, errors.Guarded(this, [this] { EditGroupClick(); }));
    // What the buttons do, as the buttons do it.
    connect(rename, &QAction::triggered, ui->rename, &QPushButton::click);
    connect(erase, &QAction::triggered, ui->DeleteGroup, &QPushButton::click);
    connect(ui->ListBox1, &QAbstractItemView::doubleClicked, this, errors.Guarded(this, [this] { EditGroupClick(); }));

    ui->ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->ListBox1, &QWidget::customContextMenuRequested, this, [this, edit, rename, erase](const QPoint& at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("ListBox1Menu"));
        menu.setFont(FormFont());
        menu.addActions({edit, rename, erase});
        menu.exec(ui->ListBox1->viewport()->mapToGlobal(at));
    });
}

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
        throw StoreError(ToStd(tr("The group store is not open")));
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
        services_.dialogs.Information(this, tr("There are no groups to show !"));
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
    // Ctrl+click can take the selection away; there is then no group to show, rather than the root's values.
    // Otherwise the lines shown are replaced in one step below, whatever the group holds or fails on: emptying the
    // box first would lay out a long group's lines twice over.
    const QModelIndexList selected = ui->ListBox1->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        ui->ShowProgs->clear();
        shownEntries_.clear();
        return;
    }
    const int row = selected.front().row();
    const QString shown = ShownName(GroupAt(row));

    GroupContents contents;
    const auto showLines = [&] {
        //: The line shown for a program entry the group has lost
        const QString missing = tr("Error");
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(contents.entries.size()));
        for (const GroupEntry& entry : contents.entries) {
            // Each line is a paragraph of its own, left to right: with its controls visible, a file name can
            // neither split its line nor reorder it.
            lines << (entry.found ? WithVisibleControls(FileNamePart(FromStd(entry.path))) : missing);
        }
        ui->ShowProgs->document()->setPlainText(lines.join(QLatin1Char('\n')));
        // A line's full path is made when its tip is asked for, not for every line of a long group up front.
        shownEntries_ = std::move(contents.entries);
        lineTips_->SetTips([this](int line) {
            const auto at = static_cast<std::size_t>(line);
            return at < shownEntries_.size() && shownEntries_[at].found ? ShownName(FromStd(shownEntries_[at].path))
                                                                        : QString();
        });
    };
    try {
        Groups().ReadGroup(StoredAt(row), contents);
    } catch (...) {
        // The lines read before a store failure stay shown.
        showLines();
        throw;
    }
    showLines();

    switch (contents.state) {
    case GroupContents::State::Gone:
        services_.dialogs.Error(this, GroupGoneText(shown));
        return;
    case GroupContents::State::BadName:
        services_.dialogs.Error(this, BadNameText(shown));
        return;
    case GroupContents::State::Read:
        break;
    }
    if (!contents.cut)
        return;
    const auto listed = static_cast<qsizetype>(shownEntries_.size());
    // Each number goes in with the name at once: a name holding "%2" stays as it is.
    QString message =
        tr("The group %1 says it holds %n entries; the list stops after the first %2", nullptr, contents.count)
            .arg(shown, QString::number(listed));
    // "1 of them was found" is English's own sentence; every other count takes the plural forms.
    if (contents.found < listed)
        message += contents.found == 1 ? tr(", and only 1 of them was found")
                                       : tr(", and only %n of them were found", nullptr, contents.found);
    // Its full stop as the error report ends a failure.
    services_.dialogs.Error(this, ErrorReport::WithFullStop(message));
}

void TForm2::AddGroupClick() {
    emit AddGroupRequested();
}

void TForm2::EditGroupClick() {
    const QModelIndexList selected = ui->ListBox1->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        services_.dialogs.Information(this, tr("You must select a Group to edit"));
        return;
    }
    const int row = selected.front().row();
    const QString shown = ShownName(GroupAt(row));
    GroupToEdit group;
    Groups().ReadGroupToEdit(StoredAt(row), group);
    switch (group.contents.state) {
    case GroupContents::State::Gone:
        services_.dialogs.Error(this, GroupGoneText(shown));
        return;
    case GroupContents::State::BadName:
        services_.dialogs.Error(this, BadNameText(shown));
        return;
    case GroupContents::State::Read:
        break;
    }
    // Saved back, the entries never read would be lost.
    if (group.contents.cut) {
        services_.dialogs.Error(
            this, tr("The group %1 says it holds %2 entries, more than the %3 that "
                     "can be edited")
                      .arg(shown, QString::number(group.contents.count), QString::number(kMaxGroupLines)));
        return;
    }
    emit EditGroupRequested(group);
}

void TForm2::ShowSaved(const std::string& stored) {
    GetKeys();
    const auto found = std::find(stored_.begin(), stored_.end(), stored);
    if (found == stored_.end())
        return;
    const QModelIndex index = groups_->index(static_cast<int>(found - stored_.begin()));
    ui->ListBox1->scrollTo(index);
    // The reload left nothing selected: selecting it shows its files as they are now.
    ui->ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void TForm2::DeleteGroupClick() {
    bool found = false;
    const int count = GroupCount();
    for (int i = 0; i < count; ++i) {
        if (!IsSelected(i))
            continue;
        found = true;
        const QString shown = ShownName(GroupAt(i));
        // The name as stored: one that is not UTF-8 reads back as another text, which would not find it.
        const std::string stored = StoredAt(i);
        if (services_.dialogs.Confirmation(this, tr("Are you sure you want to delete the group %1").arg(shown)) !=
            Answer::Yes)
            continue;
        const DeleteOutcome outcome = Groups().DeleteGroup(stored);
        switch (outcome.result) {
        case DeleteOutcome::Result::Refused:
            // The group is kept whole and stays listed.
            throw StoreError(ToStd(tr("The group %1 could not be deleted").arg(shown)), outcome.cause);
        case DeleteOutcome::Result::NotThere:
            services_.dialogs.Error(this, GroupGoneText(shown));
            break;
        case DeleteOutcome::Result::Deleted:
            // "sucessfully" is Runbolt's own spelling, kept on purpose: do not correct it.
            services_.dialogs.Information(this, tr("%1 has been deleted sucessfully").arg(shown));
            break;
        }
        ui->ShowProgs->clear();
        SetGroups({});
        GetKeys();
        return;
    }
    if (!found)
        services_.dialogs.Information(this, tr("You must select a Group to Delete"));
}

void TForm2::renameClick() {
    bool found = false;
    if (GroupCount() == 0) {
        services_.dialogs.Information(this, tr("There are no Groups to rename!"));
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
            services_.dialogs.InputQuery(this, tr("Rename Group"), tr("New Name"), old);
        if (!answer)
            return;
        const QString name = *answer;
        if (!RenameGoesAhead(Groups().CheckRename(stored, ToStd(name)), old))
            return;
        if (services_.dialogs.Confirmation(this, tr("Rename %1 to %2 ?").arg(ShownName(old), ShownName(name))) ==
            Answer::No)
            return;
        // While the question was open another copy of Runbolt may have removed the group, or taken the new name:
        // the store checks again as it renames.
        const RenameOutcome outcome = Groups().RenameGroup(stored, ToStd(name));
        ui->ShowProgs->clear();
        SetGroups({});
        GetKeys();
        if (!RenameGoesAhead(outcome, old))
            return;
    }
    if (!found)
        services_.dialogs.Information(this, tr("You must select a Group to rename"));
}

bool TForm2::RenameGoesAhead(const RenameOutcome& outcome, const QString& old) {
    switch (outcome.result) {
    case RenameOutcome::Result::Renamed:
        return true;
    case RenameOutcome::Result::BadName:
        services_.dialogs.Error(this, NameRefusalText(outcome.name));
        break;
    case RenameOutcome::Result::SameName:
    case RenameOutcome::Result::NameTaken:
        services_.dialogs.Error(this, tr("You may not have 2 Groups with the same name !"));
        break;
    case RenameOutcome::Result::GroupGone:
        services_.dialogs.Error(this, GroupGoneText(ShownName(old)));
        break;
    case RenameOutcome::Result::Refused:
        throw StoreError(ToStd(tr("The group %1 could not be renamed").arg(ShownName(old))), outcome.cause);
    }
    return false;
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
    services_.errors.Guard(this, [this] { FormCloseQuery(); });
    event->accept();
}

void TForm2::FormCloseQuery() {
    store_.reset();
    QCoreApplication::quit();
}

} // namespace runbolt
