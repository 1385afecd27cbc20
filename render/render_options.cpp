// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/render_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <sys/stat.h>

#include "geometry/board_words.h"
#include "language/language.h"
#include "language/refusal_words.h"
#include "geometry/diameter_text.h"
#include "puzzle/puzzle_code.h"
#include "version/version.h"

namespace tessaly {

namespace {

// Bad puts this in front of the refusals it builds, so a line on standard error names the program
// it came from.
const std::string kProgram = "tessaly-render: ";

// One table serves both directions: ReadLabels finds the value by its word, and Accepts lists the
// words in a refusal. The words must stay in lower case, because ReadWord lowers the typed value
// before it looks it up.
constexpr std::array<TWord<TLabelPlace>, 3> kLabelWords{
    {{TLabelPlace::None, "none"}, {TLabelPlace::Inside, "inside"}, {TLabelPlace::Outside, "outside"}}};
// Shared by ReadInner and Accepts in the same way as kLabelWords, so a new kind of edge added here
// is read and named in refusals at once. The help text in kOptions spells the words out and has to
// be changed by hand.
constexpr std::array<TWord<TInnerEdges>, 3> kInnerWords{
    {{TInnerEdges::Cut, "cut"}, {TInnerEdges::Score, "score"}, {TInnerEdges::None, "none"}}};

// An enumerator's value is the index of its row in kOptions, of its function in kReaders and of
// its flag in TValues::given, and the option numbers that SplitArguments returns are cast straight
// to this type. A new option therefore goes at the same position in the enum and in both tables;
// otherwise an option would be read by its neighbour's reader.
enum class TOption {
    Tiles,
    Shape,
    Diameter,
    Orientation,
    Puzzle,
    Size,
    Paper,
    // It has no value to store: its reader is Nothing, and the modes ask Given(TOption::Landscape)
    // instead.
    Landscape,
    TileMm,
    Plain,
    Touching,
    Board,
    Start,
    Labels,
    CellMm,
    Dpi,
    TilePages,
    OverlapMm,
    Field,
    Cut,
    Inner,
    KerfMm,
    Puzzles,
    Level,
    Numbers,
    Seed,
    NoAnswers,
    AnswersFile,
    PerPage,
    Solutions,
    Cover,
    NoCover,
    Title,
    Sets,
    Scratch,
    SolveUrl,
    NoQr,
    PuzzleCode,
    Output,
    Language,
    Help,
    // This one must stay last, since kOptionCount is computed from it.
    Version
};
// Version is 41 when counted from 0, so the count is 42. It sizes kOptions, kReaders and
// TValues::given. A surplus row in a table does not compile, but a missing one is filled with an
// empty entry, which for kReaders is a null function pointer.
constexpr std::size_t kOptionCount = static_cast<std::size_t>(TOption::Version) + 1;

// This is put together while the program's statics are initialised, before main has chosen a
// language, so OptionHelp builds the same sentence again for the usage. The first character of
// kSolveUrl decides between the two endings: an empty address stands for no QR code. kOptions uses
// this string, so it has to be defined above it.
const std::string kSolveUrlHelp =
    std::string("workbook pages: each puzzle's QR code opens URL#CODE, an http:// or https:// address ") +
    (*kSolveUrl ? "(default " + std::string(kSolveUrl) + ")" : std::string("(default: no QR code)"));

// Named so that lupdate collects what it is called with.
std::string translate(const char* context, const char* source) { return Translate(context, source).toStdString(); }

// "a, b or c", in the language in use.
std::string OneOf(const std::vector<std::string_view>& words) {
    // An empty list and a single word need no "or". Returning here also protects the words.back()
    // below, which must not be called on an empty list.
    if (words.size() < 2) return words.empty() ? std::string() : std::string(words.front());
    std::string first;
    // Joins all words but the last with commas. For {"cut", "score", "none"} it leaves "cut,
    // score", and the pattern below makes "cut, score or none" of it. Writing the bound as i + 1 <
    // size() avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) first += (i == 0 ? "" : ", ") + std::string(words[i]);
    // The word "or" is part of a whole pattern rather than glued on, so a translation may place or
    // phrase it as its language needs. Both arguments go into one arg call, which fills them in a
    // single pass.
    return QString::fromStdString(translate("RenderCommandLine", "%1 or %2"))
        .arg(QString::fromStdString(first), QString::fromUtf8(words.back().data(), qsizetype(words.back().size())))
        .toStdString();
}

// Takes the words out of a typed table in the table's order, then leaves the joining to the
// overload above. The views point into the table's words, and the joined text is a new string.
template <typename T, std::size_t N>
std::string OneOf(const std::array<TWord<T>, N>& words) {
    std::vector<std::string_view> list;
    for (const TWord<T>& w : words) list.push_back(w.word);
    return OneOf(list);
}

// The papers as the paper table has them.
const std::string kPaperHelp = "PDF only: " + OneOf(kPaperWords) + " (default a4), portrait unless --landscape";

// In TOption's order.
const std::array<TCliOption, kOptionCount> kOptions{{
    {"--tiles", "", "N", QT_TRANSLATE_NOOP("RenderCommandLine", "1, 7, 19, 37, 61 or 91 tiles (default 19)")},
    {"--shape", "", "S", QT_TRANSLATE_NOOP("RenderCommandLine", "circles or hexagons (default circles)")},
    {"--diameter", "", "N",
     QT_TRANSLATE_NOOP(
         "RenderCommandLine",
         "tile diameter in px, a 32-bit integer (default 36): decimal, or hexadecimal after $, x or 0x, with an "
         "optional sign, as the window reads it; a negative one point-reflects the board")},
    {"--orientation", "", "O",
     QT_TRANSLATE_NOOP("RenderCommandLine", "row: a long row across; column: a long column down (default row)")},
    {"--puzzle", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "the puzzle sheet: 19 tiles with the corner hints; it overrides --tiles, as the "
                       "window's puzzle button does")},
    {"--size", "", "WxH",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "drawing area for PNG and SVG (default 473x481, the window's); each side 1..16384 px, "
                       "at most 67108864 px in all")},
    {"--paper", "", "P", kPaperHelp},
    {"--landscape", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook and game board PDF: the paper's long side across (a game board without it takes the "
                       "direction that gives the larger cells)")},
    {"--tile-mm", "", "X",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "PDF only: every tile X mm across, centre to centre of neighbours; without it the "
                       "board fills the page")},
    {"--plain", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine", "tiles on white paper: no field, white tiles, black outlines")},
    {"--touching", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "PDF and SVG: hexagons sized so that neighbours share their edges, for cutting out "
                       "(circles touch already)")},
    {"--board", "", "NAME",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "a game board instead: abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, "
                       "side:N (a hexagon of side N) or rhombus:NxM, N and M 1..40; PNG, SVG, PDF or DXF")},
    {"--start", "", "S",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board: the pieces, standard, belgian-daisy, german-daisy or empty, as the board has "
                       "them (default its first)")},
    {"--labels", "", "L",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board: coordinates none, inside (each cell's name) or outside (default outside)")},
    {"--cell-mm", "", "X",
     QT_TRANSLATE_NOOP(
         "RenderCommandLine",
         "board: a cell X mm across its flats on paper, 3 to 250 (default: PDF fills the page, "
         "SVG and DXF 20); a PNG takes it at --dpi instead of --diameter; a board larger than the page is "
         "scaled down, its scale printed")},
    {"--dpi", "", "N",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board PNG: pixels per inch, 72 to 2400 (default 300), for --cell-mm and the PNG's size")},
    {"--tile-pages", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board, PDF: the true size over as many sheets as it needs (at most 100), with crop "
                       "and registration marks")},
    {"--overlap-mm", "", "X",
     QT_TRANSLATE_NOOP("RenderCommandLine", "board, --tile-pages: the sheets' overlap, 0 to 50 mm (default 10)")},
    {"--field", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board, --tile-pages: keep the field colour (left out by default to save ink)")},
    {"--cut", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board, SVG: cutting lines, each shared edge once, and a group of labels and pieces to "
                       "engrave, as -o NAME.dxf gives")},
    {"--inner", "", "E",
     QT_TRANSLATE_NOOP(
         "RenderCommandLine",
         "board, cutting files (DXF, --cut): the edges between cells cut, score or none (default score)")},
    {"--kerf-mm", "", "K",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "board, cutting files: the laser's kerf, 0 to 2 mm; the rim moves out by half of it")},
    {"--puzzles", "", "K",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "a workbook of K magic-hexagon puzzles (1 to 500), then their answers, as PDF, or as "
                       "JSON with -o NAME.json; not with --puzzle, --tiles, --size or --diameter")},
    {"--level", "", "L",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook: easy, medium, hard, expert or challenge, or climb from easy up to expert; "
                       "in any case (default medium)")},
    {"--numbers", "", "N",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook: the smallest number, -19, -14, -9, -4 or 1, or mixed: each puzzle its own "
                       "range (default 1)")},
    {"--seed", "", "N",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook: a decimal 64-bit number; the same seed and options make the same book "
                       "(default from the clock, printed on the cover)")},
    {"--no-answers", "", "", QT_TRANSLATE_NOOP("RenderCommandLine", "workbook: leave out the answer pages")},
    {"--answers-file", "", "FILE",
     QT_TRANSLATE_NOOP(
         "RenderCommandLine",
         "workbook PDF: the pupils' book without answers goes to -o, the teacher's file with the key table, "
         "the answers and any solutions to FILE.pdf")},
    {"--per-page", "", "N",
     QT_TRANSLATE_NOOP("RenderCommandLine", "workbook: 1, 2, 4 or 6 puzzles a puzzle page (default 1)")},
    {"--solutions", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine", "workbook PDF: each puzzle's worked solution after the answers")},
    {"--cover", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook PDF: a cover page for the teacher (the default above 4 puzzles)")},
    {"--no-cover", "", "", QT_TRANSLATE_NOOP("RenderCommandLine", "workbook PDF: no cover page")},
    {"--title", "", "TEXT",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook: a title on every page and the cover, such as \"Class 6B, week 3\"")},
    {"--sets", "", "N",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "workbook: N different sets of the same make, 1 to 26, Set A, Set B ... (default 1)")},
    {"--scratch", "", "",
     QT_TRANSLATE_NOOP("RenderCommandLine", "workbook pages: a spare empty board by each puzzle where there is room")},
    {"--solve-url", "", "URL", kSolveUrlHelp},
    {"--no-qr", "", "", QT_TRANSLATE_NOOP("RenderCommandLine", "workbook pages: no QR codes")},
    {"--puzzle-code", "", "CODE",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "one puzzle by its code, such as 1:A10,E18,N16,O15,R3,S9, as a workbook's "
                       "puzzle page and its answer page, in PDF, PNG, SVG or JSON")},
    {"-o", "--output", "FILE",
     QT_TRANSLATE_NOOP("RenderCommandLine",
                       "the file to write, in the format its extension names, in any case: .png, .svg or "
                       ".pdf; with --puzzles .pdf or .json; with --puzzle-code .pdf, .png, .svg or .json; - "
                       "writes PNG to standard output")},
    {"--language", "", "CODE",
     QT_TRANSLATE_NOOP(
         "RenderCommandLine",
         "the language of the pages' words and of the messages: de, en, es or fr, with a region such as de_AT "
         "(default: the environment's, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG give it)")},
    {"--help", "-h", "", QT_TRANSLATE_NOOP("RenderCommandLine", "show this help and exit")},
    {"--version", "", "", QT_TRANSLATE_NOOP("RenderCommandLine", "show the version and the licence and exit")},
}};

// Relies on kOptions being in TOption's order; nothing in a row says which enumerator it belongs
// to.
const TCliOption& Info(TOption option) { return kOptions[static_cast<std::size_t>(option)]; }

// Returns a std::string so that messages can be built with + around it.
std::string NameOf(TOption option) { return std::string(Info(option).name); }

// Built from kAllLevels, so a refusal names a new level without a change here.
std::string LevelWords() {
    std::vector<std::string_view> names;
    for (const TLevel level : kAllLevels) names.push_back(LevelName(level));
    // Climbing is not a TLevel, so it is missing from kAllLevels and is added by hand. ReadLevel
    // likewise tests for this word before it asks LevelFromName.
    names.push_back(kClimbWord);
    return OneOf(names);
}

// What a refusal says the option takes; empty for the options without a value.
std::string Accepts(TOption option) {
    // These phrases are set into "%1 takes %2, not %3" and "%1 needs a value: %2", so they are
    // written without a capital or a full stop. Most ranges stand here as plain text, while the
    // readers test constants such as kMinCellMm and kMaxDpi. A limit that changes must be changed
    // here and in kOptions' help as well.
    switch (option) {
        case TOption::Tiles:
            return translate("RenderCommandLine", "1, 7, 19, 37, 61 or 91");
        case TOption::Shape:
            return OneOf(kShapeWords);
        case TOption::Diameter:
            return translate("RenderCommandLine",
                             "an integer from -2147483648 to 2147483647, decimal or hexadecimal after $, x or 0x, "
                             "with an optional sign and leading blanks");
        case TOption::Orientation:
            return OneOf(kOrientationWords);
        case TOption::Size:
            return translate("RenderCommandLine", "WxH, each side 1..16384 px and at most 67108864 px in all");
        case TOption::Paper:
            return OneOf(kPaperWords);
        case TOption::TileMm:
            return translate("RenderCommandLine", "a number of mm such as 30 or 27.5");
        case TOption::CellMm:
            return translate("RenderCommandLine", "3 to 250 mm");
        case TOption::OverlapMm:
            return translate("RenderCommandLine", "0 to 50 mm");
        case TOption::KerfMm:
            return translate("RenderCommandLine", "0 to 2 mm");
        case TOption::Dpi:
            return translate("RenderCommandLine", "a whole number of pixels per inch from 72 to 2400");
        case TOption::Puzzles:
            return translate("RenderCommandLine", "a number of puzzles from 1 to 500");
        case TOption::Level:
            return LevelWords();
        case TOption::Numbers:
            return translate(
                "RenderCommandLine",
                "-19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic "
                "hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own");
        case TOption::Seed:
            return translate("RenderCommandLine", "a decimal number from 0 to 18446744073709551615");
        case TOption::PuzzleCode:
            return translate("RenderCommandLine", "a puzzle code such as 1:A10,E18,N16,O15,R3,S9");
        case TOption::Board:
            return translate("RenderCommandLine", "a preset name, side:N or rhombus:NxM");
        case TOption::Start:
            return translate("RenderCommandLine", "standard, belgian-daisy, german-daisy or empty");
        case TOption::Labels:
            return OneOf(kLabelWords);
        case TOption::Inner:
            return OneOf(kInnerWords);
        case TOption::PerPage:
            return translate("RenderCommandLine", "1, 2, 4 or 6");
        case TOption::Sets:
            return translate("RenderCommandLine", "a number of sets from 1 to 26");
        case TOption::Title:
            return translate("RenderCommandLine", "a line of text of at most 200 bytes, without control characters");
        case TOption::SolveUrl:
            return translate("RenderCommandLine",
                             "an address starting with http:// or https://, without blanks or '#', at most 200 bytes");
        case TOption::AnswersFile:
            return translate("RenderCommandLine", "a file name ending in .pdf, in any case");
        case TOption::Output:
            return translate("RenderCommandLine", "the file to write, or - for PNG on standard output");
        default:
            return translate("RenderCommandLine", "");
    }
}

// Lowers ASCII letters only and does not depend on the locale. Bytes of multi-byte UTF-8
// characters pass through unchanged, so the result has the length of the input and a file name in
// another script is not damaged.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Empty text is not a number, and neither is one with a sign or a blank. Callers lean on this:
// where AllDigits is true, ReadWhole is sure to hold a value and may be dereferenced.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An optional sign, then decimal digits only: no blanks, no point. Far beyond any limit it is
// held at ±kHuge, so that a caller can still say it is too large.
constexpr long long kHuge = 1LL << 62;
// Empty means that the text is no whole number at all. A number that is merely too large still
// comes back as a value, which lets ReadRange tell the two cases apart.
std::optional<long long> ReadWhole(std::string_view text) {
    const bool negative = text.starts_with('-');
    // Takes off a single sign. A second one stays in the text and fails AllDigits, so "--5" and
    // "+-5" are refused, as is a sign with nothing after it.
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (!AllDigits(text)) return {};
    long long magnitude = 0;
    // The test comes before the multiplication, so the sum cannot overflow. kHuge / 10 is
    // 461168601842738790; the largest magnitude still multiplied is one less, and with a final 9
    // it gives 4611686018427387899, just below kHuge. Once kHuge is reached, further digits leave
    // it there. Leading zeros count for nothing: "007" is 7.
    for (const char c : text) magnitude = magnitude >= kHuge / 10 ? kHuge : magnitude * 10 + (c - '0');
    return negative ? -magnitude : magnitude;
}

// Digits with at most one decimal point: no sign, exponent, "inf" or "nan". On refusal, what
// is wrong with the text, to follow the option's name.
std::variant<double, std::string> ParseMillimetres(std::string_view text, bool zeroAllowed) {
    // A minus sign is taken off only to give a better reason: "-5" is told that the number must be
    // above 0 (or from 0), not that it is badly written. A plus sign is left in place and fails
    // the digit test.
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    const auto point = digits.find('.');
    // Without a point, find returns npos and substr(0, npos) is the whole text, so "30" has the
    // whole part "30" and an empty fraction.
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    // One side of the point may be empty, but not both: "5." and ".5" pass, while "." and the
    // empty text do not. A second point ends up in the fraction and fails there: "1.2.3" splits
    // into "1" and "2.3".
    const bool plain = !(whole.empty() && fraction.empty()) && (whole.empty() || AllDigits(whole)) &&
                       (fraction.empty() || AllDigits(fraction));
    if (!plain)
        return "takes a number of mm written as digits with at most one decimal point, such as 30 or 27.5 "
               "(no exponent, sign or blanks), not " +
               Quote(text);
    // Zero is recognised from the digits, not from the converted number, so that a tiny value such
    // as 0.000…1, which a double cannot hold, is not mistaken for zero. An empty part has no digit
    // other than 0, so ".0" and "0." count as zero too.
    const bool zero = whole.find_first_not_of('0') == std::string_view::npos &&
                      fraction.find_first_not_of('0') == std::string_view::npos;
    // A minus sign is refused whatever follows it, "-0" included, even where zero itself is
    // allowed.
    if (negative || (zero && !zeroAllowed))
        return std::string(zeroAllowed ? "takes a number of mm from 0, not " : "takes a number of mm above 0, not ") +
               Quote(text);
    // Zero has to leave here, because the check after the conversion treats any value not above 0
    // as a failure.
    if (zero) return 0.0;
    double value = 0;
    // std::from_chars reads the point as the decimal sign in every locale, where strtod might
    // expect a comma. The fixed format takes no exponent, which the digit test has already kept
    // out.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    // The text is known to be a plain number above zero, so what can still fail is its size.
    // std::from_chars reports a number too large and one too small with the same error, so the
    // text decides: a digit other than 0 before the point means too large, and otherwise the value
    // was too small for a double.
    if (result.ec != std::errc{} || !std::isfinite(value) || value <= 0) {
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        return std::string(large ? "is too large for any page" : "is too small to draw") + ": " + Quote(text);
    }
    return value;
}

// Wider than TOutputFormat, which has no place for JSON or DXF. Stdout is kept apart from Png
// although PNG is what is written there, because workbooks and --puzzle-code refuse "-" while they
// may accept a file name.
enum class TFileKind { Stdout, Png, Svg, Pdf, Json, Dxf, Other };

// Looks at the name alone; no file is opened. Other covers every ending that is not known, and
// ChooseMode turns it into a refusal.
TFileKind KindOf(std::string_view path) {
    if (path == "-") return TFileKind::Stdout;
    const std::string lower = Lower(path);
    // JSON and DXF are settled before FormatOf is asked, since its result can express only PNG,
    // SVG and PDF.
    if (lower.ends_with(".json")) return TFileKind::Json;
    if (lower.ends_with(".dxf")) return TFileKind::Dxf;
    const auto format = FormatOf(path);
    if (!format) return TFileKind::Other;
    return *format == TOutputFormat::Png   ? TFileKind::Png
           : *format == TOutputFormat::Svg ? TFileKind::Svg
                                           : TFileKind::Pdf;
}

// Every option's value as read, whichever mode it ends up in.
struct TValues {
    // Records what was typed, which the values cannot show: an option given with its default value
    // looks the same as one left out. The modes use it to refuse an option that they would
    // otherwise ignore in silence.
    std::array<bool, kOptionCount> given{};
    TRenderOptions options;  // the window's board, its drawing area and its page
    bool puzzle = false;
    TBookRequest book;
    // Left empty when no --seed is given; ParseWorkbook then takes the clock.
    std::optional<std::uint64_t> seed;
    // Holds the switches until the mode is known. ParseWorkbook and BookPages copy them field by
    // field into a fresh job, so a new switch takes effect only when it is copied there too.
    TWorkbookJob chosen;  // the book's own switches
    // ReadPuzzleCode writes it back from the parsed puzzle, which is why ParseCodeBook may parse
    // it again and count on success.
    std::string code;  // canonical
    TGameBoardJob game;
    std::string output;
    // Stays Other until ReadOutput runs, so ChooseMode has to ask whether -o was given before it
    // judges the kind.
    TFileKind kind = TFileKind::Other;
    // When a reader returns false and leaves this empty, ParseRenderOptions writes the general
    // sentence "%1 takes %2, not %3" instead.
    std::string refusal;  // set by a reader whose value is refused in words of its own
    bool Given(TOption option) const { return given[static_cast<std::size_t>(option)]; }
};

// Reads one option's value into values; false refuses it, in values.refusal's words if set.
using TReader = bool (*)(std::string_view value, TValues& values);

// The typed word may be in any case, while the table's words are in lower case. If it is not
// found, `into` keeps its default and the general refusal follows.
template <typename T, std::size_t N>
bool ReadWord(const std::array<TWord<T>, N>& words, std::string_view value, T& into) {
    const auto found = ValueOf(words, Lower(value));
    if (found) into = *found;
    return found.has_value();
}

// A whole number in [lowest, highest]; one above it is refused as too large.
bool ReadRange(TOption option, std::string_view value, long long lowest, long long highest, int& into,
               TValues& values) {
    const auto whole = ReadWhole(value);
    // Text that is no number and a number below the range are both left to the general refusal.
    // With a range of 1 to 500, "0" and "abc" therefore read alike, while "501" goes on to the
    // next test and gets ": too large" added.
    if (!whole || *whole < lowest) return false;
    // ReadWhole holds very long numbers at kHuge, so a value of thirty digits also arrives here
    // and is called too large rather than malformed.
    if (*whole > highest) {
        values.refusal = NameOf(option) + " takes " + Accepts(option) + ", not " + Quote(value) + ": too large";
        return false;
    }
    // The cast loses nothing as long as the caller's `highest` fits an int, which a new caller has
    // to make sure of.
    into = static_cast<int>(*whole);
    return true;
}

// A length in mm within [lowest, highest], refused with the value as typed.
bool ReadMm(TOption option, std::string_view value, double lowest, double highest, std::optional<double>& into,
            TValues& values) {
    // Zero is acceptable exactly when the range starts there. An overlap or a kerf of 0 passes,
    // while for an option with a higher minimum "0" is refused already while it is parsed.
    const auto mm = ParseMillimetres(value, lowest == 0);
    if (const auto* wrong = std::get_if<std::string>(&mm)) {
        values.refusal = NameOf(option) + " " + *wrong;
        return false;
    }
    // Digits and a point only, so the value is shown as typed, without quotes.
    const double v = std::get<double>(mm);
    // Both ends belong to the range, so a value equal to a limit is accepted.
    if (v < lowest || v > highest) {
        values.refusal = NameOf(option) + " takes " + Accepts(option) + ", not " + std::string(value);
        return false;
    }
    into = v;
    return true;
}

// Stores the board's index among the sizes, not the number of tiles. The typed number is compared
// with TileCount of each index, so a count that no board has, such as 20, matches nothing and is
// refused.
bool ReadTiles(std::string_view value, TValues& v) {
    const auto count = ReadWhole(value);
    for (int index = 0; index < kSizeCount; ++index)
        if (count && TileCount(index) == *count) {
            v.options.settings.sizeIndex = index;
            return true;
        }
    return false;
}

bool ReadShape(std::string_view value, TValues& v) { return ReadWord(kShapeWords, value, v.options.settings.shape); }

bool ReadDiameter(std::string_view value, TValues& v) {
    const auto diameter = DiameterFromText(value);
    if (diameter) v.options.settings.diameter = *diameter;
    return diameter.has_value();
}

bool ReadOrientation(std::string_view value, TValues& v) {
    return ReadWord(kOrientationWords, value, v.options.settings.orientation);
}

bool ReadSize(std::string_view value, TValues& v) {
    // Splits at the first x of either case. In "10x20x30" the height becomes "20x30", which the
    // digit test below refuses.
    const auto cross = value.find_first_of("xX");
    if (cross == std::string_view::npos) return false;
    const std::string_view w = value.substr(0, cross), h = value.substr(cross + 1);
    const auto width = ReadWhole(w), height = ReadWhole(h);
    // The order of these tests matters. AllDigits comes first because it makes sure that both
    // optionals hold a value before they are dereferenced, and because ReadWhole alone would let a
    // sign through. The sides are limited before they are multiplied, so the product cannot
    // overflow. Both limits are needed: by the help's figures 16384x4096 is exactly 67108864 px
    // and fits, while 16384x16384 has two allowed sides and four times too many pixels.
    if (!AllDigits(w) || !AllDigits(h) || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide ||
        *width * *height > kMaxPixels)
        return false;
    v.options.width = static_cast<int>(*width);
    v.options.height = static_cast<int>(*height);
    return true;
}

bool ReadPaper(std::string_view value, TValues& v) { return ReadWord(kPaperWords, value, v.options.paper); }

// Checks the form and that the length is above 0, but sets no upper limit of its own. Whether such
// tiles fit the paper is decided later by PlanSheet or PlanWorkbook, which are given the length
// together with the paper.
bool ReadTileMm(std::string_view value, TValues& v) {
    const auto mm = ParseMillimetres(value, false);
    if (const auto* wrong = std::get_if<std::string>(&mm)) {
        v.refusal = NameOf(TOption::TileMm) + " " + *wrong;
        return false;
    }
    v.options.tileMm = std::get<double>(mm);
    return true;
}

// Accepts any text: the name is first judged in ParseGameBoard, where PlanGameBoard sees the whole
// job and its reason becomes the refusal.
bool ReadBoard(std::string_view value, TValues& v) {
    v.game.preset = Lower(value);
    return true;
}

// Left unchecked like the board's name, because which starts are possible depends on the board,
// and --board may come later on the command line.
bool ReadStart(std::string_view value, TValues& v) {
    v.game.start = Lower(value);
    return true;
}

bool ReadLabels(std::string_view value, TValues& v) { return ReadWord(kLabelWords, value, v.game.labels); }

// The target is an optional that stays empty without the option, so the plan can tell a chosen
// size from none.
bool ReadCellMm(std::string_view value, TValues& v) {
    return ReadMm(TOption::CellMm, value, kMinCellMm, kMaxCellMm, v.game.cellMm, v);
}

bool ReadDpi(std::string_view value, TValues& v) {
    return ReadRange(TOption::Dpi, value, kMinDpi, kMaxDpi, v.game.dpi, v);
}

// The job's overlap is a plain number with a default, so the value goes through a local optional
// and is copied only on success. ReadKerfMm does the same.
bool ReadOverlapMm(std::string_view value, TValues& v) {
    std::optional<double> mm;
    if (!ReadMm(TOption::OverlapMm, value, 0, kMaxOverlapMm, mm, v)) return false;
    v.game.overlapMm = *mm;
    return true;
}

bool ReadInner(std::string_view value, TValues& v) { return ReadWord(kInnerWords, value, v.game.inner); }

bool ReadKerfMm(std::string_view value, TValues& v) {
    std::optional<double> mm;
    if (!ReadMm(TOption::KerfMm, value, 0, kMaxKerfMm, mm, v)) return false;
    v.game.kerfMm = *mm;
    return true;
}

// The digit test comes first because ReadWhole would accept a sign: "+5" is refused here, whereas
// --dpi, which has no such test, takes "+300".
bool ReadPuzzles(std::string_view value, TValues& v) {
    return AllDigits(value) && ReadRange(TOption::Puzzles, value, 1, 500, v.book.count, v);
}

bool ReadLevel(std::string_view value, TValues& v) {
    // Climbing sets a flag of its own and leaves the level at its default. An option given twice
    // is refused before any reader runs, so the flag and a chosen level cannot both come from the
    // command line.
    if (Lower(value) == kClimbWord) {
        v.book.climb = true;
        return true;
    }
    const auto level = LevelFromName(value);
    if (level) v.book.level = *level;
    return level.has_value();
}

bool ReadNumbers(std::string_view value, TValues& v) {
    if (Lower(value) == kMixedWord) {
        v.book.mixed = true;
        return true;
    }
    const auto lowest = ReadWhole(value);
    // The same five numbers stand in Accepts and in the help, so a change must reach all three
    // places. Any other whole number, 0 or 2 for example, is refused.
    constexpr std::array<long long, 5> kLowest{-19, -14, -9, -4, 1};
    if (!lowest || std::find(kLowest.begin(), kLowest.end(), *lowest) == kLowest.end()) return false;
    v.book.lowest = static_cast<int>(*lowest);
    return true;
}

bool ReadSeed(std::string_view value, TValues& v) {
    std::uint64_t seed = 0;
    // Keeps out signs and empty text. ReadWhole is of no use for the number itself: it stops at 2
    // to the power of 62, while a seed may take all 64 bits.
    if (!AllDigits(value)) return false;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), seed);
    // 18446744073709551615 is the last number that fits; one more lands here and is called too
    // large, not malformed.
    if (result.ec == std::errc::result_out_of_range) {
        v.refusal =
            NameOf(TOption::Seed) + " takes " + Accepts(TOption::Seed) + ", not " + Quote(value) + ": too large";
        return false;
    }
    if (result.ec != std::errc{} || result.ptr != value.data() + value.size()) return false;
    v.seed = seed;
    return true;
}

// The ending decides, in any case. "-" is refused as well, because KindOf calls it Stdout, so the
// teacher's file cannot go to standard output.
bool ReadAnswersFile(std::string_view value, TValues& v) {
    v.options.answersFile = std::string(value);
    return KindOf(value) == TFileKind::Pdf;
}

bool ReadPerPage(std::string_view value, TValues& v) {
    const auto count = ReadWhole(value);
    // AllDigits stands on the left of the || so that *count is read only when there is a number.
    if (!AllDigits(value) || std::find(kPerPageChoices.begin(), kPerPageChoices.end(), *count) == kPerPageChoices.end())
        return false;
    v.chosen.perPage = static_cast<int>(*count);
    return true;
}

bool ReadTitle(std::string_view value, TValues& v) {
    // The length is counted in bytes, so a letter that takes two bytes in UTF-8 counts twice.
    // Comparing the title with its OneLine form refuses any text that OneLine would alter, instead
    // of printing something other than what was typed.
    if (value.empty() || value.size() > kMaxTitle || OneLine(value) != value) return false;
    v.chosen.title = std::string(value);
    return true;
}

bool ReadSets(std::string_view value, TValues& v) {
    return AllDigits(value) && ReadRange(TOption::Sets, value, 1, kMaxSets, v.chosen.sets, v);
}

bool ReadSolveUrl(std::string_view value, TValues& v) {
    const std::string lower = Lower(value);
    // The scheme is recognised in any case, but the address is stored below as it was typed, since
    // the rest of it may depend on case.
    const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
    // Allows visible ASCII only. Bytes from 0x80 up fail whether char is signed (they are
    // negative) or unsigned (they are above 0x7e). '#' is excluded because the puzzle's code is
    // appended after one.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) { return c > 0x20 && c < 0x7f && c != '#'; });
    // The last test refuses a bare scheme with no host after it: in the shorter one "//" stands at
    // 5, and 5 + 2 is the whole length of 7.
    if (!scheme || !plain || value.size() > kMaxSolveUrl || value.find("//") + 2 == value.size()) return false;
    v.chosen.solveUrl = std::string(value);
    return true;
}

bool ReadPuzzleCode(std::string_view value, TValues& v) {
    const auto read = tessaly::ParsePuzzleCode(value);
    if (const auto* refusal = std::get_if<TRefusal>(&read)) {
        // The reason quotes pieces of the code escaped already.
        v.refusal =
            NameOf(TOption::PuzzleCode) + " " + Quote(value) + ": " + OneLine(RefusalText(*refusal).toStdString());
        return false;
    }
    // Keeps the code as PuzzleCode writes it for the parsed puzzle, not the text as typed, so what
    // follows works from one spelling.
    v.code = PuzzleCode(std::get<TCodedPuzzle>(read));
    return true;
}

// Does not refuse anything, because which endings are allowed depends on the mode, and the option
// that chooses it may still follow. ChooseMode judges the kind once everything has been read.
bool ReadOutput(std::string_view value, TValues& v) {
    v.output = std::string(value);
    v.kind = KindOf(value);
    return true;
}

// Stands in kReaders for --landscape, which the modes look up with Given, and for --help and
// --version, which are answered before any reader runs.
bool Nothing(std::string_view, TValues&) { return true; }

// The name is checked here, so that a wrong one is refused with the other arguments, but it is
// stored as typed; the caller turns it into a language again when it applies it.
bool ReadLanguage(std::string_view value, TValues& v) {
    const TLanguageChoice choice = LanguageNamed(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    if (!choice.language) {
        v.refusal = choice.refusal.toStdString();
        return false;
    }
    v.options.language = std::string(value);
    return true;
}

// In these one-line readers the assignment itself yields true, so a single expression sets the
// switch and accepts the option.
bool ReadPuzzle(std::string_view, TValues& v) { return v.puzzle = true; }
bool ReadPlain(std::string_view, TValues& v) { return v.options.style.plain = true; }
bool ReadTouching(std::string_view, TValues& v) { return v.options.style.touching = true; }
bool ReadTilePages(std::string_view, TValues& v) { return v.game.tilePages = true; }
bool ReadField(std::string_view, TValues& v) { return v.game.field = true; }
bool ReadCut(std::string_view, TValues& v) { return v.game.cut = true; }
bool ReadSolutions(std::string_view, TValues& v) { return v.chosen.solutions = true; }
bool ReadScratch(std::string_view, TValues& v) { return v.chosen.scratch = true; }
// The value stored is false, so it cannot double as the result: returning the assignment would
// refuse the option. ReadNoCover is written out for the same reason.
bool ReadNoAnswers(std::string_view, TValues& v) {
    v.chosen.answers = false;
    return true;
}
// --cover and --no-cover write the same field, and the later one would win; ChooseMode refuses the
// pair, so their order does not matter.
bool ReadCover(std::string_view, TValues& v) {
    v.chosen.cover = true;
    return true;
}
bool ReadNoCover(std::string_view, TValues& v) {
    v.chosen.cover = false;
    return true;
}
// Clears the default address that ParseRenderOptions stores before the readers run. Given together
// with --solve-url the result would depend on the order, which is why BookPages refuses the two.
bool ReadNoQr(std::string_view, TValues& v) {
    v.chosen.solveUrl.clear();
    return true;
}

// In TOption's order; the switches without a value of their own are read by the modes.
constexpr std::array<TReader, kOptionCount> kReaders{
    ReadTiles,    ReadShape,     ReadDiameter,   ReadOrientation, ReadPuzzle,   ReadSize,      ReadPaper,
    Nothing,      ReadTileMm,    ReadPlain,      ReadTouching,    ReadBoard,    ReadStart,     ReadLabels,
    ReadCellMm,   ReadDpi,       ReadTilePages,  ReadOverlapMm,   ReadField,    ReadCut,       ReadInner,
    ReadKerfMm,   ReadPuzzles,   ReadLevel,      ReadNumbers,     ReadSeed,     ReadNoAnswers, ReadAnswersFile,
    ReadPerPage,  ReadSolutions, ReadCover,      ReadNoCover,     ReadTitle,    ReadSets,      ReadScratch,
    ReadSolveUrl, ReadNoQr,      ReadPuzzleCode, ReadOutput,      ReadLanguage, Nothing,       Nothing,
};

// A mistake in the form of the command line, in this program's words.
std::string Describe(const TArgumentError& error) {
    const auto option = static_cast<TOption>(error.option);
    const QString name = QString::fromStdString(NameOf(option)), quoted = QString::fromStdString(Quote(error.text));
    // The source text reaches translate through a variable, where lupdate cannot see it. That is
    // why each call below wraps its literal in QT_TRANSLATE_NOOP; a literal without it would be
    // missing from the translators' catalogue.
    const auto said = [](const char* source) { return QString::fromStdString(translate("RenderCommandLine", source)); };
    switch (error.fault) {
        case TArgumentFault::UnknownOption:
            return said(QT_TRANSLATE_NOOP("RenderCommandLine", "unknown option %1 (see --help)"))
                .arg(quoted)
                .toStdString();
        case TArgumentFault::MissingValue:
            return said(QT_TRANSLATE_NOOP("RenderCommandLine", "%1 needs a value: %2"))
                .arg(name, QString::fromStdString(Accepts(option)))
                .toStdString();
        case TArgumentFault::UnexpectedValue:
            // Both arguments go into one arg call. With two calls in a row, a "%2" inside the text
            // inserted first would be taken for a place to fill.
            return said(QT_TRANSLATE_NOOP("RenderCommandLine", "%1 takes no value, not %2"))
                .arg(name, quoted)
                .toStdString();
        case TArgumentFault::Repeated:
            return said(QT_TRANSLATE_NOOP("RenderCommandLine", "%1 is given more than once")).arg(name).toStdString();
        case TArgumentFault::UnexpectedArgument:
            return said(QT_TRANSLATE_NOOP("RenderCommandLine", "unexpected argument %1 (see --help)"))
                .arg(quoted)
                .toStdString();
        case TArgumentFault::ArgumentAfterEnd:
            return said(QT_TRANSLATE_NOOP(
                            "RenderCommandLine",
                            "unexpected argument %1 after --: the file to write goes after -o (see --help)"))
                .arg(quoted)
                .toStdString();
    }
    // The switch has no default, so a compiler can warn when a new fault is not handled. This
    // return covers a value outside the enumerators.
    return "";
}

// `pattern` in the language in use, %1, %2 ... filled in one pass.
std::string Said(const char* pattern, std::initializer_list<std::string> args) {
    // An initializer_list has no index operator, so the arguments are copied into a vector.
    const std::vector<std::string> list(args);
    return FillPlaces(Translate("RenderCommandLine", pattern),
                      [&](std::size_t n) -> std::optional<QString> {
                          // A place for which no argument was passed yields nothing instead of
                          // reading past the end of the list.
                          if (n < list.size()) return QString::fromStdString(list[n]);
                          return std::nullopt;
                      })
        .toStdString();
}

// Every refusal is one line whatever a lower layer's reason holds; what is escaped already stays as it is.
TCliExit Bad(const std::string& message) { return {2, kProgram + OneLine(message)}; }

using TRefusals = std::initializer_list<std::pair<TOption, const char*>>;

// The first of the refused options given, with the mode's name and why.
std::optional<TCliExit> Refuse(const TValues& v, const std::string& mode, TRefusals refused) {
    // The list's order decides which conflict is reported when several are present; the order on
    // the command line plays no part.
    for (const auto& [option, why] : refused)
        if (v.Given(option))
            return Bad(QString::fromStdString(translate("RenderCommandLine", "%1 cannot be combined with %2: %3"))
                           .arg(QString::fromStdString(mode), QString::fromStdString(NameOf(option)),
                                QString::fromStdString(translate("RenderCommandLine", why)))
                           .toStdString());
    return std::nullopt;
}

// The first of the options given that only the mode named can take.
std::optional<TCliExit> RefuseOutside(const TValues& v, std::span<const TOption> only, const char* where) {
    // Has to run after the mode that takes these options has had its turn: ChooseMode calls it
    // once the command line is known not to belong to that mode.
    for (const TOption option : only)
        if (v.Given(option))
            return Bad(QString::fromStdString(translate("RenderCommandLine", "%1 only applies to %2"))
                           .arg(QString::fromStdString(NameOf(option)),
                                QString::fromStdString(translate("RenderCommandLine", where)))
                           .toStdString());
    return std::nullopt;
}

// A new option for game boards belongs in this list; left out, the other modes would accept it and
// ignore it. --shape, --orientation, --plain, --paper, --landscape, --size and --diameter are
// missing on purpose, because other modes use them too or give their own reason for refusing them.
constexpr std::array kGameOnly{TOption::Start,     TOption::Labels, TOption::CellMm, TOption::Dpi,   TOption::TilePages,
                               TOption::OverlapMm, TOption::Field,  TOption::Cut,    TOption::Inner, TOption::KerfMm};
// Used twice: ChooseMode refuses these without a workbook, and ParseGameBoard refuses them
// together with --board. --puzzles and --puzzle-code are not in the list because they choose the
// mode themselves.
constexpr std::array kBookOnly{TOption::Level,       TOption::Numbers, TOption::Seed,      TOption::NoAnswers,
                               TOption::AnswersFile, TOption::PerPage, TOption::Solutions, TOption::Cover,
                               TOption::NoCover,     TOption::Title,   TOption::Sets,      TOption::Scratch,
                               TOption::SolveUrl,    TOption::NoQr};

// Knows only the formats of TOutputFormat; GameFormatRules has to write "DXF" itself.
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

// Two names of one file: the same text, the same file, or the same place once made absolute.
bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    // When both files exist, the device and inode numbers settle the question, whatever the names
    // look like. This also finds one file reached through a symbolic or a hard link.
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // At least one of the files does not exist yet, the usual case for output, so the names are
    // compared instead. In /tmp both "book.pdf" and "./book.pdf" become /tmp/book.pdf. The forms
    // with an error code keep a failure, such as a working directory that has gone, from throwing;
    // the files then count as different.
    std::error_code ea, eb;
    const auto pa = std::filesystem::absolute(a, ea).lexically_normal();
    const auto pb = std::filesystem::absolute(b, eb).lexically_normal();
    return !ea && !eb && pa == pb;
}

// The window's board as PNG or SVG.
std::variant<TRenderOptions, TCliExit> ParseBoard(TValues& v) {
    TRenderOptions& options = v.options;
    // Names the format and the target for the refusals below, for example: PNG (standard output).
    // An empty output stands for standard output, as ChooseMode has set it.
    const std::string written =
        std::string(FormatName(options.format)) + " (" +
        (options.output.empty() ? translate("RenderCommandLine", "standard output") : Quote(options.output)) + ")";
    // Asks whether the option was given, not what it holds, so even "--paper a4", the default, is
    // refused instead of being ignored.
    if (v.Given(TOption::Paper))
        return Bad(
            Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--paper only applies to PDF output, not to %1"), {written}));
    if (v.Given(TOption::TileMm))
        return Bad(
            Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--tile-mm only applies to PDF output, not to %1"), {written}));
    if (options.format == TOutputFormat::Png && options.style.touching)
        return Bad(
            Said(QT_TRANSLATE_NOOP(
                     "RenderCommandLine",
                     "--touching only applies to PDF and SVG output, not to %1: the PNG holds the window's pixels"),
                 {written}));
    // Applied after all options are read, so the puzzle sheet overrides --tiles wherever the two
    // stand on the command line.
    if (v.puzzle) {
        options.settings.sizeIndex = kNineteenTilesIndex;
        options.settings.hintMode = true;
    }
    return options;
}

// The window's board on a page.
std::variant<TRenderOptions, TCliExit> ParseSheet(TValues& v) {
    TRenderOptions& options = v.options;
    if (v.Given(TOption::Size))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine",
                                          "--size only applies to PNG and SVG output; a PDF page is sized by --paper"),
                        {}));
    if (v.puzzle) {
        options.settings.sizeIndex = kNineteenTilesIndex;
        options.settings.hintMode = true;
    }
    // The page is laid out while the arguments are still being judged. Tiles that do not fit are
    // thus refused with status 2 before a file is touched, and the finished layout travels on in
    // options.sheet.
    auto sheet = PlanSheet(options.settings, options.paper, options.tileMm, options.style);
    if (const auto* reason = std::get_if<std::string>(&sheet)) return Bad(*reason);
    options.sheet = std::get<TSheet>(sheet);
    return options;
}

// What JSON holds no place for.
std::optional<TCliExit> RefuseForJson(const TValues& v) {
    // The two loops differ only in their message: these options belong to the PDF, those below to
    // any drawn page. --no-answers, --title and --sets are not listed and so pass.
    for (const TOption option : {TOption::Solutions, TOption::Cover, TOption::NoCover, TOption::AnswersFile})
        if (v.Given(option)) return Bad(NameOf(option) + " only applies to a workbook's PDF, not to JSON");
    for (const TOption option : {TOption::Scratch, TOption::SolveUrl, TOption::NoQr})
        if (v.Given(option)) return Bad(NameOf(option) + " only applies to a workbook's pages, not to JSON");
    return std::nullopt;
}

// What a book's pages take whatever their puzzles: paper, direction, title, scratch boards, QR codes.
std::optional<TCliExit> BookPages(TValues& v, bool json, TWorkbookJob& job) {
    // Shared by ParseWorkbook and ParseCodeBook. An empty result means success, with the job
    // filled in. The caller must set its own fields first (format, code, count, sets, puzzles per
    // page), because the plan at the end judges the whole job.
    if (json)
        if (const auto refused = RefuseForJson(v)) return refused;
    // The address cannot be tested instead: it may hold the default without --solve-url, and
    // --no-qr may have cleared it already.
    if (v.Given(TOption::SolveUrl) && v.Given(TOption::NoQr))
        return Bad(
            Said(QT_TRANSLATE_NOOP(
                     "RenderCommandLine",
                     "--solve-url and --no-qr cannot both be given: one adds QR codes, the other leaves them out"),
                 {}));
    job.answers = v.chosen.answers;
    job.cover = v.chosen.cover;
    job.title = v.chosen.title;
    job.scratch = v.chosen.scratch;
    job.solveUrl = v.chosen.solveUrl;
    job.landscape = v.Given(TOption::Landscape);
    // ParseWorkbook assigns the whole of job.book before it calls here. Done the other way round,
    // that assignment would overwrite this orientation.
    job.book.orientation = v.options.settings.orientation;
    job.shape = v.options.settings.shape;
    job.paper = v.options.paper;
    job.tileMm = v.options.tileMm;
    // Only the refusal is used here: the layout is dropped, and the job alone is handed on.
    // Planning now lets a book that cannot be laid out fail as a bad argument.
    const auto layout = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&layout)) return Bad(*reason);
    return std::nullopt;
}

// A book of puzzles drawn at random: the options for other boards are refused by name.
std::variant<TRenderOptions, TCliExit> ParseWorkbook(TValues& v) {
    if (const auto refused =
            Refuse(v, "--puzzles",
                   {{TOption::Puzzle, QT_TRANSLATE_NOOP("RenderCommandLine", "every page is a puzzle")},
                    {TOption::Tiles, QT_TRANSLATE_NOOP("RenderCommandLine", "its boards have 19 tiles")},
                    {TOption::Size, QT_TRANSLATE_NOOP("RenderCommandLine", "its pages are sized by --paper")},
                    {TOption::Diameter, QT_TRANSLATE_NOOP("RenderCommandLine", "its tiles are sized by --tile-mm")}}))
        return *refused;
    const bool json = v.kind == TFileKind::Json;
    // "-" ends up here as well, since Stdout is neither of the two kinds, so a workbook has to go
    // to a named file.
    if (!json && v.kind != TFileKind::Pdf)
        return Bad(Said(
            QT_TRANSLATE_NOOP("RenderCommandLine",
                              "--puzzles writes a PDF or a JSON file: -o takes a name ending in .pdf or .json, not %1"),
            {Quote(v.output)}));
    TRenderOptions& options = v.options;
    TWorkbookJob job;
    job.book = v.book;
    // Without --seed the clock's tick count serves as the seed, so two runs normally give
    // different books. It is stored in the job like a typed seed, and from here on the two are
    // treated alike.
    job.book.seed =
        v.seed ? *v.seed : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // These are copied here rather than in BookPages because a book made from a code refuses
    // --per-page, --solutions and --sets.
    job.perPage = v.chosen.perPage;
    job.solutions = v.chosen.solutions;
    job.sets = v.chosen.sets;
    job.format = json ? TWorkbookFormat::Json : TWorkbookFormat::Pdf;
    // A name that was accepted ends in .pdf and so cannot be empty, which makes this the same as
    // asking whether --answers-file was given.
    if (!options.answersFile.empty()) {
        if (v.Given(TOption::NoAnswers))
            return Bad(
                Said(QT_TRANSLATE_NOOP("RenderCommandLine",
                                       "--answers-file and --no-answers cannot both be given: the answers go to %1"),
                     {Quote(options.answersFile)}));
        // For JSON the comparison is skipped, because BookPages refuses --answers-file there with
        // a more fitting reason.
        if (!json && SameFile(options.answersFile, options.output))
            return Bad(Said(
                QT_TRANSLATE_NOOP(
                    "RenderCommandLine",
                    "--answers-file %1 is the file -o writes: the pupils' book and the teacher's file need two names"),
                {Quote(options.answersFile)}));
        // The job describes the pupils' book that goes to -o; the name of the teacher's file stays
        // in options.answersFile.
        job.part = TBookPart::Pupils;
    }
    if (const auto refused = BookPages(v, json, job)) return *refused;
    options.workbook = job;
    return options;
}

// One puzzle's pages from its code: the book's own options are refused by name.
std::variant<TRenderOptions, TCliExit> ParseCodeBook(TValues& v) {
    // --title, --scratch, --no-answers, --no-cover, --solve-url and --no-qr are not in this list,
    // so a single puzzle's pages still take them.
    if (const auto refused =
            Refuse(v, "--puzzle-code",
                   {{TOption::Puzzles, QT_TRANSLATE_NOOP("RenderCommandLine", "the code is the book's one puzzle")},
                    {TOption::Level, QT_TRANSLATE_NOOP("RenderCommandLine", "the code's givens set the level")},
                    {TOption::Numbers, QT_TRANSLATE_NOOP("RenderCommandLine", "the code names its numbers")},
                    {TOption::Seed, QT_TRANSLATE_NOOP("RenderCommandLine", "nothing is drawn at random")},
                    {TOption::Puzzle, QT_TRANSLATE_NOOP("RenderCommandLine", "the code is the puzzle")},
                    {TOption::Tiles, QT_TRANSLATE_NOOP("RenderCommandLine", "its board has 19 tiles")},
                    {TOption::Size, QT_TRANSLATE_NOOP("RenderCommandLine", "its pages are sized by --paper")},
                    {TOption::Diameter, QT_TRANSLATE_NOOP("RenderCommandLine", "its tiles are sized by --tile-mm")},
                    {TOption::PerPage, QT_TRANSLATE_NOOP("RenderCommandLine", "its page has one puzzle")},
                    {TOption::Solutions, QT_TRANSLATE_NOOP("RenderCommandLine", "its answer page is the solution")},
                    {TOption::Cover, QT_TRANSLATE_NOOP("RenderCommandLine", "a teacher's cover is for a book")},
                    {TOption::Sets, QT_TRANSLATE_NOOP("RenderCommandLine", "the code is one puzzle")},
                    {TOption::AnswersFile,
                     QT_TRANSLATE_NOOP("RenderCommandLine",
                                       "its answer page follows its puzzle; --no-answers leaves it out")}}))
        return *refused;
    // Everywhere else "-" means PNG on standard output, but here a format has to be chosen by a
    // name's ending.
    if (v.kind == TFileKind::Stdout)
        return Bad(
            Said(QT_TRANSLATE_NOOP(
                     "RenderCommandLine",
                     "--puzzle-code writes a file: -o takes a name ending in .pdf, .png, .svg or .json, not \"-\""),
                 {}));
    TRenderOptions& options = v.options;
    TWorkbookJob job;
    job.code = v.code;
    // std::get would throw if the code were refused. It cannot be: ReadPuzzleCode stored a code
    // written from a puzzle that had already been parsed, and this mode is entered only when the
    // option was given.
    job.book.lowest = std::get<TCodedPuzzle>(tessaly::ReadPuzzleCode(v.code)).lowest;
    job.book.count = 1;
    // PDF is the remaining case: Other and DXF were refused in ChooseMode and Stdout just above.
    job.format = v.kind == TFileKind::Json  ? TWorkbookFormat::Json
                 : v.kind == TFileKind::Png ? TWorkbookFormat::Png
                 : v.kind == TFileKind::Svg ? TWorkbookFormat::Svg
                                            : TWorkbookFormat::Pdf;
    if (const auto refused = BookPages(v, v.kind == TFileKind::Json, job)) return *refused;
    options.workbook = job;
    return options;
}

// A game board's options that depend on the file's format.
std::optional<TCliExit> GameFormatRules(const TValues& v, const TGameBoardJob& game) {
    // DXF needs its own branch, because TOutputFormat has no such value and ChooseMode leaves
    // options.format at Png for it; the refusals would otherwise speak of a PNG.
    const std::string written = game.format == TGameFormat::Dxf ? "DXF" : FormatName(v.options.format);
    const bool png = game.format == TGameFormat::Png, pdf = game.format == TGameFormat::Pdf;
    // A DXF is a cutting file by nature, an SVG becomes one through --cut. --inner and --kerf-mm
    // are judged by this further down.
    const bool cutting = game.format == TGameFormat::Dxf || game.cut;
    if (!png && v.Given(TOption::Diameter))
        return Bad(
            Said(QT_TRANSLATE_NOOP(
                     "RenderCommandLine",
                     "--diameter sets a game board's cells in px for PNG only; on paper --cell-mm sizes them, not %1"),
                 {written}));
    // A PNG's cells can be sized directly in px or in mm by way of --dpi. With both given, neither
    // has a reason to win.
    if (png && v.Given(TOption::Diameter) && v.Given(TOption::CellMm))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine",
                                          "--diameter and --cell-mm both size a PNG's cells: give one of them"),
                        {}));
    if (!png && v.Given(TOption::Dpi))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--dpi only applies to a game board's PNG, not to %1"),
                        {written}));
    if (!png && v.Given(TOption::Size))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine",
                                          "--size only applies to a game board's PNG; %1 takes the board's own size"),
                        {written}));
    if (!pdf && v.Given(TOption::Paper))
        return Bad(
            Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--paper only applies to PDF output, not to %1"), {written}));
    if (!pdf && v.Given(TOption::Landscape))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--landscape only applies to PDF output, not to %1"),
                        {written}));
    // This depends on --tile-pages, not on the format: an overlap or a kept field colour has a
    // meaning only where the board is spread over several sheets.
    if (v.Given(TOption::OverlapMm) && !game.tilePages)
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--overlap-mm only applies with --tile-pages"), {}));
    if (v.Given(TOption::Field) && !game.tilePages)
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--field only applies with --tile-pages"), {}));
    // Reads game.plain, so ParseGameBoard has to copy the style into the job before it calls this
    // function.
    if (game.field && game.plain)
        return Bad(Said(
            QT_TRANSLATE_NOOP("RenderCommandLine", "--field and --plain cannot both be given: --plain has no field"),
            {}));
    for (const TOption option : {TOption::Inner, TOption::KerfMm})
        if (v.Given(option) && !cutting)
            return Bad(NameOf(option) + " only applies to cutting files: -o NAME.dxf, or --cut with SVG");
    return std::nullopt;
}

// A game board: the options of the other boards and of workbooks are refused by name.
std::variant<TRenderOptions, TCliExit> ParseGameBoard(TValues& v) {
    // One reason for all workbook options. It is marked for translation here, where the literal
    // stands, and translated where it is used.
    constexpr const char* kBook = QT_TRANSLATE_NOOP("RenderCommandLine", "a workbook holds puzzles");
    if (const auto refused =
            Refuse(v, "--board",
                   {{TOption::Tiles, QT_TRANSLATE_NOOP("RenderCommandLine", "the board names its cells")},
                    {TOption::Puzzle, QT_TRANSLATE_NOOP("RenderCommandLine", "the puzzle sheet is a board of its own")},
                    {TOption::Touching, QT_TRANSLATE_NOOP("RenderCommandLine", "its hexagonal cells touch already")},
                    {TOption::TileMm, QT_TRANSLATE_NOOP("RenderCommandLine", "its cells are sized by --cell-mm")},
                    {TOption::Puzzles, kBook},
                    {TOption::PuzzleCode, kBook}}))
        return *refused;
    // kBookOnly is a list of options without reasons, so it does not fit Refuse; the loop builds
    // the same sentence with kBook as the reason.
    for (const TOption option : kBookOnly)
        if (v.Given(option))
            return Bad(QString::fromStdString(translate("RenderCommandLine", "%1 cannot be combined with %2: %3"))
                           .arg(QStringLiteral("--board"), QString::fromStdString(NameOf(option)),
                                QString::fromStdString(translate("RenderCommandLine", kBook)))
                           .toStdString());
    if (v.kind == TFileKind::Json)
        return Bad(Said(
            QT_TRANSLATE_NOOP("RenderCommandLine", "-o %1: JSON is written only for a workbook, made with --puzzles"),
            {Quote(v.output)}));
    TRenderOptions& options = v.options;
    TGameBoardJob game = v.game;
    // DXF is tested first on v.kind, since options.format holds Png for it. The other formats,
    // standard output included, can be read from options.format.
    game.format = v.kind == TFileKind::Dxf               ? TGameFormat::Dxf
                  : options.format == TOutputFormat::Png ? TGameFormat::Png
                  : options.format == TOutputFormat::Svg ? TGameFormat::Svg
                                                         : TGameFormat::Pdf;
    game.shape = options.settings.shape;
    game.plain = options.style.plain;
    game.paper = options.paper;
    if (const auto refused = GameFormatRules(v, game)) return *refused;
    // Copied only when it was typed. options.settings.diameter has a default for the window's
    // board, and passing that on would look like a chosen cell size. The size and the orientation
    // are handled in the same way.
    if (v.Given(TOption::Diameter)) game.cellPx = options.settings.diameter;
    if (v.Given(TOption::Size)) {
        game.widthPx = options.width;
        game.heightPx = options.height;
    }
    if (v.Given(TOption::Orientation)) game.orientation = options.settings.orientation;
    if (v.Given(TOption::Landscape)) game.landscape = true;
    // The board's name and start, which the readers took unchecked, are judged here along with the
    // sizes. The plan itself is dropped and options.game keeps the job.
    const auto plan = PlanGameBoard(game);
    if (const auto* reason = std::get_if<std::string>(&plan)) return Bad(*reason);
    options.game = game;
    return options;
}

// Which of the five the options make, once every value is read.
std::variant<TRenderOptions, TCliExit> ChooseMode(TValues& v) {
    // Tells which endings -o takes in the mode asked for. The tests stand in the same order as the
    // dispatch below, so when several mode options are given, the text belongs to the mode that
    // would be chosen.
    const std::string outputs =
        v.Given(TOption::Board)
            ? translate("RenderCommandLine",
                        "a file name ending in .png, .svg, .pdf or .dxf, in any case, or - for PNG on "
                        "standard output")
        : v.Given(TOption::PuzzleCode)
            ? translate("RenderCommandLine", "a file name ending in .pdf, .png, .svg or .json, in any case")
        : v.Given(TOption::Puzzles)
            ? translate("RenderCommandLine", "a file name ending in .pdf or .json, in any case")
            : translate("RenderCommandLine",
                        "a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output");
    // Must come before the test of the kind: without -o the kind is still Other, and the message
    // would complain about an empty file name.
    if (!v.Given(TOption::Output))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "-o is missing: -o takes %1"), {outputs}));
    if (v.kind == TFileKind::Other)
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "-o takes %1, not %2"), {outputs, Quote(v.output)}));
    // Refused before the mode is chosen, so the pair gets this message in every mode.
    if (v.Given(TOption::Cover) && v.Given(TOption::NoCover))
        return Bad(Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--cover and --no-cover cannot both be given"), {}));
    // From here on an empty output means standard output.
    v.options.output = v.kind == TFileKind::Stdout ? std::string() : v.output;
    // JSON and DXF have no value in TOutputFormat and fall to Png here; the modes that write them
    // look at v.kind instead.
    v.options.format = v.kind == TFileKind::Svg   ? TOutputFormat::Svg
                       : v.kind == TFileKind::Pdf ? TOutputFormat::Pdf
                                                  : TOutputFormat::Png;
    // Game boards leave first, because the next step refuses their options for every other mode.
    if (v.Given(TOption::Board)) return ParseGameBoard(v);
    if (const auto refused =
            RefuseOutside(v, kGameOnly, QT_TRANSLATE_NOOP("RenderCommandLine", "a game board, made with --board")))
        return *refused;
    if (v.kind == TFileKind::Dxf)
        return Bad(Said(
            QT_TRANSLATE_NOOP("RenderCommandLine", "-o %1: DXF is written only for a game board, made with --board"),
            {Quote(v.output)}));
    // Tested before --puzzles: when both are given, ParseCodeBook refuses --puzzles with a reason,
    // whereas ParseWorkbook does not look for a code and would ignore it.
    if (v.Given(TOption::PuzzleCode)) return ParseCodeBook(v);
    if (v.Given(TOption::Puzzles)) return ParseWorkbook(v);
    // Both kinds of workbook have returned by now, so an option from this list has nothing left to
    // apply to.
    if (const auto refused =
            RefuseOutside(v, kBookOnly, QT_TRANSLATE_NOOP("RenderCommandLine", "a workbook, made with --puzzles")))
        return *refused;
    if (v.kind == TFileKind::Json)
        return Bad(Said(
            QT_TRANSLATE_NOOP("RenderCommandLine", "-o %1: JSON is written only for a workbook, made with --puzzles"),
            {Quote(v.output)}));
    // The modes that can turn the paper have already returned, so the window's board is what
    // remains, and its page has no such choice.
    if (v.Given(TOption::Landscape))
        return Bad(
            Said(QT_TRANSLATE_NOOP("RenderCommandLine", "--landscape only applies to a workbook or a game board"), {}));
    // PNG, SVG and standard output share ParseBoard, which works with a drawing area in px; a PDF
    // needs a page to be laid out.
    return v.kind == TFileKind::Pdf ? ParseSheet(v) : ParseBoard(v);
}

}  // namespace

// The span views an array that lives as long as the program, so a caller may keep it. The help
// texts in it are the untranslated ones; RenderUsage translates a copy.
std::span<const TCliOption> RenderCliOptions() { return kOptions; }

const std::string& RenderVersion() {
    // Built once, on the first call, which is what allows a reference to be returned.
    static const std::string kText = std::string("tessaly-render ") + kVersion +
                                     "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
                                     "<https://gnu.org/licenses/gpl.html>\n";
    return kText;
}

namespace {

std::string OptionHelp(std::size_t option) {
    // This option's text is assembled from the paper table, so the finished sentence is not in the
    // translators' catalogue. The pattern with its place is looked up instead, and the papers are
    // filled in afterwards.
    if (option == static_cast<std::size_t>(TOption::Paper)) {
        std::vector<std::string_view> papers;
        for (const auto& paper : kPaperWords) papers.push_back(paper.word);
        return QString::fromStdString(
                   translate("RenderCommandLine", "PDF only: %1 (default a4), portrait unless --landscape"))
            .arg(QString::fromStdString(OneOf(papers)))
            .toStdString();
    }
    // Assembled at startup like the paper's text, so it is looked up in one of two forms, with or
    // without a default address, by the same test as kSolveUrlHelp.
    if (option == static_cast<std::size_t>(TOption::SolveUrl))
        return *kSolveUrl ? QString::fromStdString(translate("RenderCommandLine",
                                                             "workbook pages: each puzzle's QR code opens URL#CODE, "
                                                             "an http:// or https:// address (default %1)"))
                                .arg(QString::fromUtf8(kSolveUrl))
                                .toStdString()
                          : translate("RenderCommandLine",
                                      "workbook pages: each puzzle's QR code opens URL#CODE, an "
                                      "http:// or https:// address (default: no QR code)");
    // For all other options the English help is itself the key of the translation, so rewording it
    // in kOptions loses the translated text until the catalogue follows.
    return Translate("RenderCommandLine", std::string(kOptions[option].help).c_str()).toStdString();
}

}  // namespace

std::string RenderUsage() {
    constexpr std::size_t kTextColumn = 21;  // characters before an option's text
    // The options' texts in the language in use, kept alive while the usage is written.
    std::vector<std::string> texts;
    // All texts are collected before any of them is assigned below. If the two loops were merged,
    // the vector could move its strings while growing and leave the help fields already set
    // pointing at freed memory.
    for (std::size_t i = 0; i < kOptions.size(); ++i) texts.push_back(OptionHelp(i));
    // kOptions is constant and its help texts are the translation keys, so the translated texts go
    // into a copy.
    std::vector<TCliOption> options(kOptions.begin(), kOptions.end());
    for (std::size_t i = 0; i < options.size(); ++i) options[i].help = texts[i];
    std::string out = translate("RenderCommandLine", "Usage: tessaly-render [OPTION]... -o FILE") + "\n" +
                      WrapParagraph(translate("RenderCommandLine",
                                              "Draws a Tessaly board, the 19-tile puzzle sheet with its hints, a "
                                              "workbook of magic-hexagon puzzles or a game board, without a window."),
                                    "", "") +
                      "\n";
    out += UsageOptions(options, kTextColumn) + "\n";
    for (const std::string& paragraph :
         {translate("RenderCommandLine",
                    "A value follows its option as the next argument or after '=' (--tiles=7); a long option may "
                    "have one dash (-tiles 7); each option may be given once, and -- ends the options. A PNG holds "
                    "exactly the pixels the window shows for the same settings and drawing area. On a PDF page the "
                    "money-green field fills the area inside 15 mm margins and the board is centred on it; a "
                    "--diameter of -1, 0 or 1 gives tiles of no size, drawn at one pt per px, and --tile-mm refuses "
                    "it. The file is written whole or not at all: on any failure, a full disk, a memory limit or an "
                    "interrupt among them, an existing file of that name is left as it was. PNG onto standard "
                    "output (-o -) is refused when that is a terminal."),
          translate("RenderCommandLine",
                    "Exit status: 0 written, 1 the file could not be written (or the help could not be), 2 bad "
                    "arguments; 129, 130 or 143 when ended by SIGHUP, SIGINT or SIGTERM.")})
        out += WrapParagraph(paragraph, "", "") + "\n";
    return out +
           QString::fromStdString(
               translate("RenderCommandLine", "tessaly-render %1, free software under GPL-3.0-or-later."))
               .arg(QString::fromUtf8(kVersion))
               .toStdString() +
           "\n";
}

// Works in stages: split the line by form, answer help and version, report a mistake in form, read
// every value, then let ChooseMode judge the options together. A refusal from Bad carries status
// 2, help and version carry status 0.
std::variant<TRenderOptions, TCliExit> ParseRenderOptions(const std::vector<std::string>& args) {
    const TSplitArguments line = SplitArguments(kOptions, args);
    // Help wins wherever it stands among the options, even after a mistake, which is when it is wanted.
    if (line.Has(static_cast<std::size_t>(TOption::Help))) return TCliExit{0, RenderUsage()};
    // Help has been looked for first, so it wins when both are given. Like help, this is answered
    // even when the line also holds a mistake.
    if (line.Has(static_cast<std::size_t>(TOption::Version))) return TCliExit{0, RenderVersion()};
    if (line.error) return Bad(Describe(*line.error));
    TValues values;
    // The default has to be in place before the readers run: --solve-url then replaces it and
    // --no-qr clears it.
    values.chosen.solveUrl = kSolveUrl;
    for (const TGivenOption& given : line.given) {
        const auto option = static_cast<TOption>(given.option);
        // given.option serves as the index for the flag and for the reader alike, which is what
        // ties SplitArguments' numbering to TOption's order.
        values.given[given.option] = true;
        // The first value refused ends the reading, so the user sees one mistake at a time, in the
        // order typed. The reader's own words are preferred; the general sentence is for those
        // that left none.
        if (!kReaders[given.option](given.value, values))
            return Bad(!values.refusal.empty()
                           ? values.refusal
                           : QString::fromStdString(translate("RenderCommandLine", "%1 takes %2, not %3"))
                                 .arg(QString::fromStdString(NameOf(option)), QString::fromStdString(Accepts(option)),
                                      QString::fromStdString(Quote(given.value)))
                                 .toStdString());
    }
    // Rules between options are checked only now, with all values read, so they do not depend on
    // the order on the command line.
    return ChooseMode(values);
}

}  // namespace tessaly
