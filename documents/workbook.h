// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/magic_hexagon.h"
#include "documents/sheet_layout.h"

namespace tessaly {

enum class TWorkbookFormat { Pdf, Json, Png, Svg };  // Png and Svg only for a code's one-puzzle book

// Which copy of a book: the whole book, the pupils' copy without any answer, or the teacher's
// file with the key table, the answers and any worked solutions.
enum class TBookPart { Whole, Pupils, Teacher };

// A book of magic-hexagon puzzles for paper, and how it is printed.
struct TWorkbookJob {
    TBookRequest book;
    TTileShape shape = TTileShape::Circles;
    TPaper paper = TPaper::A4;
    std::optional<double> tileMm;  // centre to centre of neighbours; fills the board's area without it
    bool answers = true;
    int perPage = 1;  // puzzles on a puzzle page: 1, 2, 4 or 6
    bool solutions = false;  // a PDF's worked solutions after the answers
    std::optional<bool> cover;  // the teacher's cover page; unset: when there are more than kCoverAbove puzzles
    TWorkbookFormat format = TWorkbookFormat::Pdf;
    std::string code;  // set: the one-puzzle book of this puzzle code, and book.count, level, lowest, seed are unused
    bool landscape = false;  // the paper's long side across
    std::string title;  // on every page and the cover, e.g. "Class 6B, week 3"; empty: none
    TBookPart part = TBookPart::Whole;
    int sets = 1;  // 1..26 different sets of the same make, "Set A", "Set B" …
    bool scratch = false;  // a spare empty board by each puzzle where the layout has room
    std::string solveUrl;  // the solving page a puzzle's QR code opens as URL#CODE; empty: no QR code
};

inline constexpr double kWorkbookMinTileMm = 14;  // a default tile must hold a handwritten number
inline constexpr int kAnswerColumns = 3, kAnswerRows = 4;
inline constexpr int kCoverAbove = 4;
inline constexpr std::string_view kMixedWord = "mixed";  // --numbers: each puzzle its own range
inline constexpr std::string_view kClimbWord = "climb";  // --level: from easy up to expert
inline constexpr std::array<int, 4> kPerPageChoices{1, 2, 4, 6};

// Where things go on the pages, in pt (y downward).
struct TWorkbookLayout {
    double pageWidth = 0, pageHeight = 0;  // as the paper lies: landscape is wider than high
    QRectF heading;  // a puzzle page's heading (the title, or "Magic hexagons") and its set
    double headingPoints = 18;  // the heading's size, smaller for a long title
    QRectF nameLine;  // the lines for name and date: beside the heading, or below it
    QRectF rule, diagram;  // a puzzle page's rule, once, and its picture of the three directions
    QRectF start;  // a puzzle page's "How to start" lines for its puzzles' levels, across the page below both
    std::vector<QRectF> boards;  // per puzzle of a puzzle page, in reading order; each board is centred in its own
    std::vector<QRectF> labels;  // each puzzle's whole place: its number, stars, line sum, code and board
    std::vector<QRectF> codes;  // where each puzzle's code is written, its lines from the top
    std::vector<QRectF> scratch;  // an empty board by each puzzle for rough work; none where there is no room
    std::vector<QRectF> qr;  // each puzzle's QR code with its quiet zone; none without a solving page
    double pitch = 0;  // pt from a tile's centre to its neighbour's on a puzzle page
    std::vector<QRectF> answerBoards;  // per answer page, in reading order; each holds one board
    double answerPitch = 0;  // pt
    friend bool operator==(const TWorkbookLayout&, const TWorkbookLayout&) = default;
};

// The pages before the solutions: the cover, the key table, the puzzle pages and the answer
// pages, over all the book's sets.
struct TBookPages {
    int cover = 0, puzzle = 0, answer = 0, key = 0;
    int FirstAnswer() const { return cover + key + puzzle + 1; }  // 1-based page number in the PDF
    friend bool operator==(const TBookPages&, const TBookPages&) = default;
};
TBookPages WorkbookPages(const TWorkbookJob& job, int puzzles);
bool HasCover(const TWorkbookJob& job, int puzzles);

// The page of the PDF (1-based) that holds the answer of the book's puzzle at index (0-based,
// over all sets in order).
int AnswerPageOf(const TWorkbookJob& job, int puzzles, int index);

// The letter of a set, 0-based: 'A' .. 'Z'.
constexpr char SetLetter(int set) { return static_cast<char>('A' + set); }
inline constexpr int kMaxSets = 26;
inline constexpr double kQrSideMm = 20;  // a QR code with its quiet zone: the symbol itself some 16 mm

// Every set's puzzles, set A first: set A is MakeBook(job.book) itself, each later set a book of
// the same make from a seed of its own, with no puzzle of an earlier set again. On failure,
// MakeBook's one-line reason.
std::variant<std::vector<TMagicPuzzle>, std::string> MakeWorkbookPuzzles(const TWorkbookJob& job);

// On failure, the one-line reason without the program's name: a --tile-mm that does not fit.
std::variant<TWorkbookLayout, std::string> PlanWorkbook(const TWorkbookJob& job);

// The options that make this book again, as tessaly-render takes them: "--puzzles 10 --level ...".
std::string WorkbookOptions(const TWorkbookJob& job);

// The rule printed once on every puzzle page, with the range's numbers and line sum; without a
// range, for a page of puzzles from several.
// The words say how the lines run on the book's boards: across for rows, down for columns.
std::string WorkbookRule(std::optional<int> lowest, TOrientation orientation = TOrientation::LongRow);
// The cover's note on the range: how many magic hexagons its numbers make.
std::string RangeNote(int lowest);
// What each puzzle on a puzzle page says of the rule: "Every line adds up to 38.", after its
// numbers in a book of mixed ranges.
std::string WorkbookSum(int lowest, bool withNumbers);

// A puzzle's worked solution as the book prints it: one text a teaching step, its at most two
// sentences (StepReason) through PhraseText, from the givens to the answer.
std::vector<QString> SolutionSteps(const TMagicPuzzle& puzzle, TOrientation orientation = TOrientation::LongRow);

// The "How to start" line of a puzzle page, one text per level of its puzzles, easiest first: the
// level's HowToStart alone on a page of one level, else after the puzzles it is for ("Puzzles 5
// and 6: …"). The page's puzzles are first .. last - 1.
std::vector<QString> StartTexts(const std::vector<TMagicPuzzle>& puzzles, std::size_t first, std::size_t last);

// How many pages the PDF has before its solution pages.
int WorkbookPageCount(const TWorkbookJob& job, int puzzles);

// The book as JSON: seed as a decimal string (a 64-bit seed does not survive a JSON number;
// none for a puzzle code's book), numbers, line_sum, orientation, and each puzzle's number,
// level, stars, rule, steps, givens and (unless answers are off or this is the pupils' copy)
// answer by the board's letters, and its set's letter when there are several.
QByteArray WorkbookJson(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles);

// The whole file for the job's format onto the device, every write checked; on failure, why.
// puzzles holds every set in order; given only set A of a book of several sets, the others are
// made as MakeWorkbookPuzzles makes them. Needs a QGuiApplication for the PDF's fonts.
std::optional<QString> WriteWorkbookTo(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                       QIODevice& device);

// One puzzle's pages, its puzzle page and (unless job.answers is off) its answer page, painted
// onto a QPrinter or QPdfWriter: the device's page is set to job.paper at 72 dpi with no margins.
// On failure, why. Needs a QGuiApplication for the fonts.
std::optional<QString> PaintPuzzlePages(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QPagedPaintDevice& device);
// The same pages as a PDF onto the device, every write checked.
std::optional<QString> WritePuzzlePdf(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QIODevice& device);

// The one-puzzle book for job.code in job.format (Pdf, Png or Svg; Json too): its puzzle page
// and its answer page unless answers are off. PNG and SVG show the pages one below the other.
// On failure, the one-line reason: the code's, as ReadPuzzleCode gives it, or a write error.
std::optional<QString> WriteCodeBook(const TWorkbookJob& job, QIODevice& device);

}  // namespace tessaly
