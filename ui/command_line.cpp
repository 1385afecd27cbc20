// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#include "ui/app_identity.h"

namespace tessaly {

namespace {

// Options that QGuiApplication, QApplication and the xcb platform take from the command
// line before the program sees it; they are known here only so that they are not refused.
constexpr const char* kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual", "style", "stylesheet",
};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

QString HelpText() {
    return QStringLiteral(
               "Usage: tessaly [OPTION]...\n"
               "Opens the Tessaly window, which draws hexagonal boards of round or hexagonal tiles\n"
               "and the 19-tile magic hexagon puzzle sheet with its hints.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and licence and exit\n"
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

std::optional<TCommandLineExit> ReadCommandLine(const QStringList& arguments) {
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
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<TCommandLineExit> exit = ReadCommandLine(arguments);
    if (!exit) return std::nullopt;
    const QByteArray text = exit->text.toLocal8Bit();
    std::fputs(text.constData(), exit->status == 0 ? stdout : stderr);
    return exit->status;
}

}  // namespace tessaly
