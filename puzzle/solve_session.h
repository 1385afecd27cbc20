// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/magic_hexagon.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/teaching_words.h"

namespace tessaly {

using TPencilMarks = std::set<int>;  // numbers the player notes as still possible in an empty cell

enum class TActionKind { Enter, Clear, Pencil, Hint, Reveal, Solve, Restart };
std::string_view ActionName(TActionKind kind);  // "enter", "clear", "pencil", "hint", "reveal", "solve", "restart"

// One cell before and after an action.
struct TCellChange {
    int cell = 0;
    std::optional<int> entryBefore, entryAfter;
    TPencilMarks marksBefore, marksAfter;

    friend bool operator==(const TCellChange&, const TCellChange&) = default;
};

// One undoable step of the player's (a hint applied counts as one).
struct TSessionAction {
    TActionKind kind = TActionKind::Enter;
    std::vector<TCellChange> changes;  // in cell order, each cell once

    friend bool operator==(const TSessionAction&, const TSessionAction&) = default;
};

enum class TLineStatus { Open, Right, Wrong };  // Open: some cell still empty

struct TLineReport {
    int sum = 0;  // of the numbers in it now, givens and entries
    int missing = 0;  // empty cells
    TLineStatus status = TLineStatus::Open;

    friend bool operator==(const TLineReport&, const TLineReport&) = default;
};

// A number in more than one cell (cells lists them), or a complete line with the wrong sum
// (line indexes MagicLines(LongRow), cells its cells).
struct TConflict {
    enum class TKind { Repeated, WrongSum } kind = TKind::Repeated;
    int number = 0;  // the repeated number, or the line's sum
    int line = -1;
    std::vector<int> cells;

    friend bool operator==(const TConflict&, const TConflict&) = default;
};

struct TSessionReport {
    std::array<TLineReport, kMagicLines> lines{};  // MagicLines(LongRow)'s order
    std::vector<int> used, unused;  // numbers of the range, ascending
    std::vector<TConflict> conflicts;  // repeated numbers first, in number order; then lines
    bool solved = false;  // every cell filled and every line right

    friend bool operator==(const TSessionReport&, const TSessionReport&) = default;
};

enum class THintKind {
    Step,  // a teaching step: a number placed, or a pair pencilled into both its tiles
    WrongEntry,  // an entry differs from the answer; the third request clears it
    RulesStop,  // no technique goes on; the third request reveals `cell`
    Solved,  // nothing left to do
};

// One request of a hint in three: where to look, the whole reason, then what is written in.
struct THint {
    THintKind kind = THintKind::Step;
    int request = 1;  // 1, 2 or 3; the third writes the hint in
    bool applied = false;  // the third request changed the board
    int cell = -1;  // the tile the step fills (a pair: its first tile), the wrong or the revealed one
    int line = -1;  // the line the first request names, MagicLines(LongRow)'s index; -1 for none
    std::optional<int> value;  // the number placed, or wrongly entered
    std::vector<int> pair;  // a pair step: its two tiles, pencilled with `keep`
    TPencilMarks keep;
    std::vector<int> tiles, lines;  // what the reason names, for the board to mark
    std::vector<TPhrase> words;  // what this request says, pattern by pattern
    std::string text;  // English(words)

    friend bool operator==(const THint&, const THint&) = default;
};

// A line's letters along it, "N–P–R" (en dashes); line indexes MagicLines(LongRow).
std::string LineLetters(int line);

// One step of a worked solution: the engine's step and the hint's sentence for it.
struct TWorkedStep {
    TDeductionStep step;  // line indexes MagicLines(LongRow)
    std::string sentence;  // as the solving window's hint words it, e.g. "Line N–P–R needs 38. N is 16
                           // and R is 3, so P is 19 (last cell of a line)."

    friend bool operator==(const TWorkedStep&, const TWorkedStep&) = default;
};
// The steps from the givens to the answer as the engine takes them, with every rule up to
// DeepTrial; where the rules stop, one last step reveals the cells left ("… (search).").
std::vector<TWorkedStep> WorkedSolution(int lowest, const TCellValues& givens);
std::vector<TWorkedStep> WorkedSolution(const TMagicPuzzle& puzzle);

inline constexpr std::size_t kMaxSessionHistory = 100000;  // actions kept; beyond, the two oldest become one
inline constexpr std::int64_t kMaxElapsedSeconds = 1000000000;  // s, about 31 years; the clock stops there

// A player's attempt at one puzzle: entries, pencil marks and an undo history of every change.
// Letters and lines are those of the long-row lettering. An action that changes nothing (a given
// cell, a number outside the range, clearing an empty cell) is refused with false and not recorded.
class TSolveSession {
public:
    explicit TSolveSession(TCodedPuzzle puzzle);
    static std::variant<TSolveSession, std::string> FromCode(std::string_view code);

    const TCodedPuzzle& Puzzle() const { return puzzle_; }
    std::string Code() const;
    int Lowest() const { return puzzle_.lowest; }
    int LineSum() const;
    bool IsGiven(int cell) const;
    const TCellValues& Entries() const { return entries_; }  // the player's, givens excluded
    TCellValues Values() const;  // givens and entries
    const TPencilMarks& Marks(int cell) const;

    bool Enter(int cell, int number);  // clears the cell's pencil marks
    bool ClearCell(int cell);  // an entry, or else the pencil marks
    bool ToggleMark(int cell, int number);  // only on an empty cell
    bool RevealCell(int cell);  // the answer's number, on a cell not already right
    bool Solve();  // every cell not right takes the answer's number
    bool Restart();  // clears all entries and marks

    // The next hint's next request from where the player stands: asked again with nothing changed,
    // the reason, then the third time it is written in and recorded.
    THint Hint();
    // The tiles whose entries were typed, oldest first (a tile typed again moves to the end).
    std::vector<int> TypedOrder() const;

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < history_.size(); }
    bool Undo();
    bool Redo();
    const std::vector<TSessionAction>& History() const { return history_; }
    std::size_t Position() const { return position_; }  // actions in effect, from the start

    TSessionReport Report() const;
    std::vector<int> Check() const;  // cells whose entries differ from the answer, ascending
    bool Solved() const;

    std::int64_t ElapsedSeconds() const { return elapsed_; }
    void SetElapsedSeconds(std::int64_t seconds) {
        elapsed_ = std::clamp<std::int64_t>(seconds, 0, kMaxElapsedSeconds);
    }

    friend bool operator==(const TSolveSession&, const TSolveSession&);  // all but a pending hint

private:
    friend std::variant<TSolveSession, std::string> ReadSessionJson(std::string_view text);
    bool Record(TSessionAction action);
    // The two oldest actions as one: undo no longer stops between them.
    void FoldOldest();
    void Apply(const TSessionAction& action, bool forward);

    TCodedPuzzle puzzle_;
    TCellValues entries_;
    std::array<TPencilMarks, kMagicCells> marks_;
    std::vector<TSessionAction> history_;
    std::size_t position_ = 0;
    std::int64_t elapsed_ = 0;
    struct TPendingHint {
        TTeachingHint teaching;
        int request = 0;
    };
    std::optional<TPendingHint> pending_;  // the hint last asked for, while nothing has changed
};

// The tiles whose numbers a hint, a reveal or Solve wrote in, rather than the pupil, as the
// history stands at the session's position.
std::set<int> RevealedCells(const TSolveSession& session);

// The session as a small JSON document: format, code, entries, marks, history, position,
// elapsed_seconds. Whatever a session holds is within what ReadSessionJson takes back.
std::string SessionJson(const TSolveSession& session);
// Reads a document SessionJson wrote; a corrupt or foreign one (a key twice, nesting past 64, a
// history past its bound) is refused with a one-line reason; a clock past its bound is read as the bound.
std::variant<TSolveSession, std::string> ReadSessionJson(std::string_view text);

std::ostream& operator<<(std::ostream&, TActionKind);
std::ostream& operator<<(std::ostream&, const TCellChange&);
std::ostream& operator<<(std::ostream&, const TSessionAction&);
std::ostream& operator<<(std::ostream&, TLineStatus);
std::ostream& operator<<(std::ostream&, const TLineReport&);
std::ostream& operator<<(std::ostream&, const TConflict&);
std::ostream& operator<<(std::ostream&, const TSessionReport&);
std::ostream& operator<<(std::ostream&, THintKind);
std::ostream& operator<<(std::ostream&, const THint&);
std::ostream& operator<<(std::ostream&, const TSolveSession&);
std::ostream& operator<<(std::ostream&, const TWorkedStep&);

}  // namespace tessaly
