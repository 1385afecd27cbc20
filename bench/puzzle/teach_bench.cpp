// SPDX-License-Identifier: GPL-3.0-or-later
// A teaching hint with the simplest explanation chosen (TeachingHint: every technique searched,
// the easiest with the fewest facts kept, and its words built) from every position a pupil passes
// through when hinting to the answer, for 100-puzzle books of every level and range. Prints the
// median, the 99th percentile and the slowest over positions, each position's time the median of 5,
// and the same for each level. Pin it with taskset.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "puzzle/teaching_words.h"

using namespace tessaly;

namespace {

constexpr int kBook = 100;  // puzzles
constexpr int kRepeats = 5;

struct TPosition {
    TLevel level;
    THintQuestion question;
};

double Percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

}  // namespace

int main() {
    std::vector<TPosition> positions;
    for (int lowest : kMagicRanges)
        for (TLevel level : kAllLevels) {
            const auto book = std::get<std::vector<TMagicPuzzle>>(MakeBook({20270104, level, lowest, kBook}));
            for (const TMagicPuzzle& puzzle : book) {
                THintQuestion q{lowest, TOrientation::LongRow, puzzle.givens, {}, puzzle.answer, {}, {}};
                for (int guard = 0; guard < 2 * kMagicCells; ++guard) {
                    const TTeachingHint hint = TeachingHint(q);
                    if (hint.kind == TTeachingHintKind::Solved) break;
                    positions.push_back({level, q});
                    const TTeachingStep& step = *hint.step;
                    if (step.conclusion == TConclusion::Pair) {
                        for (int t : step.pair.tiles) q.marks[t] = {step.pair.numbers[0], step.pair.numbers[1]};
                    } else {
                        q.entries[step.tile] = step.number;
                        q.marks[step.tile].clear();
                    }
                }
            }
        }
    std::vector<double> all;
    std::map<TLevel, std::vector<double>> byLevel;
    std::size_t words = 0;
    for (const TPosition& p : positions) {
        std::vector<double> runs;
        for (int r = 0; r < kRepeats; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const TTeachingHint hint = TeachingHint(p.question);
            runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            words += hint.requests[1].size();
        }
        std::nth_element(runs.begin(), runs.begin() + kRepeats / 2, runs.end());
        all.push_back(runs[kRepeats / 2]);
        byLevel[p.level].push_back(runs[kRepeats / 2]);
    }
    std::printf("%10s %9s %10s %10s %10s\n", "level", "positions", "median ms", "99th ms", "slowest ms");
    for (const auto& [level, times] : byLevel)
        std::printf("%10s %9zu %10.4f %10.4f %10.4f\n", std::string(LevelName(level)).c_str(), times.size(),
                    Percentile(times, 0.5), Percentile(times, 0.99), Percentile(times, 1.0));
    std::printf("%10s %9zu %10.4f %10.4f %10.4f\n", "all", all.size(), Percentile(all, 0.5), Percentile(all, 0.99),
                Percentile(all, 1.0));
    std::printf("\nteaching hint, 99th percentile %.4f ms (goal: within 2 ms); %zu sentences built\n",
                Percentile(all, 0.99), words);
    return 0;
}
