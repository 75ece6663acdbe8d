// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German and French, driven offscreen: their captions, hints and messages in the language, the
// price line in its one form; and, in every language, each caption whole at the window's designed size.
#include "app/Translations.h"
#include "forms/Grps.h"
#include "forms/about.h"
#include "forms/odr.h"
#include "forms/sel.h"
#include "store/GroupStore.h"

#include "WindowTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace runbolt {
namespace {

using test::Control;
using test::Shown;

// Reduces a caption to what is drawn. A doubled ampersand is parked as \x01 first, since the
// removal of single mnemonic markers would otherwise take both halves: "&Save && Close" becomes
// "Save & Close". The parameter is taken by value because replace and remove change it in place.
QString Visible(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Each caption of window that does not fit its control, or runs past its parent or into a neighbour: what a person
// would see cut off. Empty when every caption is whole.
QStringList CutCaptions(const QWidget& window) {
    QStringList cut;
    // All three texts go into one arg call, so a "%1" inside a caption is not taken for a place
    // holder by a later substitution.
    const auto say = [&cut](const QWidget& control, const QString& text, const QString& why) {
        cut << QStringLiteral("%1 \"%2\": %3").arg(control.objectName(), text, why);
    };
    // The search is recursive, so controls inside group boxes and panels are measured too, each
    // against its own direct parent further down.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to window: a control hidden within it is skipped, whether
        // or not the window itself is on the screen.
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        int needed = 0, room = 0;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const bool tickBox = qobject_cast<QCheckBox*>(button) != nullptr;
            // The style says how much of the button is left for its contents; for a check box that
            // leaves out the tick mark. The answer depends on the style and on the state initFrom
            // copied, so the width is not simply the button's own.
            room = button->style()
                       ->subElementRect(tickBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                                        button)
                       .width();
            needed = button->fontMetrics().horizontalAdvance(Visible(text));
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            text = box->title();
            // The caption sits on the frame with a little room at each end.
            room = box->width() - 8;
            needed = box->fontMetrics().horizontalAdvance(Visible(text));
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            const QRect inside = label->contentsRect();
            if (label->wordWrap()) {
                // A wrapped label has no single width to compare, so its height at the present
                // width decides. The continue below then skips the parent and neighbour checks as
                // well.
                if (label->heightForWidth(inside.width()) > inside.height())
                    say(*label, text, QStringLiteral("its lines need more height than it has"));
                continue;
            }
            // The widest line counts, not the sum: for "Name\nAddress" needed ends as the larger
            // of the two widths.
            room = inside.width();
            for (const QString& line : text.split(QLatin1Char('\n')))
                needed = qMax(needed, label->fontMetrics().horizontalAdvance(line));
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            // A menu bar has one caption per action, so each is checked and reported here, and the
            // shared checks on text, needed and room are passed over.
            for (QAction* item : bar->actions())
                if (!bar->rect().contains(bar->actionGeometry(item)))
                    say(*bar, item->text(), QStringLiteral("the menu bar has no room for it"));
            continue;
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (needed > room)
            say(*control, text, QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(room));
        // A caption that grew to its text must stay inside its parent and off its neighbours.
        const QWidget* parent = control->parentWidget();
        // A control's geometry is in its parent's coordinates, which is why it can be held against
        // the parent's rect. In a parent 200 wide, a control at x 150 that is 60 wide covers 150
        // to 209 and is reported, as the last column is 199.
        if (parent && !parent->rect().contains(control->geometry()))
            say(*control, text, QStringLiteral("runs out of %1").arg(parent->objectName()));
        auto* label = qobject_cast<QLabel*>(control);
        if (!label || !parent)
            continue;
        // Its text, from its left edge: a panel behind it is no neighbour, a control beside it is.
        const QRect written(control->geometry().topLeft() + label->contentsRect().topLeft(),
                            QSize(needed, label->contentsRect().height()));
        // Only siblings are compared, since their geometries share the coordinates that written is
        // in.
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The exact class name is needed: QLabel derives from QFrame, and every control is a
            // QWidget, so a cast to either would pass real neighbours off as panels.
            const char* kind = other->metaObject()->className();
            const bool panel = qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QWidget") == 0 ||
                               qobject_cast<const QGroupBox*>(other) != nullptr;
            if (other != control && !panel && other->isVisibleTo(&window) && other->geometry().intersects(written))
                say(*control, text, QStringLiteral("runs into %1").arg(other->objectName()));
        }
    }
    return cut;
}

class EveryWindow : public ::testing::TestWithParam<const char*>, protected test::WindowServices {};

// The translations are declared before the windows, so they are in place when the captions are set
// and, as locals go in reverse order, outlive them. The same order keeps groups alive longer than
// the three windows that are given its address.
TEST_P(EveryWindow, ShowsEveryCaptionWholeAtItsDesignedSize) {
    const Translations translations{QString::fromLatin1(GetParam())};
    TForm2 groups(services);
    TForm1 create(services, &groups);
    TOrder order(services, &groups);
    TAboutBox about(services, &groups);
    // The list's type is spelled out because four different window types give the compiler no
    // common element type to deduce.
    for (QWidget* window : std::initializer_list<QWidget*>{&groups, &create, &order, &about}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // Measuring waits until the window is exposed, so that sizes settled while it is being
        // shown are the ones checked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QStringList cut = CutCaptions(*window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
        window->hide();
    }
}

// With no name generator the cases are numbered: /0 is English, /1 German, /2 French.
INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryWindow, ::testing::Values("en", "de", "fr"));

// A window that says what it should: the same text, in the language the test installed.
struct Said {
    // The rows of kSaid fill these fields by position, and all have the same type, so a field
    // moved without its value compiles and compares the wrong texts.
    const char* language;
    const char* groupsTitle;
    const char* addGroup;
    // Compared with the button's tool tip.
    const char* addGroupHint;
    const char* noGroups;
    const char* createTitle;
    const char* save;
    const char* emptyGroup;
    const char* orderTitle;
    const char* print;
    const char* notANumber;
    const char* aboutTitle;
    // Three lines as the input dialog is recorded: title, prompt and the name offered. The third
    // also serves as the name of the group the test creates.
    const char* renameAsked;
    const char* helpTitle;
    const char* helpContents; // the first heading
};

const Said kSaid[] = {
    {"de", "RBT............Gruppen", "&Neue Gruppe", "Die Programmdateien für eine neue Gruppe hinzufügen",
     "Es sind keine Gruppen vorhanden!", "RBT............Gruppe anlegen", "&Gruppe speichern",
     "Eine Gruppe kann nicht leer sein!", "Bestellung", "&Drucken", "'' ist keine gültige ganze Zahl.", "Info",
     "Gruppe umbenennen\nNeuer Name\nSpiele", "Runbolt-Hilfe", "Inhalt"},
    {"fr", "RBT............Groupes", "&Nouveau", "Ajouter les fichiers d'application d'un nouveau groupe",
     "Il n'y a aucun groupe à afficher\u00a0!", "RBT............Créer un groupe", "&Enregistrer",
     "Un groupe ne peut pas être vide\u00a0!", "Commande", "&Imprimer", "'' n'est pas un nombre entier valide.",
     "À propos", "Renommer le groupe\nNouveau nom\nJeux", "Aide de Runbolt", "Sommaire"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Said.
// Failures then name the language instead of dumping the struct.
void PrintTo(const Said& said, std::ostream* out) {
    *out << said.language;
}

class InTheLanguage : public ::testing::TestWithParam<Said>, protected test::WindowServices {
protected:
    // Built with the fixture, so the language is installed before a test body makes its first
    // window and stays until after the last is gone.
    const Translations translations{QString::fromLatin1(GetParam().language)};
    static QString Text(const char* text) { return QString::fromUtf8(text); }
};

TEST_P(InTheLanguage, TheGroupsWindowSpeaksItInItsCaptionsHintsAndMessages) {
    const Said& said = GetParam();
    TForm2 groups(services);
    test::ShowActive(groups);
    EXPECT_EQ(groups.windowTitle(), Text(said.groupsTitle));
    auto* add = Control<QPushButton>(groups, "AddGroup");
    EXPECT_EQ(add->text(), Text(said.addGroup));
    EXPECT_EQ(add->toolTip(), Text(said.addGroupHint));
    // The message may come only once the event loop runs, so it is waited for; front() below needs
    // an entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.shown.front(), (Shown{"information", Text(said.noGroups)}));

    // The name the user typed goes into the translated question as it is.
    const QString name = Text(said.renameAsked).section(QLatin1Char('\n'), 2);
    // For German the name is "Spiele", for French "Jeux". It is written straight to the store, so
    // the open window has to reread its list through GetKeys before row 0 can be selected.
    ASSERT_TRUE(GroupStore(*store.hive).CreateGroup(name.toStdString(), {"/a", "/b"}));
    groups.GetKeys();
    auto* list = Control<QAbstractItemView>(groups, "ListBox1");
    list->setCurrentIndex(list->model()->index(0, 0));
    // The message about missing groups is still recorded and would upset the count of one below.
    dialogs.shown.clear();
    // An empty optional answers the input dialog without a name, so the rename stops there and the
    // question is the only dialog recorded.
    dialogs.inputs.push_back(std::nullopt);
    Control<QPushButton>(groups, "rename")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front(), (Shown{"input", Text(said.renameAsked)}));
}

TEST_P(InTheLanguage, TheCreateGroupWindowAndTheOrderFormSpeakItAndThePriceKeepsItsForm) {
    const Said& said = GetParam();
    TForm1 create(services);
    test::ShowActive(create);
    EXPECT_EQ(create.windowTitle(), Text(said.createTitle));
    auto* save = Control<QPushButton>(create, "Save");
    EXPECT_EQ(save->text(), Text(said.save));
    save->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front(), (Shown{"plain", Text(said.emptyGroup)}));
    create.hide();

    dialogs.shown.clear();
    TOrder order(services);
    order.ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&order));
    EXPECT_EQ(order.windowTitle(), Text(said.orderTitle));
    EXPECT_EQ(Control<QPushButton>(order, "BitBtn1")->text(), Text(said.print));
    auto* copies = Control<QLineEdit>(order, "Edit9");
    auto* value = Control<QLineEdit>(order, "Edit10");
    // Setting the text alone does not count as leaving the field; the Tab key does. Focus is set
    // anew each time because the previous Tab moved it away.
    const auto leaveCopiesWith = [&](const QString& text) {
        copies->setFocus(Qt::TabFocusReason);
        copies->setText(text);
        QTest::keyClick(copies, Qt::Key_Tab);
    };
    leaveCopiesWith(QStringLiteral("3"));
    // Three copies come to $ 60 and £ 45, or 20 and 15 a copy. The expected text is a literal, not
    // a field of Said, because it is the same in both languages.
    EXPECT_EQ(value->text(), QStringLiteral("  $ 60 ( £ 45 )"));
    // The number rule's message, from a layer that knows no Qt, in the language too.
    leaveCopiesWith(QString());
    // One dialog in all shows that the valid 3 raised none and the empty field raised exactly one.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().kind, "report");
    EXPECT_EQ(dialogs.shown.front().text, Text(said.notANumber));
    // The refused entry leaves the price worked out for 3 copies standing.
    EXPECT_EQ(value->text(), QStringLiteral("  $ 60 ( £ 45 )"));
}

// F1 opens the help in the language, at its contents, where the message the window just showed is explained.
TEST_P(InTheLanguage, TheHelpOpensInIt) {
    const Said& said = GetParam();
    // The help has a language setting of its own, apart from the installed translations, and needs
    // it and the search path before F1 is pressed.
    help.SetLanguage(QString::fromLatin1(said.language));
    help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
    TForm2 groups(services);
    test::ShowActive(groups);
    QTest::keyClick(&groups, Qt::Key_F1);
    // The lines below dereference the window, so a null one ends the test here, printing the last
    // message shown as the likely reason.
    ASSERT_NE(help.Window(), nullptr) << (dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString());
    EXPECT_EQ(help.Window()->windowTitle(), Text(said.helpTitle));
    EXPECT_EQ(help.Window()->source().fragment(), "Contents");
    const QString text = help.Window()->toPlainText();
    EXPECT_TRUE(text.startsWith(Text(said.helpContents))) << text.left(40).toStdString();
    // The help window's plain text has plain spaces where the document has no-break ones.
    EXPECT_TRUE(text.contains(Text(said.noGroups).replace(QChar(0xa0), QLatin1Char(' '))));
    help.Window()->close();
}

TEST_P(InTheLanguage, TheAboutBoxSpeaksIt) {
    TAboutBox about(services);
    EXPECT_EQ(about.windowTitle(), Text(GetParam().aboutTitle));
}

// The language code becomes the end of each test's name, so codes must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(GermanAndFrench, InTheLanguage, ::testing::ValuesIn(kSaid),
                         [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.language); });

} // namespace
} // namespace runbolt
