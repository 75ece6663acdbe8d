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
    FollowTheEdges();
    // A pasted name longer than the store takes is cut where a character ends, never inside one.
    LimitToWholeCharacters(*ui_->Edit1, static_cast<int>(kMaxKeyNameLength));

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
    PressOnKey(*this, QKeySequence(Qt::Key_Escape), *ui_->BitBtn2);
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
    ui_->Files->clear();
    ui_->Edit1->clear();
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
    hide();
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
    for (const QString& line : Lines())
        entries.push_back(line.toStdString());
    return entries;
}

bool TForm1::CheckMemo() {
    switch (GroupStore::CheckEntries(Entries())) {
    case EntriesCheck::Empty:
        services_.dialogs.Plain(this, tr("You cannot have an empty Group !"));
        return true;
    case EntriesCheck::OnlyOne:
        services_.dialogs.Plain(this, tr("Sorry - you cannot have a 1 program Group"));
        return true;
    case EntriesCheck::Fine:
        break;
    }
    return false;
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
    if (BadName() || SameName()) {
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
