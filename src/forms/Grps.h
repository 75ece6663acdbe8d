// SPDX-License-Identifier: GPL-3.0-or-later
// The Groups window, the main window: lists the groups and the programs of the one clicked.
#pragma once

#include "store/GroupStore.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QCloseEvent;
class QStringListModel;

namespace Ui {
class TForm2;
}

namespace runbolt {

struct Services;
class GroupStore;
struct GroupToEdit;
struct RenameOutcome;
class LineToolTips;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(Services& services, QWidget* parent = nullptr);
    ~TForm2() override;

    void FormActivate();
    void GetKeys();
    // Reloads the list and selects the group stored as stored, showing its files as they are now.
    void ShowSaved(const std::string& stored);

signals:
    // The program answers these by showing the other windows.
    void AddGroupRequested();
    // The group was read to be edited in the Create Group window.
    void EditGroupRequested(const runbolt::GroupToEdit& group);
    void AboutRequested();
    void OrderRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormCloseQuery();
    void ListBox1Click();
    void ShowValues();
    void AddGroupClick();
    void EditGroupClick();
    void DeleteGroupClick();
    void renameClick();
    void Button1Click();
    void Contents1Click();
    void Support1Click();
    void About1Click();
    void Order1Click();

    // The window's store handle; throws when it has been released.
    GroupStore& Groups();
    // True when outcome lets the rename of the group listed as old go ahead; otherwise says why not and is false.
    bool RenameGoesAhead(const RenameOutcome& outcome, const QString& old);
    void ApplyLook();
    // Ctrl+E, Del and F2, and the list's context menu that offers them.
    void AddGroupActions();
    // ListBox1's items: the group names in the order shown.
    void SetGroups(const QStringList& names);
    int GroupCount() const;
    QString GroupAt(int row) const;
    // The row's group name as the store holds it, bytes that are not UTF-8 too.
    std::string StoredAt(int row) const;
    bool IsSelected(int row) const;

    Services& services_;
    std::unique_ptr<Ui::TForm2> ui;
    std::unique_ptr<GroupStore> store_;
    QStringListModel* groups_ = nullptr;   // owned by the window
    std::vector<std::string> stored_;      // the listed names as stored, row for row
    LineToolTips* lineTips_ = nullptr;     // the full paths of ShowProgs' lines; owned by ShowProgs
    std::vector<GroupEntry> shownEntries_; // the entries ShowProgs shows, line for line, for their tips
};

} // namespace runbolt
