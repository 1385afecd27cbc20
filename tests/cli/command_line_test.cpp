// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' command lines as parsed, and the one-line messages they end with: the
// escaping they share, the splitter they share, and a table of what each says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <iterator>
#include <string>
#include <vector>

#include "man_page_options.h"
#include "language/language.h"
#include "render/render_options.h"
#include "ui/command_line.h"
#include "programs/command_text.h"
#include "programs/runtime_folder.h"

namespace tessaly {
namespace {

// Runs the parsers and text helpers of both programs inside the test process and compares their
// results and messages with tables. The checks go from the bottom up: escaping, then splitting
// arguments, then whole messages, then the languages, the usage texts and the runtime folder.
// RenderMessage and TessalyMessage turn a parse into the text a user would see. The chosen
// language and the environment belong to the whole process, so the tests that change them put them
// back at the end; the message tables expect English.
TEST(Escape, EveryCharacterThatBreaksOrTurnsALineIsEscapedAndNoOther) {
    struct TCase {
        std::string text, escaped;
    };
    const std::vector<TCase> cases = {
        {"plain 1:A10, caf\xc3\xa9 \xc4\xb1", "plain 1:A10, caf\xc3\xa9 \xc4\xb1"},
        {std::string("\x00\x01\n\x1f", 4), "\\x00\\x01\\x0a\\x1f"},
        {" ~\x7f", " ~\\x7f"},
        {"\xc2\x80\xc2\x85\xc2\x9f\xc2\xa0", "\\u0080\\u0085\\u009f\xc2\xa0"},
        {"\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xa9", "\xe2\x80\xa7\\u2028\\u2029"},
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae\xe2\x80\xaf",
         "\\u202a\\u202b\\u202c\\u202d\\u202e\xe2\x80\xaf"},
        {"\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9\xe2\x81\xaa",
         "\xe2\x81\xa5\\u2066\\u2067\\u2068\\u2069\xe2\x81\xaa"},
        // Not UTF-8: a lone continuation byte, an overlong slash, a surrogate, a cut sequence.
        {"\x80/\xc0\xaf/\xed\xa0\x80/\xe2\x80", "\\x80/\\xc0\\xaf/\\xed\\xa0\\x80/\\xe2\\x80"},
        {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},
        {"a\"b\\c", "a\\\"b\\\\c"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Escape(c.text), c.escaped) << c.escaped;
        // Quote adds only the outer quotes; the quotes and backslashes within are Escape's work.
        EXPECT_EQ(Quote(c.text), "\"" + c.escaped + "\"");
    }
    // A reason that quotes pieces escaped already keeps its quotes and backslashes once.
    EXPECT_EQ(OneLine("\"\xc4\xb1\" at \\x0a\n\xe2\x80\xae"), "\"\xc4\xb1\" at \\x0a\\x0a\\u202e");
}

TEST(SplitArguments, MistakesAreKnownByTheirKind) {
    // Results name an option by its index here: 0 is --tiles, 1 --plain, 2 --solve and 3 -o with
    // its long form --output. The third field tells whether a value is needed (N), optional (in
    // brackets) or not allowed (empty).
    const std::vector<TCliOption> options = {{"--tiles", "", "N", ""},
                                             {"--plain", "", "", ""},
                                             {"--solve", "", "[CODE]", ""},
                                             {"-o", "--output", "FILE", ""}};
    // Decides whether the argument after an option with an optional value belongs to it. A colon
    // is the sign, so -9:A1 is taken in spite of its dash and --plain is left as an option of its
    // own.
    const TTakesOptional code = [](std::string_view next) { return next.find(':') != std::string_view::npos; };
    struct TCase {
        std::vector<std::string> args;
        // What was read before the first mistake, as index, value and whether a value was given.
        std::vector<TGivenOption> given;
        std::optional<TArgumentError> error;
    };
    // One dash works as well as two, but three do not. An option that needs a value takes the next
    // argument whatever it looks like, so --tiles followed by --plain has the value "--plain".
    // Splitting stops at the first mistake: swapping --plain=yes and --bogus=1 changes which one
    // is reported. An unknown option is named without its "=1", and errors that concern no known
    // option have index 0.
    const std::vector<TCase> cases = {
        {{"-tiles", "7", "--output=x", "-plain"}, {{0, "7", true}, {3, "x", true}, {1, "", false}}, {}},
        {{"--tiles", "--plain"}, {{0, "--plain", true}}, {}},
        {{"--tiles="}, {{0, "", true}}, {}},
        {{"--solve", "-9:A1", "--solve=1:A"}, {{2, "-9:A1", true}}, TArgumentError{TArgumentFault::Repeated, 2, ""}},
        {{"--solve", "--plain"}, {{2, "", false}, {1, "", false}}, {}},
        {{"--plain=yes", "--bogus=1"}, {}, TArgumentError{TArgumentFault::UnexpectedValue, 1, "yes"}},
        {{"--bogus=1", "--plain=yes"}, {}, TArgumentError{TArgumentFault::UnknownOption, 0, "--bogus"}},
        {{"---tiles", "7"}, {}, TArgumentError{TArgumentFault::UnknownOption, 0, "---tiles"}},
        {{"-o"}, {}, TArgumentError{TArgumentFault::MissingValue, 3, ""}},
        {{"x", "-", ""}, {}, TArgumentError{TArgumentFault::UnexpectedArgument, 0, "x"}},
        {{"--", "--plain"}, {}, TArgumentError{TArgumentFault::ArgumentAfterEnd, 0, "--plain"}},
    };
    for (const TCase& c : cases) {
        const TSplitArguments split = SplitArguments(options, c.args, code);
        EXPECT_EQ(split.given, c.given) << c.args.front();
        EXPECT_EQ(split.error, c.error) << c.args.front();
    }
}

// The parse holds either options or an exit. The marker "(accepted)" makes a command line that
// should have been refused show up as a plain mismatch of texts.
std::string RenderMessage(const std::vector<std::string>& args) {
    const auto parsed = ParseRenderOptions(args);
    const auto* exit = std::get_if<TCliExit>(&parsed);
    return exit ? exit->message : "(accepted)";
}

// Unlike the message of tessaly-render, this text brings its own final newline.
std::string TessalyMessage(const std::vector<std::string>& args) {
    const auto parsed = ParseArguments(args);
    const auto* exit = std::get_if<TCommandLineExit>(&parsed);
    return exit ? exit->text.toStdString() : "(accepted)";
}

// Each case whole: a value as typed, escaped once, and the words the kind of mistake takes.
TEST(Messages, BothProgramsSayExactlyWhatIsWrong) {
    struct TCase {
        const char* program;
        std::vector<std::string> args;
        std::string message;
    };
    // Numbers sit just past their limits: 2.99 under a minimum of 3, 250.001 over 250, and
    // 18446744073709551616, which is one more than 64 bits can hold. Messages name an option by
    // its full spelling, so -puzzle is reported as --puzzle. A repeated --solve is refused even
    // with -v between the two. Mistakes in tessaly's options end with a pointer to --help, refused
    // puzzle codes do not.
    const std::vector<TCase> cases = {
        {"tessaly-render",
         {"--board", "abalone", "--cell-mm", "2.99", "-o", "b.pdf"},
         "tessaly-render: --cell-mm takes 3 to 250 mm, not 2.99"},
        {"tessaly-render",
         {"--board", "abalone", "--cell-mm", "250.001", "-o", "b.pdf"},
         "tessaly-render: --cell-mm takes 3 to 250 mm, not 250.001"},
        {"tessaly-render",
         {"--board", "abalone", "--cut", "--shape", "hexagons", "--kerf-mm", "2.5", "-o", "b.svg"},
         "tessaly-render: --kerf-mm takes 0 to 2 mm, not 2.5"},
        {"tessaly-render",
         {"--puzzle-code", "1:\xc4\xb1", "-o", "b.pdf"},
         "tessaly-render: --puzzle-code \"1:\xc4\xb1\": \"\xc4\xb1\" does not start with a letter from A to S"},
        {"tessaly-render",
         {"--puzzle-code", "1:A\xc2\x85", "-o", "b.pdf"},
         "tessaly-render: --puzzle-code \"1:A\\u0085\": \"A\\u0085\" is not a letter and a whole number"},
        {"tessaly-render",
         {"--shape", "circles\xe2\x80\xa8\xe2\x80\xaesnoitpo", "-o", "b.png"},
         "tessaly-render: --shape takes circles or hexagons, not \"circles\\u2028\\u202esnoitpo\""},
        {"tessaly-render",
         {"--puzzles", "3", "--title", "6B\xe2\x81\xa6", "-o", "b.pdf"},
         "tessaly-render: --title takes a line of text of at most 200 bytes, without control characters, not "
         "\"6B\\u2066\""},
        {"tessaly-render",
         {"--puzzles", "99999999999999999999", "-o", "b.pdf"},
         "tessaly-render: --puzzles takes a number of puzzles from 1 to 500, not \"99999999999999999999\": too large"},
        {"tessaly-render",
         {"--puzzles", "3", "--seed", "18446744073709551616", "-o", "b.pdf"},
         "tessaly-render: --seed takes a decimal number from 0 to 18446744073709551615, not "
         "\"18446744073709551616\": too large"},
        {"tessaly-render",
         {"--puzzles", "3", "--sets", "27", "-o", "b.pdf"},
         "tessaly-render: --sets takes a number of sets from 1 to 26, not \"27\": too large"},
        {"tessaly-render",
         {"--puzzle-code", "99999999999999999999:A1", "-o", "b.pdf"},
         "tessaly-render: --puzzle-code \"99999999999999999999:A1\": \"99999999999999999999\" is too large"},
        {"tessaly-render", {"--puzzle", "-o", "b.png", "-puzzle"}, "tessaly-render: --puzzle is given more than once"},
        // A lower layer's reason, one line whatever it quotes.
        {"tessaly-render",
         {"--board", "x\xe2\x80\xae\xc2\x85", "-o", "b.pdf"},
         "tessaly-render: unknown board \"x\\u202e\\u0085\"; boards: abalone, glinski, havannah8, havannah10, hex11, "
         "hex13, hex19, side:N, rhombus:NxM"},
        {"tessaly",
         {"--solve", "99999999999999999999:A1"},
         "tessaly: the puzzle code \"99999999999999999999:A1\" is refused: \"99999999999999999999\" is too large.\n"},
        {"tessaly",
         {"-solve=1:A\xe2\x80\xae\xc2\x85"},
         "tessaly: the puzzle code \"1:A\\u202e\\u0085\" is refused: \"A\\u202e\\u0085\" is not a letter and a "
         "whole number.\n"},
        {"tessaly",
         {"--solve", "1:\xc4\xb1"},
         "tessaly: the puzzle code \"1:\xc4\xb1\" is refused: \"\xc4\xb1\" does not start with a letter from A to "
         "S.\n"},
        {"tessaly",
         {"--solve", "1:A10,E18,N16,O15,R3,S9", "--solve", "1:A10"},
         "tessaly: --solve is given more than once. Try 'tessaly --help'.\n"},
        {"tessaly", {"-solve", "-v", "--solve"}, "tessaly: --solve is given more than once. Try 'tessaly --help'.\n"},
        {"tessaly", {"--a\nb\xe2\x80\xa9"}, "tessaly: unknown option \"--a\\x0ab\\u2029\". Try 'tessaly --help'.\n"},
        {"tessaly", {"--help=yes"}, "tessaly: --help takes no value, not \"yes\". Try 'tessaly --help'.\n"},
        {"tessaly", {"-platform"}, "tessaly: -platform needs a value. Try 'tessaly --help'.\n"},
        {"tessaly", {"\xff.png"}, "tessaly: unexpected argument \"\\xff.png\". Try 'tessaly --help'.\n"},
    };
    for (const TCase& c : cases) {
        const std::string said = std::string(c.program) == "tessaly" ? TessalyMessage(c.args) : RenderMessage(c.args);
        EXPECT_EQ(said, c.message) << c.program << " " << c.args.front();
    }
}

TEST(TessalyCommandLine, SolveTakesItsCodeInEveryForm) {
    struct TCase {
        std::vector<std::string> args;
        // Empty when --solve came without a code, which is still a valid launch.
        std::optional<std::string> code;
    };
    // The code comes back in a standard form: lower case letters are raised and the space after
    // the comma is gone. A code starting with -9 is taken as the value although it looks like an
    // option, whereas -platform after --solve is not.
    const std::vector<TCase> cases = {
        {{"--solve"}, std::nullopt},
        {{"-solve"}, std::nullopt},
        {{"-solve", "1:a10, e18,N16,O15,R3,S9"}, "1:A10,E18,N16,O15,R3,S9"},
        {{"--solve=-9:A1,G6,I8,P-3,R-4"}, "-9:A1,G6,I8,P-3,R-4"},
        {{"--solve", "-9:A1,G6,I8,P-3,R-4"}, "-9:A1,G6,I8,P-3,R-4"},
        {{"-solve", "-9:A1,G6,I8,P-3,R-4", "-platform", "offscreen"}, "-9:A1,G6,I8,P-3,R-4"},
        {{"--solve", "-platform", "offscreen", "-reverse"}, std::nullopt},
        {{"-platform=offscreen", "--solve"}, std::nullopt},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseArguments(c.args);
        // std::get throws if the parse holds an exit, so this has to pass first. On failure the
        // line is parsed again to print the refusal.
        ASSERT_TRUE(std::holds_alternative<TLaunch>(parsed)) << c.args.front() << ": " << TessalyMessage(c.args);
        EXPECT_EQ(std::get<TLaunch>(parsed), (TLaunch{true, c.code, std::nullopt})) << c.args.front();
    }
}

// Both programs take the same codes, keep the code as given for the program to install, and refuse
// a language they do not speak with the reason and status 2.
TEST(LanguageOption, BothProgramsTakeOurLanguagesAndRefuseOthers) {
    struct TCase {
        std::vector<std::string> args;  // after --language
        std::optional<std::string> taken;  // nullopt: refused
    };
    // An accepted code comes back exactly as typed, so de_DE.UTF-8 is not cut down to de, and ES
    // keeps its capitals. The last two rows are a language that is not spoken and an empty value.
    const std::vector<TCase> cases = {
        {{"de"}, "de"},
        {{"de_AT"}, "de_AT"},
        {{"fr-CA"}, "fr-CA"},
        {{"ES"}, "ES"},
        {{"de_DE.UTF-8"}, "de_DE.UTF-8"},
        {{"Deutsch"}, "Deutsch"},
        {{"en"}, "en"},
        {{"it"}, std::nullopt},
        {{""}, std::nullopt},
    };
    // The reason is fetched once and expected from both programs, so neither can word it in its
    // own way. The check of its beginning also rules out an empty reason, which would make the
    // later comparisons weak.
    const std::string reason = LanguageNamed(QStringLiteral("it")).refusal.toStdString();
    ASSERT_TRUE(reason.starts_with("Tessaly does not speak \"it\". It speaks de, en, es,")) << reason;
    for (const TCase& c : cases) {
        const auto window = ParseArguments({"--language", c.args.front()});
        // The render line names an output file as well, so the language is the only thing in it
        // that differs from row to row.
        std::vector<std::string> render = {"--language", c.args.front(), "-o", "x.png"};
        const auto pages = ParseRenderOptions(render);
        if (c.taken) {
            ASSERT_TRUE(std::holds_alternative<TLaunch>(window)) << c.args.front();
            EXPECT_EQ(std::get<TLaunch>(window).language, c.taken);
            ASSERT_TRUE(std::holds_alternative<TRenderOptions>(pages)) << RenderMessage(render);
            EXPECT_EQ(std::get<TRenderOptions>(pages).language, c.taken);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<TCommandLineExit>(window)) << c.args.front();
        EXPECT_EQ(std::get<TCommandLineExit>(window).status, 2);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(pages)) << c.args.front();
        EXPECT_EQ(std::get<TCliExit>(pages).status, 2);
        // The exact text is compared for "it" alone, the code the reason above was made for; for
        // the empty value only the status is checked.
        if (c.args.front() == "it") {
            EXPECT_EQ(std::get<TCommandLineExit>(window).text.toStdString(), "tessaly: " + reason + "\n");
            EXPECT_EQ(std::get<TCliExit>(pages).message, "tessaly-render: " + reason);
        }
    }
    // Without --language the field stays empty, so a launch can tell that no language was chosen.
    EXPECT_FALSE(std::get<TLaunch>(ParseArguments({"--solve"})).language);
}

// Read before the window exists, the help and the refusals speak the language chosen; English
// stays the source's.
TEST(LanguageOption, BothHelpsAndTheRefusalsSpeakTheLanguageChosenBeforeTheWindow) {
    struct TCase {
        const char* code;
        std::string usage, unknown, refusal;  // refusal: of --language it, its start
        std::string tiles;  // tessaly-render's refusal of --tiles 3
    };
    const std::vector<TCase> cases = {
        {"de", "Aufruf: tessaly [OPTION]...\n", "tessaly: unbekannte Option \"--x\". Siehe 'tessaly --help'.\n",
         "tessaly: Die Sprache „it“ kennt Tessaly nicht.", "--tiles nimmt 1, 7, 19, 37, 61 oder 91, nicht \"3\""},
        {"fr", "Utilisation : tessaly [OPTION]...\n", "tessaly : option inconnue \"--x\". Voir 'tessaly --help'.\n",
         "tessaly : Tessaly ne connaît pas la langue «\u00a0it\u00a0».",
         "--tiles prend 1, 7, 19, 37, 61 ou 91, pas \"3\""},
        {"es", "Uso: tessaly [OPCIÓN]...\n", "tessaly: opción desconocida \"--x\". Prueba 'tessaly --help'.\n",
         "tessaly: Tessaly no conoce el idioma «it».", "--tiles lleva 1, 7, 19, 37, 61 o 91, no \"3\""},
        {"en", "Usage: tessaly [OPTION]...\n", "tessaly: unknown option \"--x\". Try 'tessaly --help'.\n",
         "tessaly: Tessaly does not speak \"it\".", "--tiles takes 1, 7, 19, 37, 61 or 91, not \"3\""},
    };
    // Taken before the first switch, as the reference for the comparison after the loop.
    const std::string english = TessalyUsage().toStdString(), renderEnglish = RenderUsage();
    for (const TCase& c : cases) {
        // Switches the whole process, so the calls below speak this language until the next row
        // replaces it.
        UseLanguageBeforeApplication(*LanguageNamed(QString::fromLatin1(c.code)).language);
        const std::string usage = TessalyUsage().toStdString();
        EXPECT_TRUE(usage.starts_with(c.usage)) << c.code << ": " << usage;
        // An empty list means that no fault was found. The translated text is held to the same
        // option table as the English one.
        EXPECT_EQ(UsageFaults(usage, TessalyCliOptions()), std::vector<std::string>{}) << c.code;
        const std::string render = RenderUsage();
        // Builds the start expected of the other program from this one's: "Aufruf: tessaly
        // [OPTION]" gives "Aufruf: tessaly-render [OP". It stops at "OP" because the Spanish word
        // goes on differently from the others.
        const std::string renderStart = c.usage.substr(0, c.usage.find("tessaly")) + "tessaly-render [OP";
        EXPECT_TRUE(render.starts_with(renderStart)) << c.code << ": " << render;
        EXPECT_EQ(UsageFaults(render, RenderCliOptions()), std::vector<std::string>{}) << c.code;
        EXPECT_EQ(TessalyMessage({"--x"}), c.unknown) << c.code;
        const std::string refused = TessalyMessage({"--language", "it"});
        EXPECT_TRUE(refused.starts_with(c.refusal)) << c.code << ": " << refused;
        // The program name and its colon are the same in each language here, also in French, where
        // tessaly's own messages put a space before the colon.
        EXPECT_EQ(RenderMessage({"--tiles", "3", "-o", "x.png"}), "tessaly-render: " + c.tiles) << c.code;
    }
    // The last row switched back to English, so equal texts show that the other languages left
    // nothing behind.
    EXPECT_EQ(TessalyUsage().toStdString(), english);
    EXPECT_EQ(RenderUsage(), renderEnglish);
    // Restores the default language for tests that run later in this process.
    UseLanguageBeforeApplication(TLanguage{});
}

TEST(TessalyUsage, EveryLineFitsEightyColumnsAndTheManualPageListsTheSameOptions) {
    EXPECT_EQ(UsageFaults(TessalyUsage().toStdString(), TessalyCliOptions()), std::vector<std::string>{});
    // Fails if an option is in the table but not in the manual page, or the other way round.
    EXPECT_EQ(ManPageOptions(TESSALY_MAN_PAGE), TableOptions(TessalyCliOptions()));
}

// The runtime folder is the user's own, mode 0700, whatever was planted under its name.
TEST(RuntimeFolder, IsPrivateWhateverWasThereBefore) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char base[] = "/tmp/tessaly-runtime-test-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    // The first name to be tried, with the effective user id at its end: tessaly-runtime-1000 for
    // user 1000.
    const std::string kept = std::string(base) + "/tessaly-runtime-" + std::to_string(::geteuid());
    // Uses lstat, so a link is judged as a link and not by the folder it points to. Anything but a
    // real folder gives 0, which can never equal 0700.
    const auto mode = [](const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? st.st_mode & 07777 : 0u;
    };
    ::setenv("TMPDIR", base, 1);
    struct TCase {
        const char* what;
        std::function<void()> plant;
        bool keptName;  // the folder is the one of the kept name
    };
    const std::string other = std::string(base) + "/elsewhere";
    // The umask can take bits away from mkdir's mode, so chmod sets 0777 again. A folder of the
    // user's own is kept and its mode tightened; a link or a file under the name leads to a
    // different folder.
    const std::vector<TCase> cases = {
        {"nothing", [] {}, true},
        {"our folder, open to all", [&] { ::mkdir(kept.c_str(), 0777), ::chmod(kept.c_str(), 0777); }, true},
        {"a link to a folder", [&] { ::mkdir(other.c_str(), 0700), ::symlink(other.c_str(), kept.c_str()); }, false},
        {"a file", [&] { ::close(::open(kept.c_str(), O_CREAT | O_WRONLY, 0600)); }, false},
    };
    for (const TCase& c : cases) {
        // Empties the base folder before each case, so nothing planted or created earlier remains.
        // The star stands outside the quotes for the shell to expand, and rm -f also succeeds when
        // there is nothing to remove.
        EXPECT_EQ(std::system(("rm -rf '" + std::string(base) + "'/*").c_str()), 0);
        c.plant();
        ::unsetenv("XDG_RUNTIME_DIR");
        // Sets XDG_RUNTIME_DIR to the folder it returns. That is why the variable is cleared
        // before each case: left set, the call would return nothing.
        const auto folder = EnsureRuntimeFolder();
        ASSERT_TRUE(folder) << c.what;
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), *folder) << c.what;
        EXPECT_EQ(*folder == kept, c.keptName) << c.what << ": " << *folder;
        EXPECT_EQ(mode(*folder), 0700u) << c.what << ": " << *folder;
        // Searching from position 0 makes this a test of the beginning: even a replacement folder
        // lies in TMPDIR and keeps the common prefix.
        EXPECT_EQ(folder->rfind(std::string(base) + "/tessaly-runtime-", 0), 0u) << *folder;
        // Set already, it is left alone.
        EXPECT_EQ(EnsureRuntimeFolder(), std::nullopt) << c.what;
    }
    ::unsetenv("TMPDIR");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(std::system(("rm -rf '" + std::string(base) + "'").c_str()), 0);
}

TEST(CommandLineDocs, EveryOptionOfBothProgramsIsDescribed) {
    std::ifstream in(TESSALY_COMMAND_LINE_DOC);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty, so it fails once here and not again for each
    // option.
    ASSERT_FALSE(doc.empty());
    // Only the opening backtick is searched for, so a name followed by its value inside the same
    // backticks counts as well. The second spelling of an option is not looked up.
    for (const std::span<const TCliOption> table : {RenderCliOptions(), TessalyCliOptions()})
        for (const TCliOption& o : table) EXPECT_NE(doc.find("`" + std::string(o.name)), std::string::npos) << o.name;
}

}  // namespace
}  // namespace tessaly
