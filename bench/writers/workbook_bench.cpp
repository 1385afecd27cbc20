// SPDX-License-Identifier: GPL-3.0-or-later
// What a 100-puzzle workbook with its answers costs, generation included, against 100 pages of
// the fixed six-corner puzzle drawn the same way (plain paper, touching hexagons, same header):
// one puzzle a page, and six a page with the worked solutions too. Then a class's book: 500
// puzzles in each of 4 sets with their worked solutions (goal: within 5 s on one core).
#include <QBuffer>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <variant>
#include <vector>

#include "documents/workbook.h"

namespace {

using namespace tessaly;
using TClock = std::chrono::steady_clock;

constexpr int kPages = 100;
constexpr int kRuns = 7;  // the median is reported

// Times every run, the first included, so one-time costs such as font loading fall into one sample
// that the median discards. With kRuns at 7 the sorted list is read at index 7 / 2 = 3, the fourth
// smallest. The work takes no arguments and hands its results out through what it captures.
template <typename TWork>
double MedianMs(const TWork& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = TClock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The file is built in memory, so disk speed stays out of the times. The return value is the
// file's size in bytes. A failure ends the program with status 1, so callers have no error to
// check.
qsizetype Write(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const auto error = WriteWorkbookTo(job, puzzles, buffer)) {
        std::fprintf(stderr, "workbook_bench: %s\n", error->toUtf8().constData());
        std::exit(1);
    }
    return buffer.size();
}

}  // namespace

int main(int argc, char** argv) {
    // A platform set by whoever runs the bench is kept. This has to come before the
    // QGuiApplication below, which reads the variable when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TWorkbookJob book;
    book.book.count = kPages;
    book.book.seed = 20261222;
    book.shape = TTileShape::Hexagons;
    qsizetype bookBytes = 0;
    // MakeBook is called inside the timed work, so bookMs covers generation and writing. It yields
    // either the puzzles or a string, and a string ends the run. bookBytes is overwritten by each
    // run and keeps the last size.
    const double bookMs = MedianMs([&] {
        const auto puzzles = MakeBook(book.book);
        if (std::holds_alternative<std::string>(puzzles)) std::exit(1);
        bookBytes = Write(book, std::get<std::vector<TMagicPuzzle>>(puzzles));
    });

    // Copied from book, so count, seed and shape are the same and only the page layout and the
    // worked solutions differ.
    TWorkbookJob six = book;
    six.perPage = 6;
    six.solutions = true;
    qsizetype sixBytes = 0;
    const double sixMs = MedianMs([&] {
        const auto puzzles = MakeBook(six.book);
        if (std::holds_alternative<std::string>(puzzles)) std::exit(1);
        sixBytes = Write(six, std::get<std::vector<TMagicPuzzle>>(puzzles));
    });

    // Made once, outside any timing, for the two measurements below. std::get would throw on a
    // refusal, but the timed runs above exit on one for the same request.
    const auto sixPuzzles = std::get<std::vector<TMagicPuzzle>>(MakeBook(six.book));
    const double workedMs = MedianMs([&] {
        // The step count is summed and tested so that the result of each SolutionSteps call is
        // used.
        std::size_t steps = 0;
        for (const TMagicPuzzle& puzzle : sixPuzzles) steps += SolutionSteps(puzzle).size();
        if (steps == 0) std::exit(1);
    });
    TWorkbookJob sixBare = six;
    sixBare.solutions = false;
    // Uses the ready puzzles, so this time leaves generation out, whereas sixMs includes it.
    const double sixBareMs = MedianMs([&] { Write(sixBare, sixPuzzles); });

    const double generateMs = MedianMs([&] {
        if (std::holds_alternative<std::string>(MakeBook(book.book))) std::exit(1);
    });

    // The window's puzzle sheet: the six corners given, every page alike, no answer pages.
    TWorkbookJob fixed = book;
    fixed.answers = false;
    // These puzzles are filled in by hand and never pass through MakeBook, so fixedMs holds only
    // the cost of writing. Numbers start at 1 and all sheets get the same six givens.
    std::vector<TMagicPuzzle> sheets(kPages);
    for (int i = 0; i < kPages; ++i) {
        sheets[static_cast<std::size_t>(i)].number = i + 1;
        auto& givens = sheets[static_cast<std::size_t>(i)].givens;
        givens[0] = 10, givens[4] = 18, givens[13] = 16, givens[14] = 15, givens[17] = 3, givens[18] = 9;
    }
    qsizetype fixedBytes = 0;
    const double fixedMs = MedianMs([&] { fixedBytes = Write(fixed, sheets); });

    TWorkbookJob sets = book;
    sets.book.count = 500;
    sets.sets = 4;
    sets.solutions = true;
    qsizetype setsBytes = 0;
    const double setsMs = MedianMs([&] {
        // Takes the whole job and not just its book, because the number of sets is a member of the
        // job.
        const auto puzzles = MakeWorkbookPuzzles(sets);
        if (std::holds_alternative<std::string>(puzzles)) std::exit(1);
        setsBytes = Write(sets, std::get<std::vector<TMagicPuzzle>>(puzzles));
    });

    std::printf("%-44s %10s %10s\n", "median of 7 runs", "ms", "bytes");
    std::printf("%-44s %10.1f %10lld\n", "100-puzzle book with answers (generated)", bookMs,
                static_cast<long long>(bookBytes));
    std::printf("%-44s %10.1f\n", "  of which generating its puzzles", generateMs);
    std::printf("%-44s %10.1f %10lld\n", "the same, 6 a page, with worked solutions", sixMs,
                static_cast<long long>(sixBytes));
    std::printf("%-44s %10.1f\n", "  of which the solutions' steps and words", workedMs);
    std::printf("%-44s %10.1f\n", "  without the solutions", sixBareMs);
    std::printf("%-44s %10.1f %10lld\n", "100 pages of the fixed six-corner puzzle", fixedMs,
                static_cast<long long>(fixedBytes));
    // The goals are only printed: the exit status stays 0 when a ratio or a time is above its
    // goal.
    std::printf("ratio %.2f, 6 a page with solutions %.2f (goal: at most 2)\n", bookMs / fixedMs, sixMs / fixedMs);
    std::printf("%-44s %10.1f %10lld (goal: at most 5000 ms)\n", "500 puzzles x 4 sets with solutions (generated)",
                setsMs, static_cast<long long>(setsBytes));
    return 0;
}
