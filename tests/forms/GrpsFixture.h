// SPDX-License-Identifier: GPL-3.0-or-later
// The Groups window over a fresh temporary store, with scripted dialogs and helpers to act on it as a user.
#pragma once

#include "KeyImage.h"
#include "QtPrinting.h"
#include "WindowTest.h"
#include "forms/Grps.h"
#include "store/GroupStore.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ostream>

namespace runbolt::test {

class GrpsFixture : public ::testing::Test, protected WindowServices {
protected:
    QWidget otherWindow; // stands for another of the program's windows
    std::unique_ptr<TForm2> form;

    void SetUp() override {
        activation.Track(&otherWindow, [] {});
    }
    // Every box a test opened belongs to the window under test: the Groups window unless a test drives another.
    virtual const QWidget* WindowUnderTest() const { return form.get(); }
    void TearDown() override { ExpectBoxesOwnedBy(dialogs, WindowUnderTest()); }

    // A group as the Create Group window writes it: the entries "1" … "n" and "Nos" = n.
    void WriteGroup(const std::string& name, const std::vector<std::string>& entries) {
        GroupStore groups = store.Groups();
        for (std::size_t i = 0; i < entries.size(); ++i)
            groups.WriteEntry(name, std::to_string(i + 1), entries[i]);
        groups.WriteEntry(name, "Nos", std::to_string(entries.size()));
    }
    std::unique_ptr<Key> RawGroup(const std::string& name) {
        return store.hive->createKey(std::string(GroupStore::kRootPath) + "\\" + name);
    }

    // Creates the window over hive (the temporary store unless a test passes another) and shows it.
    TForm2& Open(KeyStore* hive = nullptr) {
        services_ = std::make_unique<Services>(hive ? Over(*hive) : services);
        form = std::make_unique<TForm2>(*services_);
        form->show();
        activation.WindowActivated(form.get());
        return *form;
    }
    // The user comes back to the Groups window from another of the program's windows.
    void Reactivate() {
        activation.WindowActivated(&otherWindow);
        activation.WindowActivated(form.get());
    }

    template <typename T> T* Find(const char* name) const { return Control<T>(*form, name); }
    QListView* List() const { return Find<QListView>("ListBox1"); }
    QModelIndexList Selected() const { return List()->selectionModel()->selectedRows(); }
    QPlainTextEdit* Progs() const { return Find<QPlainTextEdit>("ShowProgs"); }
    QStringList Items() const {
        QStringList items;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            items << List()->model()->index(row, 0).data().toString();
        return items;
    }
    QStringList ProgLines() const {
        const QString text = Progs()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Clicks the group's line in the list, as the user does.
    void ClickGroup(const QString& name) {
        const int row = Items().indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = List()->model()->index(row, 0);
        List()->scrollTo(index);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(index).center());
        ASSERT_TRUE(List()->selectionModel()->isSelected(index)) << name.toStdString();
    }
    void Press(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

private:
    std::unique_ptr<Services> services_;
};

} // namespace runbolt::test
