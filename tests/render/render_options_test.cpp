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
#include "render/render_options.h"
#include "version/version.h"

namespace tessaly {
namespace {

std::string Join(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) out += (out.empty() ? "\"" : " \"") + a + "\"";
    return out;
}

TEST(ParseRenderOptions, DefaultsAreTheWindowsBoardAndDrawingArea) {
    const auto parsed = ParseRenderOptions({"-o", "board.png"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed));
    const auto& o = std::get<TRenderOptions>(parsed);
    EXPECT_EQ(o.settings, TBoardSettings{});
    EXPECT_EQ(o.width, 473);
    EXPECT_EQ(o.height, 481);
    EXPECT_EQ(o.format, TOutputFormat::Png);
    EXPECT_EQ(o.output, "board.png");
    EXPECT_FALSE(o.tileMm);
}

TEST(ParseRenderOptions, AcceptedCommandLines) {
    struct TCase {
        std::vector<std::string> args;
        std::function<void(TRenderOptions&)> expect;  // applied to the defaults with -o b.png
    };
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
             o.settings = {TTileShape::Hexagons, 2, -50, TOrientation::LongColumn, true};
         }},
        {{"--size", "1x1"}, [](auto& o) { o.width = o.height = 1; }},
        {{"--size=2000X3"}, [](auto& o) { o.width = 2000, o.height = 3; }},
        {{"--size", "16384x4096"}, [](auto& o) { o.width = 16384, o.height = 4096; }},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"-o", "b.png"});
        TRenderOptions expected;
        expected.output = "b.png";
        c.expect(expected);
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed))
            << Join(args) << ": " << std::get<TCliExit>(parsed).message;
        const auto& o = std::get<TRenderOptions>(parsed);
        EXPECT_EQ(o.settings, expected.settings) << Join(args);
        EXPECT_EQ(o.width, expected.width) << Join(args);
        EXPECT_EQ(o.height, expected.height) << Join(args);
        EXPECT_EQ(o.style, expected.style) << Join(args);
    }
}

TEST(ParseRenderOptions, PlainAndTouchingReachTheStyleAndTheSheet) {
    for (const char* output : {"b.svg", "b.pdf"}) {
        const auto parsed = ParseRenderOptions({"--touching", "--plain", "--shape", "hexagons", "-o", output});
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed)) << output;
        EXPECT_EQ(std::get<TRenderOptions>(parsed).style, (TDrawStyle{.plain = true, .touching = true})) << output;
    }
    // Touching hexagons of r = 18 reach 2r/√3 ≈ 20.8 px instead of r + 4: the page fits them larger.
    const auto screen = ParseRenderOptions({"--puzzle", "--shape", "hexagons", "-o", "s.pdf"});
    const auto touching = ParseRenderOptions({"--puzzle", "--shape", "hexagons", "--touching", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(screen));
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(touching));
    EXPECT_GT(std::get<TRenderOptions>(touching).sheet.scale, std::get<TRenderOptions>(screen).sheet.scale);
}

TEST(ParseRenderOptions, VersionNamesTheProgramAndItsLicence) {
    const std::string expected =
        std::string("tessaly-render ") + kVersion +
        "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--tiles", "20", "--version"}, {"-o", "b.jpg", "--version"}}) {
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).status, 0) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).message, expected) << Join(args);
    }
    EXPECT_NE(RenderUsage().find(std::string("tessaly-render ") + kVersion), std::string::npos);
}

TEST(ParseRenderOptions, OutputFormatFollowsTheExtensionInAnyCase) {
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
        const auto parsed = ParseRenderOptions({"--output", path});
        ASSERT_TRUE(std::holds_alternative<TRenderOptions>(parsed)) << path;
        EXPECT_EQ(std::get<TRenderOptions>(parsed).format, format) << path;
        EXPECT_EQ(std::get<TRenderOptions>(parsed).output, output) << path;
    }
}

TEST(ParseRenderOptions, PdfOptionsReachTheSheet) {
    const auto letter = ParseRenderOptions({"--paper", "Letter", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(letter));
    EXPECT_EQ(std::get<TRenderOptions>(letter).paper, TPaper::Letter);
    EXPECT_EQ(std::get<TRenderOptions>(letter).sheet.pageWidth, 612);
    EXPECT_EQ(std::get<TRenderOptions>(letter).sheet.pageHeight, 792);

    const auto sized = ParseRenderOptions({"--tile-mm", "20.5", "--diameter", "-41", "-o", "s.pdf"});
    ASSERT_TRUE(std::holds_alternative<TRenderOptions>(sized));
    const auto& o = std::get<TRenderOptions>(sized);
    ASSERT_TRUE(o.tileMm);
    EXPECT_DOUBLE_EQ(*o.tileMm, 20.5);
    EXPECT_EQ(o.paper, TPaper::A4);
    // r = -20: neighbours 40 px apart make 20.5 mm.
    EXPECT_NEAR(40 * o.sheet.scale / kPointsPerMm, 20.5, 1e-9);
}

TEST(ParseRenderOptions, BadArgumentsGiveOneLineNamingTheOption) {
    for (const TBadArguments& bad : BadArguments()) {
        const auto parsed = ParseRenderOptions(bad.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(bad.args);
        const TCliExit& exit = std::get<TCliExit>(parsed);
        EXPECT_EQ(exit.status, 2) << Join(bad.args);
        EXPECT_EQ(exit.message.rfind("tessaly-render: ", 0), 0u) << exit.message;
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        EXPECT_NE(exit.message.find(bad.blamed), std::string::npos) << Join(bad.args) << " -> " << exit.message;
    }
}

TEST(ParseRenderOptions, RejectedValuesAreQuotedInTheMessage) {
    const auto parsed = ParseRenderOptions({"--tiles", "20", "-o", "b.png"});
    ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed));
    EXPECT_EQ(std::get<TCliExit>(parsed).message, "tessaly-render: --tiles takes 1, 7, 19, 37, 61 or 91, not \"20\"");
}

TEST(ParseRenderOptions, MessagesSayWhatIsWrong) {
    struct TCase {
        std::vector<std::string> args;
        std::string says, never;
    };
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
    for (const TCase& c : cases) {
        const auto parsed = ParseRenderOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(c.args);
        const std::string& message = std::get<TCliExit>(parsed).message;
        EXPECT_NE(message.find(c.says), std::string::npos) << Join(c.args) << " -> " << message;
        EXPECT_EQ(message.find(c.never), std::string::npos) << Join(c.args) << " -> " << message;
    }
}

TEST(ParseRenderOptions, HelpWinsAnywhereAndNamesEveryOption) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--tiles", "20", "--help"}, {"-o", "b.jpg", "-h"}}) {
        const auto parsed = ParseRenderOptions(args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).status, 0) << Join(args);
        EXPECT_EQ(std::get<TCliExit>(parsed).message, RenderUsage());
    }
    for (const char* name : {"--tiles", "--shape", "--diameter", "--orientation", "--puzzle", "--size", "--paper",
                             "--tile-mm", "--plain", "--touching", "-o", "--output", "--help", "--version"})
        EXPECT_NE(RenderUsage().find(name), std::string::npos) << name;
}

TEST(RenderUsage, EveryLineFitsEightyColumnsAndEveryOptionHasOne) {
    std::istringstream lines(RenderUsage());
    std::set<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), kUsageColumns) << line;
        if (line.starts_with("  -")) listed.insert(line.substr(2, line.find("  ", 2) - 2));
    }
    std::set<std::string> expected;
    for (const TCliOption& o : RenderCliOptions()) {
        std::string names = std::string(o.alias.empty() || o.name.size() < o.alias.size() ? o.name : o.alias);
        if (!o.alias.empty()) names += ", " + std::string(o.name.size() < o.alias.size() ? o.alias : o.name);
        if (!o.valueName.empty()) names += " " + std::string(o.valueName);
        expected.insert(names);
    }
    EXPECT_EQ(listed, expected);
}

// The manual page's option list, item by item: ".BI \-\-tiles " N"" gives {"--tiles", "N"}.
std::set<std::vector<std::string>> ManPageOptions(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::set<std::vector<std::string>> items;
    bool item = false, inOptions = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
        if (line == ".TP") {
            item = inOptions;
            continue;
        }
        if (!item) continue;
        item = false;
        line = std::regex_replace(line, std::regex(R"(\\f[IRB]|\\(?=-)|"|,)"), "");
        std::istringstream words(line);
        std::vector<std::string> names;
        for (std::string word; words >> word;)
            if (!word.starts_with('.')) names.push_back(word);
        items.insert(names);
    }
    return items;
}

TEST(RenderUsage, TheManualPageListsTheSameOptions) {
    std::set<std::vector<std::string>> expected;
    for (const TCliOption& o : RenderCliOptions()) {
        std::vector<std::string> names{std::string(o.name)};
        if (!o.alias.empty()) names.emplace_back(o.alias);
        if (names.size() == 2 && names[1].size() < names[0].size()) std::swap(names[0], names[1]);
        if (!o.valueName.empty()) names.emplace_back(o.valueName);
        expected.insert(names);
    }
    EXPECT_EQ(ManPageOptions(TESSALY_MAN_PAGE), expected);
}

}  // namespace
}  // namespace tessaly
