// The Create Group window: pick program files and save them as a new group.
#pragma once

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GroupStore& Store();
    void ShowNameTaken();
    void Wire();
    void FollowTheEdges();
    void ApplyFonts();

    Services& services_;
    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<GroupStore> store_;
    QString startFolder_; // the program's current folder at creation
};

} // namespace runbolt
