// SPDX-License-Identifier: GPL-3.0-or-later
// Names as messages and lists show them: isolated when they could turn the text around, controls and direction
// controls made visible.
#include "app/ShownName.h"

#include <gtest/gtest.h>

using namespace runbolt;

TEST(ShownName, IsolatesOnlyWhatCouldReorderTheTextAroundItAndShowsControlsAndDirectionControls) {
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const struct {
        const char* what;
        QString name, shown;
    } rows[] = {
        {"a plain name", "Games 2", "Games 2"},
        {"accents and emoji", QString::fromUtf8("\xc3\x89mile \xf0\x9f\x98\x80"),
         QString::fromUtf8("\xc3\x89mile \xf0\x9f\x98\x80")},
        // Hidden, an override turns a file "x", RLO, "txt.exe" into "xexe.txt", and a PDI ends the isolate early.
        {"a right-to-left override", QChar(0x202E) + QString("exe.dab"), "\\u202eexe.dab"},
        {"a pop of isolation and an override", QString("Evil") + QChar(0x2069) + QChar(0x202E), "Evil\\u2069\\u202e"},
        {"every embedding and isolate",
         QString("a") + QChar(0x202A) + QChar(0x202B) + QChar(0x202C) + QChar(0x202D) + QChar(0x2066) + QChar(0x2067) +
             QChar(0x2068) + "z",
         "a\\u202a\\u202b\\u202c\\u202d\\u2066\\u2067\\u2068z"},
        {"Hebrew letters after a pop of isolation", QString::fromUtf8("\xd7\xa9") + QChar(0x2069) + "x",
         fsi + QString::fromUtf8("\xd7\xa9") + "\\u2069x" + pdi},
        // A mark is an invisible letter of one direction: inside the isolate it can only order the name itself.
        {"a right-to-left mark", QString::fromUtf8("\xd7\xa9") + QChar(0x200F) + " 1",
         fsi + QString::fromUtf8("\xd7\xa9") + QChar(0x200F) + " 1" + pdi},
        {"Hebrew letters", QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1"),
         fsi + QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1") + pdi},
        {"Arabic-Indic digits", QString::fromUtf8("\xd9\xa1\xd9\xa2"),
         fsi + QString::fromUtf8("\xd9\xa1\xd9\xa2") + pdi},
        {"a right-to-left letter beyond the first plane", QString::fromUtf8("\xf0\x90\xa4\x80"),
         fsi + QString::fromUtf8("\xf0\x90\xa4\x80") + pdi},
        {"a pop of direction alone", QChar(0x202C) + QString("x"), "\\u202cx"},
        {"a NUL", QString("Old") + QChar(0) + "New", QString("Old") + QChar(0x2400) + "New"},
        {"a line break, a tab and DEL", QString("a\nb\tc") + QChar(0x7F),
         QString("a") + QChar(0x240A) + "b" + QChar(0x2409) + "c" + QChar(0x2421)},
        {"nothing", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ShownName(row.name), row.shown);
    }
    EXPECT_EQ(Isolated(QString("a") + QChar(0)), QString("a") + QChar(0)) << "Isolated leaves controls alone";
}
