// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching steps checked from outside the engine: every claim a step makes is recomputed from the
// board and the answer (line sums, the numbers left, pairs counted afresh), the steps reach the
// answer with no conclusion or premise twice, the easiest technique comes first, no list of
// candidates runs past three numbers, and the words fill every pattern they use.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <string>

#include "puzzle/puzzle_code.h"
#include "puzzle/teaching.h"
#include "puzzle/teaching_words.h"

namespace tessaly {
namespace {

// Builds books of puzzles from fixed seeds, replays their teaching steps one by one and recomputes
// what each step says through TBoard, which works out sums and numbers left for itself. Walk
// carries a TTeachingPosition through a solution: a step is checked and put into words against the
// position before it, and only then does Advance apply it. Table runs that full walk on small
// books, FullBook a lighter one on large books; the later tests cover wording, hints and
// TStrikeGrader. A fatal assertion leaves only the helper it stands in, so Walk and Table ask
// HasFatalFailure before going on.
constexpr TOrientation kRow = TOrientation::LongRow;

// A refused request is reported with its reason and gives an empty book, so the caller's loop runs
// zero times but the test is already marked as failed.
std::vector<TMagicPuzzle> Book(TLevel level, int lowest, int count, std::uint64_t seed) {
    auto result = MakeBook({seed, level, lowest, count, kRow});
    if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::vector<TMagicPuzzle>>(result) ? std::get<0>(result)
                                                                     : std::vector<TMagicPuzzle>{};
}

// --- The board, seen from outside ---------------------------------------------------------------

struct TBoard {
    int lowest = 1;
    // Indexed by tile, where A is 0; a tile without a value is empty.
    TCellValues values;

    // The 19 consecutive numbers total 19 * lowest + 171 and a line's share is a fifth of that:
    // lowest 1 gives 190 / 5 = 38, lowest -9 gives 0. The division is exact only when lowest is
    // one more than a multiple of 5, as 1, -4, -9 and -19 are.
    int LineSum() const { return (19 * lowest + 171) / 5; }
    const TMagicLine& Line(int l) const { return MagicLines(kRow)[l]; }
    // Sorted by tile whatever order the line stores its cells in, since callers compare the result
    // with == against other lists of tiles.
    std::vector<int> Empty(int l) const {
        std::vector<int> out;
        for (int k = 0; k < Line(l).length; ++k)
            if (!values[Line(l).cells[k]]) out.push_back(Line(l).cells[k]);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Empty tiles count as 0, so this is the line's real total only once the line is full; before
    // that it is the part Need subtracts.
    int Sum(int l) const {
        int sum = 0;
        for (int k = 0; k < Line(l).length; ++k) sum += values[Line(l).cells[k]].value_or(0);
        return sum;
    }
    // Not clamped: on a board spoilt by a try it can be negative or beyond the range, and the
    // TooSmall and TooLarge checks need to see that raw value.
    int Need(int l) const { return LineSum() - Sum(l); }
    // Comparing an optional with a number is false when the optional is empty, so empty tiles need
    // no separate test.
    bool OnBoard(int n) const {
        return std::any_of(values.begin(), values.end(), [&](const auto& v) { return v == n; });
    }
    bool InRange(int n) const { return n >= lowest && n < lowest + 19; }
    // Ascending order matters: the smallest sums are taken from the front of this list and the
    // largest from its back.
    std::vector<int> Left() const {
        std::vector<int> out;
        for (int n = lowest; n < lowest + 19; ++n)
            if (!OnBoard(n)) out.push_back(n);
        return out;
    }
    // Unordered pairs of different numbers left that make `need`.
    std::vector<std::pair<int, int>> PairsMaking(int need) const {
        // The test a < b gives each pair once and keeps a number from pairing with itself. With
        // lowest 1 and an empty board, a need of 4 gives just (1, 3), never (3, 1) or (2, 2).
        std::vector<std::pair<int, int>> out;
        for (int a : Left())
            for (int b : Left())
                if (a < b && a + b == need) out.emplace_back(a, b);
        return out;
    }
};

// Puts the smaller value first, so that (7, 3) and (3, 7) compare as the same pair, whether they
// are numbers or tiles.
std::pair<int, int> Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// Nineteen different numbers whose smallest is lowest and largest is lowest + 18 can only be the
// whole range, so the three set tests together rule out both gaps and repeats before the lines are
// added up.
bool IsMagic(const TArrangement& a, int lowest) {
    std::set<int> numbers(a.begin(), a.end());
    if (numbers.size() != 19u || *numbers.begin() != lowest || *numbers.rbegin() != lowest + 18) return false;
    TBoard board{lowest, {}};
    for (int cell = 0; cell < kMagicCells; ++cell) board.values[cell] = a[cell];
    for (int l = 0; l < kMagicLines; ++l)
        if (board.Sum(l) != board.LineSum()) return false;
    return true;
}

// A pair fact holds where its line has just those two tiles empty, one pair of numbers left makes
// what they need, and the answer puts those numbers there.
void ExpectPairHolds(const TPairFact& p, const TBoard& board, const TArrangement& answer) {
    SCOPED_TRACE(testing::Message() << "pair " << p);
    // The fact may name its tiles in either order, while Empty returns them sorted, so a sorted
    // copy is compared.
    std::vector<int> tiles = {p.tiles[0], p.tiles[1]};
    std::sort(tiles.begin(), tiles.end());
    ASSERT_EQ(board.Empty(p.line), tiles);
    EXPECT_EQ(p.need, board.Need(p.line));
    const auto pairs = board.PairsMaking(p.need);
    // Fatal, because front() below needs an element. Exactly one pair may fit: with two, the line
    // alone would not settle which numbers go there.
    ASSERT_EQ(pairs.size(), 1u);
    // PairsMaking yields the smaller number first, so this also demands that the fact's numbers
    // are stored in that order.
    EXPECT_EQ(pairs.front(), std::pair(p.numbers[0], p.numbers[1]));
    // The answer may put the two numbers either way round, hence Ordered; the fact only says which
    // two numbers the tiles share.
    EXPECT_EQ(Ordered(answer[p.tiles[0]], answer[p.tiles[1]]), std::pair(p.numbers[0], p.numbers[1]));
}

bool Holds(const TPairFact& p, int tile) { return p.tiles[0] == tile || p.tiles[1] == tile; }
bool HasNumber(const TPairFact& p, int n) { return p.numbers[0] == n || p.numbers[1] == n; }

// The break a try ends on, against the board the try has made (`base` is where the step starts).
void ExpectBreakHolds(const TBreak& b, const TBoard& h, const TBoard& base, int tried, const TArrangement& answer) {
    SCOPED_TRACE(testing::Message() << b);
    ASSERT_GE(b.line, 0);
    const std::vector<int> empty = h.Empty(b.line);
    EXPECT_EQ(empty, b.tiles);
    const int need = h.Need(b.line);
    switch (b.kind) {
        // The line is full, so the break is simply a total other than the line sum.
        case TBreakKind::WrongSum:
            EXPECT_TRUE(empty.empty());
            EXPECT_EQ(b.total, h.Sum(b.line));
            EXPECT_NE(b.total, h.LineSum());
            return;
        // The tried number and the forced ones are already on `h`, so PairsMaking does not offer
        // them; the break holds when no two remaining numbers reach the need.
        case TBreakKind::NoPair:
            ASSERT_EQ(empty.size(), 2u);
            EXPECT_EQ(b.need, need);
            EXPECT_TRUE(h.PairsMaking(need).empty());
            return;
        case TBreakKind::TooLittle:
        // The bound takes as many numbers as there are empty tiles, the smallest for TooLittle and
        // the largest for TooMuch. If three tiles need 15 and the smallest left are 5, 6 and 7,
        // their 18 is already too much, so the line is broken; if they need 34 and the largest
        // left are 12, 11 and 9, even 32 falls short.
        case TBreakKind::TooMuch: {
            ASSERT_GE(empty.size(), 3u);
            EXPECT_EQ(b.need, need);
            std::vector<int> left = h.Left();
            // Reversing makes the largest come first, which is also the order b.bound must list
            // them in.
            if (b.kind == TBreakKind::TooMuch) std::reverse(left.begin(), left.end());
            // The minimum keeps resize from padding the list with zeros when fewer numbers are
            // left than tiles.
            left.resize(std::min(left.size(), empty.size()));
            EXPECT_EQ(b.bound, left);
            const int bound = std::accumulate(left.begin(), left.end(), 0);
            EXPECT_TRUE(b.kind == TBreakKind::TooLittle ? bound > need : bound < need);
            return;
        }
        default:
            break;
    }
    // From here on the line has one empty tile and so forces one number; the remaining kinds
    // differ in why that number cannot go there.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(b.number, need);
    switch (b.kind) {
        // The forced number already stands on another tile of the try's board, and the break has
        // to say which.
        case TBreakKind::Used:
            ASSERT_GE(b.holder, 0);
            EXPECT_EQ(h.values[b.holder], need);
            break;
        case TBreakKind::Twice:
            EXPECT_EQ(need, tried);
            break;
        // The forced number belongs to a pair whose two tiles do not include this one, so placing
        // it here would leave that pair a number short.
        case TBreakKind::Reserved:
            ExpectPairHolds(b.pair, base, answer);
            EXPECT_TRUE(HasNumber(b.pair, need));
            EXPECT_FALSE(Holds(b.pair, empty.front()));
            break;
        // The mirror image of Reserved: the tile is one of a pair's two, but the forced number is
        // neither of that pair's numbers.
        case TBreakKind::OutsidePair:
            ExpectPairHolds(b.pair, base, answer);
            EXPECT_FALSE(HasNumber(b.pair, need));
            EXPECT_TRUE(Holds(b.pair, empty.front()));
            break;
        case TBreakKind::TooSmall:
            EXPECT_LT(need, h.lowest);
            break;
        case TBreakKind::TooLarge:
            EXPECT_GT(need, h.lowest + 18);
            break;
        default:
            ADD_FAILURE() << "unexpected break";
    }
}

// Why `number` cannot go in `tile`, a tile of the refusing line, where the step starts.
bool Refuses(const TBreak& b, int tile, int number, const TBoard& board, const std::vector<TPairFact>& pairs) {
    const std::vector<int> empty = board.Empty(b.line);
    if (std::find(empty.begin(), empty.end(), tile) == empty.end()) return false;
    const int need = board.Need(b.line);
    // With two empty tiles the other one must take w = need - number. If the need is 20, trying 8
    // leaves 12, so 8 is refused when 12 is out of range or on the board; trying 10 is refused
    // because the other tile would need 10 as well.
    if (empty.size() == 2) {
        const int other = empty[0] == tile ? empty[1] : empty[0], w = need - number;
        if (!board.InRange(w) || board.OnBoard(w) || w == number) return true;
        // The two sides differ in exactly two cases, both of them conflicts: w belongs to a pair
        // that lies on other tiles, or the other tile belongs to a pair that does not contain w.
        return std::any_of(pairs.begin(), pairs.end(),
                           [&](const TPairFact& p) { return HasNumber(p, w) != Holds(p, other); });
    }
    // The number under test is taken out, since it cannot be used again for the rest of the line.
    std::vector<int> left;
    for (int n : board.Left())
        if (n != number) left.push_back(n);
    const std::size_t others = empty.size() - 1;
    // With two other tiles every pair can be searched, so the answer is exact here and not just a
    // matter of bounds.
    if (others == 2) {
        for (int a : left)
            for (int b : left)
                if (a < b && a + b == need - number) return false;
        return true;
    }
    // Must come before the sums, whose iterators would otherwise step outside the list.
    if (left.size() < others) return true;
    // For three or more others only the smallest and largest possible sums are compared: if 1, 2
    // and 3 are the smallest left and three tiles must make 5, then 6 is too much. When `tile` is
    // the line's single empty tile there are no others, both sums are 0, and every number but the
    // need itself is refused.
    const int low = std::accumulate(left.begin(), left.begin() + static_cast<long>(others), 0);
    const int high = std::accumulate(left.end() - static_cast<long>(others), left.end(), 0);
    return need - number < low || need - number > high;
}

// Checks one step against the position before it. A pair conclusion needs only its fact checked. A
// placed number must go in an empty tile and agree with the answer, and is then judged by its
// technique: LastEmptyTile and OnlyPlace are complete in themselves and return, while the other
// techniques argue by refuting a try and share the code after the switch.
void ExpectStepHolds(const TTeachingStep& step, const TTeachingPosition& position, const TArrangement& answer) {
    SCOPED_TRACE(testing::Message() << step);
    const TBoard board{position.lowest, position.values};
    if (step.conclusion == TConclusion::Pair) {
        ExpectPairHolds(step.pair, board, answer);
        return;
    }
    ASSERT_GE(step.tile, 0);
    EXPECT_FALSE(position.values[step.tile]) << "placed twice";
    EXPECT_EQ(step.number, answer[step.tile]);
    switch (step.technique) {
        case TTechnique::LastEmptyTile: {
            ASSERT_EQ(board.Empty(step.line), std::vector<int>{step.tile});
            EXPECT_EQ(step.number, board.Need(step.line));
            // Different premises, one fewer than the line has tiles: a line of five needs four.
            // The set exposes a repeated premise that the count alone would miss.
            std::set<int> known(step.known.begin(), step.known.end());
            EXPECT_EQ(known.size(), step.known.size()) << "a premise twice";
            EXPECT_EQ(known.size() + 1, static_cast<std::size_t>(board.Line(step.line).length));
            return;
        }
        // The number goes in step.tile because every other empty tile is ruled out, so each of
        // those must be covered either by a taken pair or by a refusing line.
        case TTechnique::OnlyPlace: {
            EXPECT_FALSE(board.OnBoard(step.number));
            for (const TPairFact& p : step.taken) {
                ExpectPairHolds(p, board, answer);
                // A taken pair blocks its two tiles only because the number is not one of its own;
                // if it were, the pair would be a place for it.
                EXPECT_FALSE(HasNumber(p, step.number));
            }
            // All the position's pair facts, not just those in step.taken, because a line's
            // refusal may itself rest on a pair.
            std::vector<TPairFact> pairs = PairFacts(position);
            for (int tile = 0; tile < kMagicCells; ++tile) {
                if (position.values[tile] || tile == step.tile) continue;
                const bool taken = std::any_of(step.taken.begin(), step.taken.end(),
                                               [&](const TPairFact& p) { return Holds(p, tile); });
                const bool refused = std::any_of(step.refusals.begin(), step.refusals.end(), [&](const TBreak& b) {
                    return Refuses(b, tile, step.number, board, pairs);
                });
                EXPECT_TRUE(taken || refused) << MagicLetter(tile) << " is not ruled out";
            }
            // Keeps the argument short enough to follow: at most four lines and pairs together may
            // do the ruling out.
            EXPECT_LE(step.refusals.size() + step.taken.size(), 4u);
            return;
        }
        default:
            break;
    }
    // A pair, one of its numbers tried and broken: the tile takes the other.
    ExpectPairHolds(step.pair, board, answer);
    // Fatal, since the try is dereferenced on the next line.
    ASSERT_TRUE(step.refuted);
    const TTry& t = *step.refuted;
    EXPECT_EQ(t.tile, step.tile);
    EXPECT_TRUE(Holds(step.pair, step.tile));
    // Both numbers come from the same pair and the next check makes them different, so once one is
    // refuted the other is all that is left for the tile.
    EXPECT_TRUE(HasNumber(step.pair, t.number) && HasNumber(step.pair, step.number));
    EXPECT_NE(t.number, step.number);
    EXPECT_NE(t.number, answer[step.tile]);
    // A copy, because the untouched `board` is still needed for checking the pairs behind the
    // break.
    TBoard h = board;
    h.values[t.tile] = t.number;
    // Replays the forced numbers in order. Each is checked before it is written, as its line must
    // have that tile as its only empty one at that moment, and a later link may depend on an
    // earlier number.
    for (const TForced& f : t.chain) {
        ASSERT_FALSE(h.values[f.tile]);
        // Only TryBoth may have a link without a line of its own, marked by a negative line; for
        // the other techniques such a link is a failure.
        if (step.technique != TTechnique::TryBoth || f.line >= 0) {
            ASSERT_GE(f.line, 0);
            EXPECT_EQ(h.Empty(f.line), std::vector<int>{f.tile});
            EXPECT_EQ(f.number, h.Need(f.line));
        }
        h.values[f.tile] = f.number;
    }
    const std::size_t depth = t.chain.size();
    switch (step.technique) {
        // The contradiction shows at once, with nothing forced in between, on a line that runs
        // through the tried tile itself.
        case TTechnique::WhereLinesCross: {
            EXPECT_EQ(depth, 0u);
            // Only the first `length` entries of `cells` belong to the line, so the search ends
            // there and not at the end of the array.
            const auto& lines = MagicLines(kRow)[t.broken.line];
            EXPECT_NE(std::find(lines.cells.begin(), lines.cells.begin() + lines.length, step.tile),
                      lines.cells.begin() + lines.length)
                << "the break is on a line through the tile";
            break;
        }
        case TTechnique::TryAndSee:
            EXPECT_LE(depth, static_cast<std::size_t>(kTryDepth));
            break;
        // The lower limit keeps the two techniques apart: a chain short enough for TryAndSee must
        // not be passed off as the deeper one.
        case TTechnique::TryAndSeeDeep:
            EXPECT_GT(depth, static_cast<std::size_t>(kTryDepth));
            EXPECT_LE(depth, static_cast<std::size_t>(kDeepTryDepth));
            break;
        default:
            EXPECT_LE(depth, static_cast<std::size_t>(kTryBothDepth));
    }
    ExpectBreakHolds(t.broken, h, board, t.number, answer);
}

// --- The words ----------------------------------------------------------------------------------

int HighestArgument(std::string_view pattern) {
    int highest = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            highest = std::max(highest, pattern[i + 1] - '0');
    return highest;
}

// Every pattern gets exactly the arguments it numbers, all the way down.
void ExpectWhole(const TPhrase& phrase) {
    if (phrase.id == TPhraseId::Text) {
        EXPECT_TRUE(phrase.args.empty());
        return;
    }
    const std::string_view pattern = EnglishPattern(phrase.id);
    EXPECT_EQ(static_cast<int>(phrase.args.size()), HighestArgument(pattern)) << PhraseKey(phrase.id);
    for (int n = 1; n <= HighestArgument(pattern); ++n)
        EXPECT_NE(pattern.find("%" + std::to_string(n)), std::string_view::npos) << PhraseKey(phrase.id);
    for (const TPhrase& arg : phrase.args) ExpectWhole(arg);
}

// Each phrase of a reason stands for one sentence.
int Sentences(const std::vector<TPhrase>& reason) { return static_cast<int>(reason.size()); }

// A list of four or more numbers ("1, 2, 3 or 4"), which a step must never show.
bool LongNumberList(const std::string& text) {
    static const std::regex list("(\u2212?[0-9]+, ){2,}\u2212?[0-9]+,? (or|and) \u2212?[0-9]+");
    return std::regex_search(text, list);
}

// What a replay counts. `empty` is taken from the givens before the first step; the rest grows
// step by step. `strongest` is kept with std::max, so the order in which TTechnique declares its
// values decides which technique counts as harder.
struct TSolutionFacts {
    int steps = 0, empty = 0, pairs = 0, tries = 0;
    TTechnique strongest = TTechnique::LastEmptyTile;
};

// Walks a puzzle's teaching solution, checking every step; returns what the walk saw.
TSolutionFacts Walk(const TMagicPuzzle& p) {
    TSolutionFacts facts;
    for (const auto& g : p.givens) facts.empty += !g;
    TTeachingPosition position{p.lowest, kRow, p.givens, {}};
    // The tiles are stored in sorted order, so the same pair is recognised whichever tile is named
    // first.
    std::set<std::pair<int, int>> derived;  // pairs shown, by their tiles
    for (const TTeachingStep& step : TeachingSolution(p.givens, p.lowest)) {
        SCOPED_TRACE(testing::Message() << "step " << facts.steps + 1 << " " << step);
        ++facts.steps;
        EXPECT_NE(step.conclusion, TConclusion::Reveal) << "a generated puzzle needs no reveal";
        ExpectStepHolds(step, position, p.answer);
        // An assertion that failed inside ExpectStepHolds ended only that function; going on would
        // apply a step already known to be wrong.
        if (testing::Test::HasFatalFailure()) return facts;
        // The easiest first: nothing but a last empty tile while a line has one empty tile.
        const TBoard board{p.lowest, position.values};
        bool lastTile = false;
        for (int l = 0; l < kMagicLines; ++l) lastTile = lastTile || board.Empty(l).size() == 1;
        // The equality works both ways: a single empty tile on some line must be used at once, and
        // the technique may not be claimed when no line has one.
        EXPECT_EQ(step.technique == TTechnique::LastEmptyTile, lastTile);
        // A pair is shown (as a step of its own, or inside a crossing) once.
        if (step.conclusion == TConclusion::Pair || (step.pair.line >= 0 && !step.pairShown)) {
            EXPECT_TRUE(derived.insert(Ordered(step.pair.tiles[0], step.pair.tiles[1])).second)
                << "the pair is shown again";
        }
        const std::vector<TPhrase> reason = StepReason(step, position);
        EXPECT_GE(Sentences(reason), 1);
        EXPECT_LE(Sentences(reason), 2);
        std::set<std::string> sentences;
        for (const TPhrase& s : reason) {
            ExpectWhole(s);
            EXPECT_TRUE(sentences.insert(English(s)).second) << "a sentence twice";
        }
        const std::string text = English(reason);
        EXPECT_FALSE(LongNumberList(text)) << text;
        // A percent sign left in the finished text would be a placeholder nobody filled.
        EXPECT_EQ(text.find("%"), std::string::npos) << text;
        ExpectWhole(StepNudge(step, kRow));
        ExpectWhole(StepDone(step));
        // The first request points without giving the conclusion away.
        const std::string nudge = English(StepNudge(step, kRow));
        EXPECT_EQ(nudge.find(English(StepDone(step))), std::string::npos) << nudge;
        if (step.conclusion == TConclusion::Pair) ++facts.pairs;
        // Only TryAndSee is counted, as this is the number LevelOf holds against kHardTries.
        facts.tries += step.technique == TTechnique::TryAndSee;
        facts.strongest = std::max(facts.strongest, step.technique);
        // Last in the loop: the checks and the words above all refer to the position as it was
        // before the step.
        position = Advance(position, step);
    }
    // An empty tile does not equal any number, so this also proves that the steps filled the whole
    // board.
    for (int cell = 0; cell < kMagicCells; ++cell)
        EXPECT_EQ(position.values[cell], p.answer[cell]) << MagicLetter(cell);
    return facts;
}

// The hardest technique sets the level, with one exception: where that is TryAndSee, more than
// kHardTries uses of it make the puzzle Expert. Exactly kHardTries uses still leave the level to
// TechniqueLevel.
TLevel LevelOf(const TSolutionFacts& f) {
    if (f.strongest == TTechnique::TryAndSee && f.tries > kHardTries) return TLevel::Expert;
    return TechniqueLevel(f.strongest);
}

struct TCase {
    TLevel level;
    int lowest;
};
// Found by gtest through the argument's namespace, so that a failing case prints its level and
// range and not raw bytes.
void PrintTo(const TCase& c, std::ostream* out) { *out << c.level << " from " << c.lowest; }
std::vector<TCase> AllCases() {
    std::vector<TCase> cases;
    for (TLevel level : kAllLevels)
        for (int lowest : kMagicRanges) cases.push_back({level, lowest});
    return cases;
}
// gtest accepts only letters, digits and underscores in these names, so the sign is spelled out:
// -4 ends in "_minus4" and 1 in "_from1".
std::string CaseName(const testing::TestParamInfo<TCase>& info) {
    const int a = info.param.lowest;
    return std::string(LevelName(info.param.level)) + (a < 0 ? "_minus" : "_from") + std::to_string(std::abs(a));
}

class Table : public testing::TestWithParam<TCase> {};

TEST_P(Table, EveryClaimHoldsAndTheStepsReachTheAnswerEasiestFirstAtThePuzzlesLevel) {
    const auto [level, lowest] = GetParam();
    for (const TMagicPuzzle& p : Book(level, lowest, 40, 27)) {
        SCOPED_TRACE(testing::Message() << p);
        // Checked first, because each step is later measured against this answer.
        ASSERT_TRUE(IsMagic(p.answer, lowest));
        const TSolutionFacts facts = Walk(p);
        if (HasFatalFailure()) return;
        EXPECT_EQ(LevelOf(facts), level);
        // About one step a tile: each pair shown is the one step beyond.
        EXPECT_EQ(facts.steps, facts.empty + facts.pairs);
        // Placing steps fill one tile each and pair steps none, so with the equality above this
        // allows at most four pairs: 12 empty tiles and 2 pairs make 14 steps, and 16 is the
        // limit.
        EXPECT_LE(facts.steps, facts.empty + 4);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndRange, Table, testing::ValuesIn(AllCases()), CaseName);

// Trades depth for numbers: its test replays 500 puzzles for each case but compares only placed
// numbers, level and length, leaving reasons and wording to Table.
class FullBook : public testing::TestWithParam<TCase> {};

// Levels hold: the steps of every puzzle of a 500-puzzle book reach the answer, needing the
// book's level, and medium solutions run at most four steps past the empty tiles.
TEST_P(FullBook, EveryPuzzlesStepsNeedItsLevel) {
    const auto [level, lowest] = GetParam();
    const std::vector<TMagicPuzzle> book = Book(level, lowest, 500, 20270104);
    // Without this an empty or short book would pass the loop below with little or nothing
    // checked.
    ASSERT_EQ(book.size(), 500u);
    for (const TMagicPuzzle& p : book) {
        SCOPED_TRACE(testing::Message() << p);
        TSolutionFacts facts;
        TTeachingPosition position{lowest, kRow, p.givens, {}};
        for (const auto& g : p.givens) facts.empty += !g;
        for (const TTeachingStep& step : TeachingSolution(p.givens, lowest)) {
            ASSERT_NE(step.conclusion, TConclusion::Reveal);
            // A pair step settles no tile, so it has no single number to compare with the answer.
            if (step.conclusion == TConclusion::Place) {
                ASSERT_EQ(step.number, p.answer[step.tile]) << step;
            }
            ++facts.steps;
            facts.tries += step.technique == TTechnique::TryAndSee;
            facts.strongest = std::max(facts.strongest, step.technique);
            position = Advance(position, step);
        }
        for (int cell = 0; cell < kMagicCells; ++cell) EXPECT_EQ(position.values[cell], p.answer[cell]);
        EXPECT_EQ(LevelOf(facts), level);
        // Asserted for each level in the grid, not for medium books alone.
        EXPECT_LE(facts.steps, facts.empty + 4);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndRange, FullBook, testing::ValuesIn(AllCases()), CaseName);

// --- Words of each kind, as a pupil reads them ----------------------------------------------------

TEST(Words, TheSixCornerSheetOpensWithTheLastEmptyTileAndItsArithmetic) {
    // Lowest 1 makes the line sum (19 + 171) / 5 = 38, the figure in the sentence expected below.
    // The expected texts use the en dash between letters and the true minus sign, and a plain
    // hyphen in either place would not compare equal.
    const TTeachingPosition start{1, kRow, SixCornerGivens(), {}};
    const auto step = NextStep(start);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, TTechnique::LastEmptyTile);
    // Six lines have one empty tile: the shortest first, then letter order (F before P).
    EXPECT_EQ(English(StepReason(*step, start)),
              "Line N\u2013F\u2013A adds up to 38: 38 \u2212 16 \u2212 10 = 12, so F is 12.");
    EXPECT_EQ(English(StepNudge(*step, kRow)), "Look at line N\u2013F\u2013A.");
    EXPECT_EQ(English(StepDone(*step)), "F is 12.");
    EXPECT_EQ(step->lines, std::vector<int>{step->line});
    EXPECT_EQ(step->tiles.size(), 3u) << "P and the two numbers it subtracts";
}

// The first step of each technique found in a few books, in words; each is read against its
// structure, so that a word for one thing never stands for another.
TEST(Words, EachTechniqueSaysWhatItUses) {
    std::map<TTechnique, std::string> seen;
    for (TLevel level : kAllLevels)
        for (const TMagicPuzzle& p : Book(level, -4, 30, 5)) {
            TTeachingPosition position{p.lowest, kRow, p.givens, {}};
            for (const TTeachingStep& step : TeachingSolution(p.givens, p.lowest)) {
                // Steps that end in a pair are filed under TwoTilesLeft whatever their own
                // technique field says, so the check on "in some order" reads a pair sentence.
                const TTechnique key = step.conclusion == TConclusion::Pair ? TTechnique::TwoTilesLeft : step.technique;
                const std::string text = English(StepReason(step, position));
                if (!seen.count(key)) seen[key] = text;
                // A pair step has a negative tile, so the first tile of its pair is looked for
                // instead.
                const std::string tile(1, MagicLetter(step.tile >= 0 ? step.tile : step.pair.tiles[0]));
                EXPECT_NE(text.find(tile), std::string::npos) << text;
                for (int l : step.lines) {
                    EXPECT_NE(text.find(English(LinePhrase(l, kRow))), std::string::npos)
                        << text << " does not name line " << English(LinePhrase(l, kRow));
                }
                position = Advance(position, step);
            }
        }
    // The books above must between them use every technique, so this rests on the seed and the
    // book size as well as on the words. A technique that is missing gives an empty string in the
    // lookups below, which fails them without a crash.
    for (TTechnique t : kAllTechniques) EXPECT_TRUE(seen.count(t)) << t << " never taught";
    EXPECT_NE(seen[TTechnique::TwoTilesLeft].find("in some order"), std::string::npos);
    EXPECT_NE(seen[TTechnique::OnlyPlace].find("can only go in"), std::string::npos);
    // rfind with position 0 can match only at the start, so this asks whether the sentence begins
    // with "If ".
    EXPECT_EQ(seen[TTechnique::TryAndSee].rfind("If ", 0), 0u);
    EXPECT_EQ(seen[TTechnique::TryBoth].rfind("Try both numbers for ", 0), 0u);
}

// Plays each puzzle forward to the first pair step in the book, pencils that pair in by hand and
// asks for the next step from there. One pair is enough, so the test returns after it; reaching
// the end of the book without one is a failure.
TEST(Words, PencilledPairsCountAsShownAndTheTryNoLongerRepeatsThem) {
    for (const TMagicPuzzle& p : Book(TLevel::Hard, 1, 30, 3)) {
        TTeachingPosition position{p.lowest, kRow, p.givens, {}};
        for (const TTeachingStep& step : TeachingSolution(p.givens, p.lowest)) {
            if (step.conclusion != TConclusion::Pair) {
                position = Advance(position, step);
                continue;
            }
            std::array<std::set<int>, kMagicCells> marks;
            for (int t : step.pair.tiles) marks[t] = {step.pair.numbers[0], step.pair.numbers[1]};
            TTeachingPosition pencilled = position;
            // The pair now counts as shown because of the marks alone, without Advance having
            // applied the pair step.
            pencilled.shown = PencilledPairs(position, marks);
            ASSERT_EQ(pencilled.shown, std::vector<TPairFact>{step.pair});
            const auto next = NextStep(pencilled);
            ASSERT_TRUE(next);
            // With the pair already on the sheet the next step must place a number and not derive
            // the pair again.
            EXPECT_EQ(next->conclusion, TConclusion::Place);
            EXPECT_TRUE(next->pairShown);
            EXPECT_EQ(English(StepDone(step)),
                      English(TilePhrase(step.pair.tiles[0])) + " and " + English(TilePhrase(step.pair.tiles[1])) +
                          " are " + English(NumberPhrase(step.pair.numbers[0])) + " or " +
                          English(NumberPhrase(step.pair.numbers[1])) + ": both are pencilled in.");
            // The pair's numbers run smaller first, so only the second can be the top of the
            // range. With lowest 1 and the pair 7 and 12 the extra mark is 19; with 7 and 19 it is
            // 1.
            marks[step.pair.tiles[0]].insert(p.lowest + 18 == step.pair.numbers[1] ? p.lowest : p.lowest + 18);
            EXPECT_TRUE(PencilledPairs(position, marks).empty()) << "a third mark is not the pair";
            return;
        }
    }
    ADD_FAILURE() << "no pair step in the book";
}

TEST(Words, AWrongEntryIsPointedAtByItsLineFirstAndByItsTileOnlyAfter) {
    const TCodedPuzzle six = std::get<TCodedPuzzle>(ReadPuzzleCode(kSixCornerCode));
    // Tiles are lettered in index order, so the distance from 'A' is the index: L is 11 and G is
    // 6.
    const int l = 'L' - 'A', g = 'G' - 'A';
    TCellValues values = six.givens;
    values[l] = 19;  // line R–L–E then adds up to 40
    // G gets its right number, so L is the one wrong entry and the only tile that may be reported.
    values[g] = six.answer[g];
    const auto wrong = FindWrongEntry(values, six.answer);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->tile, l);
    EXPECT_EQ(English(WrongEntryNudge(*wrong, kRow)),
              "One of your numbers does not fit: look at line R\u2013L\u2013E.");
    EXPECT_EQ(English(WrongEntryTile(*wrong)), "L does not fit: its number is not right.");
    EXPECT_EQ(English(WrongEntryCleared(*wrong)), "L is cleared.");
    // The order the pupil typed them in decides which comes first.
    values[g] = six.answer[g] == 1 ? 2 : 1;
    EXPECT_EQ(FindWrongEntry(values, six.answer, kRow, {g, l})->tile, g);
    EXPECT_EQ(FindWrongEntry(values, six.answer, kRow)->tile, g) << "letter order";
    // The reported line must run through the wrong tile, or the nudge would send the pupil to a
    // line that does not contain the mistake.
    const auto& lines = MagicLines(kRow)[FindWrongEntry(values, six.answer, kRow, {g})->line];
    EXPECT_NE(std::find(lines.cells.begin(), lines.cells.begin() + lines.length, g),
              lines.cells.begin() + lines.length);
    // The givens alone, with the other tiles empty: an empty tile is not a wrong entry.
    TCellValues right = six.givens;
    EXPECT_FALSE(FindWrongEntry(right, six.answer));
}

TEST(Words, RepeatsNameTheOtherTiles) {
    // Indices 1, 13 and 2 are the tiles B, N and C. The number 9 is there twice and 4 once, so
    // only 9 is a repeat; the phrase leaves out the tile that asks and is empty for C.
    TCellValues values;
    values[1] = 9;
    values[13] = 9;
    values[2] = 4;
    const std::vector<TRepeat> repeats = Repeats(values);
    ASSERT_EQ(repeats, (std::vector<TRepeat>{{9, {1, 13}}}));
    EXPECT_EQ(English(RepeatPhrase(repeats, 1)), "9 is also in N.");
    EXPECT_EQ(English(RepeatPhrase(repeats, 13)), "9 is also in B.");
    EXPECT_EQ(English(RepeatPhrase(repeats, 2)), "");
    // A third and then a fourth 9 bring in the joining words: two other tiles are linked by "and",
    // three by a comma and "and".
    values[5] = 9;
    EXPECT_EQ(English(RepeatPhrase(Repeats(values), 1)), "9 is also in F and N.");
    values[6] = 9;
    EXPECT_EQ(English(RepeatPhrase(Repeats(values), 1)), "9 is also in F, G and N.");
}

TEST(Words, EveryLevelHasItsOwnWayToStartAndEveryPatternItsKey) {
    EXPECT_EQ(English(HowToStart(TLevel::Easy)), "Start with a line that has one empty tile.");
    std::set<std::string> starts, keys;
    for (TLevel level : kAllLevels) {
        ExpectWhole(HowToStart(level));
        EXPECT_TRUE(starts.insert(English(HowToStart(level))).second) << level;
    }
    // Counts through the ids as numbers, so Solved has to stay the last of them; an id declared
    // after it would not be reached here.
    for (int id = 0; id <= static_cast<int>(TPhraseId::Solved); ++id)
        EXPECT_TRUE(keys.insert(std::string(PhraseKey(static_cast<TPhraseId>(id)))).second) << id;
    // The argument is the line sum, not the lowest number: a range starting at -4 adds up to (-76
    // + 171) / 5 = 19.
    EXPECT_EQ(English(SolvedPhrase(-4)), "Solved: every line adds up to \u22124.");
    EXPECT_EQ(English(ListPhrase({TilePhrase(0), TilePhrase(1), TilePhrase(2), TilePhrase(3)})), "A, B, C and D");
}

// Givens the techniques cannot finish: the solution says so with a reveal, and stops where the
// givens have more than one answer.
TEST(Solution, RevealsWhereNoTechniqueGoesOnAndStopsForGivensWithSeveralAnswers) {
    TCellValues two;
    // Two numbers leave many ways to fill the board, and an empty board more still, so in both
    // cases the solution must have no steps.
    two[0] = 3;
    two[1] = 17;
    EXPECT_TRUE(TeachingSolution(two, 1).empty());
    EXPECT_TRUE(TeachingSolution(TCellValues{}, 1).empty());
    EXPECT_TRUE(TeachingSolution(SixCornerGivens(), 6).empty()) << "a range without a line sum";
    bool revealed = false;
    // Takes away one given at a time until what is left still has a single answer but the solution
    // ends in a reveal; removals that do not lead there are passed over.
    for (const TMagicPuzzle& p : Book(TLevel::Challenge, -9, 1, 1)) {
        // Fewer givens than the puzzle has, still one answer: a search puzzle.
        for (int cell = 0; cell < kMagicCells && !revealed; ++cell) {
            if (!p.givens[cell]) continue;
            TCellValues fewer = p.givens;
            fewer[cell].reset();
            if (CountAgreeing(fewer, -9, kRow, 2) != 1) continue;
            const auto steps = TeachingSolution(fewer, -9);
            if (steps.empty() || steps.back().conclusion != TConclusion::Reveal) continue;
            revealed = true;
            TCellValues filled = fewer;
            // Reveals carry a tile and number just as placing steps do and are written in as well;
            // only pair steps are left out. The board must then match the puzzle's own answer, the
            // single one that agrees with the givens.
            for (const TTeachingStep& s : steps)
                if (s.conclusion != TConclusion::Pair) filled[s.tile] = s.number;
            for (int c = 0; c < kMagicCells; ++c) EXPECT_EQ(filled[c], p.answer[c]);
            EXPECT_EQ(English(StepNudge(steps.back(), kRow)), "No technique goes on here. Ask again to see " +
                                                                  std::string(1, MagicLetter(steps.back().tile)) + ".");
        }
    }
    // Guards against a loop that never met a suitable removal and so compared nothing.
    EXPECT_TRUE(revealed);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// A pupil who only asks: three requests a hint, the third writing in its number or its pair.
TEST(Hints, APupilWhoOnlyAsksSolvesEveryPuzzleWithinThreeRequestsATileAndMendsAWrongEntryFirst) {
    for (TLevel level : kAllLevels)
        for (int lowest : kMagicRanges)
            for (const TMagicPuzzle& p : Book(level, lowest, 6, 44)) {
                SCOPED_TRACE(testing::Message() << p);
                // The question starts with no entries, no pencil marks and no typing order; the
                // loop below fills them in as a pupil would, from the hints alone.
                THintQuestion q{lowest, kRow, p.givens, {}, p.answer, {}, {}};
                int empty = 0, hints = 0;
                for (const auto& g : p.givens) empty += !g;
                // A wrong number typed first: the hint points at its line, then names it, then clears it.
                int first = 0;
                while (p.givens[first]) ++first;
                // Any number but the right one will do: lowest, or lowest + 1 where lowest is the
                // answer. With lowest 1, a tile whose answer is 7 gets 1 and a tile whose answer
                // is 1 gets 2.
                q.entries[first] = p.answer[first] == lowest ? lowest + 1 : lowest;
                q.typed = {first};
                // A stop for hints that never reach Solved: the loop ends after at most empty + 6
                // of them, which the last check of the test then rejects.
                while (hints <= empty + 5) {
                    const TTeachingHint hint = TeachingHint(q);
                    ++hints;
                    for (const auto& request : hint.requests) {
                        ASSERT_FALSE(request.empty());
                        for (const TPhrase& s : request) ExpectWhole(s);
                    }
                    // Tested before hint.step is read, since the Solved case ends the game without
                    // using a step.
                    if (hint.kind == TTeachingHintKind::Solved) break;
                    if (hint.kind == TTeachingHintKind::WrongEntry) {
                        EXPECT_EQ(hint.wrong->tile, first);
                        // The letter is searched for with a space on each side, so its appearance
                        // inside a line's name, between dashes, does not count as naming the tile.
                        EXPECT_EQ(English(hint.requests[0]).find(" " + std::string(1, MagicLetter(first)) + " "),
                                  std::string::npos)
                            << "the first request names no tile";
                        // The entry and its place in the typing order go together, so the next
                        // question is the untouched puzzle again.
                        q.entries[first].reset();
                        q.typed.clear();
                        continue;
                    }
                    const TTeachingStep& step = *hint.step;
                    EXPECT_NE(step.conclusion, TConclusion::Reveal);
                    EXPECT_EQ(hint.tiles, step.tiles);
                    if (step.conclusion == TConclusion::Pair) {
                        // Pencilling both tiles is what lets the next hint treat the pair as
                        // shown; without the marks the same pair would be due again.
                        for (int t : step.pair.tiles) q.marks[t] = {step.pair.numbers[0], step.pair.numbers[1]};
                    } else {
                        q.entries[step.tile] = step.number;
                        // The tile now has its number, so its pencil marks go, and the tile joins
                        // the typing order as if the pupil had written it.
                        q.marks[step.tile].clear();
                        q.typed.push_back(step.tile);
                    }
                }
                for (int cell = 0; cell < kMagicCells; ++cell)
                    EXPECT_EQ(q.givens[cell] ? q.givens[cell] : q.entries[cell], p.answer[cell]) << MagicLetter(cell);
                // One hint for the wrong entry and one for "Solved" beyond the tiles and pairs.
                EXPECT_LE(3 * hints, 3 * empty + 12);
            }
}

// --- The generator's grader --------------------------------------------------------------------

// What the grader says of the givens without one tile is what grading those givens afresh says,
// for every tile, technique and way of asking, also after tiles are struck for good and for givens
// that repeat a number (which only the tile out may mend).
TEST(StrikeGrader, AnswersAsGradingTheGivensAfresh) {
    // One way of asking: the limit on tries, whether only the solved result is wanted, and whether
    // grading may stop at the tile taken out.
    struct TAsk {
        int tryLimit;
        bool onlySolved;
        bool stopAtTile;
    };
    constexpr TAsk kAsks[] = {
        {-1, false, false}, {-1, true, false}, {-1, true, true}, {1, true, false}, {0, false, false}};
    // All five fields must agree, so a grader that reaches the right verdict by a different count
    // of steps, tries or effort still fails.
    const auto same = [](const TTechniqueGrade& a, const TTechniqueGrade& b) {
        return a.solved == b.solved && a.strongest == b.strongest && a.steps == b.steps && a.tries == b.tries &&
               a.effort == b.effort;
    };
    // Asks the same question twice, once of the grader that keeps its state and once of a fresh
    // grading of a copy without the tile. Tile -1 means that nothing is taken out. `givens` must
    // mirror what has been struck from `grader`, or the two would be grading different boards.
    const auto check = [&](const detail::TStrikeGrader& grader, const TCellValues& givens, int lowest) {
        for (int tile = -1; tile < kMagicCells; ++tile) {
            TCellValues rest = givens;
            if (tile >= 0) rest[tile].reset();
            for (TTechnique technique : kAllTechniques)
                for (const TAsk& ask : kAsks) {
                    const int stopAt = ask.stopAtTile ? tile : -1;
                    EXPECT_TRUE(
                        same(grader.Without(tile, technique, ask.tryLimit, ask.onlySolved, stopAt),
                             GradeByTechniques(rest, lowest, kRow, technique, ask.tryLimit, ask.onlySolved, stopAt)))
                        << "without " << tile << ", " << technique << ", limit " << ask.tryLimit;
                }
            for (TLevel level : kAllLevels)
                EXPECT_EQ(grader.SolvedAtLevel(tile, level, tile), SolvedAtLevel(rest, lowest, level, kRow, tile))
                    << "without " << tile << ", " << level;
        }
    };
    for (int lowest : {-19, 1})
        for (TLevel level : {TLevel::Medium, TLevel::Expert, TLevel::Challenge})
            for (const TMagicPuzzle& p : Book(level, lowest, 2, 41)) {
                // The puzzle's givens and a few of the answer's tiles more, struck one at a time.
                TCellValues givens = p.givens;
                // Puts the answer into tiles 0, 4, 8, 12 and 16, so the grader starts with givens
                // to spare and each strike below takes one of these five away.
                for (int cell = 0; cell < kMagicCells; cell += 4) givens[cell] = p.answer[cell];
                detail::TStrikeGrader grader(givens, lowest, kRow);
                check(grader, givens, lowest);
                for (int cell = 0; cell < kMagicCells; cell += 4) {
                    // The grader and the plain copy lose the same tile together, and everything is
                    // compared again after each strike, so an error carried over from an earlier
                    // one would show.
                    grader.Strike(cell);
                    givens[cell].reset();
                    check(grader, givens, lowest);
                }
                // A number twice: nothing is graded until one of the two is struck.
                TCellValues twice = p.givens;
                // The first empty tile and, below, the first given one; the puzzle must have at
                // least one of each, as both serve as indices.
                const int empty = static_cast<int>(std::find(twice.begin(), twice.end(), std::nullopt) - twice.begin());
                const int given = static_cast<int>(
                    std::find_if(twice.begin(), twice.end(), [](const auto& g) { return g.has_value(); }) -
                    twice.begin());
                // The empty tile repeats the given number. The check then takes out each tile in
                // turn, including either of these two, which are the removals that end the repeat.
                twice[empty] = twice[given];
                detail::TStrikeGrader broken(twice, lowest, kRow);
                EXPECT_FALSE(broken.Without(-1, TTechnique::TryBoth).solved);
                check(broken, twice, lowest);
                // Striking the copied number for good brings back the puzzle's own givens, so the
                // grader has to recover from a start it could not grade.
                broken.Strike(empty);
                twice[empty].reset();
                check(broken, twice, lowest);
            }
}

}  // namespace
}  // namespace tessaly
