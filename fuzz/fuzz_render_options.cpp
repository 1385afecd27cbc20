// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's command line: arguments are the input split at NUL bytes. Parsing must
// never crash, and what it accepts must be drawable: a board of a known size, a drawing
// area within the limits and a page the board fits on; a workbook's cover options must give
// the same book back. Each accepted line is then drawn into memory, so that the writers'
// arithmetic meets every value the parser lets through. What it refuses must be one line for
// standard error, or the usage.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <QBuffer>
#include <QGuiApplication>

#include "render/render_options.h"
#include "programs/command_text.h"
#include "documents/board_writer.h"
#include "documents/game_board_writer.h"
#include "documents/workbook.h"

namespace {

// Turns each fuzz input into an argument list, parses it and holds the result to the parser's
// promises. LLVMFuzzerInitialize sets up Qt, then LLVMFuzzerTestOneInput splits and parses one
// input. Accepted options go through CheckAccepted and then Draw, in that order, because Draw
// unpacks a game plan that CheckAccepted has shown to exist; refusals go to CheckRefused. A broken
// promise ends in Fail, which aborts so that the fuzzer keeps the input. Only the Qt application
// outlives an input.
constexpr std::size_t kMaxArgs = 24;
// Larger rasters are drawn by fuzz_draw_board; here they would only slow the runs down.
constexpr long long kMaxDrawnPixels = 1 << 18;
// A book's pages all share one layout: two puzzles show it, at a fraction of the time.
constexpr int kMaxDrawnPuzzles = 2;

// Brackets around each argument keep empty ones and embedded spaces visible. Since this does not
// return, callers may use a pointer right after the check that failed it on null.
[[noreturn]] void Fail(const std::vector<std::string>& args, const char* what) {
    std::fprintf(stderr, "render options: %s for", what);
    for (const std::string& arg : args) std::fprintf(stderr, " [%s]", arg.c_str());
    std::fputc('\n', stderr);
    std::abort();
}

// What a user typed reaches a message or a page only as one clean line.
bool OneLine(const std::string& text) { return tessaly::OneLine(text) == text; }

// Game, workbook and single board are checked as exclusive cases: the first two return early, so
// the size and page checks at the end apply to a single board only.
void CheckAccepted(const std::vector<std::string>& args, const tessaly::TRenderOptions& options) {
    if (const auto& game = options.game) {
        if (game->dpi < tessaly::kMinDpi || game->dpi > tessaly::kMaxDpi) Fail(args, "a dpi out of range");
        // Written as a negated range so that NaN fails too: NaN >= 0 is false, whereas testing for
        // "below 0 or above the maximum" would let it through.
        if (!(game->kerfMm >= 0 && game->kerfMm <= tessaly::kMaxKerfMm)) Fail(args, "a kerf out of range");
        if (game->field && !game->tilePages) Fail(args, "the field kept on a board that is no poster");
        const auto plan = tessaly::PlanGameBoard(*game);
        const auto* laid = std::get_if<tessaly::TGamePlan>(&plan);
        if (!laid) Fail(args, "a game board whose layout fails after parsing");
        if (laid->rows * laid->columns > tessaly::kMaxSheets) Fail(args, "a game board over too many sheets");
        // The cast comes before the multiplication, so the product is formed in 64 bits: 50000 ×
        // 50000 is 2.5e9, more than a 32-bit int holds.
        if (game->format == tessaly::TGameFormat::Png &&
            static_cast<long long>(laid->widthPx) * laid->heightPx > tessaly::kMaxPixels)
            Fail(args, "a game board's PNG beyond the limits");
        return;
    }
    if (const auto& book = options.workbook) {
        if (book->book.count < 1 || book->book.count > 500) Fail(args, "a book of an impossible size");
        if (!book->book.mixed && !tessaly::MagicLineSum(book->book.lowest)) Fail(args, "a range without a line sum");
        if (std::find(tessaly::kPerPageChoices.begin(), tessaly::kPerPageChoices.end(), book->perPage) ==
            tessaly::kPerPageChoices.end())
            Fail(args, "a count a page that has no layout");
        if (options.output.empty()) Fail(args, "a workbook on standard output");
        if (book->sets < 1 || book->sets > tessaly::kMaxSets) Fail(args, "a number of sets out of range");
        if (!OneLine(book->title) || book->title.size() > tessaly::kMaxTitle) Fail(args, "a title of more than a line");
        if (!OneLine(book->solveUrl) || book->solveUrl.find('#') != std::string::npos)
            Fail(args, "a solving address that a code cannot follow");
        // A teacher's file is optional, but once named it must differ from the output and the book
        // must have answers.
        if (!options.answersFile.empty() && (options.answersFile == options.output || !book->answers))
            Fail(args, "a teacher's file that is the pupils' book, or without answers");
        if (book->format == tessaly::TWorkbookFormat::Pdf &&
            std::holds_alternative<std::string>(tessaly::PlanWorkbook(*book)))
            Fail(args, "a workbook whose pages cannot be laid out");
        // The cover prints the book's options; given back, they must make the same book.
        std::vector<std::string> again;
        // The options are split at white space, so each word WorkbookOptions writes must itself be
        // free of spaces, or it comes back as several arguments.
        std::istringstream words(tessaly::WorkbookOptions(*book));
        for (std::string word; words >> word;) again.push_back(word);
        // Workbooks need an output, as checked above. It is added as an element of its own after
        // the splitting, so a path with spaces stays whole.
        again.insert(again.end(), {"-o", options.output});
        const auto reparsed = tessaly::ParseRenderOptions(again);
        const auto* remade = std::get_if<tessaly::TRenderOptions>(&reparsed);
        if (!remade || !remade->workbook) Fail(args, "cover options refused");
        const tessaly::TWorkbookJob& r = *remade->workbook;
        // Title, sets, solving address and teacher's file are not compared. A new option that
        // changes the puzzles or their pages has to be added here, or its loss from the cover goes
        // unnoticed.
        if (r.book.seed != book->book.seed || r.book.level != book->book.level || r.book.lowest != book->book.lowest ||
            r.book.count != book->book.count || r.book.orientation != book->book.orientation ||
            r.shape != book->shape || r.paper != book->paper || r.tileMm != book->tileMm ||
            r.answers != book->answers || r.format != book->format || r.code != book->code ||
            r.book.mixed != book->book.mixed || r.book.climb != book->book.climb || r.perPage != book->perPage ||
            r.solutions != book->solutions || r.cover != book->cover)
            Fail(args, "cover options that make another book");
        return;
    }
    const tessaly::TBoardSettings& s = options.settings;
    if (s.sizeIndex < 0 || s.sizeIndex >= tessaly::kSizeCount) Fail(args, "size index out of range");
    if (s.hintMode && s.sizeIndex != tessaly::kNineteenTilesIndex) Fail(args, "hints on a board other than 19 tiles");
    if (options.width < 1 || options.height < 1 || options.width > tessaly::kMaxSide ||
        options.height > tessaly::kMaxSide ||
        static_cast<long long>(options.width) * options.height > tessaly::kMaxPixels)
        Fail(args, "drawing area outside the limits");
    if (options.output.empty() && options.format != tessaly::TOutputFormat::Png)
        Fail(args, "standard output in a format other than PNG");
    // The finiteness test is there for infinity, which passes "> 0"; NaN fails either way.
    if (options.tileMm && !(std::isfinite(*options.tileMm) && *options.tileMm > 0))
        Fail(args, "tile size not positive");
    if (options.format == tessaly::TOutputFormat::Png && options.style.touching)
        Fail(args, "touching hexagons in a PNG");
    // A4 counts as no paper choice here, so only another paper or a tile size marks a PNG or SVG
    // as wrongly accepted.
    if (options.format != tessaly::TOutputFormat::Pdf && (options.tileMm || options.paper != tessaly::TPaper::A4))
        Fail(args, "paper options accepted for a raster or SVG");
    if (options.format == tessaly::TOutputFormat::Pdf &&
        !(std::isfinite(options.sheet.scale) && options.sheet.scale > 0 && options.sheet.pageWidth > 0 &&
          options.sheet.pageHeight > 0))
        Fail(args, "a page without a usable scale");
}

// The writers return something that tests true on failure, hence Fail on a true result. The bytes
// in the buffer are not examined; only completing the drawing counts.
void Draw(const std::vector<std::string>& args, const tessaly::TRenderOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const auto& book = options.workbook) {
        // A book made from a puzzle code goes straight to its own writer, without MakeBook or the
        // cap on puzzles.
        if (!book->code.empty()) {
            if (tessaly::WriteCodeBook(*book, buffer)) Fail(args, "a puzzle code's pages that cannot be drawn");
            return;
        }
        // Works on a copy because the options are const: a count of 500 becomes 2, a count of 1
        // stays 1.
        tessaly::TWorkbookJob job = *book;
        job.book.count = std::min(job.book.count, kMaxDrawnPuzzles);
        const auto made = tessaly::MakeBook(job.book);
        const auto* puzzles = std::get_if<std::vector<tessaly::TMagicPuzzle>>(&made);
        // When MakeBook yields no puzzles the input is passed over, not reported.
        if (puzzles && tessaly::WriteWorkbookTo(job, *puzzles, buffer)) Fail(args, "a workbook that cannot be drawn");
        return;
    }
    if (const auto& game = options.game) {
        // std::get throws on a failed plan; CheckAccepted has already planned this same job
        // successfully.
        const auto plan = std::get<tessaly::TGamePlan>(tessaly::PlanGameBoard(*game));
        // Tiled sheets share one drawing: a few show its arithmetic.
        if (plan.rows * plan.columns > 4) return;
        if (game->format == tessaly::TGameFormat::Png &&
            static_cast<long long>(plan.widthPx) * plan.heightPx > kMaxDrawnPixels)
            return;
        if (tessaly::WriteGameBoard(*game, buffer)) Fail(args, "a game board that cannot be drawn");
        return;
    }
    // Only PNG is capped by pixels. The limit is 262144, so 512 × 512 is still drawn and 512 × 513
    // is skipped.
    if (options.format == tessaly::TOutputFormat::Png &&
        static_cast<long long>(options.width) * options.height > kMaxDrawnPixels)
        return;
    if (tessaly::WriteBoardTo(options, buffer)) Fail(args, "a board that cannot be drawn");
}

// Status 0 must carry exactly the usage or the version text; any other refusal must have status 2
// and an error line that starts with the program's name.
void CheckRefused(const std::vector<std::string>& args, const tessaly::TCliExit& exit) {
    if (exit.status == 0) {
        if (exit.message != tessaly::RenderUsage() && exit.message != tessaly::RenderVersion())
            Fail(args, "status 0 without the usage or the version");
        return;
    }
    if (exit.status != 2) Fail(args, "refused with a status other than 2");
    const std::string& m = exit.message;
    if (m.rfind("tessaly-render: ", 0) != 0) Fail(args, "error does not name the program");
    const std::size_t newline = m.find('\n');
    // One newline is allowed, and only as the last character: in "tessaly-render: x\n" it sits at
    // 17 and the size is 18. A message without a newline passes too.
    if (newline != std::string::npos && newline + 1 != m.size()) Fail(args, "error of more than one line");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Must be set before the QGuiApplication is constructed, which picks its platform plugin then;
    // offscreen needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps argc by reference and may edit argv, so it gets arguments of its own.
    static int argc = 1;
    static char name[] = "fuzz_render_options";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starting with one empty argument keeps back() valid, and each NUL opens another: "-o", NUL,
    // "a" gives two arguments, and a trailing NUL leaves an empty last one. From the 24th argument
    // on, NULs are dropped and the remaining bytes run together in it.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            args.back() += static_cast<char>(data[i]);
        } else if (args.size() < kMaxArgs) {
            args.emplace_back();
        }
    }
    // An empty input stands for a command line without arguments, not for one empty argument.
    if (size == 0) args.clear();

    const auto parsed = tessaly::ParseRenderOptions(args);
    if (const auto* options = std::get_if<tessaly::TRenderOptions>(&parsed)) {
        CheckAccepted(args, *options);
        Draw(args, *options);
    } else {
        CheckRefused(args, std::get<tessaly::TCliExit>(parsed));
    }
    return 0;
}
