// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/solve_session.h"

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "puzzle/tables.h"

namespace tessaly {

namespace {

// Plays one puzzle: entries and pencil marks lie over fixed givens and change through recorded
// actions. Each move builds changes with their state before and after and hands them to Record,
// which applies them and keeps the history that Undo and Redo walk with position_. Hint asks the
// teaching engine about the current state and carries out its advice on the third request.
// WorkedSolution turns the engine's steps into sentences without a session. SessionJson writes the
// state with its history, and ReadSessionJson accepts a document only if replaying that history
// gives the same entries and marks.
constexpr TOrientation kLettering = TOrientation::LongRow;  // codes and sessions letter the cells so
constexpr std::string_view kFormat = "tessaly-solve-session";
// ReadSessionJson refuses every other version, so raising this shuts out documents written before
// unless the reader learns to take both.
constexpr std::int64_t kVersion = 1;
constexpr int kJsonMaxDepth = 64;  // nesting; deeper documents are refused before the tree is built

std::string Letter(int cell) { return std::string(1, MagicLetter(cell)); }

// The index is not checked here. LineLetters, which takes a line from outside, tests it first.
const TMagicLine& Line(int line) { return MagicLines(kLettering)[line]; }

// Joins the letters with en dashes in the line's own order; cells A, B and C would read "A–B–C".
// Only the first `length` places of `cells` belong to the line.
std::string LineName(int line) {
    std::string out;
    for (int k = 0; k < Line(line).length; ++k) {
        if (k) out += "\u2013";
        out += MagicLetter(Line(line).cells[k]);
    }
    return out;
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last separator is " and ", the earlier ones are commas, and the first item has none.
        if (i) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

std::string NumbersText(const TPencilMarks& numbers) {
    std::vector<std::string> items;
    for (int n : numbers) items.push_back(std::to_string(n));
    std::string out = Listed(items);
    // Listed puts its only " and " before the last item, so replacing those five characters turns
    // "3, 5 and 9" into "3, 5 or 9". A single number has no " and " to find, hence the test.
    if (items.size() > 1) out.replace(out.rfind(" and "), 5, " or ");
    return out;
}

// Bit v stands for the number lowest + v. With lowest 3, the bits 0 and 4 give the marks 3 and 7.
TPencilMarks MarksOf(std::uint32_t offsets, int lowest) {
    TPencilMarks out;
    for (int v = 0; v < kMagicValues; ++v)
        if (offsets & (1u << v)) out.insert(v + lowest);
    return out;
}

// Brings the full stop with it, so the sentences built in StepWords end with this and add none of
// their own.
std::string Suffix(TRule rule) { return " (" + std::string(RuleName(rule)) + ")."; }

}  // namespace

std::string LineLetters(int line) { return line >= 0 && line < kMagicLines ? LineName(line) : std::string(); }

// These names are also what SessionJson writes and ReadSessionJson matches. Renaming one makes
// documents that use the old name unreadable.
std::string_view ActionName(TActionKind kind) {
    switch (kind) {
        case TActionKind::Enter:
            return "enter";
        case TActionKind::Clear:
            return "clear";
        case TActionKind::Pencil:
            return "pencil";
        case TActionKind::Hint:
            return "hint";
        case TActionKind::Reveal:
            return "reveal";
        case TActionKind::Solve:
            return "solve";
        case TActionKind::Restart:
            return "restart";
    }
    return "?";
}

TSolveSession::TSolveSession(TCodedPuzzle puzzle) : puzzle_(std::move(puzzle)) {}

// Takes a code that may be wrong and passes on the reason; the constructor takes a puzzle already
// read and checks nothing.
std::variant<TSolveSession, std::string> TSolveSession::FromCode(std::string_view code) {
    auto read = ReadPuzzleCode(code);
    if (auto* reason = std::get_if<std::string>(&read)) return *reason;
    return TSolveSession(std::get<TCodedPuzzle>(std::move(read)));
}

std::string TSolveSession::Code() const { return PuzzleCode(puzzle_); }
// Gives 0 when the range has no whole line sum. For 1 to 19 it is 38: the numbers add up to 190,
// shared among five parallel lines.
int TSolveSession::LineSum() const { return MagicLineSum(puzzle_.lowest).value_or(0); }
// A cell outside the board counts as not given, so the moves need their own bounds check besides
// this one.
bool TSolveSession::IsGiven(int cell) const { return cell >= 0 && cell < kMagicCells && puzzle_.givens[cell]; }

// Entries are laid over the givens. The two do not compete for a cell, since each move refuses or
// skips the given ones.
TCellValues TSolveSession::Values() const {
    TCellValues out = puzzle_.givens;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (entries_[cell]) out[cell] = entries_[cell];
    return out;
}

const TPencilMarks& TSolveSession::Marks(int cell) const {
    // The function returns a reference, so a cell outside the board needs an empty set that
    // outlives the call.
    static const TPencilMarks none;
    return cell >= 0 && cell < kMagicCells ? marks_[cell] : none;
}

// Writes the stored states outright instead of working out a difference, so it is right only when
// the board stands at the other end of the action. It leaves position_ to its callers.
void TSolveSession::Apply(const TSessionAction& action, bool forward) {
    for (const TCellChange& change : action.changes) {
        entries_[change.cell] = forward ? change.entryAfter : change.entryBefore;
        marks_[change.cell] = forward ? change.marksAfter : change.marksBefore;
    }
}

// The one way in for new actions. It returns false, with the history, the redo tail and a pending
// hint untouched, when nothing would change, as when a number is entered where it already stands.
bool TSolveSession::Record(TSessionAction action) {
    std::erase_if(action.changes,
                  [](const TCellChange& c) { return c.entryBefore == c.entryAfter && c.marksBefore == c.marksAfter; });
    if (action.changes.empty()) return false;
    // Actions that were undone lie from position_ on, and a new action ends the chance to redo
    // them. With 5 actions and position 3, the last two go.
    history_.resize(position_);
    Apply(action, true);
    history_.push_back(std::move(action));
    ++position_;
    // Checked after each push, so the history is over its bound by one at most and a single fold
    // brings it back.
    if (history_.size() > kMaxSessionHistory) FoldOldest();
    // The board has changed, so the next request for a hint starts again with the first wording.
    pending_.reset();
    return true;
}

// Merges the two oldest actions into one, so that the history stays bounded and undoing everything
// still ends at the bare puzzle. Needs two actions, both applied, which holds because Record calls
// it right after adding one at the end. A cell that went from empty to 5 and then from 5 to 7 now
// goes from empty to 7.
void TSolveSession::FoldOldest() {
    TSessionAction& first = history_[0];
    const TSessionAction& second = history_[1];
    std::map<int, TCellChange> cells;
    for (const TCellChange& c : first.changes) cells.emplace(c.cell, c);
    for (const TCellChange& c : second.changes) {
        // emplace leaves an existing entry alone: a cell in both actions keeps the first one's
        // state before and takes only the state after from the second.
        const auto [it, added] = cells.emplace(c.cell, c);
        if (!added) {
            it->second.entryAfter = c.entryAfter;
            it->second.marksAfter = c.marksAfter;
        }
    }
    first.changes.clear();
    // The map hands the cells back in letter order, which ReadSessionJson demands. Cells that the
    // second action put back as they were are dropped.
    for (auto& [cell, c] : cells)
        if (c.entryBefore != c.entryAfter || c.marksBefore != c.marksAfter) first.changes.push_back(std::move(c));
    // A hint taken stays counted as one, whichever of the two it was.
    if (second.kind == TActionKind::Hint || second.kind == TActionKind::Reveal) first.kind = second.kind;
    // `second` refers to the erased element and must not be used from here on; `first` lies before
    // it and stays valid.
    history_.erase(history_.begin() + 1);
    --position_;
    // The two actions cancelled each other. An action without changes must not stay, since
    // ReadSessionJson refuses one, so position_ drops a second time.
    if (first.changes.empty()) {
        history_.erase(history_.begin());
        --position_;
    }
}

namespace {

// Takes the state before from the board as it stands, so it must be called before the action is
// applied.
TCellChange Change(int cell, const TCellValues& entries, const std::array<TPencilMarks, kMagicCells>& marks,
                   std::optional<int> entry, TPencilMarks newMarks) {
    return {cell, entries[cell], entry, marks[cell], std::move(newMarks)};
}

}  // namespace

// Accepts a number that is wrong or already used elsewhere: Report shows repeats and Check finds
// wrong entries. Filling a cell empties its marks, and Undo brings them back.
bool TSolveSession::Enter(int cell, int number) {
    if (cell < 0 || cell >= kMagicCells || IsGiven(cell) || number < Lowest() || number >= Lowest() + kMagicValues)
        return false;
    return Record({TActionKind::Enter, {Change(cell, entries_, marks_, number, {})}});
}

bool TSolveSession::ClearCell(int cell) {
    if (cell < 0 || cell >= kMagicCells || IsGiven(cell)) return false;
    // A filled cell loses its entry and an empty one its marks. The moves never leave marks on a
    // filled cell, so passing them on here keeps an empty set.
    if (entries_[cell])
        return Record({TActionKind::Clear, {Change(cell, entries_, marks_, std::nullopt, marks_[cell])}});
    return Record({TActionKind::Clear, {Change(cell, entries_, marks_, std::nullopt, {})}});
}

// Marks belong to empty cells, so a filled one is refused just like a given.
bool TSolveSession::ToggleMark(int cell, int number) {
    if (cell < 0 || cell >= kMagicCells || IsGiven(cell) || entries_[cell] || number < Lowest() ||
        number >= Lowest() + kMagicValues)
        return false;
    TPencilMarks marks = marks_[cell];
    // erase returns how many it removed. Zero means that the mark was not there, and then it is
    // added.
    if (!marks.erase(number)) marks.insert(number);
    return Record({TActionKind::Pencil, {Change(cell, entries_, marks_, std::nullopt, std::move(marks))}});
}

// Replaces a wrong entry as well as filling an empty cell. A cell that already holds its answer
// gives false through Record.
bool TSolveSession::RevealCell(int cell) {
    if (cell < 0 || cell >= kMagicCells || IsGiven(cell)) return false;
    return Record({TActionKind::Reveal, {Change(cell, entries_, marks_, puzzle_.answer[cell], {})}});
}

// All cells go into a single action, so one Undo takes the whole solution back. Record drops the
// cells that were right already.
bool TSolveSession::Solve() {
    TSessionAction action{TActionKind::Solve, {}};
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (!IsGiven(cell)) action.changes.push_back(Change(cell, entries_, marks_, puzzle_.answer[cell], {}));
    return Record(std::move(action));
}

// Emptying the board is an action like the others and not a new session: the history stays, and
// Undo brings the entries and marks back.
bool TSolveSession::Restart() {
    TSessionAction action{TActionKind::Restart, {}};
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (!IsGiven(cell)) action.changes.push_back(Change(cell, entries_, marks_, std::nullopt, {}));
    return Record(std::move(action));
}

bool TSolveSession::Undo() {
    if (!CanUndo()) return false;
    // position_ counts the applied actions, so the last of them is at position_ - 1. At position 3
    // this steps back to 2 and reverses the action with index 2.
    Apply(history_[--position_], false);
    pending_.reset();
    return true;
}

bool TSolveSession::Redo() {
    if (!CanRedo()) return false;
    // The action at position_ is the first one undone; it is applied and then counted.
    Apply(history_[position_++], true);
    pending_.reset();
    return true;
}

// Works everything out afresh from the givens and entries on each call, so it has no state to keep
// in step.
TSessionReport TSolveSession::Report() const {
    TSessionReport report;
    const TCellValues values = Values();
    for (int l = 0; l < kMagicLines; ++l) {
        TLineReport& line = report.lines[l];
        for (int k = 0; k < Line(l).length; ++k) {
            const auto& value = values[Line(l).cells[k]];
            if (value)
                line.sum += *value;
            else
                ++line.missing;
        }
        // Judged only when no cell is missing. A line that already exceeds the sum but has an
        // empty cell keeps its initial status.
        if (!line.missing) line.status = line.sum == LineSum() ? TLineStatus::Right : TLineStatus::Wrong;
    }
    // Groups the cells by the number they hold. More than one cell under a number is a repeat, and
    // the map's order lists the repeats by rising number.
    std::map<int, std::vector<int>> where;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[cell]) where[*values[cell]].push_back(cell);
    // A number placed twice still appears once in `used`, because the loop goes over the numbers
    // and not the cells.
    for (int n = Lowest(); n < Lowest() + kMagicValues; ++n)
        (where.count(n) ? report.used : report.unused).push_back(n);
    for (const auto& [number, cells] : where)
        if (cells.size() > 1) report.conflicts.push_back({TConflict::TKind::Repeated, number, -1, cells});
    for (int l = 0; l < kMagicLines; ++l)
        if (report.lines[l].status == TLineStatus::Wrong)
            report.conflicts.push_back(
                {TConflict::TKind::WrongSum, report.lines[l].sum, l,
                 std::vector<int>(Line(l).cells.begin(), Line(l).cells.begin() + Line(l).length)});
    // Compared with the answer cell by cell; an empty cell is unequal to every number, so an
    // unfinished board is not solved.
    report.solved = true;
    for (int cell = 0; cell < kMagicCells; ++cell)
        report.solved = report.solved && values[cell] == puzzle_.answer[cell];
    return report;
}

// Looks only at cells the player filled. An empty result means no wrong entry so far, not that the
// puzzle is finished.
std::vector<int> TSolveSession::Check() const {
    std::vector<int> wrong;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (entries_[cell] && *entries_[cell] != puzzle_.answer[cell]) wrong.push_back(cell);
    return wrong;
}

// The same test as Report's `solved`, stopping at the first difference and without building the
// line sums.
bool TSolveSession::Solved() const {
    const TCellValues values = Values();
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[cell] != puzzle_.answer[cell]) return false;
    return true;
}

namespace {

// The hint's words for the engine's first step from `values`, its cells narrowed to `candidates`.
struct TStepWords {
    // `pointer` says where to look, while `sentence` gives the argument and its conclusion.
    std::string pointer, sentence;
    TPencilMarks keep;  // a narrowing step: the numbers the cell keeps
};

// Needs a step with a cell, which WorkedSolution makes sure of, and the board as it was before the
// step. For the trial rules `step.value` is the number struck out, not one to place.
TStepWords StepWords(const TCellValues& values, const std::array<std::uint32_t, kMagicCells>& candidates, int lowest,
                     const detail::TFirstStep& first) {
    const int lineSum = MagicLineSum(lowest).value_or(0);
    TStepWords h;
    // Repeats the trial to find out which contradiction it meets and words that one. Each wording
    // continues "the three simpler rules would", so it begins with a bare verb.
    const auto TrialBreakText = [&](const std::array<std::uint32_t, kMagicCells>& noted, int cell, int value) {
        const detail::TTrialBreak broken = detail::TrialBreak(values, noted, lowest, kLettering, cell, value - lowest);
        if (broken.complete)
            return "fill line " + LineName(broken.line) + " to " + std::to_string(broken.lineSum) + ", not " +
                   std::to_string(lineSum);
        if (broken.cell >= 0) return "leave " + Letter(broken.cell) + " no number";
        if (broken.line >= 0) return "leave no number for the last cell of line " + LineName(broken.line);
        if (broken.number >= 0) return "leave " + std::to_string(broken.number + lowest) + " no cell";
        // A lambda with several returns needs one type for them all; the other branches give
        // std::string, so this literal must be one too.
        return std::string("break a line");
    };
    const TDeductionStep& step = *first.step;
    const std::string c = Letter(step.cell);
    std::string known;  // "A is 10 and C is 12"
    int knownSum = 0;
    std::vector<std::string> open;  // the line's empty cells
    // Steps that do not rest on a line have -1 here, and then the lists of known and open cells
    // stay empty.
    if (step.line >= 0) {
        std::vector<std::string> items;
        // Splits the line into cells with a number, which are named and summed, and cells still
        // empty. With 10 and 12 known, knownSum is 22 and a sum of 38 leaves 16 for the open
        // cells.
        for (int k = 0; k < Line(step.line).length; ++k) {
            const int other = Line(step.line).cells[k];
            if (values[other]) {
                items.push_back(Letter(other) + " is " + std::to_string(*values[other]));
                knownSum += *values[other];
            } else {
                open.push_back(Letter(other));
            }
        }
        known = Listed(items);
    }
    const std::string needs =
        "Line " + (step.line >= 0 ? LineName(step.line) : "") + " needs " + std::to_string(lineSum);
    switch (step.rule) {
        case TRule::LastInLine:
            h.pointer = "Look at line " + LineName(step.line) + Suffix(step.rule);
            h.sentence = needs + ". " + known + ", so " + c + " is " + std::to_string(*step.value) + Suffix(step.rule);
            break;
        case TRule::LineSums:
            // This rule ends in two ways: with a value only one number is left and the cell is
            // filled, without one the cell is merely narrowed to `keep`.
            if (step.value) {
                h.pointer = "Look at cell " + c + Suffix(step.rule);
                h.sentence = c + " can hold only " + std::to_string(*step.value) +
                             ": its lines and the numbers used leave no other, so " + c + " is " +
                             std::to_string(*step.value) + Suffix(step.rule);
            } else {
                h.keep = MarksOf(first.keep, lowest);
                h.pointer = "Look at line " + LineName(step.line) + " and cell " + c + Suffix(step.rule);
                // A line with no number yet skips the list of known cells and goes straight from
                // the sum to its conclusion, so the sentence has no empty gap.
                h.sentence = needs + (known.empty() ? "," : ". " + known + ",") + " so " + Listed(open) +
                             " add up to " + std::to_string(lineSum - knownSum) + " with unused numbers: " + c +
                             " can only be " + NumbersText(h.keep) + Suffix(step.rule);
            }
            break;
        case TRule::OnlyCell:
            h.pointer = "Look at where " + std::to_string(*step.value) + " can go" + Suffix(step.rule);
            h.sentence = std::to_string(*step.value) + " is unused and no empty cell but " + c + " can hold it, so " +
                         c + " is " + std::to_string(*step.value) + Suffix(step.rule);
            break;
        case TRule::DeepTrial:
            h.keep = MarksOf(first.keep, lowest);
            h.pointer = "Look at cell " + c + " and try its numbers, and then others" + Suffix(step.rule);
            h.sentence = "If " + c + " were " + std::to_string(*step.value) +
                         ", a trial in another cell would break every case, so " + c + " cannot be " +
                         std::to_string(*step.value) + ": " + c + " can only be " + NumbersText(h.keep) +
                         Suffix(step.rule);
            break;
        case TRule::Trial:
        case TRule::Search:
            h.keep = MarksOf(first.keep, lowest);
            h.pointer = "Look at cell " + c + " and try its numbers" + Suffix(step.rule);
            // The trial has to run on the candidates the engine had before this step. Once the
            // cell is narrowed, the struck number would no longer be among them.
            h.sentence = "If " + c + " were " + std::to_string(*step.value) + ", the three simpler rules would " +
                         TrialBreakText(candidates, step.cell, *step.value) + ", so " + c + " cannot be " +
                         std::to_string(*step.value) + ": " + c + " can only be " + NumbersText(h.keep) +
                         Suffix(step.rule);
            break;
    }
    return h;
}

}  // namespace

// The filled cells in the order they were last filled, read from the applied part of the history.
// Entries from hints and reveals count too. Cells entered as A, B and then A again come out as B,
// A.
std::vector<int> TSolveSession::TypedOrder() const {
    std::vector<int> order;
    for (std::size_t i = 0; i < position_; ++i)
        for (const TCellChange& c : history_[i].changes)
            if (c.entryAfter && c.entryAfter != c.entryBefore) {
                // Removing the cell first moves it to the end and keeps it from standing in the
                // list twice.
                std::erase(order, c.cell);
                order.push_back(c.cell);
            }
    // A cell cleared later in the history is still in the list at this point; only those that hold
    // an entry now stay.
    std::erase_if(order, [&](int cell) { return !entries_[cell]; });
    return order;
}

// Asking again without changing the board gives the next wording of the same advice. The first two
// requests only speak; the third also carries the step out as an action that can be undone. A
// solved board stays at the first.
THint TSolveSession::Hint() {
    THintQuestion question;
    question.lowest = Lowest();
    question.orientation = kLettering;
    question.givens = puzzle_.givens;
    question.entries = entries_;
    question.answer = puzzle_.answer;
    question.marks = marks_;
    question.typed = TypedOrder();
    TTeachingHint teaching = TeachingHint(question);

    THint hint;
    // Goes on counting only if the engine gives the same teaching as last time. A pending hint is
    // stored at request 1 or 2 and cleared after the third, so the count stays within 3.
    hint.request = pending_ && pending_->teaching == teaching ? pending_->request + 1 : 1;
    switch (teaching.kind) {
        case TTeachingHintKind::Solved:
            hint.kind = THintKind::Solved;
            hint.request = 1;
            break;
        case TTeachingHintKind::WrongEntry:
            hint.kind = THintKind::WrongEntry;
            hint.cell = teaching.wrong->tile;
            hint.line = teaching.wrong->line;
            // The wrong number itself, for showing. The third request clears the cell instead of
            // writing this value.
            hint.value = entries_[hint.cell];
            break;
        case TTeachingHintKind::Step: {
            const TTeachingStep& step = *teaching.step;
            hint.kind = step.conclusion == TConclusion::Reveal ? THintKind::RulesStop : THintKind::Step;
            // A pair fills nothing: two cells share two numbers, and applying it writes both
            // numbers as the marks of both cells.
            if (step.conclusion == TConclusion::Pair) {
                hint.cell = step.pair.tiles[0];
                hint.pair = {step.pair.tiles[0], step.pair.tiles[1]};
                hint.keep = {step.pair.numbers[0], step.pair.numbers[1]};
            } else {
                hint.cell = step.tile;
                hint.value = step.number;
            }
            // Falls back from the step's own line to the first line the teaching names, and to -1
            // when there is none.
            hint.line = step.line >= 0 ? step.line : teaching.lines.empty() ? -1 : teaching.lines.front();
            break;
        }
    }
    hint.tiles = teaching.tiles;
    hint.lines = teaching.lines;
    // Requests count from 1 and the wordings from 0. The teaching must have a wording for each
    // request reached here.
    hint.words = teaching.requests[static_cast<std::size_t>(hint.request - 1)];
    hint.text = English(hint.words);
    // A solved board is never kept as pending, so asking again starts from 1. `teaching` is moved
    // only after the tiles, lines and words have been copied out of it.
    if (hint.request < 3 || hint.kind == THintKind::Solved) {
        if (hint.kind != THintKind::Solved) pending_ = TPendingHint{std::move(teaching), hint.request};
        return hint;
    }
    TSessionAction action{TActionKind::Hint, {}};
    switch (hint.kind) {
        case THintKind::WrongEntry:
            action.changes.push_back(Change(hint.cell, entries_, marks_, std::nullopt, {}));
            break;
        case THintKind::RulesStop:
            // Where the rules stop, the answer is shown and not deduced, so the history records a
            // reveal and not a hint.
            action.kind = TActionKind::Reveal;
            action.changes.push_back(Change(hint.cell, entries_, marks_, hint.value, {}));
            break;
        case THintKind::Step:
            if (hint.pair.empty()) {
                action.changes.push_back(Change(hint.cell, entries_, marks_, hint.value, {}));
            } else {
                // The set puts the two cells in letter order, as ReadSessionJson demands of each
                // action, and would merge a cell named twice.
                for (int tile : std::set<int>(hint.pair.begin(), hint.pair.end()))
                    action.changes.push_back(Change(tile, entries_, marks_, std::nullopt, hint.keep));
            }
            break;
        case THintKind::Solved:
            break;
    }
    // Stays false when the board already shows the result, for example when both cells of a pair
    // hold exactly these marks.
    hint.applied = Record(std::move(action));
    pending_.reset();
    return hint;
}

// Follows the engine from the givens and writes a sentence for each step, keeping its own copy of
// values and candidates so that the wording fits each moment. If the steps end early, the list
// simply stops there.
std::vector<TWorkedStep> WorkedSolution(int lowest, const TCellValues& givens) {
    // With 19 cells and 19 numbers this is 19 * 19 + 19 = 380, a stop for a run that would
    // otherwise go on.
    constexpr std::size_t kMaxSteps = kMagicCells * kMagicValues + kMagicCells;  // each step fills or strikes
    std::vector<TWorkedStep> out;
    TCellValues values = givens;
    std::array<std::uint32_t, kMagicCells> candidates;
    // Each cell starts with every number open, givens included; the steps alone narrow this.
    candidates.fill(detail::kAllValues);
    const auto filled = [&] {
        return std::all_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
    };
    if (filled()) return out;
    detail::FirstSteps(givens, lowest, kLettering, TRule::DeepTrial, [&](const detail::TFirstStep& first) {
        // A contradiction, or a step that names no cell, cannot be put into a sentence about a
        // cell, so the solution ends with the steps found so far.
        if (first.broken || (first.step && first.step->cell < 0)) return false;
        if (!first.step) {
            // The rules have nothing more to offer. The rest is given in one closing step, and
            // only if a single arrangement fits the values; otherwise nothing is added.
            const std::optional<TArrangement> answer = CountAgreeing(values, lowest, kLettering, 2) == 1
                                                           ? FirstAgreeing(values, lowest, kLettering)
                                                           : std::nullopt;
            if (!answer) return false;
            std::vector<std::string> found;
            for (int cell = 0; cell < kMagicCells; ++cell)
                if (!values[cell]) found.push_back(Letter(cell) + " is " + std::to_string((*answer)[cell]));
            out.push_back(
                {{TRule::Search, -1, -1, std::nullopt, 0},
                 "The rules stop here; trying the cases left gives " + Listed(found) + Suffix(TRule::Search)});
            return false;
        }
        const TDeductionStep& step = *first.step;
        // The sentence comes before the update below. Afterwards the cell would already count as
        // known and the explanation would use its own conclusion.
        out.push_back({step, StepWords(values, candidates, lowest, first).sentence});
        // A step either fills its cell or narrows it. The next sentence depends on both being
        // carried forward here.
        if (detail::Places(step))
            values[step.cell] = step.value;
        else
            candidates[step.cell] = first.keep;
        return out.size() < kMaxSteps && !filled();
    });
    return out;
}

std::vector<TWorkedStep> WorkedSolution(const TMagicPuzzle& puzzle) {
    return WorkedSolution(puzzle.lowest, puzzle.givens);
}

// A pending hint is left out: two sessions are equal even if a hint was asked for in only one of
// them. The history counts, so the same board reached by other moves is not equal.
bool operator==(const TSolveSession& a, const TSolveSession& b) {
    return a.puzzle_ == b.puzzle_ && a.entries_ == b.entries_ && a.marks_ == b.marks_ && a.history_ == b.history_ &&
           a.position_ == b.position_ && a.elapsed_ == b.elapsed_;
}

// --- Progress documents -------------------------------------------------------------------------

namespace {

using TOrderedJson = nlohmann::ordered_json;

TOrderedJson MarksJson(const TPencilMarks& marks) {
    // Made an array explicitly, because a default JSON value is null and an empty set of marks
    // would then be refused on reading.
    TOrderedJson items = TOrderedJson::array();
    for (int n : marks) items.push_back(n);
    return items;
}

// An empty cell is written as null, which TDocumentReader::Entry reads back as no entry.
TOrderedJson EntryJson(const std::optional<int>& entry) { return entry ? TOrderedJson(*entry) : TOrderedJson(); }

}  // namespace

// Follows the applied actions: a cell joins when a hint, reveal or solve fills it, and leaves when
// its entry is later cleared or replaced by the player. Changes to marks alone do not matter.
// After Undo a cell can drop out, since only the actions up to the position count.
std::set<int> RevealedCells(const TSolveSession& session) {
    std::set<int> out;
    for (std::size_t i = 0; i < session.Position(); ++i) {
        const TSessionAction& action = session.History()[i];
        const bool shown =
            action.kind == TActionKind::Hint || action.kind == TActionKind::Reveal || action.kind == TActionKind::Solve;
        for (const TCellChange& c : action.changes)
            if (c.entryAfter != c.entryBefore) {
                if (shown && c.entryAfter)
                    out.insert(c.cell);
                else
                    out.erase(c.cell);
            }
    }
    return out;
}

// Writes all actions, the undone ones too, with the position that parts them, so that Redo still
// works after loading. Entries and marks follow from the history; the reader compares them with
// it.
std::string SessionJson(const TSolveSession& session) {
    TOrderedJson entries = TOrderedJson::object(), marks = TOrderedJson::object();
    for (int cell = 0; cell < kMagicCells; ++cell) {
        // Only filled cells are listed, and below only cells with marks. ReadSessionJson refuses a
        // cell listed with an empty set of marks.
        if (session.Entries()[cell]) entries[Letter(cell)] = *session.Entries()[cell];
        if (!session.Marks(cell).empty()) marks[Letter(cell)] = MarksJson(session.Marks(cell));
    }
    TOrderedJson history = TOrderedJson::array();
    for (const TSessionAction& action : session.History()) {
        TOrderedJson changes = TOrderedJson::array();
        for (const TCellChange& c : action.changes)
            changes.push_back({{"cell", Letter(c.cell)},
                               {"before", EntryJson(c.entryBefore)},
                               {"after", EntryJson(c.entryAfter)},
                               {"marks_before", MarksJson(c.marksBefore)},
                               {"marks_after", MarksJson(c.marksAfter)}});
        history.push_back({{"action", std::string(ActionName(action.kind))}, {"changes", std::move(changes)}});
    }
    // The ordered JSON type keeps the keys in the order they are set here, so equal sessions give
    // the same text.
    TOrderedJson document = TOrderedJson::object();
    document["format"] = std::string(kFormat);
    document["version"] = kVersion;
    document["code"] = session.Code();
    document["entries"] = std::move(entries);
    document["marks"] = std::move(marks);
    document["history"] = std::move(history);
    document["position"] = session.Position();
    document["elapsed_seconds"] = session.ElapsedSeconds();
    return document.dump() + "\n";
}

namespace {

// Thrown by the checks of TDocumentReader and caught in ReadSessionJson, which returns the reason;
// it does not leave that function.
struct TBadDocument {
    std::string reason;
};

// Anything but printable ASCII as \xNN, and with `quotes` the quote and backslash too.
std::string Printable(std::string_view text, bool quotes = false) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        // The shift and mask below index a table of 16, which needs the byte as a value from 0 to
        // 255. Text outside ASCII is escaped byte by byte, so "é" in UTF-8 becomes \xc3\xa9.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f && !(quotes && (c == '"' || c == '\\'))) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Text from a document, quoted for a reason; a long one cut.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;  // bytes
    // Cut before escaping: 40 bytes can grow to 160 characters, but no \xNN is split.
    return "\"" + Printable(text.substr(0, kShown), true) + (text.size() > kShown ? "\"..." : "\"");
}

// The first pass over a document: what the tree would hide, a key twice in one object (the
// tree keeps the last), and nesting deep enough to be a hostile document rather than a game.
class TStrictness : public nlohmann::json_sax<nlohmann::json> {
public:
    const std::string& reason() const { return reason_; }

    // Single values pass whatever they are; TDocumentReader judges them later, when their place in
    // the document is known.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // Each open object has its own set of keys, so {"a":{"a":1}} passes while {"a":1,"a":2}
        // does not.
        keys_.emplace_back();
        return Deeper();
    }
    bool key(string_t& key) override {
        if (keys_.back().insert(key).second) return true;
        reason_ = "the key " + Quoted(key) + " is there twice in one object";
        return false;
    }
    bool end_object() override {
        keys_.pop_back();
        --depth_;
        return true;
    }
    // Lists count towards the depth but have no keys, so nothing is pushed for them.
    bool start_array(std::size_t) override { return Deeper(); }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error …": what
        // follows the library's tag and the place, which the byte count gives already.
        std::string_view what = error.what();
        // Each cut is made only if the expected text is found, so a message in another form is
        // kept longer instead of being cut wrongly.
        if (const std::size_t tag = what.find("] "); what.starts_with('[') && tag != std::string_view::npos)
            what.remove_prefix(tag + 2);
        if (const std::size_t column = what.find("column "); column != std::string_view::npos) {
            if (const std::size_t colon = what.find(": ", column); colon != std::string_view::npos)
                what.remove_prefix(colon + 2);
        }
        constexpr std::size_t kShown = 120;  // bytes: the last token read can be the rest of the document
        reason_ = "not JSON, at byte " + std::to_string(position) + ": " + Printable(what.substr(0, kShown)) +
                  (what.size() > kShown ? "..." : "");
        return false;
    }

private:
    bool Deeper() {
        // The 64th level still passes and the 65th stops the parse. Returning false from a
        // callback makes sax_parse return false, and reason() then says why.
        if (++depth_ <= kJsonMaxDepth) return true;
        reason_ = "nested more than " + std::to_string(kJsonMaxDepth) + " deep";
        return false;
    }

    std::vector<std::set<std::string>> keys_;
    int depth_ = 0;
    std::string reason_;
};

// The static checks return the value they were given, or its content, and throw TBadDocument
// otherwise, so that calls can be nested. The other methods need the puzzle's lowest number to
// judge a number. `what` names the place for the reason.
class TDocumentReader {
public:
    using TJson = nlohmann::json;

    explicit TDocumentReader(int lowest) : lowest_(lowest) {}

    static const TJson& Object(const TJson& json, const std::string& what) {
        if (json.is_object()) return json;
        throw TBadDocument{what + " is not an object"};
    }
    static const TJson& Array(const TJson& json, const std::string& what) {
        if (json.is_array()) return json;
        throw TBadDocument{what + " is not a list"};
    }
    static std::int64_t Whole(const TJson& json, const std::string& what) {
        // Checked first because an unsigned value above the signed maximum would otherwise turn
        // negative in the conversion. Decimals are refused, 1.0 included.
        if (json.is_number_unsigned() &&
            json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            throw TBadDocument{what + " is too large"};
        if (json.is_number_integer()) return json.get<std::int64_t>();
        throw TBadDocument{what + " is not a whole number"};
    }
    // The reference points into the document, so it must not outlive it.
    static const std::string& String(const TJson& json, const std::string& what) {
        if (json.is_string()) return json.get_ref<const std::string&>();
        throw TBadDocument{what + " is not text"};
    }
    static const TJson& Member(const TJson& object, std::string_view key) {
        if (const auto found = object.find(key); found != object.end()) return *found;
        throw TBadDocument{"\"" + std::string(key) + "\" is missing"};
    }
    // Unknown keys are refused rather than passed over, so adding a field to SessionJson means
    // listing it here as well.
    static void OnlyKeys(const TJson& object, std::initializer_list<std::string_view> keys, const std::string& what) {
        for (const auto& [key, value] : object.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                throw TBadDocument{what + " has an unknown key " + Quoted(key)};
    }

    // Stricter than a puzzle code: capital letters only, as SessionJson writes them.
    static int Cell(const std::string& letter, const std::string& what) {
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'S') return letter[0] - 'A';
        throw TBadDocument{what + ": " + Quoted(letter) + " is not a cell letter from A to S"};
    }
    int InRange(const TJson& json, const std::string& what) const {
        const std::int64_t n = Whole(json, what);
        // Compared in 64 bits, before the cast to int. With lowest 1, the numbers 1 to 19 pass.
        if (n < lowest_ || n >= lowest_ + kMagicValues)
            throw TBadDocument{what + ": " + std::to_string(n) + " is outside the puzzle's numbers"};
        return static_cast<int>(n);
    }
    std::optional<int> Entry(const TJson& json, const std::string& what) const {
        if (json.is_null()) return std::nullopt;
        return InRange(json, what);
    }
    TPencilMarks Marks(const TJson& json, const std::string& what) const {
        TPencilMarks marks;
        // One below the lowest number, so that the lowest itself passes as the first mark. Since
        // each mark must exceed the one before, 3, 3 is refused as well as 5, 3.
        int last = lowest_ - 1;
        for (const TJson& item : Array(json, what)) {
            const int n = InRange(item, what);
            if (n <= last) throw TBadDocument{what + " are not in rising order"};
            marks.insert(n);
            last = n;
        }
        return marks;
    }

private:
    int lowest_;
};

}  // namespace

// Reads in stages: strictness, form, each history item by itself, then a replay that shows whether
// the items fit together. The first failure gives its reason, and no session is returned in part.
std::variant<TSolveSession, std::string> ReadSessionJson(std::string_view text) {
    TStrictness strictness;
    if (!nlohmann::json::sax_parse(text, &strictness)) return strictness.reason();
    // Exceptions are turned off, so a failure shows as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::string("not JSON");
    using R = TDocumentReader;
    try {
        const auto& top = R::Object(doc, "the document");
        // Asked before the keys are checked, so that some other JSON document is called not a
        // saved puzzle instead of blamed for an unknown key.
        const auto format = doc.find("format");
        if (format == doc.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
            return std::string("not a saved puzzle: \"format\" is not \"") + std::string(kFormat) + "\"";
        R::OnlyKeys(top, {"format", "version", "code", "entries", "marks", "history", "position", "elapsed_seconds"},
                    "the document");
        if (const std::int64_t version = R::Whole(R::Member(doc, "version"), "\"version\""); version != kVersion)
            return "version " + std::to_string(version) + " is not one this program reads";
        auto session = TSolveSession::FromCode(R::String(R::Member(doc, "code"), "\"code\""));
        if (const auto* reason = std::get_if<std::string>(&session)) return "its puzzle code: " + Printable(*reason);
        // This session is still the bare puzzle. It serves for its givens and range and as the
        // start of the replay.
        TSolveSession& s = std::get<TSolveSession>(session);
        const R reader(s.Lowest());

        const auto& history = R::Array(R::Member(doc, "history"), "\"history\"");
        // With no more than the bound, Record never folds during the replay, so the position in
        // the document keeps its meaning.
        if (history.size() > kMaxSessionHistory)
            return "the history is longer than " + std::to_string(kMaxSessionHistory) + " actions";
        const std::int64_t position = R::Whole(R::Member(doc, "position"), "\"position\"");
        // A position equal to the length is allowed and means that nothing was undone.
        if (position < 0 || static_cast<std::uint64_t>(position) > history.size())
            return "position " + std::to_string(position) + " is outside the history";
        // A clock past its bound stops at the bound, as it does while playing.
        const auto& clock = R::Member(doc, "elapsed_seconds");
        // An unsigned value is limited before the cast, so even one too large for a signed number
        // ends at the bound. Other values go through Whole, and a negative one is refused below.
        const std::int64_t elapsed =
            clock.is_number_unsigned()
                ? static_cast<std::int64_t>(std::min<std::uint64_t>(clock.get<std::uint64_t>(), kMaxElapsedSeconds))
                : R::Whole(clock, "\"elapsed_seconds\"");
        if (elapsed < 0) return std::string("the elapsed time is negative");

        // The history replays from the bare puzzle, every change starting where the last left off.
        std::vector<TSessionAction> actions;
        for (std::size_t i = 0; i < history.size(); ++i) {
            const std::string what = "history item " + std::to_string(i + 1);
            const auto& item = R::Object(history[i], what);
            R::OnlyKeys(item, {"action", "changes"}, what);
            const std::string& name = R::String(R::Member(item, "action"), what + "'s action");
            TSessionAction action;
            bool known = false;
            for (TActionKind kind : {TActionKind::Enter, TActionKind::Clear, TActionKind::Pencil, TActionKind::Hint,
                                     TActionKind::Reveal, TActionKind::Solve, TActionKind::Restart})
                if (ActionName(kind) == name) action.kind = kind, known = true;
            if (!known) return what + ": unknown action " + Quoted(name);
            const auto& changes = R::Array(R::Member(item, "changes"), what + "'s changes");
            // Record never stores an action without changes, so one here did not come from play.
            if (changes.empty()) return what + " changes nothing";
            // Below the first cell's index, so that cell A passes as the first change. The rising
            // order also rules out the same cell twice.
            int last = -1;
            for (const auto& change : changes) {
                R::OnlyKeys(R::Object(change, what + "'s change"),
                            {"cell", "before", "after", "marks_before", "marks_after"}, what);
                TCellChange c;
                c.cell = R::Cell(R::String(R::Member(change, "cell"), what + "'s cell"), what);
                if (c.cell <= last) return what + ": cells not in letter order, or one twice";
                last = c.cell;
                if (s.IsGiven(c.cell)) return what + " changes the given " + Letter(c.cell);
                c.entryBefore = reader.Entry(R::Member(change, "before"), what);
                c.entryAfter = reader.Entry(R::Member(change, "after"), what);
                c.marksBefore = reader.Marks(R::Member(change, "marks_before"), what + "'s marks");
                c.marksAfter = reader.Marks(R::Member(change, "marks_after"), what + "'s marks");
                // Keeps the rule that the moves follow: a filled cell has no marks.
                if (c.entryAfter && !c.marksAfter.empty()) return what + " leaves marks on a filled cell";
                if (c.entryBefore == c.entryAfter && c.marksBefore == c.marksAfter)
                    return what + " leaves " + Letter(c.cell) + " as it was";
                action.changes.push_back(std::move(c));
            }
            actions.push_back(std::move(action));
        }
        TSolveSession replay(s.Puzzle());
        for (const TSessionAction& action : actions) {
            // Each change must begin where the replay stands. Otherwise Undo would later restore a
            // state that never was on the board.
            for (const TCellChange& c : action.changes)
                if (replay.Entries()[c.cell] != c.entryBefore || replay.Marks(c.cell) != c.marksBefore)
                    return "history item " + std::to_string(&action - actions.data() + 1) +
                           " does not follow from the one before";
            // Succeeds each time, since every change was checked above to alter its cell. The loop
            // after it steps back to the stored position and leaves the undone actions ready for
            // Redo.
            replay.Record(action);
        }
        while (replay.Position() > static_cast<std::size_t>(position)) replay.Undo();

        TSolveSession expected = replay;
        TCellValues entries;
        for (const auto& [letter, value] : R::Object(R::Member(doc, "entries"), "\"entries\"").items()) {
            const int cell = R::Cell(letter, "\"entries\"");
            entries[cell] = reader.InRange(value, "\"entries\"");
        }
        std::array<TPencilMarks, kMagicCells> marks;
        for (const auto& [letter, value] : R::Object(R::Member(doc, "marks"), "\"marks\"").items()) {
            const int cell = R::Cell(letter, "\"marks\"");
            marks[cell] = reader.Marks(value, "\"marks\"");
            // SessionJson leaves out cells without marks, so an empty list here is not its form.
            if (marks[cell].empty()) return "\"marks\" lists " + letter + " without marks";
        }
        // Goes over all cells, not just the listed ones, so an entry missing from the document is
        // caught as well as one too many.
        for (int cell = 0; cell < kMagicCells; ++cell)
            if (entries[cell] != expected.Entries()[cell] || marks[cell] != expected.Marks(cell))
                return "the entries and marks are not what the history gives at its position (cell " + Letter(cell) +
                       ")";
        // The clock is no part of the history, so it is set on the finished session.
        expected.SetElapsedSeconds(elapsed);
        return expected;
    } catch (const TBadDocument& bad) {
        return bad.reason;
    }
}

// --- Printers ----------------------------------------------------------------------------------

namespace {

std::ostream& PrintMarks(std::ostream& out, const TPencilMarks& marks) {
    out << "{";
    for (auto it = marks.begin(); it != marks.end(); ++it) out << (it == marks.begin() ? "" : " ") << *it;
    return out << "}";
}

std::ostream& PrintEntry(std::ostream& out, const std::optional<int>& entry) {
    return entry ? out << *entry : out << "-";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, TActionKind kind) { return out << ActionName(kind); }

// Prints the states before and after, each as entry and marks: "B: - {3 5} -> 7 {}" is an empty
// cell with two marks that gets a 7.
std::ostream& operator<<(std::ostream& out, const TCellChange& c) {
    out << MagicLetter(c.cell) << ": ";
    PrintEntry(out, c.entryBefore) << " ";
    PrintMarks(out, c.marksBefore) << " -> ";
    PrintEntry(out, c.entryAfter) << " ";
    return PrintMarks(out, c.marksAfter);
}

std::ostream& operator<<(std::ostream& out, const TSessionAction& action) {
    out << action.kind << " [";
    // The separator goes before each change but the first, as in "[... ; ...]" without one at the
    // end.
    for (std::size_t i = 0; i < action.changes.size(); ++i) out << (i ? "; " : "") << action.changes[i];
    return out << "]";
}

std::ostream& operator<<(std::ostream& out, TLineStatus status) {
    switch (status) {
        case TLineStatus::Open:
            return out << "open";
        case TLineStatus::Right:
            return out << "right";
        case TLineStatus::Wrong:
            return out << "wrong";
    }
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, const TLineReport& line) {
    return out << "sum " << line.sum << ", " << line.missing << " missing, " << line.status;
}

std::ostream& operator<<(std::ostream& out, const TConflict& conflict) {
    out << (conflict.kind == TConflict::TKind::Repeated ? "repeated " : "wrong sum ") << conflict.number;
    // Repeated numbers have line -1 and print no line. The others print the index, which counts
    // from 0.
    if (conflict.line >= 0) out << " on line " << conflict.line;
    out << " in";
    for (int cell : conflict.cells) out << " " << MagicLetter(cell);
    return out;
}

std::ostream& operator<<(std::ostream& out, const TSessionReport& report) {
    out << (report.solved ? "solved" : "unsolved") << "; lines:";
    for (const TLineReport& line : report.lines) out << " [" << line << "]";
    out << "; unused:";
    for (int n : report.unused) out << " " << n;
    out << "; conflicts:";
    for (const TConflict& conflict : report.conflicts) out << " [" << conflict << "]";
    return out;
}

std::ostream& operator<<(std::ostream& out, THintKind kind) {
    switch (kind) {
        case THintKind::Step:
            return out << "step";
        case THintKind::WrongEntry:
            return out << "wrong entry";
        case THintKind::RulesStop:
            return out << "rules stop";
        case THintKind::Solved:
            return out << "solved";
    }
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, const THint& hint) {
    out << hint.kind << " " << hint.request << (hint.applied ? " applied:" : ":");
    if (hint.cell >= 0) out << " cell " << MagicLetter(hint.cell);
    if (hint.line >= 0) out << " line " << hint.line;
    if (hint.value) out << " number " << *hint.value;
    // The label is written while the argument is evaluated, so it comes out before the marks.
    if (!hint.keep.empty()) PrintMarks(out << " keeps ", hint.keep);
    return out << " \"" << hint.text << "\"";
}

std::ostream& operator<<(std::ostream& out, const TWorkedStep& step) {
    return out << step.step << " \"" << step.sentence << "\"";
}

std::ostream& operator<<(std::ostream& out, const TSolveSession& session) {
    out << session.Code() << " entries:";
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (session.Entries()[cell]) out << " " << MagicLetter(cell) << *session.Entries()[cell];
    // Shows the applied actions against all recorded ones: "3 of 5 actions" means that two can be
    // redone.
    return out << " (" << session.Position() << " of " << session.History().size() << " actions, "
               << session.ElapsedSeconds() << " s)";
}

}  // namespace tessaly
