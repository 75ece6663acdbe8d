// SPDX-License-Identifier: GPL-3.0-or-later
// The Create Group window: pick program files and save them as a new group.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TForm1;
}

namespace runbolt {

struct Services;
class GroupStore;
struct GroupToEdit;
struct ReplaceOutcome;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void FormActivate();
    void DriveComboBox1Change();
    void DirectoryListBox1Change();
    void FileListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void SaveClick();

    // Opens the window holding group, read to be edited: its lines in Files, its name in Edit1, a caption naming
    // it. Save Group then replaces it; switching windows keeps the edit, closing the window drops it.
    void EditGroup(const GroupToEdit& group);
    // Add Group: shows the window for a new group, dropping an edit that is open.
    void AddGroup();
    bool Editing() const { return editing_ != nullptr; }

    // Each answers yes, after showing its message, when the check fails.
    bool CheckMemo();
    bool NoName();
    bool BadName();
    bool SameName();

    // The lines of Files: a final line break adds no line, empty lines inside count.
    QStringList Lines() const;
    // Lines as the store takes them.
    std::vector<std::string> Entries() const;
    // Adds text as a new last line of Files.
    void AppendLine(const QString& text);

signals:
    // A group was saved: the Groups window reloads its list.
    void GroupSaved();
    // An edited group was saved under the name stored: the Groups window shows it as saved.
    void GroupReplaced(const std::string& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GroupStore& Store();
    void ShowNameTaken();
    // Save Group of an edit, after the checks of the window's own fields.
    void SaveEdit();
    // True when outcome lets the edit's save go ahead; otherwise says why not, as Save's checks do, and is false.
    bool ReplaceGoesAhead(const ReplaceOutcome& outcome);
    // Back to a new group: the edit, its fields and its caption go.
    void DropEdit();
    // Alt+Up and Alt+Down: the line with the cursor in Files changes places with the one above or below it.
    void MoveLine(bool up);
    void Wire();
    void FollowTheEdges();
    void ApplyFonts();

    Services& services_;
    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<GroupStore> store_;
    QString startFolder_;                  // the program's current folder at creation
    std::unique_ptr<GroupToEdit> editing_; // the group being edited, as it was read; null for a new group
    // The stored texts (name and lines) of the edit that are not UTF-8, by how they are shown: saved unchanged, they
    // keep their bytes.
    QHash<QString, std::string> storedAs_;
};

} // namespace runbolt
