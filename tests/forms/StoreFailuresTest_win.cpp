// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's refusal as the windows show it in German and French: what the store was doing in the language,
// then Windows' own words for the refusal, as FormatMessage gives them in Windows' display language.
#include "app/Translations.h"
#include "forms/sel.h"
#include "store/GroupStore.h"

#include "WinRegistryTestRoot.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <windows.h>

namespace runbolt {
namespace {

using test::Control;
using test::Shown;

struct Said {
    const char* language;
    const char* notCreated; // the group Work
    const char* refusal;    // %1: Windows' own words
};

const Said kSaid[] = {
    {"de", "Der Schlüssel Work konnte nicht angelegt werden.", "Der Schlüssel 'Work' kann nicht angelegt werden: %1"},
    {"fr", "Impossible de créer la clé Work.", "Impossible de créer la clé 'Work'\u00a0: %1"},
};

void PrintTo(const Said& said, std::ostream* out) {
    *out << said.language;
}

// Windows' own words for status, as the user's display language has them.
QString WindowsWords(DWORD status) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, status, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString words = QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed();
    LocalFree(buffer);
    return words;
}

class RegistryRefusals : public ::testing::TestWithParam<Said>, protected test::WindowServices {};

// Another program deletes the groups' key while the Create Group window is open: the registry refuses to make the
// new group's key under it, and the window says so in its language, with Windows' reason beneath.
TEST_P(RegistryRefusals, ASaveTheRegistryRefusesIsSaidInTheLanguage) {
    const Translations language(QString::fromLatin1(GetParam().language));
    TForm1 create(services);
    test::ShowActive(create);
    {
        const std::unique_ptr<KeyStore> another = store.OpenAgain();
        const std::unique_ptr<Key> software = another->createKey("Software");
        test::DeleteTree(*software, "PLW");
    }
    Control<QLineEdit>(create, "Edit1")->setText(QStringLiteral("Work"));
    Control<QPlainTextEdit>(create, "Files")->setPlainText(QStringLiteral("c:\\work\\a.exe\nc:\\work\\b.exe"));
    dialogs.confirmations = {Answer::Yes};
    Control<QPushButton>(create, "Save")->click();
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.Texts().join("; ").toStdString();
    EXPECT_EQ(dialogs.shown[1], (Shown{"report", QString::fromUtf8(GetParam().notCreated),
                                       QString::fromUtf8(GetParam().refusal).arg(WindowsWords(ERROR_KEY_DELETED))}));
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, RegistryRefusals, ::testing::ValuesIn(kSaid),
                         [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.language); });

} // namespace
} // namespace runbolt
