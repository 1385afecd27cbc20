// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "language/language.h"
#include "language/refusal_words.h"
#include "puzzle/puzzle_code.h"
#include "ui/app_identity.h"
#include "programs/command_text.h"

namespace tessaly {

namespace {

// Turns the program's arguments into either a TLaunch to start with or a text and an exit status
// to end with. SplitArguments sorts them by the table in AllOptions, ParseArguments then checks
// the values, and HandleCommandLine writes the text out. An option is known by its index in that
// table, which for our own options equals its TOption value, so the enum and kOptions must change
// together. The texts are translated as they are built, so the language has to be chosen before
// parsing.
enum class TOption { Solve, Language, Help, Version };

// In TOption's order.
constexpr std::array<TCliOption, 4> kOptions{{
    {"--solve", "", "[CODE]",
     QT_TRANSLATE_NOOP(
         "TessalyCommandLine",
         "open the window that plays a magic hexagon puzzle alone: the game left there last, or the puzzle of "
         "CODE, such as 1:A10,E18,N16,O15,R3,S9 (the lowest number, then letters and numbers of the givens); "
         "a code of a negative range follows as it is (--solve -9:A1,G6,I8,P-3,R-4) or after '='")},
    {"--language", "", "CODE",
     QT_TRANSLATE_NOOP("TessalyCommandLine",
                       "the language of the window's words: de, en, es or fr, with a region such as de_AT (default: "
                       "the environment's, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)")},
    {"--help", "-h", "", QT_TRANSLATE_NOOP("TessalyCommandLine", "show this help and exit")},
    {"--version", "-v", "", QT_TRANSLATE_NOOP("TessalyCommandLine", "show the version and licence and exit")},
}};

// Options that QGuiApplication, QApplication and the xcb platform take from the command
// line before the program sees it; they are known here only so that they are not refused.
constexpr const char* kQtValueOptions[] = {
    "-platform",      "-platformpluginpath",
    "-platformtheme", "-plugin",
    "-qmljsdebugger", "-qwindowgeometry",
    "-geometry",      "-qwindowtitle",
    "-title",         "-qwindowicon",
    "-icon",          "-session",
    "-display",       "-name",
    "-visual",        "-style",
    "-stylesheet",
};
// Kept apart from the options above because these take no value; in the other list they would be
// entered as expecting one.
constexpr const char* kQtFlagOptions[] = {"-reverse", "-widgetcount", "-testability", "-nograb", "-dograb", "-sync"};

// Ours first, in TOption's order, then Qt's.
const std::vector<TCliOption>& AllOptions() {
    // Built at the first call and constant from then on, so an index into it keeps its meaning for
    // the whole run.
    static const std::vector<TCliOption> all = [] {
        std::vector<TCliOption> out(kOptions.begin(), kOptions.end());
        for (const char* name : kQtValueOptions) out.push_back({name, "", "VALUE", ""});
        for (const char* name : kQtFlagOptions) out.push_back({name, "", "", ""});
        return out;
    }();
    return all;
}

std::string NameOf(std::size_t option) { return std::string(AllOptions()[option].name); }

// --solve's code may begin with a minus ("-9:A1,..."): an argument with a colon is a code,
// any other that starts with a dash an option.
bool IsCode(std::string_view next) {
    // "-9:A1,G6" is taken as a code and "-style" as an option, while "--x:1" stays an option
    // despite its colon. A word without a dash, such as "abc", passes here too and is left for
    // ParsePuzzleCode to judge.
    return !next.starts_with("--") && (!next.starts_with('-') || next.find(':') != std::string_view::npos);
}

// Named so that lupdate collects what it is called with.
QString translate(const char* context, const char* source) { return Translate(context, source); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The reason must be a full sentence with its period, as another follows it: "tessaly: --language
// needs a value. Try 'tessaly --help'."
TCommandLineExit Refuse(const QString& reason) {
    return {2, translate("TessalyCommandLine", "tessaly: %1 Try 'tessaly --help'.").arg(reason) + u'\n'};
}

QString Describe(const TArgumentError& error) {
    // The name is looked up before the fault is known, so error.option has to be a valid index
    // into AllOptions for every kind of fault.
    const QString name = Text(NameOf(error.option)), quoted = Text(Quote(error.text));
    switch (error.fault) {
        case TArgumentFault::UnknownOption:
            return translate("TessalyCommandLine", "unknown option %1.").arg(quoted);
        case TArgumentFault::MissingValue:
            return translate("TessalyCommandLine", "%1 needs a value.").arg(name);
        case TArgumentFault::UnexpectedValue:
            return translate("TessalyCommandLine", "%1 takes no value, not %2.").arg(name, quoted);
        case TArgumentFault::Repeated:
            return translate("TessalyCommandLine", "%1 is given more than once.").arg(name);
        case TArgumentFault::UnexpectedArgument:
            return translate("TessalyCommandLine", "unexpected argument %1.").arg(quoted);
        case TArgumentFault::ArgumentAfterEnd:
            return translate("TessalyCommandLine", "unexpected argument %1 after --.").arg(quoted);
    }
    // Reached only by a value outside the enum; the switch has no default, so that a compiler can
    // warn about a fault without a message.
    return {};
}

// Straight to the descriptor, every byte, so that a full disk or a closed pipe is seen.
bool WriteWhole(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    // write may take only part of the bytes, so the loop goes on from where it stopped. With no
    // bytes at all the result is true without a call.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes does not set errno, and the caller builds its message from it.
            if (written == 0) errno = EIO;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// Qt's options are not in it.
std::span<const TCliOption> TessalyCliOptions() { return kOptions; }

QString TessalyUsage() {
    constexpr std::size_t kTextColumn = 18;  // characters before an option's text
    // The options' texts in the language in use, kept alive while the usage is written.
    std::vector<std::string> texts;
    for (const TCliOption& option : kOptions)
        texts.push_back(Translate("TessalyCommandLine", std::string(option.help).c_str()).toStdString());
    std::vector<TCliOption> options(kOptions.begin(), kOptions.end());
    // This runs only after texts is complete: the help fields refer to its strings, and a vector
    // that still grows could move them.
    for (std::size_t i = 0; i < options.size(); ++i) options[i].help = texts[i];
    std::string out =
        translate("TessalyCommandLine", "Usage: tessaly [OPTION]...").toStdString() + "\n" +
        WrapParagraph(translate("TessalyCommandLine",
                                "Opens the Tessaly window, which draws hexagonal boards of round or "
                                "hexagonal tiles and the 19-tile magic hexagon puzzle sheet with its hints.")
                          .toStdString(),
                      "", "") +
        "\n" + UsageOptions(options, kTextColumn) + "\n";
    for (const QString& paragraph :
         {translate("TessalyCommandLine",
                    "A long option may have one dash (-solve); each option may be given once. Qt's own options are "
                    "accepted as well, such as -platform NAME, -style NAME, -qwindowgeometry WxH+X+Y and -reverse."),
          translate("TessalyCommandLine",
                    "Exit status: 0 the window was closed, or the help or version shown; 1 the help or version could "
                    "not be written; 2 bad arguments. tessaly-render draws the same boards into PNG, SVG and PDF "
                    "files.")})
        out += WrapParagraph(paragraph.toStdString(), "", "") + "\n";
    // Each paragraph is followed by an extra line break that separates it from the next; the one
    // after the last is taken off again.
    out.pop_back();
    return QString::fromStdString(out);
}

std::variant<TCommandLineExit, TLaunch> ParseArguments(const std::vector<std::string>& arguments) {
    const TSplitArguments line = SplitArguments(AllOptions(), arguments, IsCode);
    // A fault in the form of the line comes before everything else, so an unknown option is
    // refused even next to --help.
    if (line.error) return Refuse(Describe(*line.error));
    // Help and version are answered before any value is checked: "--help --solve abc" shows the
    // help and does not complain about the code. With both given, help wins.
    if (line.Has(static_cast<std::size_t>(TOption::Help))) return TCommandLineExit{0, TessalyUsage()};
    if (line.Has(static_cast<std::size_t>(TOption::Version))) return TCommandLineExit{0, AboutText()};
    TLaunch launch;
    // The options are taken in the order of line.given, and the first bad value ends the parsing
    // with its own message.
    for (const TGivenOption& given : line.given) {
        if (given.option == static_cast<std::size_t>(TOption::Language)) {
            const TLanguageChoice choice = LanguageNamed(QString::fromStdString(given.value));
            // The name is looked up only to refuse a wrong one; launch keeps the text as it was
            // given.
            if (!choice.language)
                return TCommandLineExit{2, translate("TessalyCommandLine", "tessaly: %1").arg(choice.refusal) + u'\n'};
            launch.language = given.value;
            continue;
        }
        // What remains besides --solve are Qt's options, which are accepted here without effect.
        if (given.option != static_cast<std::size_t>(TOption::Solve)) continue;
        launch.solve = true;
        // --solve without a code sets only the flag and leaves launch.code as TLaunch has it,
        // which tells the two uses apart.
        if (!given.valued) continue;
        const auto read = ParsePuzzleCode(given.value);
        if (const auto* refusal = std::get_if<TRefusal>(&read))
            return TCommandLineExit{
                2, translate("TessalyCommandLine", "tessaly: the puzzle code %1 is refused: %2.")
                           .arg(Text(Quote(given.value)), Text(OneLine(RefusalText(*refusal).toStdString()))) +
                       u'\n'};
        // The code is written anew from the puzzle that was read, so launch holds PuzzleCode's own
        // form and not the user's spelling.
        launch.code = PuzzleCode(std::get<TCodedPuzzle>(read));
    }
    return launch;
}

std::variant<TCommandLineExit, TLaunch> ParseCommandLine(const QStringList& given) {
    std::vector<std::string> arguments;
    for (const QString& argument : given) arguments.push_back(argument.toStdString());
    return ParseArguments(arguments);
}

// Reports only whether the line ends the program; a line that leads to a launch gives nullopt and
// its TLaunch is dropped.
std::optional<TCommandLineExit> ReadCommandLine(const QStringList& arguments) {
    auto parsed = ParseCommandLine(arguments);
    if (auto* exit = std::get_if<TCommandLineExit>(&parsed)) return *exit;
    return std::nullopt;
}

// For callers that need only the exit status: the launch is parsed and checked, then discarded.
std::optional<int> HandleCommandLine(int argc, char** argv) {
    TLaunch launch;
    return HandleCommandLine(argc, argv, launch);
}

std::optional<int> HandleCommandLine(int argc, char** argv, TLaunch& launch) {
    // Bytes as given: a name that is not UTF-8 is shown escaped, not replaced.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The help and the messages speak the language --language names, else the environment's.
    UseLanguageBeforeApplication(LanguageOfArguments(arguments).value_or(LanguageFromEnvironment()));
    // Parsing comes after the choice of language because refusals and the help are translated
    // while they are built.
    auto parsed = ParseArguments(arguments);
    const TCommandLineExit* exit = std::get_if<TCommandLineExit>(&parsed);
    if (exit == nullptr) {
        // launch is written only on this path; when a status is returned it keeps what the caller
        // put in.
        launch = std::get<TLaunch>(parsed);
        return std::nullopt;
    }
    const QByteArray text = exit->text.toLocal8Bit();
    if (exit->status != 0) {
        (void)WriteWhole(STDERR_FILENO, text);
        // A failure to write the message is ignored, as there is no other place to report it, and
        // the status still tells of the bad arguments.
        return exit->status;
    }
    // Help that did not get out in full is a failure with status 1, as when standard output goes
    // to a full disk.
    if (WriteWhole(STDOUT_FILENO, text)) return 0;
    // errno is read straight after the failed write, before another call can change it.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    (void)WriteWhole(STDERR_FILENO,
                     (translate("TessalyCommandLine", "tessaly: cannot write standard output: %1").arg(reason) + u'\n')
                         .toLocal8Bit());
    return 1;
}

}  // namespace tessaly
