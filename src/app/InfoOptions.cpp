// runbolt --help and --version, parsed by Qt's command-line parser without a QApplication.
#include "InfoOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace runbolt {

std::optional<int> AnswerInfoOption(int argc, char* argv[], const char* version) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own one-dash options (-platform, -stylesheet, ...) stay one word, so their letters never read as -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Keeps named groups of programs, in $XDG_CONFIG_HOME/PLW/registry.db (~/.config when unset).\n"
                       "runbolt-groups lists, shows, exports and imports them from a terminal."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(showVersion);
    // Unknown options and stray words are no error: the program goes on ignoring them.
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

} // namespace runbolt
