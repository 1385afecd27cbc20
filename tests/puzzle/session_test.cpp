// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <cctype>
#include <limits>
#include <set>
#include <string>

#include "puzzle/magic_hexagon.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/solve_session.h"
#include "puzzle/tables.h"

namespace tessaly {
namespace {

// Checks what a player's game depends on: puzzle codes that are typed in, the solving session with
// its entries, marks, hints and undo, and the saved game as JSON. A session is made from a code or
// a book puzzle, is changed through actions that say whether they changed anything, and records
// each change in a history with a position in it. Several tests use that history as their
// yardstick, replaying it and comparing the result with the board. Readers return either a value
// or a reason as text, so tests check which of the two they hold before they take it out.
constexpr int kJsonDepth = 64;  // the deepest nesting a saved game may have
// The five lowest numbers whose ranges have magic arrangements in the tests' table; books are made
// for these.
constexpr int kRanges[] = {-19, -14, -9, -4, 1};
constexpr std::array<TLevel, 5> kLevels = kAllLevels;

int Cell(char letter) { return letter - 'A'; }

TSolveSession SessionFor(std::string_view code) {
    auto made = TSolveSession::FromCode(code);
    // ADD_FAILURE does not stop the test. When the code was refused, the std::get below throws, so
    // the caller never goes on with a missing session.
    if (const auto* reason = std::get_if<std::string>(&made)) ADD_FAILURE() << code << ": " << *reason;
    return std::get<TSolveSession>(std::move(made));
}

std::vector<TMagicPuzzle> Book(TLevel level, int lowest, int count, TOrientation orientation = TOrientation::LongRow) {
    const auto made =
        MakeBook({.seed = 20261224, .level = level, .lowest = lowest, .count = count, .orientation = orientation});
    if (const auto* reason = std::get_if<std::string>(&made)) ADD_FAILURE() << *reason;
    return std::get<std::vector<TMagicPuzzle>>(made);
}

// --- Codes ---------------------------------------------------------------------------------------

struct TCodeCase {
    std::string text;
    std::string expected;  // the canonical code, or the reason given
    // Selects the branch below: true expects a puzzle and its canonical code, false expects the
    // exact reason.
    bool good;
};

TEST(PuzzleCode, ReadsTypedCodesAndRefusesBadOnesWithAReason) {
    // The canonical form has capital letters in order and no blanks, so the second case comes out
    // like the first. Reasons show control characters as escapes such as \x0a. The largest signed
    // 64-bit number is still read and refused for its range, while twenty nines are too large to
    // read. Zero is refused from 1 to 19 only because that range starts at 1.
    const TCodeCase cases[] = {
        {"1:A10,E18,N16,O15,R3,S9", "1:A10,E18,N16,O15,R3,S9", true},
        {" 1 : s9 , r3,o15, n16 ,e18 , a10 ", "1:A10,E18,N16,O15,R3,S9", true},
        {"-9:A1,G6,I8,P-3,R-4", "-9:A1,G6,I8,P-3,R-4", true},
        {"-9:r-4,p-3,i8,g6,a1", "-9:A1,G6,I8,P-3,R-4", true},
        {"6:A6,B7", "the numbers from 6 to 24 have no magic arrangement", false},
        {"2:A2", "the numbers from 2 to 20 have no magic arrangement", false},
        {"99999999999999999999:A1", "\"99999999999999999999\" is too large", false},
        {"9223372036854775807:A1", "the numbers from 9223372036854775807 on have no magic arrangement", false},
        {"-101:A1", "the numbers from -101 on have no magic arrangement", false},
        {"1:A10,G\n6", "\"G\\x0a6\" is not a letter and a whole number", false},
        {"1:A10,\x1b[2J", "\"\\x1b[2J\" does not start with a letter from A to S", false},
        {"A10,E18", "a puzzle code is the lowest number, a colon and the givens, e.g. 1:A10,E18,N16,O15,R3,S9", false},
        {"one:A10", "\"one\" is not a whole number", false},
        {"1:A10,a11,N16,O15,R3,S9", "A is given twice", false},
        {"1:A10,E18,N16,O15,R3,S20", "20 is outside the numbers 1 to 19", false},
        {"1:A10,E18,N16,O15,R3,S0", "0 is outside the numbers 1 to 19", false},
        {"1:A10,E10,N16", "10 is given twice", false},
        {"1:A10,,E18", "an item between commas is empty", false},
        {"1:A10,", "an item between commas is empty", false},
        {"1:T5", "\"T5\" does not start with a letter from A to S", false},
        {"1:5A", "\"5A\" does not start with a letter from A to S", false},
        {"1:A 10", "\"A 10\" is not a letter and a whole number", false},
        {"1:A+10", "\"A+10\" is not a letter and a whole number", false},
        {"1:A", "\"A\" is not a letter and a whole number", false},
        {"1:", "these givens have 12 answers, a puzzle has one", false},
        {"1:A10", "these givens have 2 answers, a puzzle has one", false},
        {"1:A1,B2", "these givens have no answer", false},
    };
    for (const TCodeCase& c : cases) {
        const auto read = ReadPuzzleCode(c.text);
        if (c.good) {
            // The message takes the reason out of the variant, which would throw if it held a
            // puzzle. That is fine here because the streamed part runs only when the assertion
            // fails.
            ASSERT_TRUE(std::holds_alternative<TCodedPuzzle>(read)) << c.text << ": " << std::get<std::string>(read);
            const TCodedPuzzle& puzzle = std::get<TCodedPuzzle>(read);
            EXPECT_EQ(PuzzleCode(puzzle), c.expected);
            EXPECT_EQ(CountAgreeing(puzzle.givens, puzzle.lowest), 1) << c.text;
            // A code carries no answer. The reader has to work it out from the givens, which is
            // possible because they agree with exactly one arrangement.
            EXPECT_EQ(FirstAgreeing(puzzle.givens, puzzle.lowest), puzzle.answer) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(read))
                << c.text << " read as " << std::get<TCodedPuzzle>(read);
            EXPECT_EQ(std::get<std::string>(read), c.expected) << c.text;
        }
    }
}

// Two orientations, five ranges, five levels and 500 puzzles make the 25,000 codes. The assertions
// are fatal, so the first puzzle that fails ends the test.
TEST(PuzzleCode, EveryPuzzleOfFiveHundredPuzzleBooksComesBackFromItsCode) {
    const auto start = std::chrono::steady_clock::now();
    for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
        for (int lowest : kRanges)
            for (TLevel level : kLevels)
                for (const TMagicPuzzle& puzzle : Book(level, lowest, 500, orientation)) {
                    const std::string code = PuzzleCode(lowest, puzzle.givens);
                    const auto read = ReadPuzzleCode(code);
                    ASSERT_TRUE(std::holds_alternative<TCodedPuzzle>(read))
                        << code << ": " << std::get<std::string>(read);
                    const TCodedPuzzle& back = std::get<TCodedPuzzle>(read);
                    ASSERT_EQ(back.givens, puzzle.givens) << code;
                    ASSERT_EQ(back.answer, puzzle.answer) << code;
                    ASSERT_EQ(PuzzleCode(back), code);
                    // The code holds the lowest number and the givens but neither the puzzle's
                    // number in the book nor the orientation, so both are handed back in to
                    // rebuild an equal puzzle.
                    ASSERT_EQ(BookPuzzle(back, puzzle.number, orientation), puzzle) << code;
                }
    std::cout << "[ time ] 25,000 codes in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
}

TEST(PuzzleCode, SixCornerSheetGradesMediumInOneStepATileAndTheFirstRuleFillsTheEdgeMiddles) {
    EXPECT_EQ(PuzzleCode(1, SixCornerGivens()), kSixCornerCode);
    const auto grade = GradePuzzle(SixCornerGivens(), 1);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->level, TLevel::Medium);
    EXPECT_EQ(grade->rule, TRule::LineSums);
    EXPECT_EQ(grade->steps, kMagicCells - 6);  // one teaching step for each tile the six corners leave empty
    const TDeduction first = Deduce(SixCornerGivens(), 1, TOrientation::LongRow, TRule::LastInLine);
    std::string filled;
    for (const TDeductionStep& step : first.steps) filled += MagicLetter(step.cell);
    // The letters are sorted because the order in which the rule fills the six tiles is not part
    // of what is checked here.
    std::sort(filled.begin(), filled.end());
    EXPECT_EQ(filled, "FGLMPQ");
}

// --- The session ---------------------------------------------------------------------------------

TEST(SolveSession, ReportsLinesNumbersAndConflicts) {
    TSolveSession s = SessionFor(kSixCornerCode);
    const TArrangement& answer = s.Puzzle().answer;
    TSessionReport fresh = s.Report();
    EXPECT_FALSE(fresh.solved);
    // The used numbers come in rising order, not in the order of their cells. The six givens leave
    // 19 - 6 = 13 unused.
    EXPECT_EQ(fresh.used, (std::vector<int>{3, 9, 10, 15, 16, 18}));
    EXPECT_EQ(fresh.unused.size(), 13u);
    EXPECT_TRUE(fresh.conflicts.empty());

    // A line of the answer but for one cell, which takes a used number.
    const TMagicLine& line = MagicLines(TOrientation::LongRow)[0];
    int open = -1;
    // Each hit overwrites the one before, so this ends with the last cell of the line that is not
    // a given. It stays -1 if all were given, which the assertion after it catches.
    for (int k = 0; k < line.length; ++k)
        if (!s.IsGiven(line.cells[k])) open = line.cells[k];
    ASSERT_GE(open, 0);
    for (int k = 0; k < line.length; ++k)
        if (line.cells[k] != open && !s.IsGiven(line.cells[k])) {
            ASSERT_TRUE(s.Enter(line.cells[k], answer[line.cells[k]]));
        }
    // With one cell empty the line is neither right nor wrong yet, so its status stays Open
    // whatever the others add up to.
    EXPECT_EQ(s.Report().lines[0].missing, 1);
    EXPECT_EQ(s.Report().lines[0].status, TLineStatus::Open);
    // The given A holds 10, so this is allowed as an entry and yet clashes. Enter refuses numbers
    // outside the range but not wrong or repeated ones.
    ASSERT_TRUE(s.Enter(open, 10));
    const TSessionReport report = s.Report();
    EXPECT_EQ(report.lines[0].missing, 0);
    // The other cells hold their answers, so the sum misses 38 by the difference between 10 and
    // the open cell's own number.
    EXPECT_EQ(report.lines[0].sum, 38 - answer[open] + 10);
    EXPECT_EQ(report.lines[0].status, answer[open] == 10 ? TLineStatus::Right : TLineStatus::Wrong);
    ASSERT_FALSE(report.conflicts.empty());
    // A repeated number belongs to no single line, hence the -1. Its cells are listed with A
    // first, and it comes before the wrong sum.
    EXPECT_EQ(report.conflicts.front(), (TConflict{TConflict::TKind::Repeated, 10, -1, {Cell('A'), open}}));
    EXPECT_EQ(report.conflicts[1].kind, TConflict::TKind::WrongSum);
    EXPECT_EQ(report.conflicts[1].line, 0);
    // Check compares with the answer, so it names the entry that is wrong and not the given A,
    // which takes part in the same clash.
    EXPECT_EQ(s.Check(), std::vector<int>{open});

    ASSERT_TRUE(s.Solve());
    EXPECT_TRUE(s.Report().solved);
    EXPECT_TRUE(s.Solved());
    EXPECT_TRUE(s.Check().empty());
    EXPECT_TRUE(s.Report().unused.empty());
    for (const TLineReport& l : s.Report().lines) EXPECT_EQ(l.status, TLineStatus::Right);
    // Restart is an action like the others: it empties all entries at once, and a single Undo
    // brings the whole solved board back.
    ASSERT_TRUE(s.Restart());
    EXPECT_EQ(s.Values(), s.Puzzle().givens);
    ASSERT_TRUE(s.Undo());
    EXPECT_TRUE(s.Solved());
}

// An action that would change nothing returns false and adds nothing to the history, so Undo never
// has an empty step. The count of 2 near the end holds only because all the refused calls left no
// trace.
TEST(SolveSession, RefusesActionsThatChangeNothing) {
    TSolveSession s = SessionFor(kSixCornerCode);
    EXPECT_FALSE(s.Enter(Cell('A'), 1));  // a given
    EXPECT_FALSE(s.Enter(Cell('B'), 20));  // outside 1..19
    EXPECT_FALSE(s.Enter(-1, 1));
    EXPECT_FALSE(s.Enter(kMagicCells, 1));
    EXPECT_FALSE(s.ClearCell(Cell('B')));
    EXPECT_FALSE(s.Restart());
    EXPECT_FALSE(s.Undo());
    EXPECT_FALSE(s.Redo());
    ASSERT_TRUE(s.ToggleMark(Cell('B'), 4));
    ASSERT_TRUE(s.Enter(Cell('B'), 4));
    // Entering a number wipes the cell's pencil marks. The change keeps what was there before,
    // which is how the Undo below can bring back the mark 4.
    EXPECT_TRUE(s.Marks(Cell('B')).empty());
    EXPECT_FALSE(s.Enter(Cell('B'), 4));
    EXPECT_FALSE(s.ToggleMark(Cell('B'), 5));  // filled
    EXPECT_EQ(s.History().size(), 2u);
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Marks(Cell('B')), (TPencilMarks{4}));
}

// The whole numbers in text, in order (a '-' directly before digits is a sign).
// Asks for hints, three requests each, to the answer: the first two change nothing, the third
// writes in what the answer holds; gives the requests made.
int SolveByHints(TSolveSession& s, const std::string& what) {
    int requests = 0;
    // A bound on the rounds, so that hints which make no progress end in a failure and not in an
    // endless loop.
    for (int guard = 0; guard < 400; ++guard) {
        const TCellValues before = s.Values();
        std::array<THint, 3> asked;
        for (int r = 0; r < 3; ++r) {
            asked[r] = s.Hint();
            ++requests;
            // A solved board can be met on the first request of a round. That request is counted
            // too, so callers have to allow for one more than three per round.
            if (asked[r].kind == THintKind::Solved) {
                EXPECT_TRUE(s.Solved()) << what;
                EXPECT_EQ(asked[r].text, English(SolvedPhrase(s.LineSum())));
                return requests;
            }
            // The session counts the requests for one hint from 1 to 3. If it lost its place, the
            // third would not be marked as applied.
            EXPECT_EQ(asked[r].request, r + 1) << what << " " << asked[r];
            EXPECT_EQ(asked[r].applied, r == 2) << what << " " << asked[r];
            EXPECT_FALSE(asked[r].text.empty()) << what;
            if (r < 2) {
                EXPECT_EQ(s.Values(), before) << "request " << r + 1 << " changed the board: " << what;
            }
        }
        const THint& done = asked[2];
        // The board holds nothing but what earlier hints wrote, so a wrong entry here would mean
        // that a hint itself had written one.
        EXPECT_NE(done.kind, THintKind::WrongEntry) << what << " " << done;
        // All three requests speak of the same cell, so what was explained in the second is what
        // the third carries out.
        EXPECT_EQ(asked[0].cell, done.cell) << what;
        EXPECT_EQ(asked[1].tiles, done.tiles) << what;
        // A hint either places one number or narrows two tiles to a shared pair of numbers. The
        // second kind fills no cell, so the marks are checked in its place.
        if (done.pair.empty()) {
            EXPECT_EQ(done.value, s.Puzzle().answer[done.cell]) << what << " " << done;
            EXPECT_EQ(s.Values()[done.cell], done.value) << what;
        } else {
            for (int tile : done.pair) {
                EXPECT_EQ(s.Marks(tile), done.keep) << what << " " << done;
                // Keeping two numbers is right only if the tile's own answer is among them;
                // otherwise the marks would lead the player astray.
                EXPECT_TRUE(done.keep.count(s.Puzzle().answer[tile])) << what << " " << done;
            }
        }
        // Stops at the first bad hint, as later rounds would build on it and repeat much the same
        // messages.
        if (::testing::Test::HasFailure()) return requests;
    }
    ADD_FAILURE() << "hints did not finish " << what;
    return requests;
}

TEST(SolveSession, HintsInThreeRequestsSolveEveryPuzzleOfABookAtEachLevelAndRange) {
    for (int lowest : kRanges)
        for (TLevel level : kLevels)
            for (const TMagicPuzzle& puzzle : Book(level, lowest, 100)) {
                TSolveSession s(TCodedPuzzle{lowest, puzzle.givens, puzzle.answer});
                const std::string what = s.Code() + " (" + std::string(LevelName(level)) + ")";
                int empty = 0;
                for (int cell = 0; cell < kMagicCells; ++cell) empty += !s.IsGiven(cell);
                // Three requests fill one tile, and the 12 on top leave room for rounds that only
                // pencil in a pair and for the closing request. With 13 empty tiles the limit is
                // 39 + 12 = 51.
                EXPECT_LE(SolveByHints(s, what), 3 * empty + 12) << what;
                for (const TSessionAction& action : s.History()) {
                    // Requests that only look or explain leave no action behind. What is recorded
                    // must come from a hint or a reveal, since nothing else was called.
                    EXPECT_TRUE(action.kind == TActionKind::Hint || action.kind == TActionKind::Reveal) << what;
                }
                if (HasFailure()) return;
            }
}

TEST(SolveSession, SixCornerSheetHintsLookThenExplainThenPlace) {
    TSolveSession s = SessionFor(kSixCornerCode);
    const THint look = s.Hint();
    EXPECT_EQ(look.text, "Look at line N\u2013F\u2013A.");
    EXPECT_EQ(look.words.front().id, TPhraseId::NudgeLine);
    EXPECT_EQ(LineLetters(look.line), "N\u2013F\u2013A");
    const THint reason = s.Hint();
    EXPECT_EQ(reason.request, 2);
    EXPECT_EQ(reason.text, "Line N\u2013F\u2013A adds up to 38: 38 \u2212 16 \u2212 10 = 12, so F is 12.");
    // The second request already tells that F is 12, yet the board must stay as it was until the
    // third.
    EXPECT_FALSE(s.Entries()[Cell('F')]);
    EXPECT_EQ(reason.lines, std::vector<int>{look.line});
    EXPECT_NE(std::find(reason.tiles.begin(), reason.tiles.end(), Cell('F')), reason.tiles.end());
    const THint placed = s.Hint();
    EXPECT_EQ(placed.text, "F is 12.");
    EXPECT_TRUE(placed.applied);
    EXPECT_EQ(s.Entries()[Cell('F')], 12);

    // The first request for the next hint, kept to compare with the answers after each restart
    // below.
    const THint next = s.Hint();
    // A change in between, even one undone by the next, starts the hint again at its first request.
    ASSERT_TRUE(s.ToggleMark(Cell('B'), 4));
    ASSERT_TRUE(s.ToggleMark(Cell('B'), 4));
    // The two toggles cancel out, so the board is the same and the hint is too. Without the
    // restart this would be the second request, with other words.
    EXPECT_EQ(s.Hint(), next);
    EXPECT_EQ(s.Hint().request, 2);
    EXPECT_TRUE(s.Hint().applied);
    // Takes back the number the hint has just placed, so the board is again the one that next was
    // given for.
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Hint(), next);  // undo, too, starts the hint afresh
}

TEST(SolveSession, APairIsPencilledIntoBothItsTiles) {
    for (const TMagicPuzzle& puzzle : Book(TLevel::Hard, 1, 30)) {
        TSolveSession s(TCodedPuzzle{1, puzzle.givens, puzzle.answer});
        // Runs whole hints, three requests at a time, until one gives a pair. The bound ends the
        // puzzle if the hints make no progress.
        for (int guard = 0; guard < 60 && !s.Solved(); ++guard) {
            s.Hint();
            s.Hint();
            const THint done = s.Hint();
            if (done.pair.empty()) continue;
            ASSERT_EQ(done.pair.size(), 2u);
            EXPECT_EQ(done.keep.size(), 2u);
            // Both tiles hold the same two numbers, so neither can appear elsewhere on the board.
            // The marks must be equal in both for the player to see this.
            EXPECT_EQ(s.Marks(done.pair[0]), done.keep);
            EXPECT_EQ(s.Marks(done.pair[1]), done.keep);
            EXPECT_NE(done.text.find("both are pencilled in"), std::string::npos) << done.text;
            // The next hint takes the pencilled pair as shown and goes on from it.
            s.Hint();
            s.Hint();
            const THint after = s.Hint();
            EXPECT_TRUE(after.pair.empty() || after.pair != done.pair) << after;
            return;
        }
    }
    // Reached only when no puzzle gave a pair, so the test cannot pass without having checked one.
    ADD_FAILURE() << "no hard puzzle of 30 needed a pair";
}

TEST(SolveSession, AWrongEntryIsPointedAtByItsLineThenNamedThenCleared) {
    TSolveSession s = SessionFor(kSixCornerCode);
    const TArrangement answer = s.Puzzle().answer;
    const int b = Cell('B'), g = Cell('G'), k = Cell('K');
    // Picks a number that is sure to be wrong for B: 1, or 2 when 1 happens to be the answer.
    const int wrongB = answer[b] == 1 ? 2 : 1;
    // A right entry is typed first, so the hint must go to the first wrong entry and not simply to
    // the first entry.
    ASSERT_TRUE(s.Enter(k, answer[k]));
    ASSERT_TRUE(s.Enter(g, 10));  // the given A's number
    ASSERT_TRUE(s.Enter(b, wrongB));
    THint hint = s.Hint();
    EXPECT_EQ(hint.kind, THintKind::WrongEntry);
    // G and B are both wrong at this point. G was typed before B, and the hint takes the earlier
    // mistake.
    EXPECT_EQ(hint.cell, g);
    EXPECT_EQ(hint.text, "One of your numbers does not fit: look at line " + LineLetters(hint.line) + ".");
    EXPECT_EQ(hint.text.find("10"), std::string::npos) << "the answer stays unsaid";
    hint = s.Hint();
    EXPECT_EQ(hint.text, "G does not fit: its number is not right.");
    // The first two requests only talk about the entry. It leaves the board with the third, as an
    // action that can be undone.
    EXPECT_TRUE(s.Entries()[g]);
    hint = s.Hint();
    EXPECT_EQ(hint.text, "G is cleared.");
    EXPECT_TRUE(hint.applied);
    EXPECT_FALSE(s.Entries()[g]);
    EXPECT_EQ(s.History().back().kind, TActionKind::Hint);

    hint = s.Hint();
    EXPECT_EQ(hint.kind, THintKind::WrongEntry);
    // With G gone, B is the one mistake left, so the next hint turns to it.
    EXPECT_EQ(hint.cell, b);
    // Entered again later, G becomes the later mistake.
    ASSERT_TRUE(s.Undo());
    EXPECT_EQ(s.Hint().cell, g);
    ASSERT_TRUE(s.ClearCell(b));
    // Clearing and typing B again puts it at the end of the order, so G stays the earlier mistake.
    // TypedOrder confirms this with K, G, B.
    ASSERT_TRUE(s.Enter(b, wrongB));
    EXPECT_EQ(s.Hint().cell, g);
    EXPECT_EQ(s.TypedOrder(), (std::vector<int>{k, g, b}));
}

// A fresh session with the history's first `upTo` actions applied, change by change.
std::pair<TCellValues, std::array<TPencilMarks, kMagicCells>> Replay(const TSolveSession& s, std::size_t upTo) {
    TCellValues entries;
    std::array<TPencilMarks, kMagicCells> marks;
    for (std::size_t i = 0; i < upTo; ++i)
        for (const TCellChange& c : s.History()[i].changes) {
            // Each change must start from what the actions before it have left. A wrong before
            // value would make Undo restore a state that never existed.
            EXPECT_EQ(entries[c.cell], c.entryBefore) << "action " << i << " " << s.History()[i];
            EXPECT_EQ(marks[c.cell], c.marksBefore) << "action " << i << " " << s.History()[i];
            entries[c.cell] = c.entryAfter;
            marks[c.cell] = c.marksAfter;
        }
    return {entries, marks};
}

void ExpectMatchesReplay(const TSolveSession& s) {
    // Replays up to the position and not to the end of the history, because undone actions stay in
    // the list for Redo.
    const auto [entries, marks] = Replay(s, s.Position());
    // A fatal assertion leaves only this helper, not the test that called it. Callers that should
    // stop have to ask HasFatalFailure, as the random play does.
    ASSERT_EQ(s.Entries(), entries);
    for (int cell = 0; cell < kMagicCells; ++cell) ASSERT_EQ(s.Marks(cell), marks[cell]) << MagicLetter(cell);
}

TEST(SolveSession, RandomPlayUndoesAndRedoesToBothEndsAndRoundTripsThroughJson) {
    // The generator and its seed are fixed and its sequence is laid down by the standard, so a
    // failure at some step can be reached again.
    std::mt19937 random(42);
    const auto book = Book(TLevel::Hard, -9, 3);
    for (const TMagicPuzzle& puzzle : book) {
        TSolveSession s(TCodedPuzzle{-9, puzzle.givens, puzzle.answer});
        for (int step = 0; step < 3000; ++step) {
            const int cell = static_cast<int>(random() % kMagicCells);
            // Gives -9 to 9, the whole range of this book. The cell may be a given and the number
            // may be there already, so many actions are refused, and a refused one must leave the
            // history alone too.
            const int number = -9 + static_cast<int>(random() % 19);
            switch (random() % 12) {
                case 0:
                case 1:
                case 2:
                    s.Enter(cell, number);
                    break;
                case 3:
                    s.ClearCell(cell);
                    break;
                case 4:
                case 5:
                    s.ToggleMark(cell, number);
                    break;
                case 6:
                    s.Hint();
                    break;
                case 7:
                    // Revealing is kept rare, about once in 96 steps, since each reveal puts in a
                    // right number and the play should mostly meet unfinished boards.
                    if (random() % 8 == 0) s.RevealCell(cell);
                    break;
                case 8:
                    // Solve runs about once in 480 steps and gives way to a hint otherwise.
                    // Restart below is just as rare, so that long stretches of play lie between
                    // them.
                    if (random() % 40 == 0)
                        s.Solve();
                    else
                        s.Hint();
                    break;
                case 9:
                    if (random() % 40 == 0) s.Restart();
                    break;
                case 10:
                    s.Undo();
                    break;
                case 11:
                    s.Redo();
                    break;
            }
            ExpectMatchesReplay(s);
            if (HasFatalFailure()) return;
            // Saves and reads back at steps 0, 250 and so on up to 2750, twelve times per puzzle.
            // Boards with undone actions are saved as well, so the position has to survive along
            // with the history.
            if (step % 250 == 0) {
                s.SetElapsedSeconds(step);
                const std::string text = SessionJson(s);
                const auto back = ReadSessionJson(text);
                ASSERT_TRUE(std::holds_alternative<TSolveSession>(back)) << std::get<std::string>(back);
                EXPECT_EQ(std::get<TSolveSession>(back), s);
                // Writing the session that was read must give the same text, which shows that
                // nothing was lost or put in another order on the way.
                EXPECT_EQ(SessionJson(std::get<TSolveSession>(back)), text);
            }
        }
        const TSolveSession played = s;
        // Usually not the end of the history, as the play may have stopped with undone actions. It
        // is kept in order to come back to this exact point below.
        const std::size_t position = s.Position();
        while (s.Undo()) ExpectMatchesReplay(s);
        // At most 3000 actions stay below the history's bound, so undoing reaches the bare puzzle.
        EXPECT_EQ(s.Values(), puzzle.givens);
        while (s.Redo()) ExpectMatchesReplay(s);
        EXPECT_EQ(s.Position(), s.History().size());
        while (s.Position() > position) s.Undo();
        // Walking to both ends and back must change nothing, including the history and the
        // position.
        EXPECT_EQ(s, played);
    }
}

// Written by the program before its JSON library changed: hints, pencil marks, a multi-cell
// solve and restart, negative numbers, two steps undone.
constexpr std::string_view kWrittenBefore =
    R"({"format":"tessaly-solve-session","version":1,"code":"-9:A1,G6,I8,P-3,R-4","entries":{"D":0,"E":4,"N":7},"marks":{"C":[-9,3]},"history":[{"action":"hint","changes":[{"cell":"N","before":null,"after":7,"marks_before":[],"marks_after":[]}]},{"action":"enter","changes":[{"cell":"B","before":null,"after":-5,"marks_before":[],"marks_after":[]}]},{"action":"pencil","changes":[{"cell":"C","before":null,"after":null,"marks_before":[],"marks_after":[3]}]},{"action":"pencil","changes":[{"cell":"C","before":null,"after":null,"marks_before":[3],"marks_after":[-9,3]}]},{"action":"pencil","changes":[{"cell":"D","before":null,"after":null,"marks_before":[],"marks_after":[7]}]},{"action":"enter","changes":[{"cell":"D","before":null,"after":0,"marks_before":[7],"marks_after":[]}]},{"action":"reveal","changes":[{"cell":"E","before":null,"after":4,"marks_before":[],"marks_after":[]}]},{"action":"clear","changes":[{"cell":"B","before":-5,"after":null,"marks_before":[],"marks_after":[]}]},{"action":"solve","changes":[{"cell":"B","before":null,"after":-2,"marks_before":[],"marks_after":[]},{"cell":"C","before":null,"after":-6,"marks_before":[-9,3],"marks_after":[]},{"cell":"D","before":0,"after":3,"marks_before":[],"marks_after":[]},{"cell":"F","before":null,"after":-8,"marks_before":[],"marks_after":[]},{"cell":"H","before":null,"after":-1,"marks_before":[],"marks_after":[]},{"cell":"J","before":null,"after":9,"marks_before":[],"marks_after":[]},{"cell":"K","before":null,"after":-5,"marks_before":[],"marks_after":[]},{"cell":"L","before":null,"after":0,"marks_before":[],"marks_after":[]},{"cell":"M","before":null,"after":-9,"marks_before":[],"marks_after":[]},{"cell":"O","before":null,"after":-7,"marks_before":[],"marks_after":[]},{"cell":"Q","before":null,"after":2,"marks_before":[],"marks_after":[]},{"cell":"S","before":null,"after":5,"marks_before":[],"marks_after":[]}]},{"action":"restart","changes":[{"cell":"B","before":-2,"after":null,"marks_before":[],"marks_after":[]},{"cell":"C","before":-6,"after":null,"marks_before":[],"marks_after":[]},{"cell":"D","before":3,"after":null,"marks_before":[],"marks_after":[]},{"cell":"E","before":4,"after":null,"marks_before":[],"marks_after":[]},{"cell":"F","before":-8,"after":null,"marks_before":[],"marks_after":[]},{"cell":"H","before":-1,"after":null,"marks_before":[],"marks_after":[]},{"cell":"J","before":9,"after":null,"marks_before":[],"marks_after":[]},{"cell":"K","before":-5,"after":null,"marks_before":[],"marks_after":[]},{"cell":"L","before":0,"after":null,"marks_before":[],"marks_after":[]},{"cell":"M","before":-9,"after":null,"marks_before":[],"marks_after":[]},{"cell":"N","before":7,"after":null,"marks_before":[],"marks_after":[]},{"cell":"O","before":-7,"after":null,"marks_before":[],"marks_after":[]},{"cell":"Q","before":2,"after":null,"marks_before":[],"marks_after":[]},{"cell":"S","before":5,"after":null,"marks_before":[],"marks_after":[]}]}],"position":8,"elapsed_seconds":4321})"
    "\n";

TEST(SolveSession, WritesTheSameBytesAsBefore) {
    const auto read = ReadSessionJson(kWrittenBefore);
    ASSERT_TRUE(std::holds_alternative<TSolveSession>(read)) << std::get<std::string>(read);
    const TSolveSession& s = std::get<TSolveSession>(read);
    EXPECT_EQ(s.History().size(), 10u);
    // Eight of ten actions are in force, so the solve and the restart are the undone ones.
    // Replaying the eight leaves D = 0, E = 4 and N = 7 with the marks -9 and 3 in C, as the
    // entries and marks in the text say; B was entered and cleared again.
    EXPECT_EQ(s.Position(), 8u);
    EXPECT_EQ(s.History()[0].kind, TActionKind::Hint);
    // Compares bytes, so the order of keys, the lack of blanks and the closing newline are all
    // part of the format.
    EXPECT_EQ(SessionJson(s), kWrittenBefore);
    EXPECT_EQ(SessionJson(SessionFor(kSixCornerCode)),
              "{\"format\":\"tessaly-solve-session\",\"version\":1,\"code\":\"1:A10,E18,N16,O15,R3,S9\",\"entries\":{},"
              "\"marks\":{},\"history\":[],\"position\":0,\"elapsed_seconds\":0}\n");
}

// Past its bound the history loses its oldest undo steps, not its newest, and is read back whole.
TEST(SolveSession, HistoryAndClockStayWithinWhatIsReadBack) {
    TSolveSession s = SessionFor(kSixCornerCode);
    const int b = Cell('B'), c = Cell('C');
    ASSERT_TRUE(s.Enter(c, 5));
    // The numbers alternate between 1 and 2 because entering the one already there would be
    // refused. Together with the entry in C this fills the history exactly to its bound.
    for (std::size_t i = 0; s.History().size() < kMaxSessionHistory; ++i) ASSERT_TRUE(s.Enter(b, 1 + int(i % 2)));
    // The first action past the bound, so the oldest step, the entry in C, has to go. The pencil
    // mark after it pushes out one more.
    ASSERT_TRUE(s.Enter(b, 7));
    ASSERT_TRUE(s.ToggleMark(Cell('D'), 4));
    EXPECT_EQ(s.History().size(), kMaxSessionHistory);
    EXPECT_EQ(s.Position(), kMaxSessionHistory);
    EXPECT_EQ(s.History().back().kind, TActionKind::Pencil);
    // This many seconds times 1000 would no longer fit into 64 signed bits. The setter cuts the
    // value down to its bound instead of refusing it.
    s.SetElapsedSeconds(std::numeric_limits<std::int64_t>::max() / 1000 + 1);
    EXPECT_EQ(s.ElapsedSeconds(), kMaxElapsedSeconds);
    const std::string text = SessionJson(s);
    const auto read = ReadSessionJson(text);
    ASSERT_TRUE(std::holds_alternative<TSolveSession>(read)) << std::get<std::string>(read);
    TSolveSession back = std::get<TSolveSession>(read);
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.ElapsedSeconds(), kMaxElapsedSeconds);
    // Undone to its start, it is the bare puzzle again; the first step now brings C and B at once.
    while (back.Undo()) {
    }
    // The dropped steps are merged into the oldest one that is left. If they were simply lost, C
    // would still hold 5 here, with no step to take it away.
    EXPECT_EQ(back.Values(), back.Puzzle().givens);
    ASSERT_TRUE(back.Redo());
    EXPECT_EQ(back.Entries()[c], 5);
    EXPECT_TRUE(back.Entries()[b].has_value());

    // A clock past the bound, as an older program could leave it, is read as the bound.
    std::string late = text;
    // The elapsed time is the last key, so everything from it to the end is replaced, closing
    // brace included. The new value is the largest signed 64-bit number, which can still be read
    // as a whole number.
    late.replace(late.find("\"elapsed_seconds\":"), std::string::npos, "\"elapsed_seconds\":9223372036854775807}");
    const auto stopped = ReadSessionJson(late);
    ASSERT_TRUE(std::holds_alternative<TSolveSession>(stopped)) << std::get<std::string>(stopped);
    EXPECT_EQ(std::get<TSolveSession>(stopped).ElapsedSeconds(), kMaxElapsedSeconds);
}

TEST(SolveSession, RefusesCorruptOrForeignDocumentsWholly) {
    TSolveSession s = SessionFor(kSixCornerCode);
    // These steps build the document the cases edit: B holds 4, C has the mark 7, and the history
    // has three actions with the last one undone, so the position is 2.
    s.Enter(Cell('B'), 4);
    s.ToggleMark(Cell('C'), 7);
    s.ToggleMark(Cell('C'), 2);
    s.Undo();
    s.SetElapsedSeconds(93);
    const std::string good = SessionJson(s);
    ASSERT_TRUE(std::holds_alternative<TSolveSession>(ReadSessionJson(good))) << good;
    // Replaces the first match only. A text that is not found is a failure, so a case cannot end
    // up checking the unchanged document.
    const auto edit = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from << " in " << good;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Nested 65 deep, one more than allowed. A case below nests exactly 64 deep and is refused
    // only for not being an object, which pins the limit from both sides.
    const std::string deep = std::string(kJsonDepth + 1, '[') + std::string(kJsonDepth + 1, ']');
    std::string longHistory = R"({"format":"tessaly-solve-session","version":1,"code":"1:A10,E18,N16,O15,R3,S9",)"
                              R"("entries":{},"marks":{},"position":0,"elapsed_seconds":0,"history":[)";
    // Makes one item more than the bound. The items are mere zeros and no valid actions, yet the
    // reason is the length, so the length is checked before any item is read.
    for (std::size_t i = 0; i <= kMaxSessionHistory; ++i) longHistory += i ? ",0" : "0";
    longHistory += "]}";
    // Each case changes one thing and expects the exact reason. Position 4 lies outside a history
    // of three, while 3 is allowed but contradicts the saved board. A changed mark in item 2 is
    // blamed on item 3, whose before value no longer follows from it. A position of 2 to the power
    // 63 is called too large, and one of 2 to the power 64 no whole number.
    const std::pair<std::string, std::string> cases[] = {
        // Not JSON at all
        {"",
         "not JSON, at byte 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or "
         "a literal"},
        {edit("\"history\":[", "\"history\":{"),
         "not JSON, at byte 127: syntax error while parsing object key - unexpected '{'; expected string literal"},
        {edit("\"code\":\"1", "\"code\":\"\xff"),
         "not JSON, at byte 55: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"\\xff'"},
        {edit("\"version\":1", "\"version\":1e400"), "not JSON, at byte 49: number overflow parsing '1e400'"},
        // Keys twice, anywhere, and nesting
        {edit("\"version\":1", "\"version\":1,\"version\":1"), "the key \"version\" is there twice in one object"},
        {edit("\"cell\":\"C\"", "\"cell\":\"C\",\"cell\":\"C\""), "the key \"cell\" is there twice in one object"},
        {edit("\"marks\":{\"C\":[7]}", "\"marks\":{\"C\":[7],\"C\":[7]}"),
         "the key \"C\" is there twice in one object"},
        {deep, "nested more than 64 deep"},
        {std::string(kJsonDepth, '[') + std::string(kJsonDepth, ']'), "the document is not an object"},
        // Foreign or of another version
        {"[]", "the document is not an object"},
        {R"({"format":"something else"})", "not a saved puzzle: \"format\" is not \"tessaly-solve-session\""},
        {edit("\"version\":1", "\"version\":2"), "version 2 is not one this program reads"},
        {edit("\"elapsed_seconds\":93", "\"elapsed_seconds\":93,\"extra\":0"),
         "the document has an unknown key \"extra\""},
        {edit("\"elapsed_seconds\":93", "\"elapsed\":93"), "the document has an unknown key \"elapsed\""},
        {edit("\"elapsed_seconds\":93", "\"elapsed_seconds\":93,\"\\u00e9\\n\":0"),
         "the document has an unknown key \"\\xc3\\xa9\\x0a\""},
        {edit("\"elapsed_seconds\":93", "\"elapsed_seconds\":93,\"" + std::string(300, 'k') + "\":0"),
         "the document has an unknown key \"" + std::string(40, 'k') + "\"..."},
        // Types
        {edit("\"version\":1", "\"version\":\"1\""), "\"version\" is not a whole number"},
        {edit("\"version\":1", "\"version\":1.0"), "\"version\" is not a whole number"},
        {edit("\"code\":\"1:A10,E18,N16,O15,R3,S9\"", "\"code\":1"), "\"code\" is not text"},
        {edit("\"entries\":{\"B\":4}", "\"entries\":[4]"), "\"entries\" is not an object"},
        {edit("\"entries\":{\"B\":4}", "\"entries\":{\"B\":true}"), "\"entries\" is not a whole number"},
        {edit("\"history\":[", "\"history\":[7,"), "history item 1 is not an object"},
        {edit("\"changes\":[", "\"changes\":{\"a\":["),
         "not JSON, at byte 235: syntax error while parsing object key - unexpected '{'; expected string literal"},
        {edit("\"changes\":[", "\"changes\":7,\"x\":["), "history item 1 has an unknown key \"x\""},
        {edit("\"marks_after\":[7]", "\"marks_after\":7"), "history item 2's marks is not a list"},
        {edit("\"position\":2", "\"position\":null"), "\"position\" is not a whole number"},
        // Sizes and ranges
        {edit("\"position\":2", "\"position\":9223372036854775808"), "\"position\" is too large"},
        {edit("\"position\":2", "\"position\":18446744073709551616"), "\"position\" is not a whole number"},
        {edit("\"position\":2", "\"position\":4"), "position 4 is outside the history"},
        {edit("\"position\":2", "\"position\":-1"), "position -1 is outside the history"},
        {edit("\"entries\":{\"B\":4}", "\"entries\":{\"B\":40}"), "\"entries\": 40 is outside the puzzle's numbers"},
        {edit("\"elapsed_seconds\":93", "\"elapsed_seconds\":-1"), "the elapsed time is negative"},
        {longHistory, "the history is longer than 100000 actions"},
        // What the history and the board say
        {edit("\"code\":\"1:A10", "\"code\":\"1:A18"), "its puzzle code: 18 is given twice"},
        {edit("\"code\":\"1:A10", "\"code\":\"1:\\u2028A10"),
         "its puzzle code: \"\\xe2\\x80\\xa8A10\" does not start with a letter from A to S"},
        {edit("\"position\":2", "\"position\":3"),
         "the entries and marks are not what the history gives at its position (cell C)"},
        {edit("\"entries\":{\"B\":4}", "\"entries\":{\"B\":5}"),
         "the entries and marks are not what the history gives at its position (cell B)"},
        {edit("\"action\":\"enter\"", "\"action\":\"jump\""), "history item 1: unknown action \"jump\""},
        {edit("\"cell\":\"B\"", "\"cell\":\"A\""), "history item 1 changes the given A"},
        {edit("\"cell\":\"B\"", "\"cell\":\"Z\""), "history item 1: \"Z\" is not a cell letter from A to S"},
        {edit("\"marks_after\":[7]", "\"marks_after\":[8]"), "history item 3 does not follow from the one before"},
        {edit("\"marks_after\":[2,7]", "\"marks_after\":[7,2]"), "history item 3's marks are not in rising order"},
    };
    for (const auto& [text, reason] : cases) {
        const auto read = ReadSessionJson(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text.substr(0, 300);
        const std::string& said = std::get<std::string>(read);
        // The text is cut to 300 characters in the message because one case holds a history of
        // more than 100000 items.
        EXPECT_EQ(said, reason) << text.substr(0, 300);
        // Reasons quote parts of the document, which may hold any bytes. They must come out as
        // printable ASCII, so other bytes appear as escapes.
        EXPECT_TRUE(std::all_of(said.begin(), said.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) << said;
    }
    // Tries each shorter beginning of the document, as a broken-off write would leave it. It stops
    // before the closing brace, because the text without its final newline is still a complete
    // document.
    for (std::size_t cut = 0; cut + 1 < good.size(); ++cut)
        EXPECT_TRUE(std::holds_alternative<std::string>(ReadSessionJson(good.substr(0, cut)))) << cut;
}

}  // namespace
}  // namespace tessaly
