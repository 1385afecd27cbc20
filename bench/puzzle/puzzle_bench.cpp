// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle speed in one run: enumerating each range's arrangements, then generating and grading one
// puzzle at each level and range (median and slowest of 1,000 seeds), then 100-puzzle books.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "puzzle/magic_hexagon.h"

namespace {

using namespace tessaly;
using TClock = std::chrono::steady_clock;

// Runs three timings in turn: the arrangement search for each range, one puzzle at a time over
// many seeds, and whole books. The order matters, because the arrangements are requested for every
// range between the first and second parts, which keeps that work out of the later clocks. The
// program exits with status 1 as soon as a grading or a book fails.
constexpr int kSeeds = 1000;
constexpr int kBook = 100;  // puzzles
constexpr std::array<int, 5> kRanges = {1, -4, -9, -14, -19};

double Ms(TClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct TSpread {
    double median = 0, slowest = 0;  // ms
};
// Works on a sorted copy and needs at least one time, since it reads the middle and last elements
// unchecked. For 1,000 seeds the median is the value at index 500.
TSpread Spread(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

}  // namespace

int main() {
    std::printf("Enumerating every arrangement (fresh search, median of 5 runs)\n");
    std::printf("%8s %13s %10s\n", "lowest", "arrangements", "ms");
    // 6 and -24 are timed only here; the puzzle and book parts use the five values of kRanges.
    for (int lowest : {1, -4, -9, -14, -19, 6, -24}) {
        std::vector<double> times;
        std::size_t count = 0;
        for (int run = 0; run < 5; ++run) {
            const auto start = TClock::now();
            count = EnumerateArrangements(lowest).size();
            times.push_back(Ms(TClock::now() - start));
        }
        std::printf("%8d %13zu %10.2f\n", lowest, count, Spread(times).median);
    }

    for (int lowest : kRanges) MagicArrangements(lowest);  // kept for the process, as in a real run
    std::printf("\nOne puzzle, %d seeds (ms): generating (MakeBook of 1) and grading (GradePuzzle)\n", kSeeds);
    std::printf("%8s %9s %10s %10s %10s %10s %8s\n", "lowest", "level", "gen med", "gen max", "grade med", "grade max",
                "givens");
    double worstMedian = 0;
    for (int lowest : kRanges)
        for (TLevel level : kAllLevels) {
            std::vector<double> generate, grade;
            double givens = 0;
            for (int seed = 0; seed < kSeeds; ++seed) {
                const auto start = TClock::now();
                // Each seed asks for a book of one, so the time includes whatever MakeBook does
                // once per book.
                auto book = MakeBook({static_cast<std::uint64_t>(seed), level, lowest, 1, TOrientation::LongRow});
                generate.push_back(Ms(TClock::now() - start));
                // std::get throws if MakeBook returned its other alternative, so a failed
                // generation ends the program here.
                const auto& puzzle = std::get<0>(book).front();
                // A second clock starts after the puzzle is unpacked, so that step falls in
                // neither measurement.
                const auto graded = TClock::now();
                const auto result = GradePuzzle(puzzle.givens, lowest);
                grade.push_back(Ms(TClock::now() - graded));
                if (!result) return 1;
                givens += static_cast<double>(std::count_if(puzzle.givens.begin(), puzzle.givens.end(),
                                                            [](const auto& g) { return g.has_value(); }));
            }
            const TSpread g = Spread(generate), r = Spread(grade);
            // Follows generation only; grading medians appear in the rows but not in the closing
            // line.
            worstMedian = std::max(worstMedian, g.median);
            std::printf("%8d %9s %10.3f %10.3f %10.4f %10.4f %8.2f\n", lowest, std::string(LevelName(level)).c_str(),
                        g.median, g.slowest, r.median, r.slowest, givens / kSeeds);
        }

    std::printf("\n%d-puzzle books (ms, tables already built; add the range's enumeration for a fresh process)\n",
                kBook);
    std::printf("%8s %8s %8s %8s %8s %9s\n", "lowest", "easy", "medium", "hard", "expert", "challenge");
    double worstBook = 0;
    for (int lowest : kRanges) {
        std::printf("%8d", lowest);
        // The cells follow the order of kAllLevels, so the heading printed above must list the
        // levels in that same order.
        for (TLevel level : kAllLevels) {
            const auto start = TClock::now();
            // Each book is made once, so these figures are single timings, not medians, and vary
            // more from run to run.
            const auto book = MakeBook({2026, level, lowest, kBook, TOrientation::LongRow});
            const double ms = Ms(TClock::now() - start);
            if (!std::holds_alternative<std::vector<TMagicPuzzle>>(book)) return 1;
            worstBook = std::max(worstBook, ms);
            std::printf(" %8.2f", ms);
        }
        std::printf("\n");
    }
    // worstMedian comes from the single-puzzle part and worstBook from the books, each the largest
    // over all levels and ranges.
    std::printf("\nslowest median per puzzle %.3f ms (goal well under 0.5); slowest %d-book %.1f ms (goal ~50)\n",
                worstMedian, kBook, worstBook);
    return 0;
}
