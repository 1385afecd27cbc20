// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep over every level and range: full books whose puzzles are unique, solved by their
// level's rules and not by the level below's, with no given to spare; then variety, stars,
// mixed and climbing books, the count of arrangements and boards, and worked solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "puzzle/magic_hexagon.h"
#include "puzzle/solve_session.h"
#include "puzzle/teaching_words.h"
#include "puzzle/teaching.h"

namespace tessaly {
namespace {

// Generates books through MakeBook and checks them against separate calls: counting and finding
// the arrangements that agree with the givens, grading afresh, and solving with the level's
// techniques. Book turns a refused request into a test failure and an empty book, so callers that
// need puzzles assert the size first. FullBook and Variety run over each pair from AllCases, while
// the other tests take mixed and climbing books, stars, symmetries and worked solutions. Replay
// follows the solver's sentences and fills a board from the numbers they name, which must end as
// the stored answer.
std::vector<TMagicPuzzle> Book(const TBookRequest& request) {
    auto result = MakeBook(request);
    if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::vector<TMagicPuzzle>>(result) ? std::get<0>(result)
                                                                     : std::vector<TMagicPuzzle>{};
}

// The level's techniques, from the teaching steps: hard may try and see kHardTries times.
bool LevelRulesSolve(const TCellValues& givens, int lowest, TLevel level, TOrientation orientation) {
    // The level sets the strongest technique that may be used, and hard also gets a cap on its
    // tries; the other levels pass -1 for it.
    const TTechniqueGrade g = GradeByTechniques(givens, lowest, orientation, StrongestTechnique(level),
                                                level == TLevel::Hard ? kHardTries : -1);
    // Being solved is not enough: the strongest technique that was really used must belong to this
    // level or an easier one.
    return g.solved && TechniqueLevel(g.strongest) <= level;
}

// Relies on the levels being numbered one after another from easiest to hardest. Easy has none
// below it, so the caller must leave it out.
TLevel Below(TLevel level) { return static_cast<TLevel>(static_cast<int>(level) - 1); }

// One book to test: its level and the lowest of its 19 consecutive numbers, so that 1 means 1 to
// 19 and -4 means -4 to 14.
struct TBookCase {
    TLevel level;
    int lowest;
};

// GoogleTest finds this function by its argument's namespace and prints the level and range in a
// failure, not the bytes of the struct.
void PrintTo(const TBookCase& c, std::ostream* out) { *out << c.level << " from " << c.lowest; }

class FullBook : public testing::TestWithParam<TBookCase> {};

TEST_P(FullBook, EveryPuzzleIsUniqueHasOneAnswerItsLevelAndNoGivenToSpare) {
    const auto [level, lowest] = GetParam();
    // 500 puzzles is the most that one request may ask for.
    const TBookRequest request{20260101, level, lowest, 500, TOrientation::LongRow};
    const std::vector<TMagicPuzzle> book = Book(request);
    ASSERT_EQ(book.size(), 500u);
    std::set<TCellValues> distinct;
    for (std::size_t i = 0; i < book.size(); ++i) {
        const TMagicPuzzle& p = book[i];
        // Adds the puzzle to the message of any failure in this pass of the loop, also one inside
        // a called function.
        SCOPED_TRACE(testing::Message() << p);
        EXPECT_EQ(p.number, static_cast<int>(i) + 1);
        EXPECT_EQ(p.lowest, lowest);
        // Exactly 1 is asked for: 0 would mean givens that no arrangement fits, 2 a puzzle with
        // several answers. The checks below rest on this, so a failure ends the test.
        ASSERT_EQ(CountAgreeing(p.givens, lowest, request.orientation, 2), 1);
        EXPECT_EQ(FirstAgreeing(p.givens, lowest), p.answer);
        // Graded again from the givens alone, so the level, rule, steps and stars stored in the
        // puzzle are compared with a fresh result.
        const auto grade = GradePuzzle(p.givens, lowest, request.orientation);
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->level, level);
        EXPECT_EQ(p.level, level);
        EXPECT_EQ(p.rule, GradeTechniqueName(*grade));
        EXPECT_EQ(p.steps, grade->steps);
        EXPECT_EQ(p.stars, grade->stars);
        EXPECT_TRUE(LevelRulesSolve(p.givens, lowest, level, request.orientation));
        // Together with the check above this pins the level from both sides: its own techniques
        // suffice and those of the level below do not. Easy is left out as it has no level below.
        if (level != TLevel::Easy) {
            EXPECT_FALSE(LevelRulesSolve(p.givens, lowest, Below(level), request.orientation));
        }
        distinct.insert(p.givens);
        // Checking every puzzle's givens one by one would triple the run; every fifth shows a fault.
        if (i % 5 != 0) continue;
        // The engine's rules may leave cells open even here, so only the cells they fill are
        // compared; what they fill must be the answer's number, and they must never run into a
        // contradiction.
        const TDeduction deduction = Deduce(p.givens, lowest, request.orientation, TRule::DeepTrial);
        EXPECT_FALSE(deduction.contradiction);
        for (int cell = 0; cell < kMagicCells; ++cell) {
            if (deduction.values[cell]) {
                EXPECT_EQ(*deduction.values[cell], p.answer[cell]) << MagicLetter(cell);
            }
        }
        for (int cell = 0; cell < kMagicCells; ++cell) {
            if (!p.givens[cell]) continue;
            // A fresh copy for each given, so that one is taken away at a time and the others
            // stay.
            TCellValues fewer = p.givens;
            fewer[cell].reset();
            // A given is to spare only if the puzzle without it still has one answer and is still
            // solved by the level's rules. If either fails the given is needed: a puzzle may stay
            // unique without it and yet ask for a harder technique.
            EXPECT_FALSE(CountAgreeing(fewer, lowest, request.orientation, 2) == 1 &&
                         LevelRulesSolve(fewer, lowest, level, request.orientation))
                << MagicLetter(cell);
        }
    }
    // The set keeps equal givens once, so a single repeated puzzle makes it smaller than the book.
    EXPECT_EQ(distinct.size(), book.size()) << "a book repeats a puzzle";
    // Generates the whole book a second time; nothing left over from the first run may change the
    // result.
    EXPECT_EQ(Book(request), book) << "the same request, another book";
}

std::vector<TBookCase> AllCases() {
    std::vector<TBookCase> cases;
    for (TLevel level : kAllLevels)
        for (int lowest : kMagicRanges) cases.push_back({level, lowest});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<TBookCase>& info) {
    // Test names allow no minus sign, so it is spelled out: -4 ends the name in "_minus4" and 1 in
    // "_from1".
    const int a = info.param.lowest;
    return std::string(LevelName(info.param.level)) + (a < 0 ? "_minus" : "_from") + std::to_string(std::abs(a));
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndRange, FullBook, testing::ValuesIn(AllCases()), CaseName);

// Consecutive puzzles of one range share no answer until the range's arrangements are used up:
// in each run of as many puzzles as it has arrangements, every answer differs.
void ExpectAnswersCycle(const std::vector<TMagicPuzzle>& puzzles, int lowest) {
    const std::size_t period = MagicArrangements(lowest).size();
    // The puzzles are cut into windows as long as the number of arrangements. With 60 puzzles and
    // 12 arrangements that is five windows of 12, each of which must hold all 12 answers; a
    // shorter last window is only asked for as many as it has.
    for (std::size_t start = 0; start < puzzles.size(); start += period) {
        std::set<TArrangement> answers;
        const std::size_t end = std::min(puzzles.size(), start + period);
        for (std::size_t i = start; i < end; ++i) answers.insert(puzzles[i].answer);
        EXPECT_EQ(answers.size(), end - start) << "from " << lowest << ", puzzles " << start + 1 << " to " << end;
    }
}

class Variety : public testing::TestWithParam<TBookCase> {};

TEST_P(Variety, AnswersDoNotRepeatBeforeTheRangeRunsOut) {
    const auto [level, lowest] = GetParam();
    // A range with 12 arrangements is gone through five times by 60 puzzles. The others have at
    // least 26 boards of 12 arrangements, 312 in all, so their 200 puzzles need not repeat an
    // answer.
    const int count = MagicArrangements(lowest).size() == 12 ? 60 : 200;
    const std::vector<TMagicPuzzle> book = Book({2024, level, lowest, count, TOrientation::LongRow});
    ExpectAnswersCycle(book, lowest);
    std::set<TArrangement> answers;
    for (const TMagicPuzzle& p : book) answers.insert(p.answer);
    // The smaller number wins: 60 puzzles over 12 arrangements give 12 different answers, 200
    // puzzles over 432 give 200.
    EXPECT_EQ(answers.size(), std::min<std::size_t>(book.size(), MagicArrangements(lowest).size()));
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndRange, Variety, testing::ValuesIn(AllCases()), CaseName);

TEST(Variety, TheTeachersSeedNoLongerGivesEveryLevelTheSameFirstAnswer) {
    std::set<TArrangement> firsts;
    // One puzzle from the same seed and range at each of three levels; the set grows past 1 as
    // soon as two of the answers differ.
    for (TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Expert})
        firsts.insert(Book({2024, level, 1, 1, TOrientation::LongRow}).front().answer);
    EXPECT_GT(firsts.size(), 1u);
}

TEST(MixedBook, DrawsEveryRangeAndEachPuzzleKeepsItsOwn) {
    for (TLevel level : {TLevel::Medium, TLevel::Challenge}) {
        // The lowest number given here does not hold the book to one range: with mixed set, each
        // puzzle carries its own.
        TBookRequest request{77, level, 1, 200, TOrientation::LongRow};
        request.mixed = true;
        const std::vector<TMagicPuzzle> book = Book(request);
        ASSERT_EQ(book.size(), 200u);
        std::map<int, std::vector<TMagicPuzzle>> byRange;
        for (const TMagicPuzzle& p : book) {
            SCOPED_TRACE(testing::Message() << p);
            // Checked first because the calls below take the puzzle's own lowest number as their
            // range.
            ASSERT_NE(std::find(kMagicRanges.begin(), kMagicRanges.end(), p.lowest), kMagicRanges.end());
            ASSERT_EQ(CountAgreeing(p.givens, p.lowest, request.orientation, 2), 1);
            EXPECT_EQ(FirstAgreeing(p.givens, p.lowest), p.answer);
            EXPECT_EQ(GradePuzzle(p.givens, p.lowest)->level, level);
            // Puzzles are appended in the order of the book, so each list shows in what order its
            // range dealt out the answers even though the ranges alternate.
            byRange[p.lowest].push_back(p);
        }
        EXPECT_EQ(byRange.size(), kMagicRanges.size()) << level;
        for (const auto& [lowest, puzzles] : byRange) ExpectAnswersCycle(puzzles, lowest);
        EXPECT_EQ(Book(request), book);
    }
}

TEST(ClimbingBook, RisesFromEasyToExpertInEvenSteps) {
    // The short books matter most here: with 2 or 3 puzzles the four levels do not fit, yet the
    // first must still be easy and the last expert.
    for (const auto& [count, mixed] :
         {std::pair{100, false}, std::pair{30, true}, std::pair{3, false}, std::pair{2, false}, std::pair{2, true}}) {
        // The request names challenge, but climbing goes its own way from easy to expert; the test
        // later makes sure that no challenge puzzle is in the book.
        TBookRequest request{3, TLevel::Challenge, -4, count, TOrientation::LongRow};
        request.mixed = mixed;
        request.climb = true;
        const std::vector<TMagicPuzzle> book = Book(request);
        ASSERT_EQ(book.size(), static_cast<std::size_t>(count));
        std::map<TLevel, int> perLevel;
        for (std::size_t i = 0; i < book.size(); ++i) {
            if (i) {
                EXPECT_LE(book[i - 1].level, book[i].level) << book[i];
            }
            EXPECT_EQ(GradePuzzle(book[i].givens, book[i].lowest)->level, book[i].level);
            ++perLevel[book[i].level];
        }
        EXPECT_EQ(perLevel.count(TLevel::Challenge), 0u);
        EXPECT_EQ(book.front().level, TLevel::Easy) << count;
        EXPECT_EQ(book.back().level, TLevel::Expert) << count;
        // Only from 4 puzzles on can each of the four levels have one. For 30 puzzles the even
        // share is 7.5, so 7 or 8 pass; for 100 it is 25, and 24 to 26 pass.
        if (count >= 4) {
            EXPECT_EQ(perLevel.size(), 4u);
            for (const auto& [level, n] : perLevel) EXPECT_NEAR(n, count / 4.0, 1.0) << level;
        }
    }
}

TEST(Stars, NeverFallAsEffortRisesWithinALevelAndRiseWithTheLevel) {
    for (int lowest : {1, -4}) {
        // Starts below the lowest possible star count, so the first level passes the comparison
        // whatever it has.
        int previousLow = 0;
        for (TLevel level : kAllLevels) {
            std::vector<TMagicPuzzle> book = Book({11, level, lowest, 200, TOrientation::LongRow});
            // A book is not ordered by effort, so it is sorted first; then comparing neighbours is
            // enough to show that stars never fall as effort rises.
            std::stable_sort(book.begin(), book.end(),
                             [](const auto& a, const auto& b) { return a.effort < b.effort; });
            for (std::size_t i = 1; i < book.size(); ++i) {
                EXPECT_LE(book[i - 1].stars, book[i].stars) << book[i - 1] << "\n" << book[i];
            }
            for (const TMagicPuzzle& p : book) {
                EXPECT_GE(p.stars, 1);
                EXPECT_LE(p.stars, 5);
                EXPECT_EQ(p.stars, Stars(level, p.effort));
            }
            // After the sort the front puzzle has the least effort and so the fewest stars of its
            // level; that minimum may not drop from one level to the next.
            EXPECT_GE(book.front().stars, previousLow) << level << " from " << lowest;
            previousLow = book.front().stars;
        }
    }
}

// The board's symmetries found afresh: permutations of the cells that map every line onto a line.
std::vector<std::array<int, kMagicCells>> LineSymmetries() {
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    // Two cells lie on at most one common line, so one number per pair is enough; 0 means that
    // they share none.
    std::array<std::array<int, kMagicCells>, kMagicCells> together{};  // length of the line two cells share
    std::set<std::uint32_t> lineSets;
    for (const TMagicLine& line : lines) {
        // A line as a set of bits, one for each cell, so the order of its cells does not matter:
        // cells 0, 1 and 2 give 1 + 2 + 4 = 7.
        std::uint32_t set = 0;
        for (int a = 0; a < line.length; ++a) {
            set |= 1u << line.cells[a];
            for (int b = 0; b < line.length; ++b)
                if (a != b) together[line.cells[a]][line.cells[b]] = line.length;
        }
        lineSets.insert(set);
    }
    std::vector<std::array<int, kMagicCells>> found;
    std::array<int, kMagicCells> image{};
    std::uint32_t used = 0;
    // Places the cells one after another and steps back where none fits. The lambda gets itself as
    // an argument because it cannot name itself in its own body, and the written return type lets
    // it call itself before one could be deduced.
    const auto extend = [&](const auto& self, int cell) -> void {
        if (cell == kMagicCells) {
            // The test of pairs below only weeds out candidates; a full image counts as a symmetry
            // only when each line lands on a set of cells that is a line too.
            for (const TMagicLine& line : lines) {
                std::uint32_t set = 0;
                for (int k = 0; k < line.length; ++k) set |= 1u << image[line.cells[k]];
                if (!lineSets.contains(set)) return;
            }
            found.push_back(image);
            return;
        }
        for (int to = 0; to < kMagicCells; ++to) {
            if (used & (1u << to)) continue;
            bool fits = true;
            // The new cell must stand to each cell already placed as it did before: on a common
            // line of the same length, or on none. This cuts a wrong branch early, where trying
            // all orders of 19 cells would never end.
            for (int before = 0; before < cell && fits; ++before)
                fits = together[before][cell] == together[image[before]][to];
            if (!fits) continue;
            image[cell] = to;
            used |= 1u << to;
            self(self, cell + 1);
            // Frees the cell for the next candidate; the entry in image needs no undoing, as it is
            // overwritten.
            used &= ~(1u << to);
        }
    };
    extend(extend, 0);
    return found;
}

TEST(CountArrangements, AgreesWithBoardsCountedUnderSymmetriesFoundAfresh) {
    const auto symmetries = LineSymmetries();
    // A regular hexagon has six rotations and six reflections. The division of arrangements into
    // boards below rests on this number.
    ASSERT_EQ(symmetries.size(), 12u);
    std::map<int, TArrangementCount> counted;
    for (int lowest : {1, -4, -9, -14, -19, 6}) {
        std::set<TArrangement> boards;
        for (const TArrangement& a : EnumerateArrangements(lowest)) {
            // Each arrangement is replaced by the least of its 12 images. Arrangements that differ
            // only by a turn or a reflection share that least one, so the set ends up with one
            // entry per board.
            TArrangement least = a;
            for (const auto& g : symmetries) {
                TArrangement moved{};
                // The number in a cell moves to that cell's image; reading the other way round
                // would apply the inverse symmetry.
                for (int cell = 0; cell < kMagicCells; ++cell) moved[g[cell]] = a[cell];
                least = std::min(least, moved);
            }
            boards.insert(least);
        }
        const TArrangementCount expected{static_cast<int>(EnumerateArrangements(lowest).size()),
                                         static_cast<int>(boards.size())};
        EXPECT_EQ(CountArrangements(lowest), expected) << "from " << lowest;
        counted[lowest] = expected;
    }
    // The teacher's notes: one answer in 1..19, 36 different hexagons in -4..14. No arrangement is
    // its own image, so each board shows in 12.
    const std::map<int, int> boards = {{1, 1}, {-4, 36}, {-9, 26}, {-14, 36}, {-19, 1}, {6, 0}};
    for (const auto& [lowest, n] : boards) {
        EXPECT_EQ(counted[lowest].boards, n) << "from " << lowest;
        // For example 26 boards from -9 make 312 arrangements, and from 6 both counts are 0.
        EXPECT_EQ(counted[lowest].arrangements, 12 * n) << "from " << lowest;
    }
}

// Places the numbers the sentences name: "…, so P is 19 (…)." or, after search, "… gives D is 3, …".
void Replay(const std::vector<TWorkedStep>& steps, TCellValues& values, const TArrangement& answer) {
    // Matches only a number that a step writes in, as in ", so P is 19 (": a sentence may name
    // other cells and their numbers earlier, which must not be placed again.
    static const std::regex placed(", so ([A-S]) is (-?[0-9]+) \\(");
    static const std::regex found("([A-S]) is (-?[0-9]+)");
    for (const TWorkedStep& s : steps) {
        SCOPED_TRACE(s.sentence);
        const std::string suffix = " (" + std::string(RuleName(s.step.rule)) + ").";
        ASSERT_GE(s.sentence.size(), suffix.size());
        EXPECT_EQ(s.sentence.substr(s.sentence.size() - suffix.size()), suffix);
        std::string text = s.sentence;
        if (s.step.rule == TRule::Search) {
            // A search fills several cells with one sentence, so everything after "gives " is
            // read.
            text = text.substr(text.find("gives "));
        } else {
            std::smatch m;
            // A step that only narrows a cell down places nothing, and there is nothing to replay.
            if (!std::regex_search(text, m, placed)) continue;
            // Cut down to "P is 19", so the loop below reads this form and the search's list with
            // one pattern.
            text = m[1].str() + " is " + m[2].str();
        }
        if (s.step.rule == TRule::DeepTrial) {
            // For a deep trial the step's value is the number that was refuted, not the one
            // written in, hence the check below that it differs from the answer.
            const std::string c(1, MagicLetter(s.step.cell)), n = std::to_string(*s.step.value);
            EXPECT_EQ(
                s.sentence.rfind("If " + c + " were " + n + ", a trial in another cell would break every case, so " +
                                     c + " cannot be " + n + ": " + c + " can only be ",
                                 0),
                0u);
            EXPECT_NE(*s.step.value, answer[s.step.cell]);
        }
        for (auto it = std::sregex_iterator(text.begin(), text.end(), found); it != std::sregex_iterator(); ++it) {
            // Letters follow the cell numbers: A is 0, P is 15 and S is 18.
            const int cell = (*it)[1].str()[0] - 'A';
            const int number = std::stoi((*it)[2].str());
            // The givens are in place from the start, so a sentence that claims to fill a given
            // cell fails here as well.
            EXPECT_FALSE(values[cell]) << MagicLetter(cell) << " filled twice";
            EXPECT_EQ(number, answer[cell]) << MagicLetter(cell);
            values[cell] = number;
        }
    }
}

TEST(WorkedSolution, ReplayingTheSentencesFillsInTheAnswer) {
    // Counted over all puzzles so that the last check can show that the deep trial's wording was
    // really put to the test.
    long deepSteps = 0;
    std::vector<TMagicPuzzle> puzzles;
    for (int lowest : kMagicRanges)
        for (TLevel level : kAllLevels)
            for (const TMagicPuzzle& p : Book({8, level, lowest, 20, TOrientation::LongRow})) puzzles.push_back(p);
    // Books graded by the taught techniques rarely need the engine's deep trial: one that does.
    const auto deep = std::get<TCodedPuzzle>(ReadPuzzleCode("-9:E6,F8,R-7"));
    // Made into a puzzle of the book's kind from its code, so that the loop below treats it like
    // the generated ones.
    puzzles.push_back(BookPuzzle(deep, 1, TOrientation::LongRow));
    for (const TMagicPuzzle& p : puzzles) {
        SCOPED_TRACE(testing::Message() << p);
        const std::vector<TWorkedStep> steps = WorkedSolution(p);
        ASSERT_FALSE(steps.empty());
        // The replay starts from the givens alone; after it, a cell that no sentence filled shows
        // up as empty in the comparison with the answer.
        TCellValues values = p.givens;
        Replay(steps, values, p.answer);
        deepSteps +=
            std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.step.rule == TRule::DeepTrial; });
        for (int cell = 0; cell < kMagicCells; ++cell) EXPECT_EQ(values[cell], p.answer[cell]) << MagicLetter(cell);
    }
    EXPECT_GT(deepSteps, 0);
}

TEST(WorkedSolution, SixCornerSheetOpensAsTheHintDoes) {
    const std::vector<TWorkedStep> steps = WorkedSolution(1, SixCornerGivens());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().sentence,
              "Line N\u2013P\u2013R needs 38. N is 16 and R is 3, so P is 19 (last cell of a line).");
    // The window's hints follow the teaching steps: each one's reason, then its number written in.
    TSolveSession session(std::get<TCodedPuzzle>(ReadPuzzleCode(kSixCornerCode)));
    // Kept in step with the session by hand, because a reason is worded from the board as it
    // stands before its step.
    TTeachingPosition position{1, TOrientation::LongRow, SixCornerGivens(), {}};
    for (const TTeachingStep& step : TeachingSolution(SixCornerGivens(), 1)) {
        // Each step takes three calls, and their order matters: the second one's text is the
        // reason, and the third writes the number in. One call more or less would shift the rest
        // of the steps.
        session.Hint();
        EXPECT_EQ(session.Hint().text, English(StepReason(step, position)));
        EXPECT_TRUE(session.Hint().applied);
        // Done last, so that the next reason sees the number which the session has just written.
        position = Advance(position, step);
    }
    EXPECT_TRUE(session.Solved());
}

TEST(WorkedSolution, GivensWithSeveralAnswersStopWhereTheRulesDo) {
    TCellValues two;
    two[0] = 3;
    two[1] = 17;
    // Without a single answer a search has nothing definite to give, so the steps may use only the
    // other rules and end where those do; with an empty board there are none at all.
    for (const TWorkedStep& step : WorkedSolution(1, two)) EXPECT_NE(step.step.rule, TRule::Search) << step;
    EXPECT_TRUE(WorkedSolution(1, TCellValues{}).empty());
}

}  // namespace
}  // namespace tessaly
