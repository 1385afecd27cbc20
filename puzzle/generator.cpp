// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "puzzle/magic_hexagon.h"
#include "puzzle/random.h"
#include "puzzle/tables.h"

namespace tessaly {

namespace {

constexpr int kMaxBook = 500;        // puzzles
constexpr int kAttempts = 400;       // arrangements tried for one puzzle before giving up
constexpr int kFreshTries = 8;       // puzzles drawn before a repeat within one book is accepted

bool Unique(const detail::TRangeTables& tables, const TCellValues& givens) {
    int count = 0;
    for (std::uint64_t word : detail::AgreeingSet(tables, givens)) count += std::popcount(word);
    return count == 1;
}

// One puzzle at `level`: an arrangement, then its givens struck one by one in random order while
// the answer stays unique and the level's rules still reach it. nullopt after kAttempts.
std::optional<TMagicPuzzle> MakePuzzle(detail::TRandom& random, TLevel level, const detail::TRangeTables& tables,
                                       TOrientation orientation) {
    if (tables.arrangements.empty()) return std::nullopt;
    const TRule ceiling = StrongestRule(level);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const TArrangement& answer = tables.arrangements[random.Below(tables.arrangements.size())];
        std::array<int, kMagicCells> order{};
        for (int i = 0; i < kMagicCells; ++i) order[i] = i;
        for (int i = kMagicCells - 1; i > 0; --i) std::swap(order[i], order[random.Below(static_cast<std::uint64_t>(i) + 1)]);

        TCellValues givens;
        for (int cell = 0; cell < kMagicCells; ++cell) givens[cell] = answer[cell];
        for (int cell : order) {
            givens[cell].reset();
            const bool keeps = Unique(tables, givens) &&
                               (ceiling == TRule::Search ||
                                detail::DeduceSummary(givens, tables.lowest, orientation, ceiling, nullptr, nullptr).solved);
            if (!keeps) givens[cell] = answer[cell];
        }
        if (level == TLevel::Expert &&
            detail::DeduceSummary(givens, tables.lowest, orientation, TRule::OnlyCell, nullptr, nullptr).solved)
            continue;
        const std::optional<TGrade> grade = GradePuzzle(givens, tables.lowest, orientation);
        if (!grade || grade->level != level) continue;
        TMagicPuzzle puzzle;
        puzzle.level = level;
        puzzle.rule = std::string(RuleName(grade->rule));
        puzzle.steps = grade->steps;
        puzzle.givens = givens;
        puzzle.answer = answer;
        return puzzle;
    }
    return std::nullopt;
}

std::string RangeText(int lowest) {
    return "the numbers from " + std::to_string(lowest) + " to " + std::to_string(lowest + 18);
}

}  // namespace

std::vector<TLevel> SupportedLevels(int lowest, TOrientation orientation) {
    static std::mutex mutex;
    static std::map<std::pair<int, TOrientation>, std::vector<TLevel>> cache;
    {
        const std::lock_guard lock(mutex);
        if (auto it = cache.find({lowest, orientation}); it != cache.end()) return it->second;
    }
    std::vector<TLevel> levels;
    if (MagicLineSum(lowest)) {
        const auto& tables = detail::RangeTables(lowest, orientation);
        for (TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
            detail::TRandom random(0);
            if (MakePuzzle(random, level, tables, orientation)) levels.push_back(level);
        }
    }
    const std::lock_guard lock(mutex);
    cache[{lowest, orientation}] = levels;
    return levels;
}

std::variant<std::vector<TMagicPuzzle>, std::string> MakeBook(const TBookRequest& request) {
    if (request.count < 1 || request.count > kMaxBook)
        return "a book holds 1 to " + std::to_string(kMaxBook) + " puzzles, not " + std::to_string(request.count);
    if (!MagicLineSum(request.lowest))
        return RangeText(request.lowest) + " have no whole line sum: the lowest number must be 1 more than a multiple of 5";
    const auto& tables = detail::RangeTables(request.lowest, request.orientation);
    if (tables.arrangements.empty()) return RangeText(request.lowest) + " have no magic arrangement, so no level can be reached";

    detail::TRandom random(request.seed);
    std::vector<TMagicPuzzle> book;
    std::set<TCellValues> seen;
    for (int n = 1; n <= request.count; ++n) {
        std::optional<TMagicPuzzle> puzzle;
        for (int fresh = 0; fresh < kFreshTries; ++fresh) {
            puzzle = MakePuzzle(random, request.level, tables, request.orientation);
            if (!puzzle || !seen.contains(puzzle->givens)) break;
        }
        if (!puzzle) {
            std::ostringstream reason;
            reason << "no " << request.level << " puzzle for " << RangeText(request.lowest) << " within " << kAttempts
                   << " tries; that range supports";
            const std::vector<TLevel> levels = SupportedLevels(request.lowest, request.orientation);
            for (std::size_t i = 0; i < levels.size(); ++i) reason << (i ? ", " : " ") << levels[i];
            if (levels.empty()) reason << " none";
            return reason.str();
        }
        puzzle->number = n;
        seen.insert(puzzle->givens);
        book.push_back(std::move(*puzzle));
    }
    return book;
}

}  // namespace tessaly
