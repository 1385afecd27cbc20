// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/render_options.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "geometry/diameter_text.h"
#include "render/quote.h"

namespace tessaly {

namespace {

const std::string kProgram = "tessaly-render: ";

enum class TOption {
    Tiles, Shape, Diameter, Orientation, Puzzle, Size, Paper, TileMm, Plain, Touching,
    Puzzles, Level, Numbers, Seed, NoAnswers, Output, Help, Version
};

struct TOptionInfo {
    TOption option;
    std::string_view name, alias;
    std::string_view accepts;  // empty: the option takes no value
};

constexpr std::array kOptions{
    TOptionInfo{TOption::Tiles, "--tiles", "", "1, 7, 19, 37, 61 or 91"},
    TOptionInfo{TOption::Shape, "--shape", "", "circles or hexagons"},
    TOptionInfo{TOption::Diameter, "--diameter", "",
                "an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, "
                "with an optional sign and leading blanks"},
    TOptionInfo{TOption::Orientation, "--orientation", "", "row or column"},
    TOptionInfo{TOption::Puzzle, "--puzzle", "", ""},
    TOptionInfo{TOption::Size, "--size", "", "WxH, each side 1..16384 px and at most 67108864 px in all"},
    TOptionInfo{TOption::Paper, "--paper", "", "a4 or letter"},
    TOptionInfo{TOption::TileMm, "--tile-mm", "", "a number of mm such as 30 or 27.5"},
    TOptionInfo{TOption::Plain, "--plain", "", ""},
    TOptionInfo{TOption::Touching, "--touching", "", ""},
    TOptionInfo{TOption::Puzzles, "--puzzles", "", "a number of puzzles from 1 to 500"},
    TOptionInfo{TOption::Level, "--level", "", "easy, medium, hard or expert"},
    TOptionInfo{TOption::Numbers, "--numbers", "",
                "-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic "
                "hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19"},
    TOptionInfo{TOption::Seed, "--seed", "", "a decimal number from 0 to 18446744073709551615"},
    TOptionInfo{TOption::NoAnswers, "--no-answers", "", ""},
    TOptionInfo{TOption::Output, "-o", "--output",
                "a file name ending in .png, .svg or .pdf, or - for PNG on standard output"},
    TOptionInfo{TOption::Help, "--help", "-h", ""},
    TOptionInfo{TOption::Version, "--version", "", ""},
};

TCliExit Bad(const std::string& message) { return {2, kProgram + message}; }

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Optional sign, then decimal digits only; nothing else, no spaces.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    if (!AllDigits(text)) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t{1} << 31) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<int> ParseSide(std::string_view text) {
    if (!AllDigits(text)) return std::nullopt;
    const auto value = ParseInt32(text);
    if (!value || *value < 1 || *value > kMaxSide) return std::nullopt;
    return *value;
}

// Digits with at most one decimal point: no sign, exponent, "inf" or "nan". On refusal, what
// is wrong with the text, to follow the option's name.
std::variant<double, std::string> ParseMillimetres(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    const bool plain = !(whole.empty() && fraction.empty()) && (whole.empty() || AllDigits(whole)) &&
                       (fraction.empty() || AllDigits(fraction));
    if (!plain)
        return "takes a number of mm written as digits with at most one decimal point, such as 30 or 27.5 "
               "(no exponent, sign or blanks), not " + Quote(text);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    const bool zero = whole.find_first_not_of('0') == std::string_view::npos &&
                      fraction.find_first_not_of('0') == std::string_view::npos;
    if (zero || negative) return "takes a number of mm above 0, not " + Quote(text);
    if (result.ec != std::errc{} || !std::isfinite(value) || value <= 0) {
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        return std::string(large ? "is too large for any page" : "is too small to draw") + ": " + Quote(text);
    }
    return value;
}

// The window's reading of its diameter field, but a text that it reads as 0 without being a
// number (empty, words, a fraction, trailing blanks, out of range) is refused.
std::optional<std::int32_t> ParseDiameter(std::string_view text) {
    if (const std::int32_t value = DiameterFromText(text); value != 0) return value;
    // A written zero ("0", "-0", "$00", " 0x0") ends in 0 and reads as ±1 with a 1 appended;
    // of the refused texts, only those that end before their first digit ("", "-", "0x") would.
    if (!text.ends_with('0')) return std::nullopt;
    const std::int32_t extended = DiameterFromText(std::string(text) + "1");
    if (extended != 1 && extended != -1) return std::nullopt;
    return 0;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    if (!AllDigits(text)) return std::nullopt;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsJson(std::string_view path) { return Lower(path).ends_with(".json"); }

const char* FormatName(TOutputFormat format) {
    switch (format) {
        case TOutputFormat::Png: return "PNG";
        case TOutputFormat::Svg: return "SVG";
        case TOutputFormat::Pdf: return "PDF";
    }
    return "";
}

std::string_view NameOf(TOption option) {
    return std::find_if(kOptions.begin(), kOptions.end(), [&](const TOptionInfo& o) { return o.option == option; })->name;
}

// A workbook takes 19-tile boards on paper: the options for other boards are refused by name.
template <typename TGiven>
std::variant<TRenderOptions, TCliExit> ParseWorkbook(TRenderOptions& options, TBookRequest book,
                                                     std::optional<std::uint64_t> seed, bool answers, bool json,
                                                     const TGiven& given) {
    for (const auto& [option, why] : {std::pair{TOption::Puzzle, "every page is a puzzle"},
                                      std::pair{TOption::Tiles, "its boards have 19 tiles"},
                                      std::pair{TOption::Size, "its pages are sized by --paper"},
                                      std::pair{TOption::Diameter, "its tiles are sized by --tile-mm"}})
        if (given(option)) return Bad("--puzzles cannot be combined with " + std::string(NameOf(option)) + ": " + why);
    if (!json && (options.output.empty() || options.format != TOutputFormat::Pdf))
        return Bad("--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not " +
                   Quote(options.output.empty() ? "-" : options.output));
    TWorkbookJob job;
    book.seed = seed ? *seed
                     : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    book.orientation = options.settings.orientation;
    job.book = book;
    job.shape = options.settings.shape;
    job.paper = options.paper;
    job.tileMm = options.tileMm;
    job.answers = answers;
    job.format = json ? TWorkbookFormat::Json : TWorkbookFormat::Pdf;
    // JSON too, so that what makes the one makes the other.
    const auto layout = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&layout)) return Bad(*reason);
    options.workbook = job;
    return options;
}

}  // namespace

const std::string& RenderVersion() {
    static const std::string kVersion = "tessaly-render " TESSALY_VERSION
                                        "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                                        "<https://gnu.org/licenses/gpl.html>\n";
    return kVersion;
}

const std::string& RenderUsage() {
    static const std::string kUsage =
        "Usage: tessaly-render [OPTION]... -o FILE\n"
        "Draws a Tessaly board, the 19-tile puzzle sheet with its hints, or a workbook of\n"
        "magic-hexagon puzzles, without a window.\n"
        "\n"
        "  --tiles N          1, 7, 19, 37, 61 or 91 tiles (default 19)\n"
        "  --shape S          circles or hexagons (default circles)\n"
        "  --diameter N       tile diameter in px, a 32-bit integer (default 36): decimal,\n"
        "                     or hexadecimal after $, x or 0x, with an optional sign, as\n"
        "                     the window reads it; a negative one point-reflects the board\n"
        "  --orientation O    row: a long row across; column: a long column down (default row)\n"
        "  --puzzle           the puzzle sheet: 19 tiles with the corner hints; it overrides\n"
        "                     --tiles, as the window's puzzle button does\n"
        "  --size WxH         drawing area for PNG and SVG (default 473x481, the window's);\n"
        "                     each side 1..16384 px, at most 67108864 px in all\n"
        "  --paper P          PDF only: a4 or letter, portrait (default a4)\n"
        "  --tile-mm X        PDF only: every tile X mm across, centre to centre of\n"
        "                     neighbours; without it the board fills the page\n"
        "  --plain            tiles on white paper: no field, white tiles, black outlines\n"
        "  --touching         PDF and SVG: hexagons sized so that neighbours share their\n"
        "                     edges, for cutting out (circles touch already)\n"
        "  --puzzles K        a workbook of K magic-hexagon puzzles (1 to 500), then their\n"
        "                     answers, as PDF, or as JSON with -o NAME.json; not with\n"
        "                     --puzzle, --tiles, --size or --diameter\n"
        "  --level L          workbook: easy, medium, hard or expert (default medium)\n"
        "  --numbers N        workbook: the smallest number, -19, -14, -9, -4 or 1 (default 1)\n"
        "  --seed N           workbook: a decimal 64-bit number; the same seed and options\n"
        "                     make the same book (default from the clock, printed in the footer)\n"
        "  --no-answers       workbook: leave out the answer pages\n"
        "  -o, --output FILE  the file to write, in the format its extension names: .png,\n"
        "                     .svg or .pdf, in any case; - writes PNG to standard output\n"
        "  -h, --help         show this help and exit\n"
        "  --version          show the version and the licence and exit\n"
        "\n"
        "A value follows its option as the next argument or after '=' (--tiles=7); each\n"
        "option may be given once, and -- ends the options. A PNG holds exactly the pixels the window shows for the\n"
        "same settings and drawing area. On a PDF page the money-green field fills the\n"
        "area inside 15 mm margins and the board is centred on it; a --diameter of -1, 0\n"
        "or 1 gives tiles of no size, drawn at 1 px = 1 pt, and --tile-mm refuses it.\n"
        "The file is written whole or not at all: on any failure, a full disk among them,\n"
        "an existing file of that name is left as it was. -o - refuses a terminal.\n"
        "\n"
        "Exit status: 0 written, 1 the file could not be written, 2 bad arguments.\n"
        "\n"
        "tessaly-render " TESSALY_VERSION ", free software under GPL-3.0-or-later.\n";
    return kUsage;
}

std::variant<TRenderOptions, TCliExit> ParseRenderOptions(const std::vector<std::string>& args) {
    TRenderOptions options;
    bool puzzle = false;
    std::optional<std::string> output;
    std::array<bool, kOptions.size()> seen{};
    bool paperGiven = false, sizeGiven = false;
    TBookRequest book;
    std::optional<std::uint64_t> seedGiven;
    bool answers = true, json = false;
    auto given = [&](TOption option) {
        const auto at = std::find_if(kOptions.begin(), kOptions.end(), [&](const TOptionInfo& o) { return o.option == option; });
        return seen[static_cast<std::size_t>(at - kOptions.begin())];
    };

    // Help wins wherever it stands among the options, even after a mistake, which is when it is wanted.
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    if (std::any_of(args.begin(), optionsEnd, [](const std::string& a) { return a == "-h" || a == "--help"; }))
        return TCliExit{0, RenderUsage()};
    if (std::find(args.begin(), optionsEnd, "--version") != optionsEnd) return TCliExit{0, RenderVersion()};

    bool endOfOptions = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (endOfOptions)
            return Bad("unexpected argument " + Quote(arg) + " after --: the file to write goes after -o (see --help)");
        if (arg == "--") {
            endOfOptions = true;
            continue;
        }

        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            if (const auto equals = arg.find('='); equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                inlineValue = arg.substr(equals + 1);
            }
        }
        const auto info = std::find_if(kOptions.begin(), kOptions.end(), [&](const TOptionInfo& o) {
            return name == o.name || (!o.alias.empty() && name == o.alias);
        });
        if (info == kOptions.end()) {
            if (arg.size() > 1 && arg[0] == '-') return Bad("unknown option " + Quote(name) + " (see --help)");
            return Bad("unexpected argument " + Quote(arg) + " (see --help)");
        }
        const std::string optionName(info->name);
        auto& once = seen[static_cast<std::size_t>(info - kOptions.begin())];
        if (once) return Bad(optionName + " is given more than once");
        once = true;

        std::string_view value;
        if (info->accepts.empty()) {
            if (inlineValue) return Bad(optionName + " takes no value, not " + Quote(*inlineValue));
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];  // taken as it is, so that "--diameter -5" works
        } else {
            return Bad(optionName + " needs a value: " + std::string(info->accepts));
        }
        auto reject = [&] { return Bad(optionName + " takes " + std::string(info->accepts) + ", not " + Quote(value)); };

        switch (info->option) {
            case TOption::Tiles: {
                const auto count = ParseInt32(value);
                int index = 0;
                while (index < kSizeCount && (!count || TileCount(index) != *count)) ++index;
                if (index == kSizeCount) return reject();
                options.settings.sizeIndex = index;
                break;
            }
            case TOption::Shape: {
                const std::string word = Lower(value);
                if (word == "circles") options.settings.shape = TTileShape::Circles;
                else if (word == "hexagons") options.settings.shape = TTileShape::Hexagons;
                else return reject();
                break;
            }
            case TOption::Diameter: {
                const auto diameter = ParseDiameter(value);
                if (!diameter) return reject();
                options.settings.diameter = *diameter;
                break;
            }
            case TOption::Orientation: {
                const std::string word = Lower(value);
                if (word == "row") options.settings.orientation = TOrientation::LongRow;
                else if (word == "column") options.settings.orientation = TOrientation::LongColumn;
                else return reject();
                break;
            }
            case TOption::Puzzle: puzzle = true; break;
            case TOption::Plain: options.style.plain = true; break;
            case TOption::Touching: options.style.touching = true; break;
            case TOption::Help:
            case TOption::Version: break;  // only "--help=..." and "--version=..." get here, refused above
            case TOption::Size: {
                const auto cross = value.find_first_of("xX");
                if (cross == std::string_view::npos) return reject();
                const auto w = ParseSide(value.substr(0, cross)), h = ParseSide(value.substr(cross + 1));
                if (!w || !h || static_cast<long long>(*w) * *h > kMaxPixels) return reject();
                options.width = *w;
                options.height = *h;
                sizeGiven = true;
                break;
            }
            case TOption::Paper: {
                const std::string word = Lower(value);
                if (word == "a4") options.paper = TPaper::A4;
                else if (word == "letter") options.paper = TPaper::Letter;
                else return reject();
                paperGiven = true;
                break;
            }
            case TOption::TileMm: {
                const auto mm = ParseMillimetres(value);
                if (const auto* wrong = std::get_if<std::string>(&mm)) return Bad(optionName + " " + *wrong);
                options.tileMm = std::get<double>(mm);
                break;
            }
            case TOption::Puzzles: {
                const auto count = ParseInt32(value);
                if (!count || !AllDigits(value) || *count < 1 || *count > 500) return reject();
                book.count = *count;
                break;
            }
            case TOption::Level: {
                const auto level = LevelFromName(value);
                if (!level) return reject();
                book.level = *level;
                break;
            }
            case TOption::Numbers: {
                const auto lowest = ParseInt32(value);
                if (!lowest || !(*lowest == -19 || *lowest == -14 || *lowest == -9 || *lowest == -4 || *lowest == 1))
                    return reject();
                book.lowest = *lowest;
                break;
            }
            case TOption::Seed: {
                const auto seed = ParseSeed(value);
                if (!seed) return reject();
                seedGiven = seed;
                break;
            }
            case TOption::NoAnswers: answers = false; break;
            case TOption::Output: {
                if (value == "-") {
                    options.format = TOutputFormat::Png;
                } else if (IsJson(value)) {
                    json = true;
                } else {
                    const auto format = FormatOf(value);
                    if (!format) return reject();
                    options.format = *format;
                }
                output = std::string(value);
                break;
            }
        }
    }

    if (!output)
        return Bad("-o is missing: name the file to write (.png, .svg or .pdf), or - for PNG on standard output");
    options.output = *output == "-" ? std::string() : *output;
    if (given(TOption::Puzzles)) return ParseWorkbook(options, book, seedGiven, answers, json, given);
    for (const TOption bookOnly : {TOption::Level, TOption::Numbers, TOption::Seed, TOption::NoAnswers})
        if (given(bookOnly)) return Bad(std::string(NameOf(bookOnly)) + " only applies to a workbook, made with --puzzles");
    if (json) return Bad("-o " + Quote(options.output) + ": JSON is written only for a workbook, made with --puzzles");
    const bool pdf = options.format == TOutputFormat::Pdf;
    const std::string written = std::string(FormatName(options.format)) + " (" +
                                (options.output.empty() ? "standard output" : Quote(options.output)) + ")";
    if (!pdf && paperGiven) return Bad("--paper only applies to PDF output, not to " + written);
    if (!pdf && options.tileMm) return Bad("--tile-mm only applies to PDF output, not to " + written);
    if (options.format == TOutputFormat::Png && options.style.touching)
        return Bad("--touching only applies to PDF and SVG output, not to " + written +
                   ": the PNG holds the window's pixels");
    if (pdf && sizeGiven) return Bad("--size only applies to PNG and SVG output; a PDF page is sized by --paper");

    if (puzzle) {
        options.settings.sizeIndex = 2;
        options.settings.hintMode = true;
    }
    if (pdf) {
        auto sheet = PlanSheet(options.settings, options.paper, options.tileMm, options.style);
        if (const auto* reason = std::get_if<std::string>(&sheet)) return Bad(*reason);
        options.sheet = std::get<TSheet>(sheet);
    }
    return options;
}

}  // namespace tessaly
