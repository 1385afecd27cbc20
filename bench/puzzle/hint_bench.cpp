// SPDX-License-Identifier: GPL-3.0-or-later
// One hint (the pointing request) from every position that the hint test passes through: from the
// givens of each puzzle of 100-puzzle books at every level and range, hinting to the answer.
// Prints the median and the slowest over positions, each position's time the median of 5.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "puzzle/solve_session.h"

using namespace tessaly;

int main() {
    constexpr int kRanges[] = {-19, -14, -9, -4, 1};
    constexpr int kRepeats = 5;
    std::vector<TSolveSession> positions;
    for (int lowest : kRanges)
        for (TLevel level : kAllLevels) {
            const auto book = std::get<std::vector<TMagicPuzzle>>(MakeBook({20261224, level, lowest, 100}));
            for (const TMagicPuzzle& puzzle : book) {
                TSolveSession s(TCodedPuzzle{lowest, puzzle.givens, puzzle.answer});
                // Each position is where a hint's first request starts: the third writes it in.
                for (int guard = 0; !s.Solved() && guard < 4 * kMagicCells; ++guard) {
                    positions.push_back(s);
                    for (int request = 0; request < 3; ++request)
                        if (s.Hint().applied) break;
                }
            }
        }
    std::vector<double> times;  // ms
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::vector<double> runs;
        for (int r = 0; r < kRepeats; ++r) {
            TSolveSession s = positions[i];
            const auto start = std::chrono::steady_clock::now();
            const THint hint = s.Hint();
            runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (hint.applied) return 1;
        }
        std::nth_element(runs.begin(), runs.begin() + kRepeats / 2, runs.end());
        times.push_back(runs[kRepeats / 2]);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf(
        "hint from %zu positions: median %.4f ms, 99th percentile %.4f ms, slowest %.4f ms (goal: median within 2 "
        "ms)\n",
        sorted.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back());
    return 0;
}
