// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "bad_arguments.h"
#include "man_page_options.h"
#include "render/render_options.h"
#include "version/version.h"

namespace tessaly {
namespace {

// Feeds argument vectors to ParseRenderOptions and checks which alternative of the returned
// variant comes back: TRenderOptions for an accepted command line, TCliExit with a status and
// message for help, version and refusals. Larger groups of cases sit in tables, where an accepted
// case carries a function that edits a set of defaults and a refused case carries text the message
// must contain. The tests assert the alternative before calling std::get, because std::get throws
// on the wrong one. Join only serves failure messages, printing the arguments that were tried. Two
// further tests hold the usage text and the manual page to the option table.
std::string Join(const std::vector<std::string>& args) {
    std::string out;
    // An empty result marks the first argument. Once anything is added the quotes alone keep it
    // non-empty, so an empty argument still shows: {"-o", ""} becomes "-o" "" with one space
    // between. Quotes inside an argument are not escaped.
    for (const std::string& a : args) out += (out.empty() ? "\"" : " \"") + a + "\"";
    return out;
}

// Only the output name is given, so the other values read here must come from the defaults, and
// the format from the .png ending.
TEST(ParseRenderOptions, DefaultsAreTheWindowsBoardAndDrawingArea) {
    const auto parsed = ParseRenderOptions({"-o", "board.png"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed));
    const auto& o = std::get<TRenderOptions>(parsed);
    // A value-initialised TBoardSettings is the reference, so a default changed in the struct
    // moves both sides together. The drawing area below is pinned to literal numbers instead.
    EXPECT_EQ(o.settings, TBoardSettings{});
    EXPECT_EQ(o.width, 473);
    EXPECT_EQ(o.height, 481);
    EXPECT_EQ(o.format, TOutputFormat::Png);
    EXPECT_EQ(o.output, "board.png");
    // An unset tile size stays distinguishable from a number; PdfOptionsReachTheSheet covers the
    // case where it holds one.
    EXPECT_FALSE(o.tileMm);
}

TEST(ParseRenderOptions, AcceptedCommandLines) {
    struct TCase {
        std::vector<std::string> args;
        // A case states only what its arguments change. Since settings, size and style are all
        // compared afterwards, an option that also disturbs another of those fields fails its
        // case.
        std::function<void(TRenderOptions&)> expect;  // applied to the defaults with -o b.png
    };
    // Tile counts 1, 7, 19, 37, 61 and 91 map to size indexes 0 to 5, so 37 gives 3. Hexadecimal
    // diameters apply the sign to the whole magnitude: $e0 is 14 * 16 = 224, and -$80000000
    // reaches INT_MIN although 2147483648 itself does not fit an int. With --puzzle the tile count
    // has no effect, so --tiles 91 beside it leaves the default index in place.
    const std::vector<TCase> cases = {
        {{"--tiles", "1"}, [](auto& o) { o.settings.sizeIndex = 0; }},
        {{"--tiles=91"}, [](auto& o) { o.settings.sizeIndex = 5; }},
        {{"--tiles", "+37"}, [](auto& o) { o.settings.sizeIndex = 3; }},
        {{"--shape", "hexagons"}, [](auto& o) { o.settings.shape = TTileShape::Hexagons; }},
        {{"--shape=Hexagons"}, [](auto& o) { o.settings.shape = TTileShape::Hexagons; }},
        {{"--diameter", "-2147483648"}, [](auto& o) { o.settings.diameter = INT_MIN; }},
        {{"--diameter", "2147483647"}, [](auto& o) { o.settings.diameter = INT_MAX; }},
        {{"--diameter", "+007"}, [](auto& o) { o.settings.diameter = 7; }},
        {{"--diameter=-0"}, [](auto& o) { o.settings.diameter = 0; }},
        // The window's field reads these too.
        {{"--diameter", "$1F"}, [](auto& o) { o.settings.diameter = 31; }},
        {{"--diameter", "x1f"}, [](auto& o) { o.settings.diameter = 31; }},
        {{"--diameter", "0X1F"}, [](auto& o) { o.settings.diameter = 31; }},
        {{"--diameter", " \t-0x7fffffff"}, [](auto& o) { o.settings.diameter = -INT_MAX; }},
        {{"--diameter", "-$80000000"}, [](auto& o) { o.settings.diameter = INT_MIN; }},
        {{"--diameter", "  +12"}, [](auto& o) { o.settings.diameter = 12; }},
        {{"--diameter", "$e0"}, [](auto& o) { o.settings.diameter = 224; }},
        {{"--diameter", "$0", "--tiles", "7"}, [](auto& o) { o.settings.diameter = 0, o.settings.sizeIndex = 1; }},
        {{"--diameter", " -0x000"}, [](auto& o) { o.settings.diameter = 0; }},
        {{"--diameter", "000"}, [](auto& o) { o.settings.diameter = 0; }},
        {{"--tiles", "7", "--"}, [](auto& o) { o.settings.sizeIndex = 1; }},
        // Qt's parser takes long options with one dash too.
        {{"-tiles", "7", "-shape=hexagons"},
         [](auto& o) { o.settings.sizeIndex = 1, o.settings.shape = TTileShape::Hexagons; }},
        {{"--plain"}, [](auto& o) { o.style.plain = true; }},
        {{"--orientation", "column"}, [](auto& o) { o.settings.orientation = TOrientation::LongColumn; }},
        {{"--puzzle"}, [](auto& o) { o.settings.hintMode = true; }},
        {{"--puzzle", "--tiles", "91"}, [](auto& o) { o.settings.hintMode = true; }},
        {{"--tiles", "1", "--puzzle", "--shape", "hexagons", "--diameter", "-50", "--orientation", "column"},
         [](auto& o) {
             // The order is shape, size index, diameter, orientation, hint mode. The index is 2
             // although --tiles 1 alone would give 0, because --puzzle overrides it even when it
             // comes later on the line.
             o.settings = {TTileShape::Hexagons, 2, -50, TOrientation::LongColumn, true};
         }},
        {{"--size", "1x1"}, [](auto& o) { o.width = o.height = 1; }},
        {{"--size=2000X3"}, [](auto& o) { o.width = 2000, o.height = 3; }},
        {{"--size", "16384x4096"}, [](auto& o) { o.width = 16384, o.height = 4096; }},
    };
    // The arguments under test are copied because the output option is added to them, while the
    // table itself is const.
    for (const TCase& c : cases) {
        std::vector<std::string> args = c.args;
        // The output goes in front, not at the end: one case finishes with "--", and anything
        // placed after that would be taken as a stray argument and refused.
        args.insert(args.begin(), {"-o", "b.png"});
        TRenderOptions expected;
        expected.output = "b.png";
        // Runs after the output is set and before parsing, on a fresh TRenderOptions each time
        // round, so no case inherits another's edits.
        c.expect(expected);
        const auto parsed = ParseRenderOptions(args);
        // The streamed std::get<TCliExit> is evaluated only when the assertion fails, which is
        // when the variant does hold a TCliExit. Moved out of the macro, it would throw on every
        // accepted line.
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed))
            << Join(args) << ": " << std::get<TCliExit>(parsed).message;
        const auto& o = std::get<TRenderOptions>(parsed);
        EXPECT_EQ(o.settings, expected.settings) << Join(args);
        EXPECT_EQ(o.width, expected.width) << Join(args);
        EXPECT_EQ(o.height, expected.height) << Join(args);
        EXPECT_EQ(o.style, expected.style) << Join(args);
    }
}

// Follows the two style flags into the style itself and then into the planned sheet, where
// touching changes the scale.
TEST(ParseRenderOptions, PlainAndTouchingReachTheStyleAndTheSheet) {
    for (const char* output : {"b.svg", "b.pdf"}) {
        const auto parsed = ParseRenderOptions({"--touching", "--plain", "--shape", "hexagons", "-o", output});
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed)) << output;
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma between the designated initialisers would split the macro's arguments.
        EXPECT_EQ(std::get<TRenderOptions>(parsed).style, (TDrawStyle{.plain = true, .touching = true})) << output;
    }
    // Touching hexagons of r = 18 reach 2r/√3 ≈ 20.8 px instead of r + 4: the page fits them larger.
    const auto screen = ParseRenderOptions({"--puzzle", "--shape", "hexagons", "-o", "s.pdf"});
    // Differs from the line before by --touching alone, so any difference in scale comes from that
    // flag.
    const auto touching = ParseRenderOptions({"--puzzle", "--shape", "hexagons", "--touching", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(screen));
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(touching));
    // The comparison is strict: if the style were not handed on to the planning, both scales would
    // be equal and this would fail.
    EXPECT_GT(std::get<TRenderOptions>(touching).sheet.scale, std::get<TRenderOptions>(screen).sheet.scale);
}

TEST(ParseRenderOptions, VersionNamesTheProgramAndItsLicence) {
    // The whole text is compared, with its closing newline. Refusals differ here: their messages
    // are required to contain no newline at all.
    const std::string expected =
        std::string("tessaly-render ") + kVersion +
        "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n";
    // The first element spells out its type because the list's element type is deduced from it;
    // the nested braces after it give nothing to deduce from. The second case holds a tile count
    // that is refused without --version, so the version request must win over errors on the same
    // line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--tiles", "20", "--version"}, {"-o", "b.jpg", "--version"}}) {
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).status, 0) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).message, expected) << Join(args);
    }
    EXPECT_NE(RenderUsage().find(std::string("tessaly-render ") + kVersion), std::string::npos);
}

// The format is chosen by the end of the name, and the name itself must come back byte for byte.
TEST(ParseRenderOptions, OutputFormatFollowsTheExtensionInAnyCase) {
    // In dir.pdf/B.PNG the directory's ending must not decide, and in x.y.pdf the last dot counts.
    // A single dash selects PNG and is stored as an empty output name. The byte \xe9 followed by a
    // dot is not valid UTF-8, so a parser that passed names through Unicode text without keeping
    // the raw bytes would return something else.
    const std::vector<std::tuple<std::string, TOutputFormat, std::string>> cases = {
        {"b.png", TOutputFormat::Png, "b.png"},
        {"dir.pdf/B.PNG", TOutputFormat::Png, "dir.pdf/B.PNG"},
        {"b.Svg", TOutputFormat::Svg, "b.Svg"},
        {"/tmp/x.y.pdf", TOutputFormat::Pdf, "/tmp/x.y.pdf"},
        {"-", TOutputFormat::Png, ""},
        // File names are bytes: Latin-1 and UTF-8 alike come back as given.
        {"caf\xe9.svg", TOutputFormat::Svg, "caf\xe9.svg"},
        {"caf\xc3\xa9.PDF", TOutputFormat::Pdf, "caf\xc3\xa9.PDF"},
        {"\xff\x80\x01.png", TOutputFormat::Png, "\xff\x80\x01.png"},
    };
    for (const auto& [path, format, output] : cases) {
        // Uses the long spelling, while most other cases here use -o, so both names of the option
        // are exercised.
        const auto parsed = ParseRenderOptions({"--output", path});
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed)) << path;
        EXPECT_EQ(std::get<TRenderOptions>(parsed).format, format) << path;
        // Compared with the expected column and not with the path, since the two differ for the
        // dash.
        EXPECT_EQ(std::get<TRenderOptions>(parsed).output, output) << path;
    }
}

// Checks both the values kept in the options and the sheet planned from them, as a paper could be
// stored correctly and still not reach the plan.
TEST(ParseRenderOptions, PdfOptionsReachTheSheet) {
    const auto letter = ParseRenderOptions({"--paper", "Letter", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(letter));
    EXPECT_EQ(std::get<TRenderOptions>(letter).paper, TPaper::Letter);
    // Letter is 8.5 by 11 inches, and at 72 points an inch that makes 612 by 792.
    EXPECT_EQ(std::get<TRenderOptions>(letter).sheet.pageWidth, 612);
    EXPECT_EQ(std::get<TRenderOptions>(letter).sheet.pageHeight, 792);

    // The odd negative diameter is deliberate: -41 halves towards zero to a radius of -20, so
    // neighbours lie 40 px apart, not 41. For 20.5 mm, about 58.1 pt, the scale must then be about
    // 1.45 pt per px.
    const auto sized = ParseRenderOptions({"--tile-mm", "20.5", "--diameter", "-41", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(sized));
    const auto& o = std::get<TRenderOptions>(sized);
    ASSERT_TRUE(o.tileMm);
    EXPECT_DOUBLE_EQ(*o.tileMm, 20.5);
    // Giving a tile size must leave the paper at its default.
    EXPECT_EQ(o.paper, TPaper::A4);
    // r = -20: neighbours 40 px apart make 20.5 mm.
    EXPECT_NEAR(40 * o.sheet.scale / kPointsPerMm, 20.5, 1e-9);
}

// Runs the shared table from bad_arguments.h, where each entry pairs a command line with the text
// its message has to blame.
TEST(ParseRenderOptions, BadArgumentsGiveOneLineNamingTheOption) {
    for (const TBadArguments& bad : BadArguments()) {
        const auto parsed = ParseRenderOptions(bad.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(bad.args);
        const TCliExit& exit = std::get<TCliExit>(parsed);
        // Refused command lines exit with 2, while help and version exit with 0.
        EXPECT_EQ(exit.status, 2) << Join(bad.args);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and not a search through the message.
        EXPECT_EQ(exit.message.rfind("tessaly-render: ", 0), 0u) << exit.message;
        // No newline may occur even at the end, so whoever prints the message has to add it.
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        EXPECT_NE(exit.message.find(bad.blamed), std::string::npos) << Join(bad.args) << " -> " << exit.message;
    }
}

TEST(ParseRenderOptions, RejectedValuesAreQuotedInTheMessage) {
    const auto parsed = ParseRenderOptions({"--tiles", "20", "-o", "b.png"});
    ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed));
    // Compared whole, so the prefix, the list of accepted counts and the quoting of the value are
    // all fixed here. Rewording the message means changing this line too.
    EXPECT_EQ(std::get<TCliExit>(parsed).message, "tessaly-render: --tiles takes 1, 7, 19, 37, 61 or 91, not \"20\"");
}

TEST(ParseRenderOptions, MessagesSayWhatIsWrong) {
    struct TCase {
        std::vector<std::string> args;
        // The first text must occur and the second must not, which catches a refusal that is right
        // but given for the wrong reason.
        std::string says, never;
    };
    // A 1 with 400 zeros is beyond the largest double, and 1 at the 401st decimal is below the
    // smallest, so both need their own wording and not the complaint about numbers that are not
    // above 0. The newline in --a\nb appears as \x0a, keeping the message on one line. With two
    // unknown options the first is named, and --output followed by -o counts as the same option
    // given twice.
    const std::vector<TCase> cases = {
        {{"--help=1"}, "--help takes no value, not \"1\"", "unknown"},
        {{"--tile-mm", "1e3", "-o", "s.pdf"}, "no exponent", "above 0"},
        {{"--tile-mm", "1e-9", "-o", "s.pdf"}, "no exponent", "above 0"},
        {{"--tile-mm", "-3", "-o", "s.pdf"}, "above 0", "exponent"},
        {{"--tile-mm", "1" + std::string(400, '0'), "-o", "s.pdf"}, "too large for any page", "above 0"},
        {{"--tile-mm", "0." + std::string(400, '0') + "1", "-o", "s.pdf"}, "too small to draw", "above 0"},
        {{"-o", "b.png", "--", "extra"}, "unexpected argument \"extra\" after --", "unknown"},
        {{"--diameter", "7 ", "-o", "b.png"},
         "--diameter takes an integer from -2147483648 to 2147483647, decimal "
         "or hexadecimal after $, x or 0x",
         "unknown"},
        // Qt's own errors, in this program's words.
        {{"-o", "b.png", "--tiles"}, "tessaly-render: --tiles needs a value: 1, 7, 19, 37, 61 or 91", "Missing"},
        {{"--plain=yes", "-o", "b.png"}, "tessaly-render: --plain takes no value, not \"yes\"", "Unexpected"},
        {{"-h=", "-o", "b.png"}, "tessaly-render: --help takes no value, not \"\"", "Unexpected"},
        {{"--colour=red", "--size", "1x1", "-o", "b.png"},
         "tessaly-render: unknown option \"--colour\" (see --help)",
         "Unknown"},
        {{"--a\nb", "-o", "b.png"}, "tessaly-render: unknown option \"--a\\x0ab\" (see --help)", "Unknown"},
        {{"-o", "b.png", "-x", "-y"}, "tessaly-render: unknown option \"-x\" (see --help)", "Unknown"},
        {{"b.png", "-o", "c.png"}, "tessaly-render: unexpected argument \"b.png\" (see --help)", "after --"},
        // A "--" taken as a value ends nothing; the next one does.
        {{"--tiles", "--", "x", "-o", "b.png"}, "unexpected argument \"x\" (see --help)", "after --"},
        {{"-o", "b.png", "--shape", "--", "--", "-- "}, "unexpected argument \"-- \" after --", "unknown"},
        {{"-o", "b.png", "--", "--", "x"}, "unexpected argument \"--\" after --", "unknown"},
        {{"--output", "b.png", "-o", "c.png"}, "tessaly-render: -o is given more than once", "unknown"},
    };
    // Only the status-independent part is checked here: the kind of result and its wording.
    for (const TCase& c : cases) {
        const auto parsed = ParseRenderOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(c.args);
        const std::string& message = std::get<TCliExit>(parsed).message;
        // The search is case-sensitive, which the table relies on: "unknown option" has to be
        // present while "Unknown" has to be absent.
        EXPECT_NE(message.find(c.says), std::string::npos) << Join(c.args) << " -> " << message;
        // The forbidden text may not be empty. Finding an empty string succeeds at position 0, so
        // such a case would fail whatever the message said.
        EXPECT_EQ(message.find(c.never), std::string::npos) << Join(c.args) << " -> " << message;
    }
}

// Help must beat an invalid value whether it stands alone or after the error.
TEST(ParseRenderOptions, HelpWinsAnywhereAndNamesEveryOption) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--tiles", "20", "--help"}, {"-o", "b.jpg", "-h"}}) {
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).status, 0) << Join(args);
        // The full usage text is expected, so the search for option names below also covers what
        // --help returns.
        EXPECT_EQ(std::get<TCliExit>(parsed).message, RenderUsage());
    }
    for (const char* name : {"--tiles", "--shape", "--diameter", "--orientation", "--puzzle", "--size", "--paper",
                             "--tile-mm", "--plain", "--touching", "-o", "--output", "--help", "--version"})
        EXPECT_NE(RenderUsage().find(name), std::string::npos) << name;
}

TEST(RenderUsage, EveryLineFitsEightyColumnsAndEveryOptionHasOne) {
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // faults that were found.
    EXPECT_EQ(UsageFaults(RenderUsage(), RenderCliOptions()), std::vector<std::string>{});
}

TEST(RenderUsage, TheManualPageListsTheSameOptions) {
    // Equality works both ways: an option present only in the table fails, and so does one present
    // only in the manual page.
    EXPECT_EQ(ManPageOptions(TESSALY_MAN_PAGE), TableOptions(RenderCliOptions()));
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Covers options that act on a workbook, each added to a command line that already asks for one.
TEST(ParseRenderOptions, WorkbookPagesTakeTheirNewOptions) {
    struct TCase {
        std::vector<std::string> args;
        std::function<void(TWorkbookJob&)> expect;  // applied to --puzzles 3 --seed 1's job
    };
    // The title with accented and Hebrew letters is UTF-8 and must come through unchanged. The
    // address keeps its capital scheme as typed, --no-qr is expressed as an empty address, and
    // naming an answers file turns the main document into the pupils' part.
    const std::vector<TCase> cases = {
        {{"--paper", "letter", "--landscape"}, [](auto& j) { j.paper = TPaper::Letter, j.landscape = true; }},
        {{"--title", "Class 6B, week 3"}, [](auto& j) { j.title = "Class 6B, week 3"; }},
        {{"--title=\xc3\x89t\xc3\xa9 \xd7\xa9"}, [](auto& j) { j.title = "\xc3\x89t\xc3\xa9 \xd7\xa9"; }},
        {{"--sets", "26"}, [](auto& j) { j.sets = 26; }},
        {{"--sets", "01"}, [](auto& j) { j.sets = 1; }},
        {{"--scratch"}, [](auto& j) { j.scratch = true; }},
        {{"--solve-url", "https://school.example/solve/"},
         [](auto& j) { j.solveUrl = "https://school.example/solve/"; }},
        {{"--solve-url=HTTP://10.0.0.2:8080/t?x=1"}, [](auto& j) { j.solveUrl = "HTTP://10.0.0.2:8080/t?x=1"; }},
        {{"--no-qr"}, [](auto& j) { j.solveUrl.clear(); }},
        {{"--answers-file", "teacher.PDF"}, [](auto& j) { j.part = TBookPart::Pupils; }},
    };
    for (const TCase& c : cases) {
        // The case's arguments are appended here, which works because none of them contains a "--"
        // that would end the options.
        std::vector<std::string> args = {"--puzzles", "3", "--seed", "1", "-o", "book.pdf"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed))
            << Join(args) << ": " << std::get<TCliExit>(parsed).message;
        // The job is present because --puzzles was given. It is a reference into parsed, which has
        // to stay alive for the comparisons below.
        const TWorkbookJob& job = *std::get<TRenderOptions>(parsed).workbook;
        // Starting from the parsed job makes the fields that are not under test equal by
        // construction, so only those reset below can differ.
        TWorkbookJob expected = job;
        // These two lines put back the defaults of the seven fields compared below. They must run
        // before the case's edit, or they would undo it; a new field compared below needs its
        // reset here as well.
        expected.paper = TPaper::A4, expected.landscape = false, expected.title.clear(), expected.sets = 1;
        expected.scratch = false, expected.solveUrl = kSolveUrl, expected.part = TBookPart::Whole;
        c.expect(expected);
        EXPECT_EQ(job.paper, expected.paper) << Join(args);
        EXPECT_EQ(job.landscape, expected.landscape) << Join(args);
        EXPECT_EQ(job.title, expected.title) << Join(args);
        EXPECT_EQ(job.sets, expected.sets) << Join(args);
        EXPECT_EQ(job.scratch, expected.scratch) << Join(args);
        EXPECT_EQ(job.solveUrl, expected.solveUrl) << Join(args);
        EXPECT_EQ(job.part, expected.part) << Join(args);
    }
    const auto split = ParseRenderOptions({"--puzzles", "3", "--answers-file", "t.pdf", "-o", "p.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(split));
    // The second file's name is kept on the options, while the job records only which part it
    // holds.
    EXPECT_EQ(std::get<TRenderOptions>(split).answersFile, "t.pdf");
    // Every paper the table knows is taken by name.
    for (const auto& [paper, word] : kPaperWords) {
        // Walking the table itself means that a paper added to it is tried here without a new
        // case.
        const auto parsed = ParseRenderOptions({"--puzzles", "2", "--paper", std::string(word), "-o", "b.pdf"});
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed)) << word;
        EXPECT_EQ(std::get<TRenderOptions>(parsed).workbook->paper, paper) << word;
    }
}

// Same scheme as for the workbook, with hex11 as the board throughout.
TEST(ParseRenderOptions, GameBoardsTakeTheirNewOptions) {
    struct TCase {
        std::vector<std::string> args;
        std::function<void(TGameBoardJob&)> expect;  // applied to the parsed job's defaults
    };
    // The word CUT shows that the value is read in any case. The last case expects landscape to be
    // unset, which is different from false: no orientation was asked for. A kerf of 0.15 is
    // compared exactly, so the parser has to yield the same double as the literal.
    const std::vector<TCase> cases = {
        {{"--cell-mm", "20", "--dpi", "600", "-o", "b.png"}, [](auto& g) { g.cellMm = 20, g.dpi = 600; }},
        {{"--cell-mm", "20", "-o", "b.png"}, [](auto& g) { g.cellMm = 20; }},
        {{"--dpi", "72", "-o", "b.png"}, [](auto& g) { g.dpi = 72; }},
        {{"--shape", "hexagons", "--inner", "CUT", "--kerf-mm", "0.15", "-o", "b.dxf"},
         [](auto& g) { g.inner = TInnerEdges::Cut, g.kerfMm = 0.15; }},
        {{"--shape", "hexagons", "--cut", "--inner", "none", "--kerf-mm", "0", "-o", "b.svg"},
         [](auto& g) { g.inner = TInnerEdges::None, g.kerfMm = 0; }},
        {{"--cell-mm", "30", "--tile-pages", "--field", "-o", "b.pdf"}, [](auto& g) { g.field = true; }},
        {{"--landscape", "-o", "b.pdf"}, [](auto& g) { g.landscape = true; }},
        {{"-o", "b.pdf"}, [](auto& g) { g.landscape.reset(); }},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"--board", "hex11"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed))
            << Join(args) << ": " << std::get<TCliExit>(parsed).message;
        // The game job is present because --board was given.
        const TGameBoardJob& game = *std::get<TRenderOptions>(parsed).game;
        TGameBoardJob expected = game;
        // Literal defaults for the fields compared below: 300 pixels per inch, scored inner edges,
        // no kerf, no field.
        expected.dpi = 300, expected.inner = TInnerEdges::Score, expected.kerfMm = 0, expected.field = false;
        expected.landscape.reset(), expected.cellMm.reset();
        // The --tile-pages case edits only the field flag, so the cell size cleared just above is
        // carried over from the parsed job.
        if (game.tilePages) expected.cellMm = game.cellMm;
        c.expect(expected);
        // Optional values compare equal when both are unset or both hold equal values, so a cell
        // size that appears unasked fails too.
        EXPECT_EQ(game.cellMm, expected.cellMm) << Join(args);
        EXPECT_EQ(game.dpi, expected.dpi) << Join(args);
        EXPECT_EQ(game.inner, expected.inner) << Join(args);
        EXPECT_EQ(game.kerfMm, expected.kerfMm) << Join(args);
        EXPECT_EQ(game.field, expected.field) << Join(args);
        EXPECT_EQ(game.landscape, expected.landscape) << Join(args);
    }
}

// Covers values out of range, pairs that exclude each other, and options given for an output or
// job they do not act on.
TEST(ParseRenderOptions, NewOptionsAreRefusedWhereTheyHaveNoEffect) {
    struct TCase {
        std::vector<std::string> args;
        std::string says;
    };
    // Limits are tried from just outside: 0 sets where 1 is accepted, and a title of 201 bytes
    // where 200 is the most. The path ./x/../b.pdf is spelt differently from b.pdf yet names the
    // same file once x/.. cancels out, so comparing the two names as plain text would let the
    // answers overwrite the pages.
    const std::vector<TCase> cases = {
        {{"--puzzles", "3", "--sets", "0", "-o", "b.pdf"}, "--sets takes a number of sets from 1 to 26, not \"0\""},
        {{"--puzzles", "3", "--sets", "2.0", "-o", "b.pdf"}, "--sets takes"},
        {{"--puzzles", "3", "--title", "", "-o", "b.pdf"}, "--title takes a line of text"},
        {{"--puzzles", "3", "--title", "a\nb", "-o", "b.pdf"}, "not \"a\\x0ab\""},
        {{"--puzzles", "3", "--title", std::string(201, 'x'), "-o", "b.pdf"}, "at most 200 bytes"},
        {{"--puzzles", "3", "--paper", "a3", "-o", "b.pdf"}, "--paper takes a4"},
        {{"--puzzles", "3", "--solve-url", "ftp://x/", "-o", "b.pdf"}, "--solve-url takes an address"},
        {{"--puzzles", "3", "--solve-url", "https://x/#a", "-o", "b.pdf"}, "--solve-url takes an address"},
        {{"--puzzles", "3", "--solve-url", "https://", "-o", "b.pdf"}, "--solve-url takes an address"},
        {{"--puzzles", "3", "--solve-url", "https://a b/", "-o", "b.pdf"}, "--solve-url takes an address"},
        {{"--puzzles", "3", "--solve-url", "https://x/", "--no-qr", "-o", "b.pdf"},
         "--solve-url and --no-qr cannot both be given"},
        {{"--puzzles", "3", "--scratch", "-o", "b.json"}, "--scratch only applies to a workbook's pages, not to JSON"},
        {{"--puzzles", "3", "--no-qr", "-o", "b.json"}, "--no-qr only applies to a workbook's pages, not to JSON"},
        {{"--puzzles", "3", "--answers-file", "t.pdf", "-o", "b.json"},
         "--answers-file only applies to a workbook's PDF"},
        {{"--puzzles", "3", "--answers-file", "t.png", "-o", "b.pdf"},
         "--answers-file takes a file name ending in .pdf"},
        {{"--puzzles", "3", "--answers-file", "b.pdf", "-o", "b.pdf"}, "is the file -o writes"},
        {{"--puzzles", "3", "--answers-file", "./x/../b.pdf", "-o", "b.pdf"}, "is the file -o writes"},
        {{"--puzzles", "3", "--answers-file", "t.pdf", "--no-answers", "-o", "b.pdf"},
         "--answers-file and --no-answers cannot both be given"},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--sets", "2", "-o", "b.pdf"},
         "--puzzle-code cannot be combined with --sets"},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--answers-file", "t.pdf", "-o", "b.pdf"},
         "--puzzle-code cannot be combined with --answers-file"},
        {{"--title", "x", "-o", "b.pdf"}, "--title only applies to a workbook, made with --puzzles"},
        {{"--landscape", "-o", "b.pdf"}, "--landscape only applies to a workbook or a game board"},
        {{"--dpi", "300", "-o", "b.png"}, "--dpi only applies to a game board"},
        {{"--board", "hex11", "--dpi", "300", "-o", "b.pdf"}, "--dpi only applies to a game board's PNG, not to PDF"},
        {{"--board", "hex11", "--dpi", "49", "-o", "b.png"}, "--dpi takes a whole number of pixels per inch"},
        {{"--board", "hex11", "--dpi", "2401", "-o", "b.png"}, "\"2401\": too large"},
        {{"--board", "hex11", "--cell-mm", "20", "--diameter", "40", "-o", "b.png"},
         "--diameter and --cell-mm both size a PNG's cells"},
        {{"--board", "hex11", "--inner", "cut", "-o", "b.pdf"}, "--inner only applies to cutting files"},
        {{"--board", "hex11", "--shape", "hexagons", "--inner", "half", "-o", "b.dxf"},
         "--inner takes cut, score or none, not \"half\""},
        {{"--board", "hex11", "--kerf-mm", "0.1", "-o", "b.svg"}, "--kerf-mm only applies to cutting files"},
        {{"--board", "hex11", "--shape", "hexagons", "--kerf-mm", "-0.1", "-o", "b.dxf"}, "--kerf-mm takes a number"},
        {{"--board", "hex11", "--field", "-o", "b.pdf"}, "--field only applies with --tile-pages"},
        {{"--board", "hex11", "--cell-mm", "30", "--tile-pages", "--field", "--plain", "-o", "b.pdf"},
         "--field and --plain cannot both be given"},
        {{"--board", "hex11", "--landscape", "-o", "b.svg"}, "--landscape only applies to PDF output, not to SVG"},
        {{"--board", "hex11", "--title", "x", "-o", "b.pdf"}, "--board cannot be combined with --title"},
        {{"--board", "hex11", "--per-page", "2", "-o", "b.pdf"}, "--board cannot be combined with --per-page"},
        {{"--board", "hex11", "-o", "b.json"}, "JSON is written only for a workbook"},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseRenderOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(c.args);
        const TCliExit& exit = std::get<TCliExit>(parsed);
        EXPECT_EQ(exit.status, 2) << Join(c.args);
        // This also holds for the title containing a newline, since the quoted value shows it as
        // \x0a.
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        // Only a fragment is required, so the rest of a message can be reworded without touching
        // the table.
        EXPECT_NE(exit.message.find(c.says), std::string::npos) << Join(c.args) << " -> " << exit.message;
    }
}

}  // namespace
}  // namespace tessaly
