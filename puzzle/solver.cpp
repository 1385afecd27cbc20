// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

#include "puzzle/magic_hexagon.h"
#include "puzzle/tables.h"

namespace tessaly {

namespace detail {

// Finds every filling of the board whose lines all reach the line sum for a given lowest number,
// then answers questions about partly filled boards from that list. TEnumerator searches for one
// arrangement per symmetry class and expands each by the twelve symmetries. RangeTables keeps the
// sorted list, with a bit mask per cell and number, in a process-wide cache behind a mutex, so the
// costly search runs once per range and orientation. AgreeingSet intersects the masks of the
// givens; CountAgreeing and FirstAgreeing read the resulting bits, whose positions are indexes
// into the sorted list.
const TBoardTables& BoardTables(TOrientation orientation) {
    auto build = [](TOrientation o) {
        TBoardTables t{MagicLines(o), {}};
        std::array<int, kMagicCells> count{};
        for (int l = 0; l < kMagicLines; ++l)
            for (int k = 0; k < t.lines[l].length; ++k) {
                const int cell = t.lines[l].cells[k];
                t.linesOf[cell][count[cell]++] = l;
            }
        return t;
    };
    // Both boards are built on the first call, whichever is asked for, and the references returned
    // stay valid because the statics are never rebuilt.
    static const TBoardTables longRow = build(TOrientation::LongRow);
    static const TBoardTables longColumn = build(TOrientation::LongColumn);
    return orientation == TOrientation::LongRow ? longRow : longColumn;
}

namespace {

// Sum of the k smallest (or largest) numbers in the set; INT_MIN-free because k <= 5.
int LowestSum(std::uint32_t set, int k) {
    int sum = 0;
    for (; k > 0; --k) {
        // With too few numbers left the result exceeds any possible remainder, so the bound test
        // in Fits rejects the placement. Otherwise the lowest bits are added up: offsets {1, 3, 4,
        // 9} with k = 2 give 4.
        if (!set) return 1 << 20;
        sum += std::countr_zero(set);
        set &= set - 1;
    }
    return sum;
}
int HighestSum(std::uint32_t set, int k) {
    int sum = 0;
    for (; k > 0; --k) {
        if (!set) return -(1 << 20);
        const int top = 31 - std::countl_zero(set);
        sum += top;
        set &= ~(1u << top);
    }
    return sum;
}

// Depth-first search over offsets 0..18 in a cell order fixed by the constructor. Line sums, empty
// counts and unused numbers are updated by Place and restored by Remove, so they describe just the
// cells filled so far.
class TEnumerator {
public:
    TEnumerator(const TBoardTables& board, const std::array<std::array<int, kMagicCells>, 12>& symmetries, int lowest,
                int lineSum)
        : board_(board), symmetries_(symmetries), lowest_(lowest) {
        for (int l = 0; l < kMagicLines; ++l) {
            // Targets are in offsets, like the sums compared with them: with lowest 1 and line sum
            // 38, a line of five needs 38 - 5 = 33.
            target_[l] = LineTarget(lineSum, lowest, board.lines[l].length);
            empty_[l] = board.lines[l].length;
        }
        // Fill the line closest to complete first, so that most cells are forced by a line; among
        // those the shorter line, then the one filled earliest, so that the search walks round the
        // edges from A and each corner meets the bound set by A's early.
        std::array<int, kMagicCells> placedAt{};
        placedAt.fill(-1);
        placedAt[0] = 0;
        order_[0] = 0;
        for (int step = 1; step < kMagicCells; ++step) {
            std::tuple<int, int, int> best{99, 99, 99};
            int bestLine = -1;
            for (int l = 0; l < kMagicLines; ++l) {
                const TMagicLine& line = board.lines[l];
                int open = 0, earliest = kMagicCells;
                for (int k = 0; k < line.length; ++k) {
                    const int at = placedAt[line.cells[k]];
                    if (at < 0)
                        ++open;
                    else
                        earliest = std::min(earliest, at);
                }
                // Full lines are skipped, and the strict comparison lets the lower line index win
                // a tie. After cell 0, an edge through it has key {2, 3, 0} and beats an untouched
                // edge's {3, 3, 19}.
                const std::tuple<int, int, int> key{open, line.length, earliest};
                if (open > 0 && key < best) best = key, bestLine = l;
            }
            const TMagicLine& line = board.lines[bestLine];
            int k = 0;
            while (placedAt[line.cells[k]] >= 0) ++k;
            order_[step] = line.cells[k];
            placedAt[line.cells[k]] = step;
        }

        // One arrangement of each orbit under the twelve symmetries, which act freely since the
        // numbers differ: A holds the smallest corner, and the middle of A's first edge is below
        // the middle of its second.
        std::array<int, kMagicCells> stepOf{};
        for (int step = 0; step < kMagicCells; ++step) stepOf[order_[step]] = step;
        std::array<int, kMagicCells> shortLines{};
        std::vector<int> middles;
        for (const TMagicLine& line : board.lines)
            if (line.length == 3) {
                // A corner lies on two lines of three and the middle of an edge on one, so a count
                // of 2 picks out the corners.
                for (int k = 0; k < 3; ++k) ++shortLines[line.cells[k]];
                if (line.cells[0] == 0 || line.cells[2] == 0) middles.push_back(line.cells[1]);
            }
        // The condition is stored with whichever cell is filled later, because Fits may compare
        // only with a cell that already has its number.
        auto below = [&](int low, int high) {
            if (stepOf[low] < stepOf[high])
                above_[high].push_back(low);
            else
                under_[low].push_back(high);
        };
        for (int cell = 1; cell < kMagicCells; ++cell)
            if (shortLines[cell] == 2) below(0, cell);
        below(middles[0], middles[1]);
    }

    // Call it once per object: found_ is not cleared, so a second run would list everything twice.
    std::vector<TArrangement> Run() {
        Search(0);
        std::vector<TArrangement> all;
        all.reserve(found_.size() * symmetries_.size());
        for (const TArrangement& a : found_)
            for (const auto& g : symmetries_) {
                TArrangement image{};
                for (int i = 0; i < kMagicCells; ++i) image[g[i]] = a[i];
                all.push_back(image);
            }
        // Sorting makes the order independent of the search, and so fixes which arrangement
        // FirstAgreeing returns.
        std::sort(all.begin(), all.end());
        return all;
    }

private:
    void Search(int step) {
        if (step == kMagicCells) {
            TArrangement a;
            for (int i = 0; i < kMagicCells; ++i) a[i] = value_[i] + lowest_;
            found_.push_back(a);
            return;
        }
        const int cell = order_[step];
        std::uint32_t choices = unused_;
        for (int l : board_.linesOf[cell])
            if (empty_[l] == 1) {
                // This cell is the last empty one on the line, so its number is forced. Two such
                // lines needing different numbers leave no choices, and the range check keeps the
                // shift valid.
                const int rest = target_[l] - sum_[l];
                choices &= (rest >= 0 && rest < kMagicValues) ? 1u << rest : 0u;
            }
        // The loop walks its own copy of the choices, so changes to unused_ in the recursion do
        // not disturb it.
        for (; choices; choices &= choices - 1) {
            const int v = std::countr_zero(choices);
            if (Fits(cell, v)) {
                Place(cell, v);
                Search(step + 1);
                Remove(cell, v);
            }
        }
    }

    bool Fits(int cell, int v) const {
        for (int low : above_[cell])
            if (value_[low] > v) return false;
        for (int high : under_[cell])
            if (value_[high] < v) return false;
        const std::uint32_t left = unused_ & ~(1u << v);
        for (int l : board_.linesOf[cell]) {
            // What the line still needs once v is in, and how many cells must supply it. With
            // target 35, sum 18 and v = 10 on a line with two empty cells, the last one needs 7,
            // which must still be unused.
            const int rest = target_[l] - sum_[l] - v, k = empty_[l] - 1;
            if (k == 0) {
                if (rest != 0) return false;
            } else if (k == 1) {
                if (rest < 0 || rest >= kMagicValues || !(left & (1u << rest))) return false;
            } else if (rest < LowestSum(left, k) || rest > HighestSum(left, k)) {
                return false;
            }
        }
        return true;
    }
    void Place(int cell, int v) {
        value_[cell] = v;
        unused_ &= ~(1u << v);
        for (int l : board_.linesOf[cell]) sum_[l] += v, --empty_[l];
    }
    // Must mirror Place exactly. The old number stays in value_, which is not read for this cell
    // until it is placed again.
    void Remove(int cell, int v) {
        unused_ |= 1u << v;
        for (int l : board_.linesOf[cell]) sum_[l] -= v, ++empty_[l];
    }

    const TBoardTables& board_;
    const std::array<std::array<int, kMagicCells>, 12>& symmetries_;
    int lowest_;
    // Cells placed earlier whose numbers must be below (above_) or above (under_) this cell's.
    std::array<std::vector<int>, kMagicCells> above_, under_;
    std::array<int, kMagicCells> order_{};
    std::array<int, kMagicLines> target_{}, sum_{}, empty_{};
    std::array<int, kMagicCells> value_{};
    // Bit v is set while offset v is not on the board.
    std::uint32_t unused_ = kAllValues;
    std::vector<TArrangement> found_;
};

}  // namespace

const TRangeTables& RangeTables(int lowest, TOrientation orientation) {
    static std::mutex mutex;
    static std::map<std::pair<int, TOrientation>, std::unique_ptr<TRangeTables>> cache;
    // Held through the enumeration, so simultaneous first callers wait instead of building twice.
    // The mutex is not recursive: nothing called below may come back to RangeTables.
    const std::lock_guard lock(mutex);
    // Each table sits behind its own pointer, so references handed out earlier survive later
    // insertions.
    auto& slot = cache[{lowest, orientation}];
    if (!slot) {
        auto t = std::make_unique<TRangeTables>();
        t->lowest = lowest;
        t->lineSum = MagicLineSum(lowest).value_or(0);
        t->arrangements = EnumerateArrangements(lowest, orientation);
        // Rounded up: 100 arrangements take 2 words.
        t->words = static_cast<int>((t->arrangements.size() + 63) / 64);
        t->masks.assign(static_cast<std::size_t>(kMagicCells * kMagicValues * t->words), 0);
        for (std::size_t n = 0; n < t->arrangements.size(); ++n)
            for (int cell = 0; cell < kMagicCells; ++cell) {
                // The layout must match TRangeTables::Mask: cell, then offset, then word.
                // Arrangement 70 is bit 6 of word 1.
                std::uint64_t* mask = t->masks.data() + (static_cast<std::size_t>(cell) * kMagicValues +
                                                         static_cast<std::size_t>(t->arrangements[n][cell] - lowest)) *
                                                            static_cast<std::size_t>(t->words);
                mask[n / 64] |= std::uint64_t{1} << (n % 64);
            }
        // Stored only when complete; if building throws, the slot stays null and the next call
        // tries again.
        slot = std::move(t);
    }
    return *slot;
}

std::vector<std::uint64_t> AgreeingSet(const TRangeTables& tables, const TCellValues& givens) {
    std::vector<std::uint64_t> set(static_cast<std::size_t>(tables.words), ~std::uint64_t{0});
    // Clears the bits past the last arrangement; with 100 arrangements the last word keeps 36.
    // Without this, a board with no givens would count arrangements that do not exist.
    if (!set.empty() && tables.arrangements.size() % 64)
        set.back() = (std::uint64_t{1} << (tables.arrangements.size() % 64)) - 1;
    for (int cell = 0; cell < kMagicCells; ++cell) {
        if (!givens[cell]) continue;
        const int offset = *givens[cell] - tables.lowest;
        // A given outside the range agrees with nothing, and its offset would index outside the
        // masks.
        if (offset < 0 || offset >= kMagicValues) return std::vector<std::uint64_t>(set.size(), 0);
        const std::uint64_t* mask = tables.Mask(cell, offset);
        for (int w = 0; w < tables.words; ++w) set[w] &= mask[w];
    }
    return set;
}

}  // namespace detail

// Searches afresh on each call and returns an empty list where the range has no line sum;
// MagicArrangements gives the cached list.
std::vector<TArrangement> EnumerateArrangements(int lowest, TOrientation orientation) {
    const std::optional<int> sum = MagicLineSum(lowest);
    if (!sum) return {};
    return detail::TEnumerator(detail::BoardTables(orientation), detail::Symmetries(orientation), lowest, *sum).Run();
}

const std::vector<TArrangement>& MagicArrangements(int lowest, TOrientation orientation) {
    return detail::RangeTables(lowest, orientation).arrangements;
}

TArrangementCount CountArrangements(int lowest) {
    const auto& all = MagicArrangements(lowest);
    const auto& symmetries = detail::Symmetries(TOrientation::LongRow);
    // Arrangements that are symmetric images of each other share the same smallest image, so the
    // set's size counts them once. For the numbers from 1 the result is 12 in all and 1 distinct.
    std::set<TArrangement> canonical;
    for (const TArrangement& a : all) {
        TArrangement least = a;
        for (const auto& g : symmetries) {
            TArrangement image{};
            for (int cell = 0; cell < kMagicCells; ++cell) image[g[cell]] = a[cell];
            least = std::min(least, image);
        }
        canonical.insert(least);
    }
    return {static_cast<int>(all.size()), static_cast<int>(canonical.size())};
}

// Returns the count capped at limit, so a limit of 2 is enough to tell none, one and several
// apart.
int CountAgreeing(const TCellValues& givens, int lowest, TOrientation orientation, int limit) {
    const auto& tables = detail::RangeTables(lowest, orientation);
    int count = 0;
    for (std::uint64_t word : detail::AgreeingSet(tables, givens)) {
        count += std::popcount(word);
        if (count >= limit) return limit;
    }
    return count;
}

std::optional<TArrangement> FirstAgreeing(const TCellValues& givens, int lowest, TOrientation orientation) {
    const auto& tables = detail::RangeTables(lowest, orientation);
    const auto set = detail::AgreeingSet(tables, givens);
    // The lowest set bit is the first match in sorted order: word 1, bit 6 gives arrangement 70.
    for (std::size_t w = 0; w < set.size(); ++w)
        if (set[w]) return tables.arrangements[w * 64 + static_cast<std::size_t>(std::countr_zero(set[w]))];
    return std::nullopt;
}

}  // namespace tessaly
