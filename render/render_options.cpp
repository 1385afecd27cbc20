// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/render_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "geometry/board_words.h"
#include "geometry/diameter_text.h"
#include "puzzle/puzzle_code.h"
#include "render/quote.h"
#include "version/version.h"

namespace tessaly {

namespace {

const std::string kProgram = "tessaly-render: ";

constexpr std::array<TWord<TLabelPlace>, 3> kLabelWords{
    {{TLabelPlace::None, "none"}, {TLabelPlace::Inside, "inside"}, {TLabelPlace::Outside, "outside"}}};

enum class TOption {
    Tiles,
    Shape,
    Diameter,
    Orientation,
    Puzzle,
    Size,
    Paper,
    TileMm,
    Plain,
    Touching,
    Board,
    Start,
    Labels,
    CellMm,
    TilePages,
    OverlapMm,
    Cut,
    Puzzles,
    Level,
    Numbers,
    Seed,
    NoAnswers,
    PerPage,
    Solutions,
    Cover,
    NoCover,
    PuzzleCode,
    Output,
    Help,
    Version
};

// In TOption's order.
constexpr std::array<TCliOption, 30> kOptions{{
    {"--tiles", "", "N", "1, 7, 19, 37, 61 or 91 tiles (default 19)"},
    {"--shape", "", "S", "circles or hexagons (default circles)"},
    {"--diameter", "", "N",
     "tile diameter in px, a 32-bit integer (default 36): decimal, or hexadecimal after $, x or 0x, with an "
     "optional sign, as the window reads it; a negative one point-reflects the board"},
    {"--orientation", "", "O", "row: a long row across; column: a long column down (default row)"},
    {"--puzzle", "", "",
     "the puzzle sheet: 19 tiles with the corner hints; it overrides --tiles, as the "
     "window's puzzle button does"},
    {"--size", "", "WxH",
     "drawing area for PNG and SVG (default 473x481, the window's); each side 1..16384 px, "
     "at most 67108864 px in all"},
    {"--paper", "", "P", "PDF only: a4 or letter, portrait (default a4)"},
    {"--tile-mm", "", "X",
     "PDF only: every tile X mm across, centre to centre of neighbours; without it the "
     "board fills the page"},
    {"--plain", "", "", "tiles on white paper: no field, white tiles, black outlines"},
    {"--touching", "", "",
     "PDF and SVG: hexagons sized so that neighbours share their edges, for cutting out "
     "(circles touch already)"},
    {"--board", "", "NAME",
     "a game board instead: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, "
     "side:N (a hexagon of side N) or rhombus:NxM, N and M 1..40; PNG, SVG, PDF or DXF"},
    {"--start", "", "S",
     "board: the pieces, standard, belgian-daisy, german-daisy or empty, as the board has "
     "them (default its first)"},
    {"--labels", "", "L", "board: coordinates none, inside (each cell's name) or outside (default outside)"},
    {"--cell-mm", "", "X",
     "board: a cell X mm across its flats on paper, 3 to 250 (default: PDF fills the page, "
     "SVG and DXF 20); a board larger than the page is scaled down, its scale printed"},
    {"--tile-pages", "", "",
     "board, PDF: the true size over as many sheets as it needs (at most 100), with crop "
     "and registration marks"},
    {"--overlap-mm", "", "X", "board, --tile-pages: the sheets' overlap, 0 to 50 mm (default 10)"},
    {"--cut", "", "",
     "board, SVG: cutting lines, each shared edge once, and a group of labels and pieces to "
     "engrave, as -o NAME.dxf gives"},
    {"--puzzles", "", "K",
     "a workbook of K magic-hexagon puzzles (1 to 500), then their answers, as PDF, or as "
     "JSON with -o NAME.json; not with --puzzle, --tiles, --size or --diameter"},
    {"--level", "", "L",
     "workbook: easy, medium, hard, expert or challenge, or climb from easy up to expert; "
     "in any case (default medium)"},
    {"--numbers", "", "N",
     "workbook: the smallest number, -19, -14, -9, -4 or 1, or mixed: each puzzle its own "
     "range (default 1)"},
    {"--seed", "", "N",
     "workbook: a decimal 64-bit number; the same seed and options make the same book "
     "(default from the clock, printed on the cover)"},
    {"--no-answers", "", "", "workbook: leave out the answer pages"},
    {"--per-page", "", "N", "workbook: 1, 2, 4 or 6 puzzles a puzzle page (default 1)"},
    {"--solutions", "", "", "workbook PDF: each puzzle's worked solution after the answers"},
    {"--cover", "", "", "workbook PDF: a cover page for the teacher (the default above 4 puzzles)"},
    {"--no-cover", "", "", "workbook PDF: no cover page"},
    {"--puzzle-code", "", "CODE",
     "one puzzle by its code, such as 1:A10,E18,N16,O15,R3,S9, as a workbook's "
     "puzzle page and its answer page, in PDF, PNG, SVG or JSON"},
    {"-o", "--output", "FILE",
     "the file to write, in the format its extension names, in any case: .png, .svg or "
     ".pdf; with --puzzles .pdf or .json; with --puzzle-code .pdf, .png, .svg or .json; - "
     "writes PNG to standard output"},
    {"--help", "-h", "", "show this help and exit"},
    {"--version", "", "", "show the version and the licence and exit"},
}};

static_assert(kOptions.size() == static_cast<std::size_t>(TOption::Version) + 1);

const TCliOption& Info(TOption option) { return kOptions[static_cast<std::size_t>(option)]; }

std::string NameOf(TOption option) { return std::string(Info(option).name); }

// "a, b or c"
std::string OneOf(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i)
        out += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return out;
}

template <typename T, std::size_t N>
std::string OneOf(const std::array<TWord<T>, N>& words) {
    std::vector<std::string_view> list;
    for (const TWord<T>& w : words) list.push_back(w.word);
    return OneOf(list);
}

// What a refusal says the option takes.
std::string Accepts(TOption option) {
    switch (option) {
        case TOption::Tiles:
            return "1, 7, 19, 37, 61 or 91";
        case TOption::Shape:
            return OneOf(kShapeWords);
        case TOption::Diameter:
            return "an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, "
                   "with an optional sign and leading blanks";
        case TOption::Orientation:
            return OneOf(kOrientationWords);
        case TOption::Size:
            return "WxH, each side 1..16384 px and at most 67108864 px in all";
        case TOption::Paper:
            return OneOf(kPaperWords);
        case TOption::TileMm:
            return "a number of mm such as 30 or 27.5";
        case TOption::Puzzles:
            return "a number of puzzles from 1 to 500";
        case TOption::Level: {
            std::vector<std::string_view> names;
            for (const TLevel level : kAllLevels) names.push_back(LevelName(level));
            names.push_back(kClimbWord);
            return OneOf(names);
        }
        case TOption::Numbers:
            return "-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic "
                   "hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own";
        case TOption::Seed:
            return "a decimal number from 0 to 18446744073709551615";
        case TOption::PuzzleCode:
            return "a puzzle code such as 1:A10,E18,N16,O15,R3,S9";
        case TOption::Board:
            return "a preset name, side:N or rhombus:NxM";
        case TOption::Start:
            return "standard, belgian-daisy, german-daisy or empty";
        case TOption::Labels:
            return OneOf(kLabelWords);
        case TOption::CellMm:
        case TOption::OverlapMm:
            return "a number of mm such as 30 or 27.5";
        case TOption::PerPage:
            return "1, 2, 4 or 6";
        case TOption::Output:
            return "the file to write, or - for PNG on standard output";
        case TOption::Puzzle:
        case TOption::Plain:
        case TOption::Touching:
        case TOption::NoAnswers:
        case TOption::TilePages:
        case TOption::Cut:
        case TOption::Solutions:
        case TOption::Cover:
        case TOption::NoCover:
        case TOption::Help:
        case TOption::Version:
            break;
    }
    return "";
}

// Arguments reach Qt as Latin-1, one character a byte, and come back with toLatin1(): file
// names are bytes, and option names are ASCII either way.
QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// The option a name as Qt reports it ("tiles", "o"; without dashes) stands for.
int OptionIndex(std::string_view bare) {
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        for (std::string_view name : {kOptions[i].name, kOptions[i].alias})
            if (!name.empty() && name.substr(name.find_first_not_of('-')) == bare) return static_cast<int>(i);
    return -1;
}

std::optional<TOption> OptionNamed(std::string_view bare) {
    const int index = OptionIndex(bare);
    return index < 0 ? std::nullopt : std::optional(static_cast<TOption>(index));
}

TCliExit Bad(const std::string& message) { return {2, kProgram + message}; }

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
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
               "(no exponent, sign or blanks), not " +
               Quote(text);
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

// "0", "00.0", "0.": digits, at least one before the point, all of them zeros.
bool IsZero(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    return !whole.empty() && whole.find_first_not_of('0') == std::string_view::npos &&
           fraction.find_first_not_of('0') == std::string_view::npos;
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
        case TOutputFormat::Png:
            return "PNG";
        case TOutputFormat::Svg:
            return "SVG";
        case TOutputFormat::Pdf:
            return "PDF";
    }
    return "";
}

// A workbook takes 19-tile boards on paper: the options for other boards are refused by name.
template <typename TGiven>
std::variant<TRenderOptions, TCliExit> ParseWorkbook(TRenderOptions& options, TBookRequest book,
                                                     std::optional<std::uint64_t> seed, const TWorkbookJob& chosen,
                                                     bool json, const TGiven& given) {
    for (const auto& [option, why] :
         {std::pair{TOption::Puzzle, "every page is a puzzle"}, std::pair{TOption::Tiles, "its boards have 19 tiles"},
          std::pair{TOption::Size, "its pages are sized by --paper"},
          std::pair{TOption::Diameter, "its tiles are sized by --tile-mm"}})
        if (given(option)) return Bad("--puzzles cannot be combined with " + std::string(NameOf(option)) + ": " + why);
    if (!json && (options.output.empty() || options.format != TOutputFormat::Pdf))
        return Bad("--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not " +
                   Quote(options.output.empty() ? "-" : options.output));
    if (json && (given(TOption::Solutions) || given(TOption::Cover) || given(TOption::NoCover)))
        return Bad(std::string(given(TOption::Solutions) ? "--solutions"
                               : given(TOption::Cover)   ? "--cover"
                                                         : "--no-cover") +
                   " only applies to a workbook's PDF, not to JSON");
    TWorkbookJob job = chosen;
    book.seed = seed ? *seed : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    book.orientation = options.settings.orientation;
    job.book = book;
    job.shape = options.settings.shape;
    job.paper = options.paper;
    job.tileMm = options.tileMm;
    job.format = json ? TWorkbookFormat::Json : TWorkbookFormat::Pdf;
    // JSON too, so that what makes the one makes the other.
    const auto layout = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&layout)) return Bad(*reason);
    options.workbook = job;
    return options;
}

// One puzzle's pages from its code: the book's own options are refused by name.
template <typename TGiven>
std::variant<TRenderOptions, TCliExit> ParseCodeBook(TRenderOptions& options, const std::string& code,
                                                     const TWorkbookJob& chosen, bool json, const TGiven& given) {
    for (const auto& [option, why] :
         {std::pair{TOption::Puzzles, "the code is the book's one puzzle"},
          std::pair{TOption::Level, "the code's givens set the level"},
          std::pair{TOption::Numbers, "the code names its numbers"},
          std::pair{TOption::Seed, "nothing is drawn at random"}, std::pair{TOption::Puzzle, "the code is the puzzle"},
          std::pair{TOption::Tiles, "its board has 19 tiles"},
          std::pair{TOption::Size, "its pages are sized by --paper"},
          std::pair{TOption::Diameter, "its tiles are sized by --tile-mm"},
          std::pair{TOption::PerPage, "its page has one puzzle"},
          std::pair{TOption::Solutions, "its answer page is the solution"},
          std::pair{TOption::Cover, "a teacher's cover is for a book"}})
        if (given(option))
            return Bad("--puzzle-code cannot be combined with " + std::string(NameOf(option)) + ": " + why);
    if (options.output.empty())
        return Bad("--puzzle-code writes a file: -o takes a name ending in .pdf, .png, .svg or .json, not \"-\"");
    TWorkbookJob job;
    job.answers = chosen.answers;
    job.cover = chosen.cover;
    job.code = code;
    const auto coded = std::get<TCodedPuzzle>(ReadPuzzleCode(code));
    job.book.lowest = coded.lowest;
    job.book.count = 1;
    job.book.orientation = options.settings.orientation;
    job.shape = options.settings.shape;
    job.paper = options.paper;
    job.tileMm = options.tileMm;
    job.format = json                                   ? TWorkbookFormat::Json
                 : options.format == TOutputFormat::Png ? TWorkbookFormat::Png
                 : options.format == TOutputFormat::Svg ? TWorkbookFormat::Svg
                                                        : TWorkbookFormat::Pdf;
    const auto layout = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&layout)) return Bad(*reason);
    options.workbook = job;
    return options;
}

// A game board: the options of the other boards and of workbooks are refused by name.
template <typename TGiven>
std::variant<TRenderOptions, TCliExit> ParseGameBoard(TRenderOptions& options, TGameBoardJob game, bool dxf,
                                                      const TGiven& given) {
    for (const auto& [option, why] :
         {std::pair{TOption::Tiles, "the board names its cells"},
          std::pair{TOption::Puzzle, "the puzzle sheet is a board of its own"},
          std::pair{TOption::Touching, "its hexagonal cells touch already"},
          std::pair{TOption::TileMm, "its cells are sized by --cell-mm"},
          std::pair{TOption::Puzzles, "a workbook holds puzzles"},
          std::pair{TOption::Level, "a workbook holds puzzles"},
          std::pair{TOption::Numbers, "a workbook holds puzzles"}, std::pair{TOption::Seed, "a workbook holds puzzles"},
          std::pair{TOption::NoAnswers, "a workbook holds puzzles"},
          std::pair{TOption::PuzzleCode, "a workbook holds puzzles"}})
        if (given(option)) return Bad("--board cannot be combined with " + NameOf(option) + ": " + why);
    game.format = dxf                                    ? TGameFormat::Dxf
                  : options.format == TOutputFormat::Png ? TGameFormat::Png
                  : options.format == TOutputFormat::Svg ? TGameFormat::Svg
                                                         : TGameFormat::Pdf;
    const std::string written = dxf ? "DXF" : FormatName(options.format);
    if (game.format != TGameFormat::Png && given(TOption::Diameter))
        return Bad("--diameter sets a game board's cells in px for PNG only; on paper --cell-mm sizes them, not " +
                   written);
    if (game.format == TGameFormat::Png && given(TOption::CellMm))
        return Bad("--cell-mm only applies to SVG, PDF and DXF output; a PNG's cells are sized by --diameter");
    if (game.format != TGameFormat::Png && given(TOption::Size))
        return Bad("--size only applies to a game board's PNG; " + written + " takes the board's own size");
    if (game.format != TGameFormat::Pdf && given(TOption::Paper))
        return Bad("--paper only applies to PDF output, not to " + written);
    if (given(TOption::OverlapMm) && !game.tilePages) return Bad("--overlap-mm only applies with --tile-pages");
    if (given(TOption::Diameter)) game.cellPx = options.settings.diameter;
    if (given(TOption::Size)) {
        game.widthPx = options.width;
        game.heightPx = options.height;
    }
    if (given(TOption::Orientation)) game.orientation = options.settings.orientation;
    game.shape = options.settings.shape;
    game.plain = options.style.plain;
    game.paper = options.paper;
    const auto plan = PlanGameBoard(game);
    if (const auto* reason = std::get_if<std::string>(&plan)) return Bad(*reason);
    options.game = game;
    return options;
}

// Greedy word wrap of one paragraph: the first line after `first`, the others after `indent`.
std::string Wrap(std::string_view text, const std::string& first, const std::string& indent) {
    std::string out = first, line = first;
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!lineEmpty && line.size() + 1 + word.size() > kUsageColumns) {
            out += "\n" + indent;
            line = indent;
            lineEmpty = true;
        }
        const std::string piece = (lineEmpty ? "" : " ") + std::string(word);
        out += piece;
        line += piece;
        lineEmpty = false;
    }
    return out + "\n";
}

}  // namespace

std::span<const TCliOption> RenderCliOptions() { return kOptions; }

const std::string& RenderVersion() {
    static const std::string kText = std::string("tessaly-render ") + kVersion +
                                     "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                                     "<https://gnu.org/licenses/gpl.html>\n";
    return kText;
}

const std::string& RenderUsage() {
    static const std::string kUsage = [] {
        constexpr std::size_t kTextColumn = 21;  // characters before an option's text
        std::string out =
            "Usage: tessaly-render [OPTION]... -o FILE\n"
            "Draws a Tessaly board, the 19-tile puzzle sheet with its hints, or a workbook of\n"
            "magic-hexagon puzzles, without a window.\n"
            "\n";
        for (const TCliOption& o : kOptions) {
            const bool shortFirst = !o.alias.empty() && o.alias.size() < o.name.size();
            std::string left = "  " + std::string(shortFirst ? o.alias : o.name);
            if (!o.alias.empty()) left += ", " + std::string(shortFirst ? o.name : o.alias);
            if (!o.valueName.empty()) left += " " + std::string(o.valueName);
            left.resize(std::max(kTextColumn, left.size() + 2), ' ');
            out += Wrap(o.help, left, std::string(kTextColumn, ' '));
        }
        out += "\n";
        for (const std::string_view paragraph :
             {"A value follows its option as the next argument or after '=' (--tiles=7); each option may be "
              "given once, and -- ends the options. A PNG holds exactly the pixels the window shows for the "
              "same settings and drawing area. On a PDF page the money-green field fills the area inside 15 mm "
              "margins and the board is centred on it; a --diameter of -1, 0 or 1 gives tiles of no size, "
              "drawn at one pt per px, and --tile-mm refuses it. The file is written whole or not at all: on any "
              "failure, a full disk among them, an existing file of that name is left as it was. -o - refuses "
              "a terminal.",
              "Exit status: 0 written, 1 the file could not be written, 2 bad arguments."})
            out += Wrap(paragraph, "", "") + "\n";
        return out + "tessaly-render " + kVersion + ", free software under GPL-3.0-or-later.\n";
    }();
    return kUsage;
}

std::variant<TRenderOptions, TCliExit> ParseRenderOptions(const std::vector<std::string>& args) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    std::vector<QCommandLineOption> qtOptions;
    for (const TCliOption& o : kOptions) {
        QStringList names;
        for (std::string_view name : {o.name, o.alias})
            if (!name.empty()) names << FromBytes(name.substr(name.find_first_not_of('-')));
        qtOptions.emplace_back(names, QString(), FromBytes(o.valueName));
        parser.addOption(qtOptions.back());
    }
    const auto qt = [&](TOption option) -> const QCommandLineOption& {
        return qtOptions[static_cast<std::size_t>(option)];
    };
    QStringList qtArgs{QStringLiteral("tessaly-render")};
    for (const std::string& arg : args) qtArgs << FromBytes(arg);
    const bool parsed = parser.parse(qtArgs);
    const QString qtError = parser.errorText();

    // Qt keeps the last of these errors; the argument it names is found by matching its text.
    std::optional<std::string> valueGivenTo, valueGiven;
    for (auto arg = args.rbegin(); arg != args.rend() && !parsed && !valueGivenTo; ++arg) {
        const std::size_t equals = arg->find('=');
        if (arg->starts_with('-') && equals != std::string::npos &&
            qtError == QCommandLineParser::tr("Unexpected value after '%1'.").arg(FromBytes(arg->substr(0, equals)))) {
            valueGivenTo = arg->substr(0, equals);
            valueGiven = arg->substr(equals + 1);
        }
    }
    // An index into kOptions, or -1: an int, as GCC 12 warns that an optional enum here may be uninitialised.
    const int refusedFlag =
        valueGivenTo ? OptionIndex(std::string_view(*valueGivenTo).substr(valueGivenTo->find_first_not_of('-'))) : -1;
    const auto refused = [&](TOption option) { return refusedFlag == static_cast<int>(option); };

    // Help wins wherever it stands among the options, even after a mistake, which is when it is wanted.
    if (parser.isSet(qt(TOption::Help)) && !refused(TOption::Help)) return TCliExit{0, RenderUsage()};
    if (parser.isSet(qt(TOption::Version)) && !refused(TOption::Version)) return TCliExit{0, RenderVersion()};

    if (refusedFlag >= 0)
        return Bad(NameOf(static_cast<TOption>(refusedFlag)) + " takes no value, not " + Quote(*valueGiven));
    if (!parsed && !args.empty() &&
        qtError == QCommandLineParser::tr("Missing value after '%1'.").arg(FromBytes(args.back()))) {
        const std::string& last = args.back();
        if (const auto option = OptionNamed(std::string_view(last).substr(last.find_first_not_of('-'))))
            return Bad(NameOf(*option) + " needs a value: " + Accepts(*option));
    }
    if (!parser.unknownOptionNames().isEmpty()) {
        const std::string bare = ToBytes(parser.unknownOptionNames().front());
        std::string shown = bare;
        for (const std::string& arg : args) {
            const std::size_t dashes = arg.starts_with("--") ? 2 : 1;
            if (arg.size() > 1 && arg[0] == '-' && arg.compare(dashes, bare.size(), bare) == 0 &&
                (arg.size() == dashes + bare.size() || arg[dashes + bare.size()] == '=')) {
                shown = arg.substr(0, dashes + bare.size());
                break;
            }
        }
        return Bad("unknown option " + Quote(shown) + " (see --help)");
    }
    if (!parsed) return Bad(Escape(ToBytes(qtError)));

    // Arguments after the "--" that ends the options are the last positional ones; a "--" that
    // an option took as its value ends nothing.
    if (const QStringList positional = parser.positionalArguments(); !positional.isEmpty()) {
        std::size_t takenAsValues = 0;
        for (const QCommandLineOption& option : qtOptions)
            takenAsValues += static_cast<std::size_t>(parser.values(option).count(QStringLiteral("--")));
        std::size_t afterEnd = 0;
        for (std::size_t i = 0, dashes = 0; i < args.size(); ++i)
            if (args[i] == "--" && dashes++ == takenAsValues) {
                afterEnd = args.size() - i - 1;
                break;
            }
        const std::string first = ToBytes(positional.front());
        if (static_cast<std::size_t>(positional.size()) == afterEnd)
            return Bad("unexpected argument " + Quote(first) +
                       " after --: the file to write goes after -o (see --help)");
        return Bad("unexpected argument " + Quote(first) + " (see --help)");
    }

    TRenderOptions options;
    bool puzzle = false;
    std::optional<std::string> output;
    std::array<bool, kOptions.size()> seen{};
    bool paperGiven = false, sizeGiven = false;
    TBookRequest book;
    std::optional<std::uint64_t> seedGiven;
    TWorkbookJob chosen;  // the book's own switches
    bool json = false;
    std::optional<std::string> badOutput;  // refused once every option is known: what -o takes depends on them
    std::string code;  // canonical
    TGameBoardJob game;
    bool dxf = false;
    auto given = [&](TOption option) { return seen[static_cast<std::size_t>(option)]; };

    for (const QString& qtName : parser.optionNames()) {
        const auto option = OptionNamed(ToBytes(qtName));
        if (!option) continue;
        const std::string optionName = NameOf(*option);
        auto& once = seen[static_cast<std::size_t>(*option)];
        if (once) return Bad(optionName + " is given more than once");
        once = true;

        const std::string valueBytes =
            Info(*option).valueName.empty() ? std::string() : ToBytes(parser.value(qt(*option)));
        const std::string_view value = valueBytes;
        auto reject = [&] { return Bad(optionName + " takes " + Accepts(*option) + ", not " + Quote(value)); };

        switch (*option) {
            case TOption::Tiles: {
                const auto count = ParseInt32(value);
                int index = 0;
                while (index < kSizeCount && (!count || TileCount(index) != *count)) ++index;
                if (index == kSizeCount) return reject();
                options.settings.sizeIndex = index;
                break;
            }
            case TOption::Shape: {
                const auto shape = ValueOf(kShapeWords, Lower(value));
                if (!shape) return reject();
                options.settings.shape = *shape;
                break;
            }
            case TOption::Diameter: {
                const auto diameter = DiameterFromText(value);
                if (!diameter) return reject();
                options.settings.diameter = *diameter;
                break;
            }
            case TOption::Orientation: {
                const auto orientation = ValueOf(kOrientationWords, Lower(value));
                if (!orientation) return reject();
                options.settings.orientation = *orientation;
                break;
            }
            case TOption::Puzzle:
                puzzle = true;
                break;
            case TOption::Plain:
                options.style.plain = true;
                break;
            case TOption::Touching:
                options.style.touching = true;
                break;
            case TOption::Help:
            case TOption::Version:
                break;  // shown above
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
                const auto paper = ValueOf(kPaperWords, Lower(value));
                if (!paper) return reject();
                options.paper = *paper;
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
                if (Lower(value) == kClimbWord) {
                    book.climb = true;
                    break;
                }
                const auto level = LevelFromName(value);
                if (!level) return reject();
                book.level = *level;
                break;
            }
            case TOption::Numbers: {
                if (Lower(value) == kMixedWord) {
                    book.mixed = true;
                    break;
                }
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
            case TOption::NoAnswers:
                chosen.answers = false;
                break;
            case TOption::PerPage: {
                const auto count = ParseInt32(value);
                if (!count || !AllDigits(value) ||
                    std::find(kPerPageChoices.begin(), kPerPageChoices.end(), *count) == kPerPageChoices.end())
                    return reject();
                chosen.perPage = *count;
                break;
            }
            case TOption::Solutions:
                chosen.solutions = true;
                break;
            case TOption::Cover:
                chosen.cover = true;
                break;
            case TOption::NoCover:
                chosen.cover = false;
                break;
            case TOption::PuzzleCode: {
                const auto read = ReadPuzzleCode(value);
                if (const auto* reason = std::get_if<std::string>(&read)) {
                    // The reason quotes a piece of the code as typed: control bytes in it would break the line.
                    const bool plain =
                        std::all_of(reason->begin(), reason->end(), [](char c) { return c >= 0x20 && c < 0x7f; });
                    return Bad(optionName + " " + Quote(value) + ": " + (plain ? *reason : Escape(*reason)));
                }
                code = PuzzleCode(std::get<TCodedPuzzle>(read));
                break;
            }
            case TOption::Board:
                game.preset = Lower(value);
                break;
            case TOption::Start:
                game.start = Lower(value);
                break;
            case TOption::Labels: {
                const auto labels = ValueOf(kLabelWords, Lower(value));
                if (!labels) return reject();
                game.labels = *labels;
                break;
            }
            case TOption::CellMm:
            case TOption::OverlapMm: {
                const auto mm = ParseMillimetres(value);
                if (const auto* wrong = std::get_if<std::string>(&mm)) {
                    // An overlap may be nothing at all.
                    if (*option != TOption::OverlapMm || !IsZero(value)) return Bad(optionName + " " + *wrong);
                    game.overlapMm = 0;
                    break;
                }
                if (*option == TOption::CellMm)
                    game.cellMm = std::get<double>(mm);
                else
                    game.overlapMm = std::get<double>(mm);
                break;
            }
            case TOption::TilePages:
                game.tilePages = true;
                break;
            case TOption::Cut:
                game.cut = true;
                break;
            case TOption::Output: {
                if (value == "-") {
                    options.format = TOutputFormat::Png;
                } else if (IsJson(value)) {
                    json = true;
                } else if (Lower(value).ends_with(".dxf")) {
                    dxf = true;
                } else {
                    const auto format = FormatOf(value);
                    if (!format)
                        badOutput = std::string(value);
                    else
                        options.format = *format;
                }
                output = std::string(value);
                break;
            }
        }
    }

    // What -o takes with these options.
    const std::string outputs =
        given(TOption::Board)        ? "a file name ending in .png, .svg, .pdf or .dxf, in any case, or - for PNG on "
                                       "standard output"
        : given(TOption::PuzzleCode) ? "a file name ending in .pdf, .png, .svg or .json, in any case"
        : given(TOption::Puzzles)
            ? "a file name ending in .pdf or .json, in any case"
            : "a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output";
    if (!output) return Bad("-o is missing: -o takes " + outputs);
    if (badOutput) return Bad("-o takes " + outputs + ", not " + Quote(*badOutput));
    if (given(TOption::Cover) && given(TOption::NoCover)) return Bad("--cover and --no-cover cannot both be given");
    options.output = *output == "-" ? std::string() : *output;
    if (given(TOption::Board)) return ParseGameBoard(options, game, dxf, given);
    for (const TOption boardOnly :
         {TOption::Start, TOption::Labels, TOption::CellMm, TOption::TilePages, TOption::OverlapMm, TOption::Cut})
        if (given(boardOnly)) return Bad(NameOf(boardOnly) + " only applies to a game board, made with --board");
    if (dxf) return Bad("-o " + Quote(options.output) + ": DXF is written only for a game board, made with --board");
    if (given(TOption::PuzzleCode)) return ParseCodeBook(options, code, chosen, json, given);
    if (given(TOption::Puzzles)) return ParseWorkbook(options, book, seedGiven, chosen, json, given);
    for (const TOption bookOnly : {TOption::Level, TOption::Numbers, TOption::Seed, TOption::NoAnswers,
                                   TOption::PerPage, TOption::Solutions, TOption::Cover, TOption::NoCover})
        if (given(bookOnly))
            return Bad(std::string(NameOf(bookOnly)) + " only applies to a workbook, made with --puzzles");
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
        options.settings.sizeIndex = kNineteenTilesIndex;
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
