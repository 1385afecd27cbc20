// SPDX-License-Identifier: GPL-3.0-or-later
// What each level of each range looks like, and how fast it is made: the share of the generator's
// single tries that end at the level, the median givens, steps and effort of a 500-puzzle book,
// its stars, and the book's generation rate (median of 3 runs; pin it with taskset).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "puzzle/magic_hexagon.h"
#include "puzzle/random.h"
#include "puzzle/tables.h"

namespace {

using namespace tessaly;
using TClock = std::chrono::steady_clock;

// For each range and level, samples single tries to estimate how often one succeeds, then times
// the making of whole books and prints one row of medians. The two measurements are independent:
// the tries call the generator's inner step directly, while the books go through MakeBook.
constexpr int kBook = 500;  // puzzles
constexpr int kTries = 400;  // single tries for the share
constexpr int kRuns = 3;

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

int Givens(const TMagicPuzzle& p) {
    return static_cast<int>(
        std::count_if(p.givens.begin(), p.givens.end(), [](const auto& g) { return g.has_value(); }));
}

}  // namespace

int main() {
    std::printf("%6s %10s %7s %7s %6s %7s %-17s %9s\n", "lowest", "level", "share", "givens", "steps", "effort",
                "stars 1..5", "puzzle/s");
    double slowest = 0;
    for (int lowest : kMagicRanges) {
        const auto& tables = detail::RangeTables(lowest, TOrientation::LongRow);
        for (TLevel level : kAllLevels) {
            // Reseeded alike for every level, so a row does not depend on the rows before it and
            // repeats from run to run.
            detail::TRandom random(7);
            int hits = 0;
            for (int t = 0; t < kTries; ++t) {
                const TArrangement& answer = tables.arrangements[random.Below(tables.arrangements.size())];
                hits += detail::TryPuzzle(random, level, tables, TOrientation::LongRow, answer).has_value();
            }
            std::vector<double> seconds;
            // Declared outside the loop so that the last run's book remains for the statistics;
            // each run makes the same request, seed included.
            std::variant<std::vector<TMagicPuzzle>, std::string> book;
            for (int run = 0; run < kRuns; ++run) {
                const auto start = TClock::now();
                book = MakeBook({2024, level, lowest, kBook, TOrientation::LongRow});
                seconds.push_back(std::chrono::duration<double>(TClock::now() - start).count());
            }
            const double median = Median(seconds);
            // Taken before the check for failure, so the time spent on a book that could not be
            // made counts too.
            slowest = std::max(slowest, median);
            const double share = 100.0 * hits / kTries;
            // The string alternative holds the reason why no book was made; the row then shows it
            // in place of the medians.
            if (const auto* reason = std::get_if<std::string>(&book)) {
                std::printf("%6d %10s %6.1f%%  -- %s (%.2f s)\n", lowest, std::string(LevelName(level)).c_str(), share,
                            reason->c_str(), median);
                continue;
            }
            const auto& puzzles = std::get<0>(book);
            std::vector<int> givens, steps, effort;
            // Six slots let a star count from 1 to 5 serve directly as the index; slot 0 is not
            // printed.
            std::array<int, 6> stars{};
            for (const TMagicPuzzle& p : puzzles) {
                givens.push_back(Givens(p));
                steps.push_back(p.steps);
                effort.push_back(p.effort);
                ++stars[static_cast<std::size_t>(p.stars)];
            }
            char starText[64];
            std::snprintf(starText, sizeof starText, "%d/%d/%d/%d/%d", stars[1], stars[2], stars[3], stars[4],
                          stars[5]);
            // The rate is the book size over the median time: 2 s would give 250 puzzles per
            // second.
            std::printf("%6d %10s %6.1f%% %7d %6d %7d %-17s %9.0f\n", lowest, std::string(LevelName(level)).c_str(),
                        share, Median(givens), Median(steps), Median(effort), starText, kBook / median);
        }
    }
    std::printf("\nslowest %d-puzzle book %.2f s (goal: at most 5 s)\n", kBook, slowest);
    return 0;
}
