// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the title, the four windows in their order, the event loop.
#include "app/AccessibleWindows.h"
#include "app/ActivationTracker.h"
#include "app/BundledFonts.h"
#include "app/CaptionOnFrameStyle.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/ProgramOptions.h"
#include "app/QtDialogs.h"
#include "app/Services.h"
#include "app/StartMisuse.h"
#include "app/StoreAtStart.h"
#include "app/Translations.h"
#include "forms/GroupWindows.h"
#include "forms/Grps.h"
#include "forms/ProgramIcon.h"
#include "forms/about.h"
#include "forms/odr.h"
#include "forms/sel.h"
#include "store/DefaultKeyStore.h"
#include "store/FileSizeLimit.h"
#include "store/StoreLocation.h"

#include <QApplication>
#include <QFile>
#include <memory>
#include <optional>

using namespace runbolt;

int main(int argc, char* argv[]) {
    FailWritesPastTheFileSizeLimit();
    if (const std::optional<int> status = AnswerInfoOption(argc, argv, RUNBOLT_VERSION))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Runbolt"));
    // No display name: the platform would append it to every title, and the captions are to show as written.
    QApplication::setApplicationDisplayName(QString());
    // Lets the desktop match the windows to the installed runbolt.desktop and its icon.
    QApplication::setDesktopFileName(QStringLiteral("runbolt"));
    QApplication::setWindowIcon(ProgramIcon());
    // The windows, their messages and Qt's own buttons and dialogs in the user's language; English where Runbolt
    // does not speak it. The command line above stays English, as runbolt-groups does.
    const Translations translations;
    // The windows are laid out in Liberation Sans; on Windows it comes in the program's folder.
    LoadBundledFonts(BundledFontFolder());
    // The desktop's style, or the one -style names, with group box captions drawn on their frames.
    QApplication::setStyle(new CaptionOnFrameStyle(QApplication::style()->name()));
    InstallAccessibleWindows();

    QtDialogs dialogs;
    ErrorReport errors(dialogs);

    // Qt has taken its own options out of the arguments by now; what is left is Runbolt's or a mistake, refused
    // before any store is opened or made.
    const StartOptions options = ReadStartOptions(QCoreApplication::arguments());
    if (!options.misuse.isEmpty())
        return TellStartMisuse(dialogs, options.misuse);

    const std::unique_ptr<KeyStore> hive = OpenStoreAtStart(dialogs, [&] {
        return options.storeFile ? OpenStoreFile(QFile::encodeName(*options.storeFile).toStdString())
                                 : OpenDefaultKeyStore();
    });
    if (!hive)
        return 1;

    ActivationTracker activation;
    HelpViewer help;
    help.SetLanguage(translations.Language());
    Services services{*hive, dialogs, errors, activation, help};

    // The other windows are owned by the main one: they stay above it, go with it when it is minimised, and the
    // program has one taskbar entry.
    TForm2 Form2(services);
    TForm1 Form1(services, &Form2);
    TAboutBox AboutBox(services, &Form2);
    TOrder Order(services, &Form2);

    ConnectGroupWindows(Form2, Form1, errors);
    QObject::connect(&Form2, &TForm2::AboutRequested, &AboutBox, errors.Guarded(&Form2, [&] { AboutBox.ShowModal(); }));
    QObject::connect(&Form2, &TForm2::OrderRequested, &Order, [&] { Order.ShowForm(); });

    Form2.show();
    // Its first showing loads the group list; activating it also gives it the keyboard where no window manager does.
    Form2.activateWindow();
    return app.exec();
}
