// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzle_code.h"

#include <charconv>
#include <ostream>

namespace tessaly {

namespace {

constexpr int kFarthestLowest = 100;  // beyond this no range has arrangements; spares enumerating

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<long long> Whole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Digits beyond every long long: a whole number, only too large to be any range's.
bool TooLarge(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc::result_out_of_range && end == text.data() + text.size();
}

// In double quotes, control characters and quotes escaped, so that a reason stays one line.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string PuzzleCode(int lowest, const TCellValues& givens) {
    std::string out = std::to_string(lowest) + ":";
    bool first = true;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (givens[cell]) {
            if (!first) out += ',';
            first = false;
            out += MagicLetter(cell);
            out += std::to_string(*givens[cell]);
        }
    return out;
}

std::string PuzzleCode(const TCodedPuzzle& puzzle) { return PuzzleCode(puzzle.lowest, puzzle.givens); }

std::variant<TCodedPuzzle, std::string> ReadPuzzleCode(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::string("a puzzle code is the lowest number, a colon and the givens, e.g. ") +
               std::string(kSixCornerCode);
    const std::string_view head = Trim(text.substr(0, colon));
    const std::optional<long long> lowest = Whole(head);
    if (!lowest) return Quoted(head) + (TooLarge(head) ? " is too large" : " is not a whole number");
    if (*lowest < -kFarthestLowest || *lowest > kFarthestLowest)
        return "the numbers from " + std::string(head) + " on have no magic arrangement";
    if (MagicArrangements(static_cast<int>(*lowest)).empty())
        return "the numbers from " + std::to_string(*lowest) + " to " + std::to_string(*lowest + kMagicValues - 1) +
               " have no magic arrangement";
    TCodedPuzzle puzzle;
    puzzle.lowest = static_cast<int>(*lowest);
    const int highest = puzzle.lowest + kMagicValues - 1;
    std::array<bool, kMagicValues> seen{};
    std::string_view rest = text.substr(colon + 1);
    if (!Trim(rest).empty()) {
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view item = Trim(rest.substr(0, comma));
            if (item.empty()) return std::string("an item between commas is empty");
            const char letter = item.front();
            const int cell = letter >= 'a' && letter <= 's'   ? letter - 'a'
                             : letter >= 'A' && letter <= 'S' ? letter - 'A'
                                                              : -1;
            if (cell < 0) return Quoted(item) + " does not start with a letter from A to S";
            const std::optional<long long> number = Whole(item.substr(1));
            if (!number)
                return Quoted(item) +
                       (TooLarge(item.substr(1)) ? ": the number is too large" : " is not a letter and a whole number");
            if (puzzle.givens[cell]) return std::string(1, MagicLetter(cell)) + " is given twice";
            if (*number < puzzle.lowest || *number > highest)
                return std::to_string(*number) + " is outside the numbers " + std::to_string(puzzle.lowest) + " to " +
                       std::to_string(highest);
            const int value = static_cast<int>(*number);
            if (seen[value - puzzle.lowest]) return std::to_string(value) + " is given twice";
            seen[value - puzzle.lowest] = true;
            puzzle.givens[cell] = value;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    const int answers = CountAgreeing(puzzle.givens, puzzle.lowest);
    if (answers == 0) return std::string("these givens have no answer");
    if (answers > 1) return "these givens have " + std::to_string(answers) + " answers, a puzzle has one";
    puzzle.answer = *FirstAgreeing(puzzle.givens, puzzle.lowest);
    return puzzle;
}

TMagicPuzzle BookPuzzle(const TCodedPuzzle& puzzle, int number, TOrientation orientation) {
    TMagicPuzzle out;
    out.number = number;
    out.givens = puzzle.givens;
    out.answer = puzzle.answer;
    out.lowest = puzzle.lowest;
    if (const std::optional<TGrade> grade = GradePuzzle(puzzle.givens, puzzle.lowest, orientation)) {
        out.level = grade->level;
        out.rule = std::string(GradeTechniqueName(*grade));
        out.steps = grade->steps;
        out.effort = grade->effort;
        out.stars = grade->stars;
    }
    return out;
}

const TCellValues& SixCornerGivens() {
    static const TCellValues givens = std::get<TCodedPuzzle>(ReadPuzzleCode(kSixCornerCode)).givens;
    return givens;
}

std::ostream& operator<<(std::ostream& out, const TCodedPuzzle& puzzle) { return out << PuzzleCode(puzzle); }

}  // namespace tessaly
