// SPDX-License-Identifier: GPL-3.0-or-later
// The Create Group window: pick program files and save them as a new group.
#include "forms/sel.h"

#include "app/ActivationTracker.h"
#include "app/Dialogs.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Services.h"
#include "app/ShownName.h"
#include "app/WholeCharacters.h"
#include "app/WindowKeys.h"
#include "forms/Anchors.h"
#include "forms/DesignedColours.h"
#include "forms/FormFont.h"
#include "forms/GroupNameText.h"
#include "forms/OnScreen.h"
#include "forms/widgets/PickedPath.h"
#include "store/GroupStore.h"
#include "ui_sel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <stdexcept>
#include <vector>

namespace runbolt {

namespace {

constexpr int kCloseButtonHeight = 20;     // BitBtn2 as designed; taller means a larger font scale
constexpr QSize kLargeScaleSize{422, 466}; // the outer size the window takes then

const QColor kNavy(0x00, 0x00, 0x80);

// The window's caption for a new group, as its layout gives it.
QString CreateCaption() {
    return QCoreApplication::translate("TForm1", "RBT............Create Group");
}

// What Save Group says of a list that cannot be a group; empty for EntriesCheck::Fine.
QString EntriesRefusal(EntriesCheck check) {
    switch (check) {
    case EntriesCheck::Empty:
        return TForm1::tr("You cannot have an empty Group !");
    case EntriesCheck::OnlyOne:
        return TForm1::tr("Sorry - you cannot have a 1 program Group");
    case EntriesCheck::Fine:
        break;
    }
    return QString();
}

// The text of Files with every line break as "\n", one character per document position.
QString RawText(const QTextDocument& document) {
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QLatin1Char('\n');
        text += block.text();
    }
    // Shift+Enter breaks a line inside a block; the person sees a new line, so it is one.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The local files among a drag's URLs; folders are not programs and are left out.
QStringList DroppedFiles(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isDir())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

TForm1::TForm1(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(389, 98);
    KeepOnScreen(*this);
    ApplyFonts();
    // Enter on a focused button presses that button, as everywhere on the desktop; elsewhere it saves.
    for (QPushButton* button : {ui_->BitBtn1, ui_->BitBtn2, ui_->BitBtn3, ui_->Save})
        button->setAutoDefault(true);
    ui_->Files->viewport()->installEventFilter(this);
    ui_->Files->installEventFilter(this);
    FollowTheEdges();
    // A name of any length is taken as typed: Save says when it is longer than the store takes.
    KeepWholeCharacters(*ui_->Edit1);

    services_.errors.Guard(this, [this] { FormCreate(); });
    Wire();

    // The lists show the folder current at creation, read when the window first becomes active: a window that
    // stays hidden reads nothing.
    startFolder_ = QDir::currentPath();
    ui_->DriveComboBox1->Refresh(startFolder_);
    ui_->DirectoryListBox1->SetFileMask(ui_->FileListBox1->Mask());

    services_.activation.Track(this, [this] { services_.errors.Guard(this, [this] { FormActivate(); }); });
}

TForm1::~TForm1() = default;

void TForm1::ApplyFonts() {
    const QFont base = FormFont();
    setFont(base);
    const auto style = [&base](QWidget* control, int pixels, QPalette::ColorRole role, const QColor& colour) {
        QFont font = base;
        font.setPixelSize(pixels);
        control->setFont(font);
        SetOwnColour(control, role, colour);
    };
    style(ui_->Save, 12, QPalette::ButtonText, kNavy);
    style(ui_->BitBtn3, 12, QPalette::ButtonText, Qt::black);
    style(ui_->Panel2, 15, QPalette::WindowText, kNavy);
}

void TForm1::FollowTheEdges() {
    // Resized larger, the window gives the room to its lists: the left column's two lists share the height and
    // the right column's Group Files takes it; the columns share the width. At its designed size all is as laid out.
    auto* anchors = new Anchors(*ui_->Panel1, ui_->Panel1->minimumSize());
    const Anchors::Share none, half{0, 0.5}, all{0, 1};
    const Anchors::Share rightHalf{0.5, 0.5}, lowerHalf{0.5, 0.5}, atRight{1, 0}, below{1, 0};
    anchors->Follow(*ui_->Panel2, all, none);
    anchors->Follow(*ui_->GroupBox1, half, half);
    anchors->Follow(*ui_->DriveComboBox1, half, none);
    anchors->Follow(*ui_->DirectoryListBox1, half, half);
    anchors->Follow(*ui_->GroupBox2, half, lowerHalf);
    anchors->Follow(*ui_->FileListBox1, half, lowerHalf);
    anchors->Follow(*ui_->GroupBox3, rightHalf, all);
    anchors->Follow(*ui_->Files, half, all);
    anchors->Follow(*ui_->BitBtn3, {0.5, 0}, below);
    anchors->Follow(*ui_->BitBtn1, atRight, below);
    anchors->Follow(*ui_->GroupBox4, rightHalf, below);
    anchors->Follow(*ui_->Edit1, half, none);
    anchors->Follow(*ui_->Save, {0.25, 0}, none);     // stays in the middle of its box
    anchors->Follow(*ui_->BitBtn2, {0.75, 0}, below); // stays under the middle of the right column
}

void TForm1::Wire() {
    ErrorReport& errors = services_.errors;
    connect(ui_->DriveComboBox1, &DriveComboBox::Changed, this,
            errors.Guarded(this, [this] { DriveComboBox1Change(); }));
    connect(ui_->DirectoryListBox1, &DirectoryListBox::Changed, this,
            errors.Guarded(this, [this] { DirectoryListBox1Change(); }));
    connect(ui_->FileListBox1, &QListWidget::itemSelectionChanged, this,
            errors.Guarded(this, [this] { FileListBox1Click(); }));
    connect(ui_->BitBtn1, &QPushButton::clicked, this, errors.Guarded(this, [this] { BitBtn1Click(); }));
    connect(ui_->BitBtn2, &QPushButton::clicked, this, errors.Guarded(this, [this] { BitBtn2Click(); }));
    connect(ui_->BitBtn3, &QPushButton::clicked, this, errors.Guarded(this, [this] { BitBtn3Click(); }));
    connect(ui_->Save, &QPushButton::clicked, this, errors.Guarded(this, [this] { SaveClick(); }));
    // F1 is the help, as in every window; Escape closes the window as Close does.
    RunOnKey(*this, QKeySequence(Qt::Key_F1),
             errors.Guarded(this, [this] { services_.help.JumpToTopic(QStringLiteral("Contents")); }));
    PressOnUnusedKey(*this, Qt::Key_Escape, *ui_->BitBtn2);
}

void TForm1::FormCreate() {
    store_ = std::make_unique<GroupStore>(services_.hive);
}

GroupStore& TForm1::Store() {
    // Reached only when opening the store at start failed, which was reported then.
    if (!store_)
        throw std::runtime_error(tr("The group store is not open").toStdString());
    return *store_;
}

void TForm1::FormActivate() {
    if (ui_->BitBtn2->height() > kCloseButtonHeight) {
        const QSize frame = frameGeometry().size() - geometry().size();
        resize(width(), kLargeScaleSize.height() - frame.height());
        resize(kLargeScaleSize.width() - frame.width(), height());
    }
    // An edit is kept while the person looks something up in another window; a new group starts afresh.
    if (!editing_) {
        ui_->Files->clear();
        ui_->Edit1->clear();
    }
    // Programs may have been added or removed while the person was in another window. One read of the folder
    // fills both lists: its Changed brings the file list along.
    const QString shown = ui_->DirectoryListBox1->Directory();
    ui_->DirectoryListBox1->SetDirectory(shown.isEmpty() ? startFolder_ : shown);
}

void TForm1::DriveComboBox1Change() {
    ui_->DirectoryListBox1->SetDrive(ui_->DriveComboBox1->Drive());
}

void TForm1::DirectoryListBox1Change() {
    ui_->FileListBox1->ShowListing(ui_->DirectoryListBox1->Listing());
}

void TForm1::FileListBox1Click() {
    const QString name = ui_->FileListBox1->FileName();
    if (name.isEmpty()) // the list was refilled and nothing is selected
        return;
    AppendLine(PickedPath(ui_->FileListBox1->Directory(), name));
}

void TForm1::BitBtn1Click() {
    const QString text = RawText(*ui_->Files->document());
    if (text.isEmpty())
        return;
    // The last line starts after the line break before it; a final line break belongs to it.
    const int from = text.endsWith(QLatin1Char('\n')) ? text.size() - 2 : text.size() - 1;
    const int start = from < 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), from) + 1;
    QTextCursor cursor(ui_->Files->document());
    cursor.setPosition(start);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TForm1::BitBtn2Click() {
    DropEdit();
    hide();
}

void TForm1::closeEvent(QCloseEvent* event) {
    DropEdit();
    QWidget::closeEvent(event);
}

void TForm1::AddGroup() {
    // A new group, whatever the window held; one already shown is not brought forward.
    DropEdit();
    show();
}

void TForm1::DropEdit() {
    if (!editing_)
        return;
    editing_.reset();
    storedAs_.clear();
    ui_->Files->clear();
    ui_->Edit1->clear();
    setWindowTitle(CreateCaption());
}

void TForm1::EditGroup(const GroupToEdit& group) {
    editing_ = std::make_unique<GroupToEdit>(group);
    storedAs_.clear();
    const auto shown = [this](const std::string& stored) {
        const QString text = QString::fromStdString(stored);
        if (text.toStdString() != stored)
            storedAs_.insert(text, stored);
        return text;
    };
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(group.lines.size()));
    for (const std::string& line : group.lines)
        lines << shown(line);
    // Each line ends in a line break, as a picked one does, so a last line that is empty is kept as a line.
    ui_->Files->setPlainText(lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    ui_->Files->moveCursor(QTextCursor::Start);
    // Its own undo history: Ctrl+Z does not bring back a list from before the edit.
    ui_->Files->document()->clearUndoRedoStacks();
    const QString name = shown(group.stored);
    ui_->Edit1->setText(name);
    setWindowTitle(tr("RBT............Edit Group %1").arg(ShownName(name)));
    // Left minimised, the window would stay an icon and Edit Group would seem to do nothing.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm1::BitBtn3Click() {
    ui_->Files->clear();
    ui_->Edit1->clear();
}

QStringList TForm1::Lines() const {
    const QString text = RawText(*ui_->Files->document());
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TForm1::AppendLine(const QString& text) {
    QTextDocument& document = *ui_->Files->document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    if (!document.lastBlock().text().isEmpty())
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(text + QLatin1Char('\n'));
    ui_->Files->moveCursor(QTextCursor::End);
}

std::vector<std::string> TForm1::Entries() const {
    std::vector<std::string> entries;
    for (const QString& line : Lines()) {
        const auto stored = storedAs_.constFind(line);
        entries.push_back(stored != storedAs_.constEnd() ? *stored : line.toStdString());
    }
    return entries;
}

bool TForm1::CheckMemo() {
    const EntriesCheck check = GroupStore::CheckEntries(Entries());
    if (check == EntriesCheck::Fine)
        return false;
    services_.dialogs.Plain(this, EntriesRefusal(check));
    return true;
}

bool TForm1::NoName() {
    if (GroupStore::CheckName(ui_->Edit1->text().toStdString()) == NameCheck::Empty) {
        services_.dialogs.Plain(this, NameRefusalText(NameCheck::Empty));
        return true;
    }
    return false;
}

bool TForm1::BadName() {
    const NameCheck check = GroupStore::CheckName(ui_->Edit1->text().toStdString());
    if (check == NameCheck::Fine || check == NameCheck::Empty)
        return false;
    services_.dialogs.Plain(this, NameRefusalText(check));
    return true;
}

bool TForm1::SameName() {
    if (Store().GroupExists(ui_->Edit1->text().toStdString())) {
        ShowNameTaken();
        return true;
    }
    return false;
}

void TForm1::ShowNameTaken() {
    services_.dialogs.Plain(this, tr("A group with this name already exists - please choose another name"));
}

void TForm1::SaveClick() {
    if (CheckMemo()) {
        ui_->Files->clear();
        return;
    }
    if (NoName())
        return;
    // The store judges an edited group's name: the group may keep a stored name a new group could not have.
    if (editing_) {
        SaveEdit();
        return;
    }
    if (BadName()) {
        ui_->Edit1->clear();
        return;
    }
    if (SameName()) {
        ui_->Edit1->clear();
        return;
    }
    if (services_.dialogs.Confirmation(this, tr("Are you happy with these settings ?")) == Answer::No)
        return;

    // The group is written whole or not at all, and the name is checked again as it is written: another running
    // copy may have saved a group of this name while the confirmation was open. The store is held only for this.
    const QString name = ui_->Edit1->text();
    if (!Store().CreateGroup(name.toStdString(), Entries())) {
        ShowNameTaken();
        ui_->Edit1->clear();
        return;
    }
    // "sucsseful" is Runbolt's own spelling, kept on purpose: do not correct it.
    services_.dialogs.Plain(this, tr("%1 save sucsseful").arg(ShownName(name)));
    ui_->Files->clear();
    ui_->Edit1->clear();
    emit GroupSaved();
}

void TForm1::SaveEdit() {
    const QString text = ui_->Edit1->text();
    const auto stored = storedAs_.constFind(text);
    const std::string name = stored != storedAs_.constEnd() ? *stored : text.toStdString();
    const std::vector<std::string> entries = Entries();
    // The store's checks first: the name another group has, and the group gone or changed since it was opened.
    if (!ReplaceGoesAhead(Store().CheckReplace(*editing_, name, entries)))
        return;
    if (services_.dialogs.Confirmation(this, tr("Are you happy with these settings ?")) == Answer::No)
        return;
    // The store checks again as it replaces: another program may have acted while the confirmation was open.
    if (!ReplaceGoesAhead(Store().ReplaceGroup(*editing_, name, entries)))
        return;
    services_.dialogs.Plain(this, tr("%1 save sucsseful").arg(ShownName(text)));
    DropEdit();
    emit GroupReplaced(name);
}

bool TForm1::ReplaceGoesAhead(const ReplaceOutcome& outcome) {
    const QString shown = ShownName(QString::fromStdString(editing_->stored));
    switch (outcome.result) {
    case ReplaceOutcome::Result::Replaced:
        return true;
    case ReplaceOutcome::Result::BadEntries:
        services_.dialogs.Plain(this, EntriesRefusal(outcome.entries));
        ui_->Files->clear();
        break;
    case ReplaceOutcome::Result::BadName:
        services_.dialogs.Plain(this, NameRefusalText(outcome.name));
        ui_->Edit1->clear();
        break;
    case ReplaceOutcome::Result::NameTaken:
        ShowNameTaken();
        ui_->Edit1->clear();
        break;
    case ReplaceOutcome::Result::GroupGone:
        services_.dialogs.Error(this, GroupGoneText(shown));
        break;
    case ReplaceOutcome::Result::Changed:
        services_.dialogs.Error(
            this, tr("The group %1 has been changed by another copy of Runbolt or runbolt-groups since you "
                     "opened it here: nothing was saved. Close this window and edit the group again to "
                     "start from what it holds now")
                      .arg(shown));
        break;
    case ReplaceOutcome::Result::Refused:
        // The group is as it was; the lines and the name stay here to be saved again once the cause is mended.
        throw StoreError(tr("The group %1 could not be saved").arg(shown).toStdString(), outcome.cause);
    }
    return false;
}

void TForm1::MoveLine(bool up) {
    QTextDocument& document = *ui_->Files->document();
    QTextCursor cursor = ui_->Files->textCursor();
    const QTextBlock block = cursor.block();
    const QTextBlock other = up ? block.previous() : block.next();
    // The empty block after a final line break is no line of the list: nothing moves into it or out of it.
    const auto isEnd = [&document](const QTextBlock& b) { return b == document.lastBlock() && b.text().isEmpty(); };
    if (!other.isValid() || isEnd(block) || isEnd(other))
        return;
    const QTextBlock first = up ? other : block;
    const QTextBlock second = up ? block : other;
    const QString firstText = first.text();
    const QString secondText = second.text();
    const int start = first.position();
    const int column = cursor.positionInBlock();
    QTextCursor edit(&document);
    edit.beginEditBlock();
    edit.setPosition(start);
    edit.setPosition(second.position() + second.length() - 1, QTextCursor::KeepAnchor);
    edit.insertText(secondText + QLatin1Char('\n') + firstText);
    edit.endEditBlock();
    // The cursor goes along with its line, at the same place in it.
    cursor.setPosition(up ? start + column : start + static_cast<int>(secondText.size()) + 1 + column);
    ui_->Files->setTextCursor(cursor);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Save is the window's default button: Enter that no control used for itself saves.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui_->Save->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Files && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            MoveLine(key->key() == Qt::Key_Up);
            return true;
        }
    }
    if (watched == ui_->Files->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DroppedFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = DroppedFiles(drop->mimeData());
            if (files.isEmpty())
                break;
            services_.errors.Guard(this, [&] {
                for (const QString& file : files) {
                    const QFileInfo info(file);
                    AppendLine(PickedPath(info.absolutePath(), info.fileName()));
                }
            });
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace runbolt
