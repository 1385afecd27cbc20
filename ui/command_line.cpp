// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#include "puzzle/puzzle_code.h"
#include "ui/app_identity.h"

namespace tessaly {

namespace {

// Options that QGuiApplication, QApplication and the xcb platform take from the command
// line before the program sees it; they are known here only so that they are not refused.
constexpr const char* kQtValueOptions[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "geometry",      "qwindowtitle",
    "title",         "qwindowicon",
    "icon",          "session",
    "display",       "name",
    "visual",        "style",
    "stylesheet",
};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

QString HelpText() {
    return QStringLiteral(
        "Usage: tessaly [OPTION]...\n"
        "Opens the Tessaly window, which draws hexagonal boards of round or hexagonal tiles\n"
        "and the 19-tile magic hexagon puzzle sheet with its hints.\n"
        "\n"
        "  --solve [CODE]  open the window that plays a magic hexagon puzzle alone:\n"
        "                  the game left there last, or the puzzle of CODE, such as\n"
        "                  1:A10,E18,N16,O15,R3,S9 (the lowest number, then letters and\n"
        "                  numbers of the givens)\n"
        "  -h, --help      show this help and exit\n"
        "  -v, --version   show the version and licence and exit\n"
        "\n"
        "Qt's own options are accepted as well, such as -platform NAME, -style NAME,\n"
        "-qwindowgeometry WxH+X+Y and -reverse. Any other argument is refused with exit\n"
        "status 2. tessaly-render draws the same boards into PNG, SVG and PDF files.\n");
}

// Control characters escaped, so that an argument cannot break the message into lines.
QString OneLine(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

TCommandLineExit Refuse(const QString& reason) {
    return {2, QStringLiteral("tessaly: ") + OneLine(reason) + QStringLiteral(" Try 'tessaly --help'.\n")};
}

}  // namespace

std::variant<TCommandLineExit, TLaunch> ParseCommandLine(const QStringList& given) {
    // --solve's code may begin with a minus ("-9:A1,..."), which the parser would take for an
    // option; it is taken out first.
    TLaunch launch;
    QStringList arguments;
    std::optional<QString> code;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (argument == QLatin1String("--solve")) {
            launch.solve = true;
            if (i + 1 < given.size() && !given[i + 1].startsWith(QLatin1String("--")) &&
                (!given[i + 1].startsWith(QLatin1Char('-')) || given[i + 1].contains(QLatin1Char(':'))))
                code = given[++i];
        } else if (argument.startsWith(QLatin1String("--solve="))) {
            launch.solve = true;
            code = argument.mid(8);
        } else {
            arguments << argument;
        }
    }

    QCommandLineParser parser;
    // Qt's options have one dash and whole-word names: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtValueOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : kQtFlagOptions) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // The parser skips the first entry as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("tessaly")} + arguments)) return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) return TCommandLineExit{0, HelpText()};
    if (parser.isSet(version)) return TCommandLineExit{0, AboutText()};
    if (code) {
        const QByteArray utf8 = code->toUtf8();
        auto read = ReadPuzzleCode(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        if (const auto* reason = std::get_if<std::string>(&read)) {
            return TCommandLineExit{2, QStringLiteral("tessaly: the puzzle code \"%1\" is refused: %2.\n")
                                           .arg(OneLine(*code), OneLine(QString::fromStdString(*reason)))};
        }
        launch.code = PuzzleCode(std::get<TCodedPuzzle>(read));
    }
    return launch;
}

std::optional<TCommandLineExit> ReadCommandLine(const QStringList& arguments) {
    auto parsed = ParseCommandLine(arguments);
    if (auto* exit = std::get_if<TCommandLineExit>(&parsed)) return *exit;
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    TLaunch launch;
    return HandleCommandLine(argc, argv, launch);
}

std::optional<int> HandleCommandLine(int argc, char** argv, TLaunch& launch) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    auto parsed = ParseCommandLine(arguments);
    const TCommandLineExit* exit = std::get_if<TCommandLineExit>(&parsed);
    if (exit == nullptr) {
        launch = std::get<TLaunch>(parsed);
        return std::nullopt;
    }
    const QByteArray text = exit->text.toLocal8Bit();
    std::fputs(text.constData(), exit->status == 0 ? stdout : stderr);
    return exit->status;
}

}  // namespace tessaly
