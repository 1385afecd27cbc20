// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <functional>
#include <ostream>

#include "puzzle/magic_hexagon.h"
#include "puzzle/tables.h"
#include "puzzle/teaching.h"

namespace tessaly {

namespace detail {

namespace {

struct TState {
    std::array<std::uint32_t, kMagicCells> candidates{};  // offsets still possible; a filled cell keeps its own
    std::array<int, kMagicCells> value{};  // offset, or -1 while empty
    // Per line, the total of the offsets placed so far and the count of cells still empty.
    std::array<int, kMagicLines> sum{}, empty{};
    // Bit v is set until offset v is placed. Place also takes that bit from the empty cells, so
    // their candidates stay within this mask.
    std::uint32_t unused = kAllValues;
    int filled = 0;
    // A contradiction was met. Nothing clears it again, so a trial that may fail has to work on a
    // copy.
    bool broken = false;
    std::uint32_t dirty = (1u << kMagicLines) - 1;  // lines whose cells changed since LineSums last looked
};

constexpr int kMaxSum = 18 + 17 + 16 + 15 + 14;  // of five offsets
constexpr int kTrialChoices = 3;  // a person tries cells with this many numbers left, or fewer
// Effort, in units of one "last cell of a line" step, of a step by each rule (TRule's order) and of
// one number tried by a trial rule; a search counts as one Search step.
constexpr std::array<int, 6> kRuleEffort = {1, 2, 3, 4, 8, 40};
// Charged for a number tried whether or not it is refuted: a Trial pass over 6 numbers that
// strikes 2 costs 6 × 1 + 2 × 4 = 14.
constexpr std::array<int, 6> kTryEffort = {0, 0, 0, 1, 4, 0};
constexpr int kLoneLineEffort = 1;

// 32-bit lanes as the processor's narrowest vector registers hold them (SSE2, NEON).
using TLanes = std::uint32_t __attribute__((vector_size(16)));
// Has to match TLanes: 16 bytes / 4 bytes per mask = 4. Padding and loading in SetsWithSum count
// on it.
constexpr int kLanes = 4;

// The sets of `count` distinct offsets that add up to `sum`, as bit masks, padded with empty
// sets (which no cell fits) to whole vectors.
struct TSets {
    // Points into the static table of SetsWithSum, so nobody frees it.
    const TLanes* lanes = nullptr;
    std::size_t vectors = 0;
};
// The first call walks through all masks once and files those with at most five offsets by size
// and total; later calls only look up. Initialising a local static is thread-safe in C++.
TSets SetsWithSum(int count, int sum) {
    using TTable = std::array<std::array<std::vector<TLanes>, kMaxSum + 1>, 6>;
    static const TTable table = [] {
        std::array<std::array<std::vector<std::uint32_t>, kMaxSum + 1>, 6> sets;
        for (std::uint32_t set = 0; set <= kAllValues; ++set) {
            const int n = std::popcount(set);
            if (n > 5) continue;
            int total = 0;
            // rest &= rest - 1 drops the lowest set bit, so mask 0b10110 adds 1 + 2 + 4 = 7.
            for (std::uint32_t rest = set; rest; rest &= rest - 1) total += std::countr_zero(rest);
            sets[n][total].push_back(set);
        }
        TTable t;
        for (int n = 0; n < 6; ++n)
            for (int total = 0; total <= kMaxSum; ++total) {
                std::vector<std::uint32_t>& list = sets[n][total];
                // Rounds up to whole vectors: 6 sets become (6 + 3) / 4 * 4 = 8, the last two
                // being empty.
                list.resize((list.size() + kLanes - 1) / kLanes * kLanes, 0);
                for (std::size_t i = 0; i < list.size(); i += kLanes)
                    t[n][total].push_back(TLanes{list[i], list[i + 1], list[i + 2], list[i + 3]});
            }
        return t;
    }();
    // A line can be left with a negative or unreachable sum. Returning no sets makes Support give
    // zero for its cells, which NarrowLine turns into a contradiction.
    if (count < 0 || count > 5 || sum < 0 || sum > kMaxSum) return {};
    const std::vector<TLanes>& list = table[count][sum];
    return {list.data(), list.size()};
}

// What each of `count` cells with these candidates keeps from the sets of unused numbers with
// the sum in which every cell finds one of its own: four sets at a time, without branches.
template <int kCount>
std::array<std::uint32_t, 5> Support(TSets sets, std::uint32_t used, const std::array<std::uint32_t, 5>& candidates) {
    const TLanes zero = {0, 0, 0, 0};
    std::array<TLanes, kCount> kept{};
    for (std::size_t v = 0; v < sets.vectors; ++v) {
        const TLanes set = sets.lanes[v];
        TLanes fits = (set & used) == zero;  // all ones where true
        for (int i = 0; i < kCount; ++i) fits &= (set & candidates[i]) != zero;
        for (int i = 0; i < kCount; ++i) kept[i] |= set & fits;
    }
    std::array<std::uint32_t, 5> support{};
    for (int i = 0; i < kCount; ++i) support[i] = candidates[i] & (kept[i][0] | kept[i][1] | kept[i][2] | kept[i][3]);
    return support;
}

class TEngine {
public:
    TEngine(const TBoardTables& board, int lowest, int lineSum, std::vector<TDeductionStep>* record)
        : board_(board), lowest_(lowest), record_(record) {
        for (int l = 0; l < kMagicLines; ++l) target_[l] = LineTarget(lineSum, lowest, board.lines[l].length);
    }

    TState Start(const TCellValues& givens, int lowest) const {
        TState s;
        s.candidates.fill(kAllValues);
        s.value.fill(-1);
        for (int l = 0; l < kMagicLines; ++l) s.empty[l] = board_.lines[l].length;
        for (int cell = 0; cell < kMagicCells && !s.broken; ++cell)
            if (givens[cell]) {
                const int offset = *givens[cell] - lowest;
                if (offset < 0 || offset >= kMagicValues)
                    s.broken = true;
                else
                    Place(s, cell, offset);
            }
        return s;
    }

    // Applies the weakest rule that makes progress once; false when none does.
    // Quickly, the cheap rules go first. The rules only ever add to what is known, so they reach
    // the same end in any order: quick runs answer "solved?" and "broken?" alike, but take other steps.
    bool Step(TState& s, TRule strongest) const {
        // The strongest argument caps which rules may run, but this weakest one is tried whatever
        // the cap.
        if (LastInLine(s)) return true;
        if (quick_) {
            if (strongest >= TRule::LineSums && OnlyNumberLeft(s)) return true;
            if (strongest >= TRule::OnlyCell && OnlyCell(s)) return true;
            if (strongest >= TRule::LineSums && NarrowLine(s)) return true;
        } else {
            if (strongest >= TRule::LineSums && (OnlyNumberLeft(s) || NarrowLine(s))) return true;
            if (strongest >= TRule::OnlyCell && OnlyCell(s)) return true;
        }
        // Trials come last because each number tried runs the weaker rules on a copy of the whole
        // state.
        if (strongest >= TRule::Trial && Trial(s, TRule::Trial)) return true;
        if (strongest >= TRule::DeepTrial && Trial(s, TRule::DeepTrial)) return true;
        return false;
    }

    void SetQuick() { quick_ = true; }

    // Lets code outside the class place a number without a step being noted or effort being
    // charged.
    void PlaceTrial(TState& s, int cell, int v) const { Place(s, cell, v); }
    int Target(int line) const { return target_[line]; }

    void NarrowTo(TState& s, int cell, std::uint32_t keep) const {
        // Skips filled cells, and calls that would strike nothing, so that lines are not marked
        // dirty for no reason.
        if (s.value[cell] < 0 && (s.candidates[cell] & ~keep)) Narrow(s, cell, keep);
    }

    // Runs to the answer, a contradiction, or a standstill.
    void Run(TState& s, TRule strongest) const {
        // The loop ends because a successful step fills a cell, strikes a number or breaks the
        // state. The limit is tested between steps, so with a limit of 3 a fourth trial strike is
        // still made, and one pass may go further past it.
        while (!s.broken && s.filled < kMagicCells && trials_ <= trialLimit_ && Step(s, strongest)) {
        }
    }

    void SetTrialLimit(int limit) { trialLimit_ = limit; }

    int Steps() const { return steps_; }
    int Trials() const { return trials_; }
    int Effort() const { return effort_; }
    TRule StrongestUsed() const { return strongest_; }

private:
    // Called after the change is made. The value comes in as an offset and is recorded as the real
    // number; -1 stands for no cell or no line.
    void Note(TRule rule, int cell, int line, std::optional<int> value, int eliminated) const {
        ++steps_;
        // Only refutations by the plain trial rule count towards the limit, not deep ones and not
        // numbers that survive their trial.
        if (rule == TRule::Trial) ++trials_;
        effort_ += kRuleEffort[static_cast<int>(rule)];
        strongest_ = std::max(strongest_, rule);
        if (record_) {
            if (value) *value += lowest_;
            record_->push_back({rule, cell, line, value, eliminated});
        }
    }

    // Fills a cell; returns how many possibilities that strikes from other cells.
    int Place(TState& s, int cell, int v) const {
        const std::uint32_t bit = 1u << v;
        // The cell must be empty and still allow the number, and the number must be unused.
        // Otherwise the state is only marked broken, with its sums and masks untouched.
        if (!(s.candidates[cell] & bit) || !(s.unused & bit) || s.value[cell] >= 0) {
            s.broken = true;
            return 0;
        }
        s.value[cell] = v;
        s.candidates[cell] = bit;
        s.unused &= ~bit;
        ++s.filled;
        // The sum is checked only once a line is full. A partly filled line already past its
        // target is caught later, when LastInLine gets a negative rest or NarrowLine finds no set.
        for (int l : board_.linesOf[cell]) {
            s.sum[l] += v;
            s.dirty |= 1u << l;
            if (--s.empty[l] == 0 && s.sum[l] != target_[l]) s.broken = true;
        }
        int struck = 0;
        for (int other = 0; other < kMagicCells; ++other)
            if (s.value[other] < 0 && (s.candidates[other] & bit)) {
                // May take a cell's last candidate and break the state; the loop still goes on, so
                // the count returned is complete.
                Narrow(s, other, ~bit);
                ++struck;
            }
        return struck;
    }

    // Meant for empty cells: on a filled one, keep could clear the bit that records its own
    // number. Marking the cell's lines dirty is what makes NarrowLine look at them again.
    void Narrow(TState& s, int cell, std::uint32_t keep) const {
        s.candidates[cell] &= keep;
        if (!s.candidates[cell]) s.broken = true;
        for (int l : board_.linesOf[cell]) s.dirty |= 1u << l;
    }

    // Gives the first empty cell in line order, or -1 when the line is full. LastInLine asks only
    // about lines with exactly one gap.
    int EmptyCellOf(const TState& s, int line) const {
        const TMagicLine& ln = board_.lines[line];
        for (int k = 0; k < ln.length; ++k)
            if (s.value[ln.cells[k]] < 0) return ln.cells[k];
        return -1;
    }

    bool LastInLine(TState& s) const {
        // A line that is the only one with a single empty cell is harder to spot.
        if (std::count(s.empty.begin(), s.empty.end(), 1) == 1) effort_ += kLoneLineEffort;
        for (int l = 0; l < kMagicLines; ++l)
            if (s.empty[l] == 1) {
                const int cell = EmptyCellOf(s, l), rest = target_[l] - s.sum[l];
                int struck = 0;
                if (rest < 0 || rest >= kMagicValues)
                    s.broken = true;
                else
                    struck = Place(s, cell, rest);
                Note(TRule::LastInLine, cell, l, rest, struck);
                return true;
            }
        return false;
    }

    // The two halves of "line sums".
    bool OnlyNumberLeft(TState& s) const {
        // A mask with a single bit names its number: 0b1000 is offset 3. The step is noted without
        // a line, since several lines may have led to it.
        for (int cell = 0; cell < kMagicCells; ++cell)
            if (s.value[cell] < 0 && std::has_single_bit(s.candidates[cell])) {
                const int v = std::countr_zero(s.candidates[cell]);
                const int struck = Place(s, cell, v);
                Note(TRule::LineSums, cell, -1, v, struck);
                return true;
            }
        return false;
    }

    // Lines in their order; quickly, the lines with the fewest empty cells first, since the long
    // ones cost the most and rarely narrow while short ones still do.
    bool NarrowLine(TState& s) const {
        if (!quick_) {
            while (s.dirty) {
                const int l = std::countr_zero(s.dirty);
                // The bit is cleared before the line is examined, because narrowing a cell marks
                // its lines dirty again, this one included, and that mark has to survive.
                s.dirty &= s.dirty - 1;
                if (NarrowLine(s, l)) return true;
            }
            return false;
        }
        // Starts at 2 because lines with one gap belong to LastInLine. The inner loop walks a copy
        // of the dirty mask, as the original changes on the way.
        for (int count = 2; count <= 5; ++count)
            for (std::uint32_t lines = s.dirty; lines; lines &= lines - 1) {
                const int l = std::countr_zero(lines);
                if (s.empty[l] != count) continue;
                s.dirty &= ~(1u << l);
                if (NarrowLine(s, l)) return true;
            }
        return false;
    }

    bool NarrowLine(TState& s, int l) const {
        if (s.empty[l] < 2) return false;
        const TMagicLine& ln = board_.lines[l];
        std::array<int, 5> cells{};
        int count = 0;
        for (int k = 0; k < ln.length; ++k)
            if (s.value[ln.cells[k]] < 0) cells[count++] = ln.cells[k];
        const int rest = target_[l] - s.sum[l];
        // Every set of unused numbers with the line's missing sum in which each empty cell finds
        // one of its own; a cell keeps the numbers of those sets it can take.
        std::array<std::uint32_t, 5> candidates{};
        for (int i = 0; i < count; ++i) candidates[i] = s.candidates[cells[i]];
        const TSets sets = SetsWithSum(count, rest);
        const std::uint32_t used = ~s.unused;
        std::array<std::uint32_t, 5> support{};
        switch (count) {
            case 2:
                support = Support<2>(sets, used, candidates);
                break;
            case 3:
                support = Support<3>(sets, used, candidates);
                break;
            case 4:
                support = Support<4>(sets, used, candidates);
                break;
            default:
                support = Support<5>(sets, used, candidates);
                break;
        }
        bool narrowed = false;
        for (int i = 0; i < count; ++i) {
            const int struck = std::popcount(s.candidates[cells[i]] & ~support[i]);
            if (!struck) continue;
            Narrow(s, cells[i], support[i]);
            Note(TRule::LineSums, cells[i], l, std::nullopt, struck);
            narrowed = true;
        }
        return narrowed;
    }

    bool OnlyCell(TState& s) const {
        std::uint32_t once = 0, twice = 0;  // numbers possible in at least one, two empty cells
        for (int cell = 0; cell < kMagicCells; ++cell)
            if (s.value[cell] < 0) {
                // Must come before once is updated, or each candidate would count as seen twice.
                // Masks 0b011 and 0b110 give once 0b111 and twice 0b010, so offsets 0 and 2 have
                // one cell each.
                twice |= once & s.candidates[cell];
                once |= s.candidates[cell];
            }
        const std::uint32_t found = s.unused & ~twice;  // in no cell, or in one
        if (!found) return false;
        const int v = std::countr_zero(found);
        // An unused number that no empty cell can take is a contradiction, recorded with cell -1.
        if (!(once & (1u << v))) {
            s.broken = true;
            Note(TRule::OnlyCell, -1, -1, v, 0);
            return true;
        }
        // The search needs no bound: the bit is in once, so some empty cell has it.
        int where = 0;
        while (s.value[where] >= 0 || !(s.candidates[where] & (1u << v))) ++where;
        const int struck = Place(s, where, v);
        Note(TRule::OnlyCell, where, -1, v, struck);
        return true;
    }

    // One pass over the cells with few numbers left, fewest first, as a person would: every
    // number whose trial breaks a line under the rules below `rule` is struck, one step each.
    bool Trial(TState& s, TRule rule) const {
        std::array<int, kMagicCells> cells{};
        int count = 0;
        for (int cell = 0; cell < kMagicCells; ++cell)
            if (s.value[cell] < 0 && std::popcount(s.candidates[cell]) <= kTrialChoices) cells[count++] = cell;
        std::stable_sort(cells.begin(), cells.begin() + count,
                         [&](int a, int b) { return std::popcount(s.candidates[a]) < std::popcount(s.candidates[b]); });
        TEngine quiet(board_, target_, lowest_, nullptr);
        quiet.SetQuick();
        bool struck = false;
        for (int i = 0; i < count && !s.broken; ++i) {
            const int cell = cells[i];
            for (std::uint32_t open = s.candidates[cell]; open; open &= open - 1) {
                const int v = std::countr_zero(open);
                TState trial = s;
                quiet.Place(trial, cell, v);
                quiet.Run(trial, rule == TRule::DeepTrial ? TRule::Trial : TRule::OnlyCell);
                effort_ += kTryEffort[static_cast<int>(rule)];
                if (!trial.broken) continue;
                Narrow(s, cell, ~(1u << v));
                Note(rule, cell, -1, v, 1);
                struck = true;
            }
        }
        return struck;
    }

    TEngine(const TBoardTables& board, const std::array<int, kMagicLines>& target, int lowest,
            std::vector<TDeductionStep>* record)
        : board_(board), target_(target), lowest_(lowest), record_(record) {}

    // Kept by reference, so the tables must outlive the engine.
    const TBoardTables& board_;
    std::array<int, kMagicLines> target_{};
    int lowest_;
    std::vector<TDeductionStep>* record_;
    bool quick_ = false;
    int trialLimit_ = kMagicCells * kMagicValues;  // trial steps after which Run gives up
    // These counters add up over all the runs of one engine and are not reset, so a fresh count
    // needs a fresh engine.
    mutable int steps_ = 0;
    mutable int trials_ = 0;
    mutable int effort_ = 0;
    mutable TRule strongest_ = TRule::LastInLine;
};

}  // namespace

bool SolvedBy(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest) {
    const std::optional<int> lineSum = MagicLineSum(lowest);
    if (!lineSum) return false;
    TEngine engine(BoardTables(orientation), lowest, *lineSum, nullptr);
    engine.SetQuick();
    TState s = engine.Start(givens, lowest);
    // Search is not a rule that Step can apply, so asking for it means asking for DeepTrial.
    engine.Run(s, std::min(strongest, TRule::DeepTrial));
    return !s.broken && s.filled == kMagicCells;
}

// Runs in the slower order, weakest rule first, since steps, effort and the strongest rule depend
// on that order. Both record and values may be null.
TDeduceSummary DeduceSummary(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest,
                             std::vector<TDeductionStep>* record, TCellValues* values) {
    TDeduceSummary summary;
    const std::optional<int> lineSum = MagicLineSum(lowest);
    if (!lineSum) {
        summary.contradiction = true;
        return summary;
    }
    const TEngine engine(BoardTables(orientation), lowest, *lineSum, record);
    TState s = engine.Start(givens, lowest);
    engine.Run(s, std::min(strongest, TRule::DeepTrial));
    summary.strongest = engine.StrongestUsed();
    summary.steps = engine.Steps();
    summary.trials = engine.Trials();
    summary.effort = engine.Effort();
    summary.contradiction = s.broken;
    summary.solved = !s.broken && s.filled == kMagicCells;
    // Cells still empty are written as nullopt, so a stalled or broken run hands back its partial
    // board.
    if (values)
        for (int cell = 0; cell < kMagicCells; ++cell)
            (*values)[cell] = s.value[cell] >= 0 ? std::optional<int>(s.value[cell] + lowest) : std::nullopt;
    return summary;
}

namespace {

// The engine's first step from s, which is left as it was; quiet lines are known not to narrow.
TFirstStep StepFrom(const TEngine& engine, const TState& s, std::uint32_t quiet, TRule strongest, int lowest,
                    std::vector<TDeductionStep>& record, std::uint32_t* scanned = nullptr) {
    TFirstStep out;
    record.clear();
    TState after = s;
    after.dirty = ((1u << kMagicLines) - 1) & ~quiet;
    const std::uint32_t dirty = after.dirty;
    if (s.filled == kMagicCells || !engine.Step(after, std::min(strongest, TRule::DeepTrial)) || record.empty()) {
        if (scanned) *scanned = dirty;
        return out;
    }
    if (scanned) *scanned = dirty & ~after.dirty;
    out.step = record.front();
    const int cell = out.step->cell;
    if (cell >= 0 && out.step->rule >= TRule::Trial)
        out.keep = s.candidates[cell] & ~(1u << (*out.step->value - lowest));
    else if (cell >= 0)
        out.keep = after.candidates[cell];
    return out;
}

}  // namespace

TFirstStep FirstStep(const TCellValues& values, const std::array<std::uint32_t, kMagicCells>& candidates, int lowest,
                     TOrientation orientation, TRule strongest) {
    const std::optional<int> lineSum = MagicLineSum(lowest);
    if (!lineSum) return {std::nullopt, 0, true};
    std::vector<TDeductionStep> record;
    const TEngine engine(BoardTables(orientation), lowest, *lineSum, &record);
    TState s = engine.Start(values, lowest);
    // The caller's candidates can only take numbers away; any that the placed values already rule
    // out do not come back.
    for (int cell = 0; cell < kMagicCells && !s.broken; ++cell) engine.NarrowTo(s, cell, candidates[cell]);
    if (s.broken) return {std::nullopt, 0, true};
    return StepFrom(engine, s, 0, strongest, lowest, record);
}

// Replays the solution one first step at a time. The callback also receives the final result
// without a step, and can end the replay by returning false.
void FirstSteps(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest,
                const std::function<bool(const TFirstStep&)>& each) {
    const std::optional<int> lineSum = MagicLineSum(lowest);
    if (!lineSum) {
        each({std::nullopt, 0, true});
        return;
    }
    std::vector<TDeductionStep> record;
    const TEngine engine(BoardTables(orientation), lowest, *lineSum, &record);
    TState s = engine.Start(givens, lowest);
    if (s.broken) {
        each({std::nullopt, 0, true});
        return;
    }
    // A line that did not narrow stays so until a number is placed (which changes the unused
    // numbers) or one of its own cells narrows.
    std::uint32_t quiet = 0;
    while (true) {
        std::uint32_t scanned = 0;
        const TFirstStep first = StepFrom(engine, s, quiet, strongest, lowest, record, &scanned);
        if (!each(first) || !first.step || first.step->cell < 0) return;
        const TDeductionStep& step = *first.step;
        const int cell = step.cell;
        // Added before the changed cell's lines are taken out below; the other way round, a line
        // that needs another look could stay marked as quiet.
        quiet |= scanned;
        if (Places(step)) {
            engine.PlaceTrial(s, cell, *step.value - lowest);
            quiet = 0;
        } else {
            engine.NarrowTo(s, cell, first.keep);
            for (const int l : BoardTables(orientation).linesOf[cell]) quiet &= ~(1u << l);
        }
        if (s.broken) return;
    }
}

// Repeats one trial with the rules Trial uses and names the first sign of failure found, in fixed
// order: a full line with a wrong sum, a cell without candidates, a line with one gap, a number
// without a cell. The value goes to PlaceTrial unshifted, so it is an offset, and so is
// out.number.
TTrialBreak TrialBreak(const TCellValues& values, const std::array<std::uint32_t, kMagicCells>& candidates, int lowest,
                       TOrientation orientation, int cell, int value) {
    TTrialBreak out;
    const std::optional<int> lineSum = MagicLineSum(lowest);
    if (!lineSum) return out;
    const TBoardTables& board = BoardTables(orientation);
    TEngine engine(board, lowest, *lineSum, nullptr);
    engine.SetQuick();
    TState s = engine.Start(values, lowest);
    for (int c = 0; c < kMagicCells; ++c) engine.NarrowTo(s, c, candidates[c]);
    engine.PlaceTrial(s, cell, value);
    engine.Run(s, TRule::OnlyCell);
    for (int l = 0; l < kMagicLines; ++l)
        if (s.empty[l] == 0 && s.sum[l] != engine.Target(l)) {
            out.line = l;
            out.complete = true;
            // Turns offsets back into real numbers by adding lowest once per cell: three cells
            // with offset sum 35 and lowest 1 total 38.
            out.lineSum = s.sum[l] + board.lines[l].length * lowest;
            return out;
        }
    std::uint32_t placeable = 0;
    for (int c = 0; c < kMagicCells; ++c)
        if (s.value[c] < 0) {
            if (!s.candidates[c]) {
                out.cell = c;
                return out;
            }
            placeable |= s.candidates[c];
        }
    // LastInLine runs before the other rules, so a line still one short means that the run broke
    // before filling it.
    for (int l = 0; l < kMagicLines; ++l)
        if (s.empty[l] == 1) {
            out.line = l;
            return out;
        }
    // With unused 0b1101 and placeable 0b0101, the stranded mask is 0b1000 and offset 3 is
    // reported.
    if (const std::uint32_t stranded = s.unused & ~placeable; stranded && s.filled < kMagicCells)
        out.number = std::countr_zero(stranded);
    return out;
}

}  // namespace detail

TDeduction Deduce(const TCellValues& givens, int lowest, TOrientation orientation, TRule strongest) {
    TDeduction result;
    const auto summary = detail::DeduceSummary(givens, lowest, orientation, strongest, &result.steps, &result.values);
    result.solved = summary.solved;
    result.contradiction = summary.contradiction;
    return result;
}

bool SolvedAtLevel(const TCellValues& givens, int lowest, TLevel level, TOrientation orientation, int struck) {
    return detail::TStrikeGrader(givens, lowest, orientation).SolvedAtLevel(-1, level, struck);
}

bool detail::TStrikeGrader::SolvedAtLevel(int tile, TLevel level, int struck) const {
    const bool hard = level == TLevel::Hard;
    return Without(tile, StrongestTechnique(level), hard ? kHardTries : -1, true, hard ? -1 : struck).solved;
}

namespace {

constexpr int kSearchEffort = 40;  // a search where no technique reaches, in last-empty-tile steps

}  // namespace

std::optional<TGrade> GradePuzzle(const TCellValues& givens, int lowest, TOrientation orientation) {
    if (CountAgreeing(givens, lowest, orientation, 2) != 1) return std::nullopt;
    const TTechniqueGrade graded = GradeByTechniques(givens, lowest, orientation, TTechnique::TryBoth);
    TGrade grade;
    grade.technique = graded.solved ? graded.strongest : TTechnique::TryBoth;
    grade.searched = !graded.solved;
    // The solving window's hints still follow the engine's rules, so the grade names their strongest.
    const auto rules = detail::DeduceSummary(givens, lowest, orientation, TRule::DeepTrial, nullptr, nullptr);
    grade.rule = rules.solved ? rules.strongest : TRule::Search;
    grade.steps = graded.steps + (graded.solved ? 0 : 1);
    grade.level = TechniqueLevel(grade.technique);
    if (grade.technique == TTechnique::TryAndSee && graded.tries > kHardTries) grade.level = TLevel::Expert;
    grade.effort = graded.effort + (graded.solved ? 0 : kSearchEffort);
    grade.stars = Stars(grade.level, grade.effort);
    return grade;
}

std::string_view GradeTechniqueName(const TGrade& grade) {
    return grade.searched ? RuleName(TRule::Search) : TechniqueName(grade.technique);
}

int Stars(TLevel level, int effort) {
    // A level's puzzles take its lower star below about its median effort over 500-puzzle books
    // of the five ranges, and the upper one from there; challenge is always 5.
    constexpr std::array<int, 5> kFirstStar = {1, 2, 3, 4, 5};
    constexpr std::array<int, 5> kUpperFrom = {15, 20, 22, 30, 0};
    const int i = static_cast<int>(level);
    if (i < 0 || i >= 5) return 1;
    if (level == TLevel::Challenge) return 5;
    return kFirstStar[i] + (effort >= kUpperFrom[i] ? 1 : 0);
}

std::string_view RuleName(TRule rule) {
    switch (rule) {
        case TRule::LastInLine:
            return "last cell of a line";
        case TRule::LineSums:
            return "line sums";
        case TRule::OnlyCell:
            return "only cell for a number";
        case TRule::Trial:
            return "trial and refutation";
        case TRule::DeepTrial:
            return "trial two steps deep";
        case TRule::Search:
            return "search";
    }
    return "?";
}

TLevel RuleLevel(TRule rule) {
    switch (rule) {
        case TRule::LastInLine:
            return TLevel::Easy;
        case TRule::LineSums:
            return TLevel::Medium;
        case TRule::OnlyCell:
        case TRule::Trial:
            return TLevel::Hard;
        case TRule::DeepTrial:
            return TLevel::Expert;
        case TRule::Search:
            return TLevel::Challenge;
    }
    return TLevel::Challenge;
}

TRule StrongestRule(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return TRule::LastInLine;
        case TLevel::Medium:
            return TRule::LineSums;
        case TLevel::Hard:
            return TRule::Trial;
        case TLevel::Expert:
            return TRule::DeepTrial;
        case TLevel::Challenge:
            return TRule::Search;
    }
    return TRule::Search;
}

std::ostream& operator<<(std::ostream& out, TRule rule) { return out << RuleName(rule); }

// Line and cell are left out when they are -1, and the number when the step only narrowed a cell.
std::ostream& operator<<(std::ostream& out, const TDeductionStep& step) {
    out << step.rule << ":";
    if (step.line >= 0) out << " line " << step.line;
    if (step.cell >= 0) out << " cell " << MagicLetter(step.cell);
    if (step.value) out << " number " << *step.value;
    return out << " (" << step.eliminated << " struck)";
}

std::ostream& operator<<(std::ostream& out, const TGrade& grade) {
    return out << LevelName(grade.level) << " (" << (grade.searched ? "search" : TechniqueName(grade.technique)) << ", "
               << grade.steps << " steps, effort " << grade.effort << ", " << grade.stars << " stars)";
}

}  // namespace tessaly
