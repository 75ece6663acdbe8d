// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt's command line, parsed by Qt's command-line parser; --help and --version without a QApplication.
#include "app/ProgramOptions.h"

#include "app/ProgramDescription.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace runbolt {

namespace {

const QCommandLineOption& StoreOption() {
    static const QCommandLineOption store(QStringLiteral("store"),
                                          QStringLiteral("Use the store FILE instead of your own (a new one is made "
                                                         "when there is none)."),
                                          QStringLiteral("FILE"));
    return store;
}

// The option as it was typed, dashes included, without a value joined by "=": the parser's own message names it
// without its dashes, which is not what the user wrote.
QString TypedOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString typed = argument.left(argument.indexOf(QLatin1Char('=')));
        QString bare = typed;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (bare == name)
            return typed;
    }
    return name;
}

} // namespace

std::optional<int> AnswerInfoOption(int argc, char* argv[], const char* version) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own one-dash options (-platform, -stylesheet, ...) stay one word, so their letters never read as -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(ProgramDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    // Read even where it is not offered, so that its FILE is never taken for an option; a start there refuses it.
    QCommandLineOption store = StoreOption();
    if (!OffersStoreOption())
        store.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(store);
    parser.addOption(help);
    parser.addOption(showVersion);
    // Qt's own options are not known yet, so no argument is refused here: that waits for ReadStartOptions.
    parser.parse(arguments);
    if (!parser.isSet(help) && !parser.isSet(showVersion))
        return std::nullopt;

    // A core application only, for the program name in the usage line: it needs no display.
    QCoreApplication core(argc, argv);
    QTextStream out(stdout);
    if (parser.isSet(help))
        out << parser.helpText();
    else
        out << "runbolt " << version << '\n';
    return 0;
}

StartOptions ReadStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(StoreOption());
    StartOptions options;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        options.misuse = unknown.isEmpty()
                             ? parser.errorText()
                             : QStringLiteral("Unknown option '%1'.").arg(TypedOption(arguments, unknown.constFirst()));
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.misuse = QStringLiteral("Unexpected argument '%1': Runbolt opens no files.")
                             .arg(parser.positionalArguments().constFirst());
        return options;
    }
    if (parser.isSet(StoreOption())) {
        options.storeFile = parser.value(StoreOption());
        if (options.storeFile->isEmpty())
            options.misuse = QStringLiteral("--store needs the name of a store file.");
    }
    return options;
}

} // namespace runbolt
