// SPDX-License-Identifier: GPL-3.0-or-later
// Tables shared by the solver, the deduction engine and the generator. Numbers are held as
// offsets 0..18 from the range's lowest number, so one set of bit masks serves every range.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "puzzle/magic_hexagon.h"

namespace tessaly::detail {

class TRandom;

inline constexpr std::uint32_t kAllValues = (1u << kMagicValues) - 1;

struct TBoardTables {
    TMagicLines lines;
    std::array<std::array<int, 3>, kMagicCells> linesOf;  // every cell lies on one line of each direction
};
const TBoardTables& BoardTables(TOrientation orientation);

// The twelve symmetries of the board as cell permutations, the identity first: symmetry g
// moves the number in cell i to cell g[i].
const std::array<std::array<int, kMagicCells>, 12>& Symmetries(TOrientation orientation);

// Offset sum of a line of `length` cells; valid only where MagicLineSum(lowest) is.
inline int LineTarget(int lineSum, int lowest, int length) { return lineSum - length * lowest; }

struct TRangeTables {
    int lowest = 0;
    int lineSum = 0;
    std::vector<TArrangement> arrangements;  // actual numbers
    int words = 0;  // 64-bit words per set of arrangements
    std::vector<std::uint64_t> masks;  // [cell][offset][word]: arrangements with that number there

    const std::uint64_t* Mask(int cell, int offset) const {
        return masks.data() + (static_cast<std::size_t>(cell) * kMagicValues + static_cast<std::size_t>(offset)) *
                                  static_cast<std::size_t>(words);
    }
};
// Built once per range and orientation and kept for the process.
const TRangeTables& RangeTables(int lowest, TOrientation orientation);

// The arrangements agreeing with the givens, as a set over RangeTables' list.
std::vector<std::uint64_t> AgreeingSet(const TRangeTables& tables, const TCellValues& givens);

struct TDeduceSummary {
    bool solved = false;
    bool contradiction = false;
    TRule strongest = TRule::LastInLine;  // of the rules used
    int steps = 0;
    int trials = 0;  // steps by Trial
    int effort = 0;  // TGrade::effort, before any search
};
// The deduction engine behind Deduce, recording steps and values only where asked.
TDeduceSummary DeduceSummary(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest,
                             std::vector<TDeductionStep>* record, TCellValues* values);

// Whether rules up to `strongest` solve the puzzle, the quickest way.
bool SolvedBy(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest);

// The first step the engine takes from `values` with each empty cell's numbers narrowed to
// candidates (offsets; kAllValues for none noted), using rules no stronger than `strongest`.
struct TFirstStep {
    std::optional<TDeductionStep> step;  // none where no rule makes progress
    std::uint32_t keep = 0;  // offsets the step's cell keeps after a narrowing or a refutation
    bool broken = false;  // the start already breaks a line or leaves a cell no number
};
TFirstStep FirstStep(const TCellValues& values, const std::array<std::uint32_t, kMagicCells>& candidates, int lowest,
                     TOrientation orientation, TRule strongest);
// Whether a step fills its cell with its value; the others narrow their cell or refute a number.
inline bool Places(const TDeductionStep& step) {
    return step.rule == TRule::LastInLine || step.rule == TRule::OnlyCell ||
           (step.rule == TRule::LineSums && step.value);
}
// The steps FirstStep gives one after another from the givens, each step applied before the next
// (a narrowing or refutation leaves its cell `keep`), without starting afresh each time: each
// is passed to `each`, and they end where `each` returns false, a step has no cell, or none is left.
void FirstSteps(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest,
                const std::function<bool(const TFirstStep&)>& each);

// What breaks when `cell` takes offset `value` and the three basic rules follow, as Trial tries it.
struct TTrialBreak {
    int line = -1;  // a complete line with the wrong sum, or one whose last cell no number fits
    bool complete = false;
    int lineSum = 0;  // the complete line's sum, actual numbers
    int cell = -1;  // else: a cell left no number
    int number = -1;  // else: an unused offset left no cell
};
TTrialBreak TrialBreak(const TCellValues& values, const std::array<std::uint32_t, kMagicCells>& candidates, int lowest,
                       TOrientation orientation, int cell, int value);

// One try of the generator: `answer`'s givens struck one by one in random order while the answer
// stays unique and `level`'s rules still reach it; nullopt where the result is not of `level`.
std::optional<TMagicPuzzle> TryPuzzle(TRandom& random, TLevel level, const TRangeTables& tables,
                                      TOrientation orientation, const TArrangement& answer);

}  // namespace tessaly::detail
