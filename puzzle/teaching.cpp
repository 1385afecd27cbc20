// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/teaching.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <tuple>
#include <type_traits>

#include "puzzle/tables.h"

namespace tessaly {

namespace {

// Effort, in units of one last-empty-tile step, of a step by each technique (TTechnique's order);
// a try adds one per placement it follows.
constexpr std::array<int, 7> kTechniqueEffort = {1, 1, 2, 3, 4, 8, 20};
constexpr int kLoneLineEffort = 1;
constexpr int kOnlyPlaceFacts = 4;  // lines and pairs an only-place step may name, at most

// Each line's tiles and their letters xor-ed, as an empty board starts them.
struct TEmptyLines {
    std::array<int, kMagicLines> length{}, allXor{};
};

const TEmptyLines& EmptyLines(TOrientation orientation) {
    static const std::array<TEmptyLines, 2> empty = [] {
        std::array<TEmptyLines, 2> out;
        for (const TOrientation o : {TOrientation::LongRow, TOrientation::LongColumn}) {
            TEmptyLines& e = out[o == TOrientation::LongRow ? 0 : 1];
            const detail::TBoardTables& board = detail::BoardTables(o);
            for (int l = 0; l < kMagicLines; ++l) {
                e.length[l] = board.lines[l].length;
                for (int k = 0; k < e.length[l]; ++k) e.allXor[l] ^= board.lines[l].cells[k];
            }
        }
        return out;
    }();
    return empty[orientation == TOrientation::LongRow ? 0 : 1];
}

struct TCtx {
    const detail::TBoardTables& board;
    const TEmptyLines& empty;
    int lowest = 1;
    int lineSum = 0;
    std::array<int, kMagicLines> target{};  // offsets

    TCtx(TOrientation orientation, int low)
        : board(detail::BoardTables(orientation)),
          empty(EmptyLines(orientation)),
          lowest(low),
          lineSum(MagicLineSum(low).value_or(0)) {
        for (int l = 0; l < kMagicLines; ++l) target[l] = detail::LineTarget(lineSum, lowest, empty.length[l]);
    }
};

// `unused` mirrored: offset v at bit 63 - v, so that one shift lines up v with need - v.
constexpr std::uint64_t Mirror(std::uint32_t unused) {
    std::uint64_t out = 0;
    for (; unused; unused &= unused - 1) out |= std::uint64_t{1} << (63 - std::countr_zero(unused));
    return out;
}

constexpr std::uint64_t kAllMirrored = Mirror(detail::kAllValues);

// Numbers are offsets 0..18 from the range's lowest here; the steps carry actual numbers.
struct TState {
    std::array<int, kMagicCells> value{};  // -1 while empty
    std::array<int, kMagicLines> sum{}, empty{};
    std::array<int, kMagicLines> openXor{};  // the empty tiles' letters xor-ed: a line's last one alone
    std::uint32_t ones = 0, twos = 0;  // lines with one, with two empty tiles
    std::uint32_t unused = detail::kAllValues;
    std::uint64_t mirror = kAllMirrored;  // `unused` as Mirror gives it
    int filled = 0;
};

// Built whole where found, so that TPairs' array is not cleared on every look.
struct TPair {
    int line;
    int x, y;  // tiles, in the line's order
    int a, b;  // offsets, a < b
    std::uint32_t Mask() const { return (1u << a) | (1u << b); }
    bool Holds(int tile) const { return tile == x || tile == y; }
};
// At most one pair per line, kept without allocating.
struct TPairs {
    std::array<TPair, kMagicLines> items;
    std::size_t count = 0;
    const TPair* begin() const { return items.data(); }
    const TPair* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    const TPair& operator[](std::size_t i) const { return items[i]; }
    void push_back(const TPair& p) { items[count++] = p; }
};

void Place(const TCtx& c, TState& s, int tile, int v) {
    s.value[tile] = v;
    s.unused &= ~(1u << v);
    s.mirror &= ~(std::uint64_t{1} << (63 - v));
    ++s.filled;
    for (int l : c.board.linesOf[tile]) {
        s.sum[l] += v;
        const std::uint32_t bit = 1u << l;
        switch (--s.empty[l]) {
            case 2:
                s.twos |= bit;
                break;
            case 1:
                s.twos &= ~bit, s.ones |= bit;
                break;
            case 0:
                s.ones &= ~bit;
                break;
            default:
                break;
        }
        s.openXor[l] ^= tile;
    }
}

// nullopt where the values break the range or repeat a number.
std::optional<TState> Start(const TCtx& c, const TCellValues& values) {
    TState s;
    s.value.fill(-1);
    s.empty = c.empty.length;
    s.openXor = c.empty.allXor;
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (values[tile]) {
            const int v = *values[tile] - c.lowest;
            if (v < 0 || v >= kMagicValues || !(s.unused & (1u << v))) return std::nullopt;
            // Place without its line masks, which are set once at the end.
            s.value[tile] = v;
            s.unused &= ~(1u << v);
            s.mirror &= ~(std::uint64_t{1} << (63 - v));
            ++s.filled;
            for (int l : c.board.linesOf[tile]) {
                s.sum[l] += v;
                --s.empty[l];
                s.openXor[l] ^= tile;
            }
        }
    for (int l = 0; l < kMagicLines; ++l) {
        s.ones |= (s.empty[l] == 1 ? 1u : 0u) << l;
        s.twos |= (s.empty[l] == 2 ? 1u : 0u) << l;
    }
    return s;
}

int Need(const TCtx& c, const TState& s, int line) { return c.target[line] - s.sum[line]; }

// The smaller numbers of the pairs of two different numbers of `unused` (mirrored in `mirror`)
// that add up to `need`, as a mask.
std::uint64_t PairsMaking(std::uint32_t unused, std::uint64_t mirror, int need) {
    if (need < 1 || need > 2 * (kMagicValues - 1)) return 0;
    return unused & (mirror >> (63 - need)) & ((std::uint64_t{1} << ((need + 1) / 2)) - 1);
}

// Whether a mask holds exactly one number; without popcount, which is a library call where the
// processor is not assumed to have it.
bool One(std::uint64_t mask) { return mask && !(mask & (mask - 1)); }

// Bit w moved to bit 31 - w.
std::uint32_t Reverse(std::uint32_t x) {
    x = (x >> 1 & 0x55555555u) | (x & 0x55555555u) << 1;
    x = (x >> 2 & 0x33333333u) | (x & 0x33333333u) << 2;
    x = (x >> 4 & 0x0F0F0F0Fu) | (x & 0x0F0F0F0Fu) << 4;
    x = (x >> 8 & 0x00FF00FFu) | (x & 0x00FF00FFu) << 8;
    return x >> 16 | x << 16;
}

TPairs Pairs(const TCtx& c, const TState& s) {
    TPairs pairs;
    for (std::uint32_t twos = s.twos; twos; twos &= twos - 1) {
        const int l = std::countr_zero(twos);
        const int need = Need(c, s, l);
        const std::uint64_t both = PairsMaking(s.unused, s.mirror, need);
        if (!One(both)) continue;
        const int a = std::countr_zero(both);
        TPair p{l, -1, -1, a, need - a};
        const TMagicLine& line = c.board.lines[l];
        for (int k = 0; k < line.length; ++k)
            if (s.value[line.cells[k]] < 0) (p.x < 0 ? p.x : p.y) = line.cells[k];
        pairs.push_back(p);
    }
    return pairs;
}

TPairFact Fact(const TCtx& c, const TPair& p) {
    return {p.line, {p.x, p.y}, {p.a + c.lowest, p.b + c.lowest}, p.a + p.b + 2 * c.lowest};
}

int Holder(const TState& s, int v) {
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (s.value[tile] == v) return tile;
    return -1;
}

// Whether line `l` cannot be filled in `s` with tile `t` (empty, on the line; -1 for none) taking
// offset `v`; `tried` is the number a try or a refusal puts in. Fills *out where asked.
bool Breaks(const TCtx& c, const TState& s, const TPairs& pairs, int l, int t, int v, int tried, TBreak* out) {
    const TMagicLine& line = c.board.lines[l];
    std::array<int, 5> open{};
    int n = 0;
    int sum = s.sum[l];
    std::uint32_t unused = s.unused;
    std::uint64_t mirror = s.mirror;
    for (int k = 0; k < line.length; ++k)
        if (s.value[line.cells[k]] < 0 && line.cells[k] != t) open[n++] = line.cells[k];
    if (t >= 0) {
        sum += v;
        unused &= ~(1u << v);
        mirror &= ~(std::uint64_t{1} << (63 - v));
    }
    const int need = c.target[l] - sum;
    const auto fill = [&](TBreakKind kind) {
        if (!out) return true;
        *out = TBreak{};
        out->kind = kind;
        out->line = l;
        out->tiles.assign(open.begin(), open.begin() + n);
        std::sort(out->tiles.begin(), out->tiles.end());
        out->need = need + n * c.lowest;
        out->number = need + c.lowest;
        out->total = sum + line.length * c.lowest;
        return true;
    };
    if (n == 0) return need != 0 && fill(TBreakKind::WrongSum);
    if (n == 1) {
        const int u = open[0], w = need;
        if (w < 0) return fill(TBreakKind::TooSmall);
        if (w >= kMagicValues) return fill(TBreakKind::TooLarge);
        if (!(unused & (1u << w))) {
            if (w == tried) return fill(TBreakKind::Twice);
            fill(TBreakKind::Used);
            if (out) out->holder = Holder(s, w);
            return true;
        }
        for (const TPair& p : pairs) {
            const bool mine = p.Holds(u), holds = w == p.a || w == p.b;
            if (mine == holds) continue;
            // A pair whose tiles the try has filled says nothing more.
            if (s.value[p.x] >= 0 || s.value[p.y] >= 0 || p.Holds(t)) continue;
            fill(mine ? TBreakKind::OutsidePair : TBreakKind::Reserved);
            if (out) out->pair = Fact(c, p);
            return true;
        }
        return false;
    }
    if (n == 2) return !PairsMaking(unused, mirror, need) && fill(TBreakKind::NoPair);
    int low = 0, high = 0;
    std::vector<int> small, large;
    std::uint32_t rest = unused;
    for (int k = 0; k < n && rest; ++k, rest &= rest - 1) {
        low += std::countr_zero(rest);
        if (out) small.push_back(std::countr_zero(rest) + c.lowest);
    }
    rest = unused;
    for (int k = 0; k < n && rest; ++k) {
        const int top = 31 - std::countl_zero(rest);
        high += top;
        if (out) large.push_back(top + c.lowest);
        rest &= ~(1u << top);
    }
    if (need < low) {
        fill(TBreakKind::TooLittle);
        if (out) out->bound = small;
        return true;
    }
    if (need > high) {
        fill(TBreakKind::TooMuch);
        if (out) out->bound = large;
        return true;
    }
    return false;
}

// Full: the simplest step, with its words' facts. Quick (grading): the first placement each
// technique below trying finds, which reaches the same numbers since those techniques never lose a
// conclusion as numbers are added; tries, whose count a level limits, are chosen as in full. Any
// (asking only whether the techniques finish): the first try that works too.
enum class TMode { Full, Quick, Any };

// Writes the step into *out (quick modes set only its technique, conclusion, tile, number and line,
// so that one step can be reused without building the rest); false where none is found.
bool Select(const TCtx& c, const TState& s, const std::vector<TPairFact>& shown, TTechnique strongest, TMode mode,
            TTeachingStep* out);

// The one empty tile of a line with one.
int LastTileOf(const TCtx&, const TState& s, int l) { return s.openXor[l]; }

// The sums of the k smallest and of the k largest numbers of `unused`, k = 0..5 (all of them where
// fewer are left), for Breaks' bounds on the lines of one state.
struct TBounds {
    std::array<int, 6> low{}, high{};

    explicit TBounds(std::uint32_t unused) {
        std::uint32_t small = unused, large = unused;
        for (int k = 0; k < 5; ++k) {
            low[k + 1] = low[k], high[k + 1] = high[k];
            if (small) low[k + 1] += std::countr_zero(small), small &= small - 1;
            if (large) {
                const int top = 31 - std::countl_zero(large);
                high[k + 1] += top, large &= ~(1u << top);
            }
        }
    }
};

// Breaks(l, -1, -1, ...) without its words: what a try asks of every line at every placement.
bool BreaksAsIs(const TCtx& c, const TState& s, const TPairs& pairs, const TBounds& bounds, int l) {
    const int n = s.empty[l], need = c.target[l] - s.sum[l];
    if (n == 0) return need != 0;
    if (n == 2) return !PairsMaking(s.unused, s.mirror, need);
    if (n >= 3) return need < bounds.low[n] || need > bounds.high[n];
    const int u = s.openXor[l], w = need;
    if (w < 0 || w >= kMagicValues || !(s.unused & (1u << w))) return true;
    for (const TPair& p : pairs) {
        const bool mine = p.Holds(u), holds = w == p.a || w == p.b;
        if (mine == holds) continue;
        if (s.value[p.x] >= 0 || s.value[p.y] >= 0) continue;
        return true;
    }
    return false;
}

// Breaks(l, t, v, v) without its words: what where lines cross and only place ask of each line
// through an empty tile `t` for each number.
bool BreaksWith(const TCtx& c, const TState& s, const TPairs& pairs, int l, int t, int v) {
    const int n = s.empty[l] - 1, need = c.target[l] - s.sum[l] - v;
    const std::uint32_t unused = s.unused & ~(1u << v);
    if (n == 0) return need != 0;
    if (n == 2) return !PairsMaking(unused, s.mirror & ~(std::uint64_t{1} << (63 - v)), need);
    if (n >= 3) {
        int low = 0, high = 0;
        std::uint32_t small = unused, large = unused;
        for (int k = 0; k < n; ++k) {
            if (small) low += std::countr_zero(small), small &= small - 1;
            if (large) {
                const int top = 31 - std::countl_zero(large);
                high += top, large &= ~(1u << top);
            }
        }
        return need < low || need > high;
    }
    const int u = s.openXor[l] ^ t, w = need;
    if (w < 0 || w >= kMagicValues || !(unused & (1u << w))) return true;
    for (const TPair& p : pairs) {
        const bool mine = p.Holds(u), holds = w == p.a || w == p.b;
        if (mine == holds) continue;
        if (s.value[p.x] >= 0 || s.value[p.y] >= 0 || p.Holds(t)) continue;
        return true;
    }
    return false;
}

// Tile `tile` takes `v`, then last empty tiles are filled (lines through the newest number first)
// until a line breaks. A case of try both is followed by the techniques up to `follow`, not by last
// empty tiles alone. The chain does not depend on how deep it may go, so a run asked again with a
// deeper limit carries on where it stopped instead of starting afresh.
class TTryRun {
public:
    TTryRun(const TCtx& c, const TState& s, const TPairs& pairs, int tile, int v, TTechnique follow,
            std::vector<TForced>* chain = nullptr)
        : c_(c), pairs_(pairs), h_(s), tile_(tile), v_(v), last_(tile), follow_(follow), chain_(chain) {
        Place(c, h_, tile, v);
    }

    // The placements followed before a line breaks, or -1 where none breaks within `depth`.
    int Run(int depth) {
        if (found_ >= 0) return found_ <= depth ? found_ : -1;
        while (!ended_) {
            if (!checked_) {
                checked_ = true;
                if (Broken()) {
                    found_ = d_;
                    return d_ <= depth ? d_ : -1;
                }
            }
            if (d_ >= depth) return -1;
            if (!Follow())
                ended_ = true;
            else
                ++d_, checked_ = false;
        }
        return -1;
    }

    // The try in words, once Run has found its break.
    TTry Words() const {
        TTry out{tile_, v_ + c_.lowest, chain_ ? *chain_ : std::vector<TForced>{}, {}};
        Breaks(c_, h_, pairs_, line_, -1, -1, v_, &out.broken);
        return out;
    }

private:
    bool Broken() {
        const TBounds bounds(h_.unused);
        const auto& near = c_.board.linesOf[last_];
        for (int l : near)
            if (BreaksAsIs(c_, h_, pairs_, bounds, l)) return line_ = l, true;
        // Elsewhere only the number just placed has changed: a line breaks only where it took that
        // number from its last tile, or from the one pair its two tiles had; longer lines are checked.
        const int placed = h_.value[last_];
        for (int l = 0; l < kMagicLines; ++l) {
            if (l == near[0] || l == near[1] || l == near[2]) continue;
            const int need = Need(c_, h_, l);
            const bool may = h_.empty[l] >= 3 || (h_.empty[l] == 1 && need == placed) ||
                             (h_.empty[l] == 2 && need - placed >= 0 && need - placed < kMagicValues &&
                              need - placed != placed && (h_.unused >> (need - placed) & 1u));
            if (may && BreaksAsIs(c_, h_, pairs_, bounds, l)) return line_ = l, true;
        }
        return false;
    }

    bool Follow() {
        if (follow_ > TTechnique::LastEmptyTile) {
            TTeachingStep next;
            if (!Select(c_, h_, {}, follow_, TMode::Quick, &next)) return false;
            Place(c_, h_, next.tile, next.number - c_.lowest);
            if (chain_) chain_->push_back({next.tile, next.number, next.line});
            last_ = next.tile;
            return true;
        }
        // The next last empty tile: on a line through the newest number where there is one, the
        // first in letter order, so that the lettering, not the lines' numbering, decides.
        const auto& near = c_.board.linesOf[last_];
        int forced = -1, u = -1;
        for (const bool nearOnly : {true, false}) {
            for (std::uint32_t ones = h_.ones; ones; ones &= ones - 1) {
                const int l = std::countr_zero(ones);
                if (nearOnly && l != near[0] && l != near[1] && l != near[2]) continue;
                const int tile = LastTileOf(c_, h_, l);
                if (u < 0 || tile < u) forced = l, u = tile;
            }
            if (forced >= 0) break;
        }
        if (forced < 0) return false;
        const int w = Need(c_, h_, forced);
        Place(c_, h_, u, w);
        if (chain_) chain_->push_back({u, w + c_.lowest, forced});
        last_ = u;
        return true;
    }

    const TCtx& c_;
    const TPairs& pairs_;
    TState h_;
    int tile_, v_, last_;
    TTechnique follow_;
    std::vector<TForced>* chain_;
    int d_ = 0;  // placements followed so far
    bool checked_ = false;  // whether the lines were checked at d_
    bool ended_ = false;  // nothing more to follow
    int found_ = -1;  // d_ where a line broke
    int line_ = -1;  // the line that broke
};

bool Shown(const std::vector<TPairFact>& shown, const TPairFact& pair) {
    return std::find_if(shown.begin(), shown.end(), [&](const TPairFact& p) {
               return p.numbers == pair.numbers &&
                      std::is_permutation(p.tiles.begin(), p.tiles.end(), pair.tiles.begin());
           }) != shown.end();
}

// What the step's words name: the board highlights just these. A pair already known is named by
// its tiles; a try's forced numbers by their tiles, not the lines that force them.
void Uses(TTeachingStep& step) {
    std::vector<int> tiles, lines;
    const auto tile = [&](int t) {
        if (t >= 0) tiles.push_back(t);
    };
    const auto line = [&](int l) {
        if (l >= 0) lines.push_back(l);
    };
    const auto pair = [&](const TPairFact& p, bool derived) {
        if (p.line < 0) return;
        if (derived) line(p.line);
        tile(p.tiles[0]);
        tile(p.tiles[1]);
    };
    const auto broken = [&](const TBreak& b) {
        line(b.line);
        for (int t : b.tiles) tile(t);
        tile(b.holder);
        pair(b.pair, false);
    };
    tile(step.tile);
    line(step.line);
    for (int t : step.known) tile(t);
    pair(step.pair, step.conclusion == TConclusion::Pair || !step.pairShown);
    if (step.refuted) {
        for (const TForced& f : step.refuted->chain) tile(f.tile);
        broken(step.refuted->broken);
    }
    for (const TBreak& b : step.refusals) broken(b);
    for (const TPairFact& p : step.taken) pair(p, false);
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    step.tiles = std::move(tiles);
    step.lines = std::move(lines);
}

TTeachingStep LastEmpty(const TCtx& c, const TState& s, int l) {
    TTeachingStep step;
    step.technique = TTechnique::LastEmptyTile;
    step.line = l;
    step.lineSum = c.lineSum;
    const TMagicLine& line = c.board.lines[l];
    for (int k = 0; k < line.length; ++k) {
        const int tile = line.cells[k];
        if (s.value[tile] < 0)
            step.tile = tile;
        else
            step.known.push_back(tile);
    }
    step.number = Need(c, s, l) + c.lowest;
    return step;
}

// The offsets line `l` lets tile `t` (empty, on it) take: exactly those for which Breaks(l, t, v)
// finds nothing, as masks, since only-place asks it of every number and tile.
// The sums of two different numbers of `unused` that one pair makes, and that two or more make, as
// masks read backwards (sum S at bit 63 - S), so that one shift lines up each v with need - v.
struct TPairSums {
    std::uint64_t once = 0, twice = 0;

    explicit TPairSums(std::uint32_t unused) {
        std::uint64_t one = 0, two = 0;
        for (std::uint32_t rest = unused; rest; rest &= rest - 1) {
            const int w = std::countr_zero(rest);
            const std::uint64_t sums = static_cast<std::uint64_t>(rest & (rest - 1)) << w;  // w + x, x > w
            two |= one & sums;
            one |= sums;
        }
        once = Backwards(one), twice = Backwards(two);
    }

    static std::uint64_t Backwards(std::uint64_t x) {
        return static_cast<std::uint64_t>(Reverse(static_cast<std::uint32_t>(x))) << 32 | Reverse(x >> 32);
    }
};

std::uint32_t Takes(const TCtx& c, const TState& s, const TPairs& pairs, const TPairSums& sums, int l, int t) {
    const int need = Need(c, s, l);
    const int k = s.empty[l];
    if (k == 1) return need >= 0 && need < kMagicValues ? 1u << need : 0;
    std::uint32_t out = 0;
    if (k == 2) {
        const int u = s.openXor[l] ^ t;
        std::uint32_t allowed = s.unused;  // what the other tile may take
        for (const TPair& p : pairs) {
            if (p.Holds(t)) continue;
            allowed &= p.Holds(u) ? p.Mask() : ~p.Mask();
        }
        // v = need - w for every w allowed, at once: w reversed to 31 - w, then moved by need - 31.
        if (need < 0) return 0;
        const std::uint64_t reversed = Reverse(allowed);
        const int shift = need - 31;
        out = static_cast<std::uint32_t>((shift >= 0 ? reversed << shift : reversed >> -shift) & detail::kAllValues);
        if (need % 2 == 0 && need / 2 < kMagicValues) out &= ~(1u << (need / 2));  // v == w
        return out;
    }
    if (k == 3) {
        // v where two numbers left other than v make need - v: where v is left and need - 2v is
        // another number left, the pair {v, need - 2v} does not count, so a second pair must.
        if (need < 0) return 0;
        const auto at = [&](std::uint64_t backwards) {
            return static_cast<std::uint32_t>(backwards >> (63 - need)) & detail::kAllValues;
        };
        std::uint32_t own = 0;
        for (std::uint32_t rest = s.unused; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest), x = need - 2 * v;
            if (x >= 0 && x < kMagicValues && x != v && (s.unused >> x & 1u)) own |= 1u << v;
        }
        return (at(sums.once) & ~own) | (at(sums.twice) & own);
    }
    // The k - 1 smallest (largest) numbers left without v: the k - 1 smallest, or, where v is one of
    // them, the k smallest less v.
    const int n = k - 1;
    int low = 0, lowMore = 0, lowEdge = 0, high = 0, highMore = 0, highEdge = 0;
    std::uint32_t rest = s.unused;
    for (int i = 0; i <= n && rest; ++i, rest &= rest - 1) {
        const int least = std::countr_zero(rest);
        if (i < n) low += least, lowEdge = least;
        lowMore += least;
    }
    rest = s.unused;
    for (int i = 0; i <= n && rest; ++i) {
        const int top = 31 - std::countl_zero(rest);
        if (i < n) high += top, highEdge = top;
        highMore += top;
        rest &= ~(1u << top);
    }
    // need - v within [least, most] for every v at once: a number among the smallest (largest) left
    // takes its own bound along, so the sum alone decides for it.
    const auto atLeast = [](int from) {
        return from <= 0 ? detail::kAllValues : from >= kMagicValues ? 0 : detail::kAllValues & ~((1u << from) - 1);
    };
    const auto atMost = [](int to) {
        return to < 0 ? 0 : to >= kMagicValues - 1 ? detail::kAllValues : (1u << (to + 1)) - 1;
    };
    const std::uint32_t inLow = s.unused & atMost(lowEdge), inHigh = s.unused & atLeast(highEdge);
    const std::uint32_t lowOk = need >= lowMore ? detail::kAllValues : 0,
                        highOk = need <= highMore ? detail::kAllValues : 0;
    out |= ~inLow & ~inHigh & atLeast(need - high) & atMost(need - low);
    out |= inLow & ~inHigh & lowOk & atLeast(need - high);
    out |= ~inLow & inHigh & highOk & atMost(need - low);
    out |= inLow & inHigh & lowOk & highOk;
    return out;
}

// For each empty tile, the offsets its lines let it take; none for a tile of a pair.
std::array<std::uint32_t, kMagicCells> TakenBy(const TCtx& c, const TState& s, const TPairs& pairs) {
    std::array<std::uint32_t, kMagicCells> takes{};
    std::uint32_t paired = 0;
    for (const TPair& p : pairs) paired |= (1u << p.x) | (1u << p.y);
    // Lines with other than two empty tiles let each of their tiles take the same numbers.
    std::array<std::uint32_t, kMagicLines> byLine{};
    std::uint32_t known = 0;
    const TPairSums sums(s.unused);
    for (int tile = 0; tile < kMagicCells; ++tile) {
        if (s.value[tile] >= 0 || (paired >> tile & 1u)) continue;
        takes[tile] = detail::kAllValues;
        for (int l : c.board.linesOf[tile]) {
            if (s.empty[l] == 2) {
                takes[tile] &= Takes(c, s, pairs, sums, l, tile);
                continue;
            }
            if (!(known >> l & 1u)) byLine[l] = Takes(c, s, pairs, sums, l, tile), known |= 1u << l;
            takes[tile] &= byLine[l];
        }
    }
    return takes;
}

// The only-place step for offset v, which only `place` takes, or nullopt where too many facts
// are needed to rule out the rest.
std::optional<TTeachingStep> OnlyPlace(const TCtx& c, const TState& s, const TPairs& pairs, int v, int place,
                                       bool words) {
    // For each empty tile, the facts that refuse v there: lines (by index) and pairs (15 + index).
    std::array<std::uint32_t, kMagicCells> refusedBy{};
    std::uint32_t open = 0;
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (s.value[tile] < 0) open |= 1u << tile;
    const auto refuses = [&](int tile) {
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (pairs[i].Holds(tile)) refusedBy[tile] |= 1u << (kMagicLines + i);
        for (int l : c.board.linesOf[tile])
            if (BreaksWith(c, s, pairs, l, tile, v)) refusedBy[tile] |= 1u << l;
    };
    for (std::uint32_t rest = open & ~(1u << place); rest; rest &= rest - 1) refuses(std::countr_zero(rest));
    // The fewest facts that cover every other empty tile, found exactly (they are few), so that
    // neither the lines' numbering nor a greedy choice decides whether the step is short enough.
    const std::uint32_t left = open & ~(1u << place);
    std::array<std::uint32_t, 2 * kMagicLines> covers{};  // per fact, the tiles it refuses
    std::array<int, 2 * kMagicLines> facts{};
    std::size_t count = 0;
    for (int f = 0; f < kMagicLines + static_cast<int>(pairs.size()); ++f) {
        std::uint32_t covered = 0;
        for (std::uint32_t rest = left; rest; rest &= rest - 1)
            if (refusedBy[std::countr_zero(rest)] >> f & 1u) covered |= 1u << std::countr_zero(rest);
        if (covered) covers[count] = covered, facts[count++] = f;
    }
    std::uint32_t chosen = 0;
    bool done = false;
    const auto search = [&](const auto& self, std::size_t from, int size, std::uint32_t covered,
                            std::uint32_t picked) -> void {
        if (done) return;
        if (covered == left) {
            chosen = picked;
            done = true;
            return;
        }
        if (size == 0) return;
        for (std::size_t i = from; i < count && !done; ++i)
            self(self, i + 1, size - 1, covered | covers[i], picked | 1u << facts[i]);
    };
    for (int size = 0; size <= kOnlyPlaceFacts && !done; ++size) search(search, 0, size, 0, 0);
    if (!done) return std::nullopt;
    TTeachingStep step;
    step.technique = TTechnique::OnlyPlace;
    step.tile = place;
    step.number = v + c.lowest;
    if (!words) return step;
    for (std::uint32_t rest = chosen; rest; rest &= rest - 1) {
        const int f = std::countr_zero(rest);
        if (f >= kMagicLines) {
            step.taken.push_back(Fact(c, pairs[f - kMagicLines]));
            continue;
        }
        // The line's break as the first tile it refuses sees it.
        for (int tile = 0; tile < kMagicCells; ++tile)
            if (tile != place && (refusedBy[tile] >> f & 1u)) {
                // Words name the line's empty tiles and what they need, not the tile tried.
                TBreak b;
                Breaks(c, s, pairs, f, tile, v, v, &b);
                b.tiles.push_back(tile);
                std::sort(b.tiles.begin(), b.tiles.end());
                b.holder = -1;
                b.pair = {};
                step.refusals.push_back(std::move(b));
                break;
            }
    }
    return step;
}

TTechnique TryTechnique(int depth) { return depth <= kTryDepth ? TTechnique::TryAndSee : TTechnique::TryAndSeeDeep; }

int MaxDepth(TTechnique strongest) {
    switch (strongest) {
        case TTechnique::TryAndSee:
            return kTryDepth;
        case TTechnique::TryAndSeeDeep:
            return kDeepTryDepth;
        case TTechnique::TryBoth:
            return kTryBothDepth;
        default:
            return -1;
    }
}

// The step the techniques take next (TMode says how it is chosen).
bool Select(const TCtx& c, const TState& s, const std::vector<TPairFact>& shown, TTechnique strongest, TMode mode,
            TTeachingStep* out) {
    const auto quickly = [&](TTechnique technique, int tile, int number, int line) {
        out->technique = technique;
        out->conclusion = TConclusion::Place;
        out->tile = tile;
        out->number = number;
        out->line = line;
        return true;
    };
    const bool quick = mode != TMode::Full;
    if (s.filled == kMagicCells) return false;
    // The shortest line first (fewest numbers to take away), then letter order; quickly, letter order.
    int last = -1;
    std::pair<int, int> lastKey{99, 99};
    for (std::uint32_t ones = s.ones; ones; ones &= ones - 1) {
        const int l = std::countr_zero(ones);
        const std::pair<int, int> key{quick ? 0 : c.board.lines[l].length, LastTileOf(c, s, l)};
        if (key < lastKey) last = l, lastKey = key;
    }
    if (last >= 0) {
        // Givens that no answer fits can leave a line needing a number outside the range or one
        // already placed: nothing follows from them.
        const int need = Need(c, s, last);
        if (need < 0 || need >= kMagicValues || !(s.unused & (1u << need))) return false;
        if (quick) return quickly(TTechnique::LastEmptyTile, lastKey.second, need + c.lowest, last);
        *out = LastEmpty(c, s, last);
        return true;
    }
    if (strongest < TTechnique::WhereLinesCross) return false;
    const TPairs pairs = Pairs(c, s);

    // Where lines cross: fewest facts is one line, so the first in tile order wins.
    std::optional<std::tuple<int, int, int, int>> cross;  // tile, refuted offset, line, pair
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const TPair& p = pairs[i];
        for (int tile : {p.x, p.y})
            for (int v : {p.a, p.b})
                for (int l : c.board.linesOf[tile])
                    if (l != p.line && (!cross || tile < std::get<0>(*cross)) && BreaksWith(c, s, pairs, l, tile, v))
                        cross = {tile, v, l, static_cast<int>(i)};
    }
    if (cross) {
        const auto [tile, v, l, i] = *cross;
        const TPair& p = pairs[i];
        if (quick) return quickly(TTechnique::WhereLinesCross, tile, (v == p.a ? p.b : p.a) + c.lowest, -1);
        TTeachingStep step;
        step.technique = TTechnique::WhereLinesCross;
        step.tile = tile;
        step.number = (v == p.a ? p.b : p.a) + c.lowest;
        step.pair = Fact(c, p);
        step.pairShown = Shown(shown, step.pair);
        TTry refuted{tile, v + c.lowest, {}, {}};
        Breaks(c, s, pairs, l, tile, v, v, &refuted.broken);
        step.refuted = std::move(refuted);
        Uses(step);
        *out = std::move(step);
        return true;
    }

    if (strongest >= TTechnique::OnlyPlace) {
        std::optional<TTeachingStep> best;
        std::uint32_t reserved = 0;
        for (const TPair& p : pairs) reserved |= p.Mask();
        const std::array<std::uint32_t, kMagicCells> takes = TakenBy(c, s, pairs);
        std::uint32_t once = 0, twice = 0;  // numbers some tile takes, and more than one
        for (const std::uint32_t t : takes) twice |= once & t, once |= t;
        for (std::uint32_t rest = s.unused & ~reserved & once & ~twice; rest; rest &= rest - 1) {
            const int v = std::countr_zero(rest);
            int place = 0;
            while (!(takes[place] >> v & 1u)) ++place;
            auto step = OnlyPlace(c, s, pairs, v, place, !quick);
            if (!step) continue;
            if (quick) return quickly(TTechnique::OnlyPlace, step->tile, step->number, -1);
            const auto facts = [](const TTeachingStep& t) { return t.refusals.size() + t.taken.size(); };
            if (!best || facts(*step) < facts(*best)) best = std::move(step);
        }
        if (best) {
            Uses(*best);
            *out = std::move(*best);
            return true;
        }
    }

    const int depth = std::min(MaxDepth(strongest), kDeepTryDepth);
    if (depth < 0) return false;
    // Tries follow last empty tiles; try both follows each case with the techniques below trying.
    const TTechnique follow = strongest == TTechnique::TryBoth ? TTechnique::OnlyPlace : TTechnique::LastEmptyTile;
    std::optional<std::tuple<int, int, int, int>> chosen;  // depth, tile, refuted offset, pair
    // Each try's run, by pair, tile and number, kept from a shallow pass for the deep one; built
    // where first asked for, in place, since clearing room for every line's would cost more.
    static_assert(std::is_trivially_destructible_v<TTryRun>);
    alignas(TTryRun) std::byte room[4 * kMagicLines][sizeof(TTryRun)];
    std::uint64_t built = 0;
    for (const bool both : {false, true}) {
        if (both && (chosen || follow == TTechnique::LastEmptyTile)) break;
        built = 0;
        const int most = both ? kTryBothDepth : depth;
        // Any: shallow tries over every pair before deep ones, stopping at the first that works.
        const std::array<int, 2> passes = {mode == TMode::Any ? std::min(kTryDepth, most) : most, most};
        for (const int pass : passes) {
            for (std::size_t i = 0; i < pairs.size() && !(mode == TMode::Any && chosen); ++i) {
                const TPair& p = pairs[i];
                for (int k = 0; k < 4; ++k) {
                    const int tile = k < 2 ? p.x : p.y, v = k % 2 ? p.b : p.a;
                    if (mode == TMode::Any && chosen) break;
                    const int limit = chosen ? std::min(pass, std::get<0>(*chosen)) : pass;
                    const std::size_t at = 4 * i + static_cast<std::size_t>(k);
                    TTryRun* run = std::launder(reinterpret_cast<TTryRun*>(room[at]));
                    if (!(built >> at & 1u)) {
                        new (room[at]) TTryRun(c, s, pairs, tile, v, both ? follow : TTechnique::LastEmptyTile);
                        built |= std::uint64_t{1} << at;
                    }
                    const int d = run->Run(limit);
                    if (d < 0) continue;
                    const std::tuple<int, int, int, int> key{d, tile, v, static_cast<int>(i)};
                    if (!chosen || key < *chosen) chosen = key;
                }
            }
            if (chosen || pass == most) break;
        }
        if (both && chosen) std::get<0>(*chosen) += kDeepTryDepth + 1;  // marks a case of try both
    }
    if (!chosen) return false;
    auto [d, tile, v, i] = *chosen;
    const bool both = d > kDeepTryDepth;
    if (both) d -= kDeepTryDepth + 1;
    const TPair& p = pairs[i];
    const TTechnique technique = both ? TTechnique::TryBoth : TryTechnique(d);
    if (quick) return quickly(technique, tile, (v == p.a ? p.b : p.a) + c.lowest, -1);
    TTeachingStep step;
    step.technique = technique;
    step.tile = tile;
    step.number = (v == p.a ? p.b : p.a) + c.lowest;
    step.pair = Fact(c, p);
    step.pairShown = Shown(shown, step.pair);
    if (!step.pairShown) {
        // The pair first, as its own step: the try that follows is long enough.
        TTeachingStep pairStep;
        pairStep.technique = TTechnique::TwoTilesLeft;
        pairStep.conclusion = TConclusion::Pair;
        pairStep.pair = step.pair;
        pairStep.line = p.line;
        pairStep.lineSum = c.lineSum;
        const TMagicLine& line = c.board.lines[p.line];
        for (int k = 0; k < line.length; ++k)
            if (s.value[line.cells[k]] >= 0) pairStep.known.push_back(line.cells[k]);
        Uses(pairStep);
        *out = std::move(pairStep);
        return true;
    }
    std::vector<TForced> chain;
    TTryRun run(c, s, pairs, tile, v, both ? follow : TTechnique::LastEmptyTile, &chain);
    run.Run(d);
    step.refuted = run.Words();
    Uses(step);
    *out = std::move(step);
    return true;
}

// The conclusion's number is right where the step is sound: applies it to a state.
void Apply(const TCtx& c, TState& s, const TTeachingStep& step) {
    if (step.conclusion != TConclusion::Pair) Place(c, s, step.tile, step.number - c.lowest);
}

// Place undone.
void Unplace(const TCtx& c, TState& s, int tile) {
    const int v = s.value[tile];
    s.value[tile] = -1;
    s.unused |= 1u << v;
    s.mirror |= std::uint64_t{1} << (63 - v);
    --s.filled;
    for (int l : c.board.linesOf[tile]) {
        s.sum[l] -= v;
        const int left = ++s.empty[l];
        const std::uint32_t bit = 1u << l;
        s.ones = left == 1 ? s.ones | bit : s.ones & ~bit;
        s.twos = left == 2 ? s.twos | bit : s.twos & ~bit;
        s.openXor[l] ^= tile;
    }
}

// GradeByTechniques from a state.
TTechniqueGrade GradeFrom(const TCtx& c, TState s, TTechnique strongest, int tryLimit, bool onlySolved, int stopAt) {
    TTechniqueGrade grade;
    TTechnique allowed = strongest;
    if (tryLimit == 0) allowed = std::min(allowed, TTechnique::OnlyPlace);
    TTeachingStep step;
    while (s.filled < kMagicCells) {
        if (!Select(c, s, {}, allowed, onlySolved && tryLimit < 0 ? TMode::Any : TMode::Quick, &step)) break;
        const TTechnique used = step.technique;
        grade.strongest = std::max(grade.strongest, used);
        ++grade.steps;
        grade.effort += kTechniqueEffort[static_cast<int>(used)];
        // A line that is the only one with a single empty tile is harder to spot.
        if (used == TTechnique::LastEmptyTile && One(s.ones)) grade.effort += kLoneLineEffort;
        if (used >= TTechnique::TryAndSee) {
            // The depth is not kept by a quick step: the technique bounds it.
            grade.effort += used == TTechnique::TryAndSee ? kTryDepth : kDeepTryDepth;
        }
        if (used == TTechnique::TryAndSee && ++grade.tries == tryLimit)
            allowed = std::min(allowed, TTechnique::OnlyPlace);
        Apply(c, s, step);
        if (tryLimit < 0 && stopAt >= 0 && stopAt < kMagicCells && s.value[stopAt] >= 0) {
            grade.solved = true;
            return grade;
        }
    }
    grade.solved = s.filled == kMagicCells;
    return grade;
}

}  // namespace

std::vector<TPairFact> PairFacts(const TTeachingPosition& position) {
    const TCtx c(position.orientation, position.lowest);
    const auto s = Start(c, position.values);
    std::vector<TPairFact> out;
    if (!s || !MagicLineSum(position.lowest)) return out;
    for (const TPair& p : Pairs(c, *s)) out.push_back(Fact(c, p));
    return out;
}

std::vector<TPairFact> PencilledPairs(const TTeachingPosition& position,
                                      const std::array<std::set<int>, kMagicCells>& marks) {
    std::vector<TPairFact> out;
    for (const TPairFact& p : PairFacts(position)) {
        const std::set<int> numbers(p.numbers.begin(), p.numbers.end());
        if (marks[p.tiles[0]] == numbers && marks[p.tiles[1]] == numbers) out.push_back(p);
    }
    return out;
}

std::optional<TTeachingStep> NextStep(const TTeachingPosition& position, TTechnique strongest) {
    if (!MagicLineSum(position.lowest)) return std::nullopt;
    const TCtx c(position.orientation, position.lowest);
    const auto s = Start(c, position.values);
    if (!s) return std::nullopt;
    TTeachingStep step;
    if (!Select(c, *s, position.shown, strongest, TMode::Full, &step)) return std::nullopt;
    if (step.tiles.empty()) Uses(step);
    return step;
}

TTeachingPosition Advance(TTeachingPosition position, const TTeachingStep& step) {
    if (step.conclusion == TConclusion::Pair) {
        if (!Shown(position.shown, step.pair)) position.shown.push_back(step.pair);
    } else if (step.tile >= 0 && step.tile < kMagicCells) {
        position.values[step.tile] = step.number;
    }
    return position;
}

std::vector<TTeachingStep> TeachingSolution(const TCellValues& givens, int lowest, TOrientation orientation) {
    std::vector<TTeachingStep> steps;
    if (!MagicLineSum(lowest) || CountAgreeing(givens, lowest, orientation, 2) != 1) return steps;
    TTeachingPosition position{lowest, orientation, givens, {}};
    // Every step places a number or shows a pair, at most one pair per line between placements.
    constexpr std::size_t kMaxSteps = kMagicCells * (kMagicLines + 1);
    while (steps.size() < kMaxSteps) {
        std::optional<TTeachingStep> step = NextStep(position);
        if (!step) break;
        position = Advance(std::move(position), *step);
        steps.push_back(std::move(*step));
    }
    const std::optional<TArrangement> answer = FirstAgreeing(position.values, lowest, orientation);
    if (!answer) return steps;
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (!position.values[tile]) {
            TTeachingStep reveal;
            reveal.technique = TTechnique::TryBoth;
            reveal.conclusion = TConclusion::Reveal;
            reveal.tile = tile;
            reveal.number = (*answer)[tile];
            reveal.tiles = {tile};
            position.values[tile] = reveal.number;
            steps.push_back(std::move(reveal));
        }
    return steps;
}

TTechniqueGrade GradeByTechniques(const TCellValues& givens, int lowest, TOrientation orientation, TTechnique strongest,
                                  int tryLimit, bool onlySolved, int stopAt) {
    if (!MagicLineSum(lowest)) return {};
    const TCtx c(orientation, lowest);
    auto s = Start(c, givens);
    if (!s) return {};
    return GradeFrom(c, *s, strongest, tryLimit, onlySolved, stopAt);
}

struct detail::TStrikeGrader::TImpl {
    TCellValues givens;
    int lowest;
    TOrientation orientation;
    std::optional<TCtx> c;
    std::optional<TState> s;  // the givens placed; none where they break the range
};

detail::TStrikeGrader::TStrikeGrader(const TCellValues& givens, int lowest, TOrientation orientation)
    : impl_(std::make_unique<TImpl>(TImpl{givens, lowest, orientation, std::nullopt, std::nullopt})) {
    if (!MagicLineSum(lowest)) return;
    impl_->c.emplace(orientation, lowest);
    impl_->s = Start(*impl_->c, givens);
}

detail::TStrikeGrader::~TStrikeGrader() = default;

TTechniqueGrade detail::TStrikeGrader::Without(int tile, TTechnique strongest, int tryLimit, bool onlySolved,
                                               int stopAt) const {
    const TImpl& m = *impl_;
    const bool given = tile >= 0 && tile < kMagicCells && m.givens[tile];
    if (!m.s) {
        // Givens that break the range may stop breaking it without the tile.
        if (!m.c || !given) return {};
        TCellValues rest = m.givens;
        rest[tile].reset();
        return GradeByTechniques(rest, m.lowest, m.orientation, strongest, tryLimit, onlySolved, stopAt);
    }
    TState s = *m.s;
    if (given) Unplace(*m.c, s, tile);
    return GradeFrom(*m.c, s, strongest, tryLimit, onlySolved, stopAt);
}

void detail::TStrikeGrader::Strike(int tile) {
    TImpl& m = *impl_;
    if (tile < 0 || tile >= kMagicCells || !m.givens[tile]) return;
    m.givens[tile].reset();
    if (m.s)
        Unplace(*m.c, *m.s, tile);
    else if (m.c)
        m.s = Start(*m.c, m.givens);
}

std::optional<TWrongEntry> FindWrongEntry(const TCellValues& values, const TArrangement& answer,
                                          TOrientation orientation, const std::vector<int>& order) {
    std::vector<int> tiles = order;
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
    const detail::TBoardTables& board = detail::BoardTables(orientation);
    const int lowest = *std::min_element(answer.begin(), answer.end());
    const int lineSum = MagicLineSum(lowest).value_or(0);
    for (int tile : tiles) {
        if (tile < 0 || tile >= kMagicCells || !values[tile] || *values[tile] == answer[tile]) continue;
        TWrongEntry wrong{tile, board.linesOf[tile][0]};
        // A full line that adds up wrongly shows it best; else the shortest line through the tile.
        int best = -1;
        for (int l : board.linesOf[tile]) {
            const TMagicLine& line = board.lines[l];
            int sum = 0;
            bool full = true;
            for (int k = 0; k < line.length; ++k) {
                full = full && values[line.cells[k]];
                sum += values[line.cells[k]].value_or(0);
            }
            if (full && sum != lineSum) {
                best = l;
                break;
            }
            if (best < 0 || line.length < board.lines[best].length) best = l;
        }
        wrong.line = best;
        return wrong;
    }
    return std::nullopt;
}

std::vector<TRepeat> Repeats(const TCellValues& values) {
    std::map<int, std::vector<int>> where;
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (values[tile]) where[*values[tile]].push_back(tile);
    std::vector<TRepeat> out;
    for (auto& [number, tiles] : where)
        if (tiles.size() > 1) out.push_back({number, std::move(tiles)});
    return out;
}

std::string_view TechniqueName(TTechnique technique) {
    switch (technique) {
        case TTechnique::LastEmptyTile:
            return "last empty tile";
        case TTechnique::TwoTilesLeft:
            return "two tiles left";
        case TTechnique::WhereLinesCross:
            return "where lines cross";
        case TTechnique::OnlyPlace:
            return "only place for a number";
        case TTechnique::TryAndSee:
            return "try and see";
        case TTechnique::TryAndSeeDeep:
            return "try and see, two steps";
        case TTechnique::TryBoth:
            return "try both";
    }
    return "?";
}

TLevel TechniqueLevel(TTechnique technique) {
    switch (technique) {
        case TTechnique::LastEmptyTile:
            return TLevel::Easy;
        case TTechnique::TwoTilesLeft:
        case TTechnique::WhereLinesCross:
            return TLevel::Medium;
        case TTechnique::OnlyPlace:
        case TTechnique::TryAndSee:
            return TLevel::Hard;
        case TTechnique::TryAndSeeDeep:
            return TLevel::Expert;
        case TTechnique::TryBoth:
            return TLevel::Challenge;
    }
    return TLevel::Challenge;
}

TTechnique StrongestTechnique(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return TTechnique::LastEmptyTile;
        case TLevel::Medium:
            return TTechnique::WhereLinesCross;
        case TLevel::Hard:
            return TTechnique::TryAndSee;
        case TLevel::Expert:
            return TTechnique::TryAndSeeDeep;
        case TLevel::Challenge:
            return TTechnique::TryBoth;
    }
    return TTechnique::TryBoth;
}

std::ostream& operator<<(std::ostream& out, TTechnique technique) { return out << TechniqueName(technique); }

std::ostream& operator<<(std::ostream& out, const TPairFact& p) {
    return out << MagicLetter(p.tiles[0]) << MagicLetter(p.tiles[1]) << "={" << p.numbers[0] << "," << p.numbers[1]
               << "} line " << p.line;
}

std::ostream& operator<<(std::ostream& out, const TBreak& b) {
    out << "break " << static_cast<int>(b.kind) << " line " << b.line << " need " << b.need << " tiles";
    for (int t : b.tiles) out << " " << MagicLetter(t);
    return out;
}

std::ostream& operator<<(std::ostream& out, const TTry& t) {
    out << "if " << MagicLetter(t.tile) << "=" << t.number;
    for (const TForced& f : t.chain) out << ", " << MagicLetter(f.tile) << "=" << f.number;
    return out << ": " << t.broken;
}

std::ostream& operator<<(std::ostream& out, const TTeachingStep& step) {
    out << step.technique << ": ";
    if (step.conclusion == TConclusion::Pair)
        out << step.pair;
    else
        out << MagicLetter(step.tile) << "=" << step.number
            << (step.conclusion == TConclusion::Reveal ? " (reveal)" : "");
    if (step.refuted) out << " [" << *step.refuted << "]";
    return out;
}

}  // namespace tessaly
