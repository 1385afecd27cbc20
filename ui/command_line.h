// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "programs/command_text.h"

namespace tessaly {

// How the program ends without a window: its exit status and what it prints, on standard
// output for status 0 and on standard error otherwise.
struct TCommandLineExit {
    int status = 0;
    QString text;
    friend bool operator==(const TCommandLineExit&, const TCommandLineExit&) = default;
};

// What the program opens once the arguments are read.
struct TLaunch {
    bool solve = false;  // the solving window alone
    std::optional<std::string> code;  // with that puzzle, already read as valid
    std::optional<std::string> language;  // --language, already accepted by LanguageNamed

    friend bool operator==(const TLaunch&, const TLaunch&) = default;
};

// The arguments after the program's name, as bytes. `--solve [CODE]` opens the solving window;
// a bad code ends the program with its reason, and so does a `--language CODE` that names none
// of the program's languages. Long options take one dash or two, a value follows as the next
// argument or after '=', and each option may be given once.
std::variant<TCommandLineExit, TLaunch> ParseArguments(const std::vector<std::string>& arguments);
// The same from Qt's strings, as UTF-8.
std::variant<TCommandLineExit, TLaunch> ParseCommandLine(const QStringList& arguments);

// The program's own options, in the usage's order, and the usage: every line at most
// kUsageColumns characters long.
std::span<const TCliOption> TessalyCliOptions();
QString TessalyUsage();  // in the language in use

// The arguments after the program's name. Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) are accepted and left for QApplication; --help, --version and anything
// else end the program. nullopt: open the window.
std::optional<TCommandLineExit> ReadCommandLine(const QStringList& arguments);

// Reads argv before any window system is reached, so that --help, --version and bad
// arguments need no display. The exit status when the program is to end without a window:
// 1 when the help or version cannot be written.
std::optional<int> HandleCommandLine(int argc, char** argv);
std::optional<int> HandleCommandLine(int argc, char** argv, TLaunch& launch);

}  // namespace tessaly
