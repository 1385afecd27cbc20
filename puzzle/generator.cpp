// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "puzzle/magic_hexagon.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/random.h"
#include "puzzle/tables.h"
#include "puzzle/teaching.h"

namespace tessaly {

namespace {

constexpr int kMaxBook = 500;  // puzzles
constexpr int kAnswers = 20;  // answers dealt for one puzzle before giving up
constexpr int kTriesPerAnswer = 50;  // orders of striking givens tried on one answer
constexpr int kChallengeFirst = 8;  // givens
constexpr std::array<TLevel, 4> kClimbLevels = {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert};

// The givens are the answer's own numbers, so at least that arrangement agrees.
bool Unique(const detail::TRangeTables& tables, const TCellValues& givens) {
    std::array<const std::uint64_t*, kMagicCells> masks{};
    int given = 0;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (givens[cell]) masks[given++] = tables.Mask(cell, *givens[cell] - tables.lowest);
    int count = 0;
    for (int w = 0; w < tables.words && count < 2; ++w) {
        std::uint64_t word = ~std::uint64_t{0};
        for (int g = 0; g < given && word; ++g) word &= masks[g][w];
        if (w == tables.words - 1 && tables.arrangements.size() % 64)
            word &= (std::uint64_t{1} << (tables.arrangements.size() % 64)) - 1;
        count += !word ? 0 : word & (word - 1) ? 2 : 1;  // no further than 2, without a popcount call
    }
    return count == 1;
}

// A range's arrangements dealt in a shuffled order, shuffled again once all are dealt.
struct TDeck {
    // Indexes into the range's arrangements; those before next are already dealt.
    std::vector<int> order;
    std::size_t next = 0;

    // A new deck has next and order.size() both 0, so the first deal shuffles it. The size must be
    // above 0 and is read only when shuffling, so a deck has to stay with one range.
    int Deal(detail::TRandom& random, int size) {
        if (next == order.size()) {
            order.resize(static_cast<std::size_t>(size));
            for (int i = 0; i < size; ++i) order[i] = i;
            for (int i = size - 1; i > 0; --i)
                std::swap(order[i], order[random.Below(static_cast<std::uint64_t>(i) + 1)]);
            next = 0;
        }
        return order[next++];
    }
};

}  // namespace

std::optional<TMagicPuzzle> detail::TryPuzzle(TRandom& random, TLevel level, const TRangeTables& tables,
                                              TOrientation orientation, const TArrangement& answer) {
    std::array<int, kMagicCells> order{};
    for (int i = 0; i < kMagicCells; ++i) order[i] = i;
    for (int i = kMagicCells - 1; i > 0; --i)
        std::swap(order[i], order[random.Below(static_cast<std::uint64_t>(i) + 1)]);

    TCellValues givens;
    for (int cell = 0; cell < kMagicCells; ++cell) givens[cell] = answer[cell];
    // Challenge's first strikes by uniqueness alone, down to kChallengeFirst givens: where the
    // techniques solve those, they solved every set on the way, so striking with the question asked
    // would have struck the same; where not, it strikes again from the start.
    std::optional<TStrikeGrader> quick;
    if (level == TLevel::Challenge) {
        int left = kMagicCells;
        for (int at = 0; at < kMagicCells && left > kChallengeFirst; ++at) {
            const int cell = order[at];
            givens[cell].reset();
            if (Unique(tables, givens))
                --left;
            else
                givens[cell] = answer[cell];
        }
        quick.emplace(givens, tables.lowest, orientation);
        if (!quick->SolvedAtLevel(-1, level)) {
            quick.reset();
            for (int cell = 0; cell < kMagicCells; ++cell) givens[cell] = answer[cell];
        }
    }
    std::optional<TStrikeGrader> full;
    if (!quick) full.emplace(givens, tables.lowest, orientation);
    TStrikeGrader& grader = quick ? *quick : *full;
    const auto strike = [&](TLevel by, bool onePass) {
        for (bool again = true; again;) {
            bool struck = false;
            for (int cell : order) {
                if (!givens[cell]) continue;
                givens[cell].reset();
                if (Unique(tables, givens) && grader.SolvedAtLevel(cell, by, onePass ? cell : -1)) {
                    grader.Strike(cell);
                    struck = true;
                } else {
                    givens[cell] = answer[cell];
                }
            }
            again = struck && !onePass;
        }
    };
    // Fewer givens never let the techniques solve more, so a given kept once stays needed and one
    // pass finds every given that can go; hard's limit on tries is not monotone: a given kept in one
    // pass may go in the next. Elsewhere the givens left solve the puzzle once they give back the
    // one just struck.
    strike(level, level != TLevel::Hard);
    // Expert and challenge need no check of the level below: on givens their own techniques solve,
    // the grade's simplest way takes a step of their own level exactly where the level below stops.
    if (level == TLevel::Medium || level == TLevel::Hard) {
        const auto below = static_cast<TLevel>(static_cast<int>(level) - 1);
        if ((below > TLevel::Medium && grader.SolvedAtLevel(-1, TLevel::Medium)) || grader.SolvedAtLevel(-1, below))
            return std::nullopt;
    }
    // Challenge asks all the same: most of its tries end there, and the question costs less than the grade.
    if (level == TLevel::Challenge && grader.SolvedAtLevel(-1, TLevel::Expert)) return std::nullopt;
    // Every strike kept the answer unique, so the techniques alone grade it.
    const TTechniqueGrade graded = grader.Without(-1, TTechnique::TryBoth);
    if (!graded.solved) return std::nullopt;
    TGrade grade;
    grade.technique = graded.strongest;
    grade.steps = graded.steps;
    grade.level = TechniqueLevel(grade.technique);
    if (grade.technique == TTechnique::TryAndSee && graded.tries > kHardTries) grade.level = TLevel::Expert;
    grade.effort = graded.effort;
    grade.stars = Stars(grade.level, grade.effort);
    if (grade.level != level) return std::nullopt;
    TMagicPuzzle puzzle;
    puzzle.level = level;
    puzzle.rule = std::string(GradeTechniqueName(grade));
    puzzle.steps = grade.steps;
    puzzle.givens = givens;
    puzzle.answer = answer;
    puzzle.lowest = tables.lowest;
    puzzle.effort = grade.effort;
    puzzle.stars = grade.stars;
    return puzzle;
}

namespace {

using TSeen = std::set<std::pair<int, TCellValues>>;  // the book's puzzles so far: range and givens

// A puzzle not yet in the book on the deck's next answer, or on the one after that where
// kTriesPerAnswer tries find none; a repeat only where kAnswers answers find nothing new.
std::optional<TMagicPuzzle> MakePuzzle(detail::TRandom& random, TLevel level, const detail::TRangeTables& tables,
                                       TOrientation orientation, TDeck& deck, const TSeen& seen) {
    // Deal would read from an empty order if there were no arrangements.
    if (tables.arrangements.empty()) return std::nullopt;
    const int size = static_cast<int>(tables.arrangements.size());
    std::optional<TMagicPuzzle> repeat;
    // At most 20 × 20 = 400 tries, counting those where TryPuzzle gives nothing.
    for (int dealt = 0; dealt < kAnswers; ++dealt) {
        const TArrangement& answer = tables.arrangements[deck.Deal(random, size)];
        for (int attempt = 0; attempt < kTriesPerAnswer; ++attempt) {
            auto puzzle = detail::TryPuzzle(random, level, tables, orientation, answer);
            if (!puzzle) continue;
            if (!seen.contains({tables.lowest, puzzle->givens})) return puzzle;
            if (!repeat) repeat = std::move(puzzle);
        }
    }
    return repeat;
}

// Puzzle i of n takes level i * k / n of k in even runs; a book shorter than k spreads from the
// first level to the last instead, so that two puzzles already span them.
std::size_t LevelIndex(int i, int n, std::size_t k) {
    const auto at = static_cast<std::size_t>(i), count = static_cast<std::size_t>(n);
    if (count >= k || count < 2) return at * k / count;
    return (2 * at * (k - 1) + (count - 1)) / (2 * (count - 1));
}

bool Reaches(int lowest, TLevel level, TOrientation orientation) {
    const std::vector<TLevel> levels = SupportedLevels(lowest, orientation);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

// A level counts as supported when MakePuzzle succeeds from seed 0, so the answer does not depend
// on the seed of a book.
std::vector<TLevel> SupportedLevels(int lowest, TOrientation orientation) {
    static std::mutex mutex;
    static std::map<std::pair<int, TOrientation>, std::vector<TLevel>> cache;
    {
        // The lock is dropped during the slow search. Two threads may then search the same range
        // at once, and the later one just stores its list over the first.
        const std::lock_guard lock(mutex);
        if (auto it = cache.find({lowest, orientation}); it != cache.end()) return it->second;
    }
    std::vector<TLevel> levels;
    if (MagicLineSum(lowest)) {
        const auto& tables = detail::RangeTables(lowest, orientation);
        for (TLevel level : kAllLevels) {
            // A fresh stream and deck for each level keep its result independent of the levels
            // tried before it.
            detail::TRandom random(0);
            TDeck deck;
            if (MakePuzzle(random, level, tables, orientation, deck, {})) levels.push_back(level);
        }
    }
    const std::lock_guard lock(mutex);
    cache[{lowest, orientation}] = levels;
    return levels;
}

std::variant<std::vector<TMagicPuzzle>, TRefusal> MakeBookOrRefusal(const TBookRequest& request) {
    if (request.count < 1 || request.count > kMaxBook)
        return Refused(TRefusalId::BookSize, {NumberArg(kMaxBook), NumberArg(request.count)});
    if (!request.climb && (request.level < TLevel::Easy || request.level > TLevel::Challenge))
        return Refused(TRefusalId::UnknownLevel, {NumberArg(static_cast<int>(request.level))});
    std::vector<int> ranges;
    if (request.mixed) {
        ranges.assign(kMagicRanges.begin(), kMagicRanges.end());
    } else {
        const std::vector<TRefusalArg> range{NumberArg(request.lowest), NumberArg(request.lowest + 18)};
        if (!MagicLineSum(request.lowest)) return Refused(TRefusalId::NoWholeSum, range);
        if (detail::RangeTables(request.lowest, request.orientation).arrangements.empty())
            return Refused(TRefusalId::NoLevelReached, range);
        ranges.push_back(request.lowest);
    }

    // The levels in the book, and for each the ranges that reach it.
    std::vector<TLevel> levels;
    if (request.climb) {
        for (TLevel level : kClimbLevels)
            for (int lowest : ranges)
                if (Reaches(lowest, level, request.orientation)) {
                    levels.push_back(level);
                    break;
                }
    } else {
        levels.push_back(request.level);
    }
    std::map<TLevel, std::vector<int>> reaching;
    for (TLevel level : levels)
        for (int lowest : ranges)
            if (!request.mixed || Reaches(lowest, level, request.orientation)) reaching[level].push_back(lowest);
    if (request.mixed && reaching[levels.front()].empty()) {
        std::vector<TLevel> any;
        for (TLevel level : kAllLevels)
            for (int lowest : ranges)
                if (Reaches(lowest, level, request.orientation)) {
                    any.push_back(level);
                    break;
                }
        return Refused(TRefusalId::MixedUnreached, {LevelArg(levels.front()), LevelsArg(std::move(any))});
    }

    // Each level (and a climb) draws its own stream, so one seed's books do not open on one answer.
    constexpr std::uint64_t kStreamStep = 0x9E3779B97F4A7C15u;
    const std::uint64_t stream = request.climb ? kAllLevels.size() : static_cast<std::uint64_t>(request.level);
    detail::TRandom random(request.seed + kStreamStep * (stream + 1));
    std::map<int, TDeck> decks;
    std::vector<TMagicPuzzle> book;
    TSeen seen;
    for (int n = 1; n <= request.count; ++n) {
        const TLevel level = levels[LevelIndex(n - 1, request.count, levels.size())];
        const std::vector<int>& choice = reaching[level];
        const int lowest = choice.size() == 1 ? choice.front() : choice[random.Below(choice.size())];
        const auto& tables = detail::RangeTables(lowest, request.orientation);
        std::optional<TMagicPuzzle> puzzle =
            MakePuzzle(random, level, tables, request.orientation, decks[lowest], seen);
        if (!puzzle)
            return Refused(TRefusalId::NoPuzzleFound, {LevelArg(level), NumberArg(lowest), NumberArg(lowest + 18),
                                                       NumberArg(kAnswers * kTriesPerAnswer),
                                                       LevelsArg(SupportedLevels(lowest, request.orientation))});
        puzzle->number = n;
        seen.insert({lowest, puzzle->givens});
        book.push_back(std::move(*puzzle));
    }
    return book;
}

}  // namespace tessaly
