// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door into the puzzle library: plain C functions that take numbers and strings and
// answer with one JSON document each. One session at a time, as one page plays one puzzle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geometry/board.h"
#include "puzzle/magic_hexagon.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/solve_session.h"

namespace tessaly {
namespace {

constexpr int kLayoutDiameter = 1000;  // px: large enough that the integer centres are exact to 0.1 %
constexpr double kSqrt3 = 1.7320508075688772;

std::optional<TSolveSession> g_session;
std::string g_answer;  // the text the last call returned; the page copies it out at once

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes through.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

std::string Numbers(const std::vector<int>& numbers) {
    std::string out = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) out += (i ? "," : "") + std::to_string(numbers[i]);
    return out + "]";
}

std::string Optional(const std::optional<int>& value) { return value ? std::to_string(*value) : "null"; }

std::string_view StatusName(TLineStatus status) {
    switch (status) {
        case TLineStatus::Right:
            return "right";
        case TLineStatus::Wrong:
            return "wrong";
        case TLineStatus::Open:
            break;
    }
    return "open";
}

std::string_view HintKindName(THintKind kind) {
    switch (kind) {
        case THintKind::Step:
            return "step";
        case THintKind::WrongEntry:
            return "wrong-entry";
        case THintKind::RulesStop:
            return "rules-stop";
        case THintKind::Solved:
            break;
    }
    return "solved";
}

// Everything the page draws and says about the puzzle as it stands.
std::string StateJson(const TSolveSession& s) {
    const TSessionReport report = s.Report();
    const TCellValues values = s.Values();
    std::string out = "{\"code\":" + Quoted(s.Code()) + ",\"lowest\":" + std::to_string(s.Lowest()) +
                      ",\"lineSum\":" + std::to_string(s.LineSum()) +
                      ",\"level\":" + Quoted(LevelName(BookPuzzle(s.Puzzle()).level)) + ",\"cells\":[";
    const std::set<int> revealed = RevealedCells(s);
    for (int cell = 0; cell < kMagicCells; ++cell) {
        std::vector<int> marks(s.Marks(cell).begin(), s.Marks(cell).end());
        out += std::string(cell ? "," : "") + "{\"value\":" + Optional(values[cell]) +
               ",\"given\":" + Bool(s.IsGiven(cell)) + ",\"shown\":" + Bool(revealed.count(cell) != 0) +
               ",\"marks\":" + Numbers(marks) + "}";
    }
    out += "],\"lines\":[";
    for (int line = 0; line < kMagicLines; ++line) {
        const TLineReport& r = report.lines[line];
        out += std::string(line ? "," : "") + "{\"sum\":" + std::to_string(r.sum) +
               ",\"missing\":" + std::to_string(r.missing) + ",\"status\":" + Quoted(StatusName(r.status)) + "}";
    }
    int hints = 0;
    for (std::size_t i = 0; i < s.Position(); ++i) {
        const TActionKind kind = s.History()[i].kind;
        hints += kind == TActionKind::Hint || kind == TActionKind::Reveal;
    }
    const bool shown = s.Position() > 0 && s.History()[s.Position() - 1].kind == TActionKind::Solve;
    out += "],\"used\":" + Numbers(report.used) + ",\"solved\":" + Bool(report.solved) +
           ",\"canUndo\":" + Bool(s.CanUndo()) + ",\"canRedo\":" + Bool(s.CanRedo()) +
           ",\"hints\":" + std::to_string(hints) + ",\"answerShown\":" + Bool(shown) +
           ",\"elapsed\":" + std::to_string(s.ElapsedSeconds()) + "}";
    return out;
}

const char* Answer(std::string text) {
    g_answer = std::move(text);
    return g_answer.c_str();
}

const char* Started(std::variant<TSolveSession, std::string> read) {
    if (auto* reason = std::get_if<std::string>(&read)) return Answer("{\"error\":" + Quoted(*reason) + "}");
    g_session = std::get<TSolveSession>(std::move(read));
    return Answer("{\"state\":" + StateJson(*g_session) + "}");
}

// An action's answer: whether it changed anything, and the state after it.
const char* Acted(bool done) {
    if (!g_session) return Answer("{\"error\":\"no puzzle is open\"}");
    return Answer("{\"done\":" + Bool(done) + ",\"state\":" + StateJson(*g_session) + "}");
}

bool CellOk(int cell) { return cell >= 0 && cell < kMagicCells; }

}  // namespace
}  // namespace tessaly

using namespace tessaly;

extern "C" {

// The board's 19 cells, centred on 0 at a pitch of 1, with their rows and places in a row, and
// the 15 lines with their letters.
const char* tessaly_layout() {
    TBoardSettings settings;
    settings.shape = TTileShape::Hexagons;
    settings.sizeIndex = kNineteenTilesIndex;
    settings.diameter = kLayoutDiameter;
    settings.orientation = TOrientation::LongRow;
    const int side = 8 * kLayoutDiameter;
    std::vector<double> x(kMagicCells), y(kMagicCells);
    for (const TTilePlacement& tile : LayoutBoard(settings, side, side)) {
        x[tile.letter - 'A'] = static_cast<double>(tile.x - side / 2) / kLayoutDiameter;
        y[tile.letter - 'A'] = static_cast<double>(tile.y - side / 2) / kLayoutDiameter;
    }
    std::vector<int> row(kMagicCells), column(kMagicCells, 0);
    for (int cell = 0; cell < kMagicCells; ++cell)
        row[cell] = static_cast<int>(std::lround(y[cell] / (kSqrt3 / 2))) + 2;
    for (int cell = 0; cell < kMagicCells; ++cell)
        for (int other = 0; other < kMagicCells; ++other) column[cell] += row[other] == row[cell] && x[other] < x[cell];
    std::string out = "{\"cells\":[";
    for (int cell = 0; cell < kMagicCells; ++cell) {
        char xy[64];
        std::snprintf(xy, sizeof xy, "\"x\":%.4f,\"y\":%.4f", x[cell], y[cell]);
        out += std::string(cell ? "," : "") + "{\"letter\":" + Quoted(std::string(1, MagicLetter(cell))) + "," + xy +
               ",\"row\":" + std::to_string(row[cell]) + ",\"column\":" + std::to_string(column[cell]) + "}";
    }
    out += "],\"lines\":[";
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    for (int line = 0; line < kMagicLines; ++line) {
        const std::vector<int> cells(lines[line].cells.begin(), lines[line].cells.begin() + lines[line].length);
        out += std::string(line ? "," : "") + "{\"cells\":" + Numbers(cells) +
               ",\"letters\":" + Quoted(LineLetters(line)) + "}";
    }
    out += "],\"levels\":[";
    for (std::size_t i = 0; i < kAllLevels.size(); ++i)
        out += std::string(i ? "," : "") + Quoted(LevelName(kAllLevels[i]));
    out += "],\"sixCorners\":" + Quoted(kSixCornerCode) + "}";
    return Answer(std::move(out));
}

// A puzzle from its code: {"state"} or {"error": the library's one-line reason}.
const char* tessaly_open(const char* code) { return Started(TSolveSession::FromCode(code)); }

// A saved session as SessionJson wrote it.
const char* tessaly_resume(const char* json) { return Started(ReadSessionJson(json)); }

// A new puzzle of a level (0 easy .. 4 challenge) from a range's lowest number. The seed comes in
// two 32-bit halves, since a JavaScript number holds no 64-bit integer.
const char* tessaly_new(int level, int lowest, std::uint32_t seedHigh, std::uint32_t seedLow) {
    if (level < 0 || level >= static_cast<int>(kAllLevels.size()))
        return Answer("{\"error\":\"there is no level " + std::to_string(level) + "\"}");
    TBookRequest request;
    request.seed = (static_cast<std::uint64_t>(seedHigh) << 32) | seedLow;
    request.level = kAllLevels[static_cast<std::size_t>(level)];
    request.lowest = lowest;
    request.count = 1;
    auto book = MakeBook(request);
    if (auto* reason = std::get_if<std::string>(&book)) return Answer("{\"error\":" + Quoted(*reason) + "}");
    const TMagicPuzzle& p = std::get<std::vector<TMagicPuzzle>>(book).front();
    return Started(TSolveSession(TCodedPuzzle{lowest, p.givens, p.answer}));
}

const char* tessaly_state() {
    if (!g_session) return Answer("{\"error\":\"no puzzle is open\"}");
    return Answer("{\"state\":" + StateJson(*g_session) + "}");
}

const char* tessaly_session_json() { return Answer(g_session ? SessionJson(*g_session) : std::string()); }

void tessaly_set_elapsed(double seconds) {
    if (g_session && seconds >= 0) g_session->SetElapsedSeconds(static_cast<std::int64_t>(seconds));
}

const char* tessaly_enter(int cell, int number) { return Acted(g_session && g_session->Enter(cell, number)); }
const char* tessaly_clear(int cell) { return Acted(g_session && g_session->ClearCell(cell)); }
const char* tessaly_mark(int cell, int number) { return Acted(g_session && g_session->ToggleMark(cell, number)); }
const char* tessaly_reveal(int cell) { return Acted(g_session && CellOk(cell) && g_session->RevealCell(cell)); }
const char* tessaly_solve() { return Acted(g_session && g_session->Solve()); }
const char* tessaly_restart() { return Acted(g_session && g_session->Restart()); }
const char* tessaly_undo() { return Acted(g_session && g_session->Undo()); }
const char* tessaly_redo() { return Acted(g_session && g_session->Redo()); }

// The next hint's next request (where to look, the reason, then written in), in the library's own words.
const char* tessaly_hint() {
    if (!g_session) return Answer("{\"error\":\"no puzzle is open\"}");
    const THint h = g_session->Hint();
    std::vector<int> keep(h.keep.begin(), h.keep.end());
    return Answer("{\"hint\":{\"kind\":" + Quoted(HintKindName(h.kind)) + ",\"request\":" + std::to_string(h.request) +
                  ",\"applied\":" + Bool(h.applied) + ",\"cell\":" + std::to_string(h.cell) + ",\"line\":" +
                  std::to_string(h.line) + ",\"value\":" + Optional(h.value) + ",\"pair\":" + Numbers(h.pair) +
                  ",\"keep\":" + Numbers(keep) + ",\"tiles\":" + Numbers(h.tiles) + ",\"lines\":" + Numbers(h.lines) +
                  ",\"text\":" + Quoted(h.text) + "},\"state\":" + StateJson(*g_session) + "}");
}

// The cells whose entries differ from the answer.
const char* tessaly_check() {
    if (!g_session) return Answer("{\"error\":\"no puzzle is open\"}");
    return Answer("{\"wrong\":" + Numbers(g_session->Check()) + ",\"state\":" + StateJson(*g_session) + "}");
}

}  // extern "C"
