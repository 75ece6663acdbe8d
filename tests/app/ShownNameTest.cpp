// Names as messages and lists show them: isolated when they could turn the text around, controls made visible.
#include "ShownName.h"

#include <gtest/gtest.h>

using namespace runbolt;

// Compares whole strings from ShownName, invisible characters included. A name holding
// right-to-left letters, Arabic-Indic digits or direction controls comes back between the two
// isolate marks, while plain, accented and emoji names come back unchanged. Controls become
// visible symbols at 0x2400 plus their code, so a tab, 9, gives 0x2409; DEL is the exception and
// gives 0x2421.
TEST(ShownName, IsolatesOnlyWhatCouldReorderTheTextAroundItAndShowsControls) {
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const struct {
        const char* what;
        QString name, shown;
    } rows[] = {
        {"a plain name", "Games 2", "Games 2"},
        {"accents and emoji", QString::fromUtf8("\xc3\x89mile \xf0\x9f\x98\x80"),
         QString::fromUtf8("\xc3\x89mile \xf0\x9f\x98\x80")},
        {"a right-to-left override", QChar(0x202E) + QString("exe.dab"), fsi + QChar(0x202E) + "exe.dab" + pdi},
        {"Hebrew letters", QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1"),
         fsi + QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1") + pdi},
        {"Arabic-Indic digits", QString::fromUtf8("\xd9\xa1\xd9\xa2"),
         fsi + QString::fromUtf8("\xd9\xa1\xd9\xa2") + pdi},
        {"a right-to-left letter beyond the first plane", QString::fromUtf8("\xf0\x90\xa4\x80"),
         fsi + QString::fromUtf8("\xf0\x90\xa4\x80") + pdi},
        {"a pop of direction alone", QChar(0x202C) + QString("x"), fsi + QChar(0x202C) + "x" + pdi},
        {"a NUL", QString("Old") + QChar(0) + "New", QString("Old") + QChar(0x2400) + "New"},
        {"a line break, a tab and DEL", QString("a\nb\tc") + QChar(0x7F),
         QString("a") + QChar(0x240A) + "b" + QChar(0x2409) + "c" + QChar(0x2421)},
        {"nothing", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ShownName(row.name), row.shown);
    }
    // The NUL is a real second character of the QString, not its end, so this comparison shows
    // that replacing controls belongs to ShownName and not to Isolated.
    EXPECT_EQ(Isolated(QString("a") + QChar(0)), QString("a") + QChar(0)) << "Isolated leaves controls alone";
}
