// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: the least a Qt program can do to show the store's group names, read straight from
// the same file with one query in the store's own order, in a bare QListView. No check, no other window.
#include "store/SqliteKeyStore.h"

#include <QApplication>
#include <QListView>
#include <QStringList>
#include <QStringListModel>
#include <cstdio>
#include <sqlite3.h>

namespace {

QStringList GroupNames(const std::string& file) {
    QStringList names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "minimal_group_list: cannot open %s: %s\n", file.c_str(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return names;
    }
    sqlite3_stmt* query = nullptr;
    const char* sql = "SELECT g.name FROM keys s JOIN keys p ON p.parent = s.id AND p.fold = 'PLW' "
                      "JOIN keys g ON g.parent = p.id WHERE s.parent = 1 AND s.fold = 'SOFTWARE' ORDER BY g.fold";
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                                       sqlite3_column_bytes(query, 0));
    } else {
        std::fprintf(stderr, "minimal_group_list: %s\n", sqlite3_errmsg(db));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return names;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringListModel model(GroupNames(runbolt::SqliteKeyStore::DefaultPath()));
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(300, 400);
    view.show();
    return app.exec();
}
