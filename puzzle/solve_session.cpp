// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/solve_session.h"

#include <ostream>

namespace tessaly {

TSolveSession::TSolveSession(TCodedPuzzle puzzle) : puzzle_(std::move(puzzle)) {}
std::variant<TSolveSession, std::string> TSolveSession::FromCode(std::string_view code) {
    auto read = ReadPuzzleCode(code);
    if (auto* reason = std::get_if<std::string>(&read)) return *reason;
    return TSolveSession(std::get<TCodedPuzzle>(read));
}
std::string TSolveSession::Code() const { return PuzzleCode(puzzle_); }
int TSolveSession::LineSum() const { return MagicLineSum(puzzle_.lowest).value_or(0); }
bool TSolveSession::IsGiven(int cell) const { return puzzle_.givens[cell].has_value(); }
TCellValues TSolveSession::Values() const { return puzzle_.givens; }
const TPencilMarks& TSolveSession::Marks(int cell) const { return marks_[cell]; }
bool TSolveSession::Enter(int, int) { return false; }
bool TSolveSession::ClearCell(int) { return false; }
bool TSolveSession::ToggleMark(int, int) { return false; }
bool TSolveSession::RevealCell(int) { return false; }
bool TSolveSession::Solve() { return false; }
bool TSolveSession::Restart() { return false; }
THint TSolveSession::Hint() { return {}; }
bool TSolveSession::Undo() { return false; }
bool TSolveSession::Redo() { return false; }
TSessionReport TSolveSession::Report() const { return {}; }
std::vector<int> TSolveSession::Check() const { return {}; }
bool TSolveSession::Solved() const { return false; }
bool TSolveSession::Record(TSessionAction) { return false; }
void TSolveSession::Apply(const TSessionAction&, bool) {}
bool operator==(const TSolveSession& a, const TSolveSession& b) {
    return a.puzzle_ == b.puzzle_ && a.entries_ == b.entries_ && a.marks_ == b.marks_ && a.history_ == b.history_ &&
           a.position_ == b.position_ && a.elapsed_ == b.elapsed_;
}
std::string SessionJson(const TSolveSession&) { return {}; }
std::variant<TSolveSession, std::string> ReadSessionJson(std::string_view) { return std::string("not yet"); }
std::string_view ActionName(TActionKind) { return {}; }

}  // namespace tessaly
