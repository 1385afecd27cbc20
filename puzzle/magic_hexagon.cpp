// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/magic_hexagon.h"

#include <algorithm>
#include <climits>
#include <ostream>

namespace tessaly {

// Names the levels, parses those names, computes the line sum of a range and prints levels,
// puzzles and counts. LevelName is the one source of the names: the label, the parser and the
// level's stream operator go through it, so a renamed level changes in all of them. A value
// outside the enumerators gives "?".
std::string_view LevelName(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return "easy";
        case TLevel::Medium:
            return "medium";
        case TLevel::Hard:
            return "hard";
        case TLevel::Expert:
            return "expert";
        case TLevel::Challenge:
            return "challenge";
    }
    return "?";
}

std::string_view LevelLabel(TLevel level) {
    return level == TLevel::Challenge ? "challenge: may need trying cases" : LevelName(level);
}

std::optional<TLevel> LevelFromName(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (TLevel level : kAllLevels) {
        const std::string_view known = LevelName(level);
        // Lengths are compared first because this form of std::equal reads as many characters of
        // known as name has. Only name is lowered, so LevelName's results must stay in lower case.
        if (name.size() == known.size() &&
            std::equal(name.begin(), name.end(), known.begin(), [&](char a, char b) { return lower(a) == b; }))
            return level;
    }
    return std::nullopt;
}

std::optional<int> MagicLineSum(int lowest) {
    const long long total = 19LL * lowest + 171;  // the five parallel lines cover the board once
    // From 1 the total is 190 and the sum 38; from 2 it is 209, which five equal lines cannot
    // share. The long long total keeps a large lowest from overflowing before the range test.
    if (total % 5 != 0 || total / 5 > INT_MAX || total / 5 < INT_MIN) return std::nullopt;
    return static_cast<int>(total / 5);
}

std::ostream& operator<<(std::ostream& out, TLevel level) { return out << LevelName(level); }

std::ostream& operator<<(std::ostream& out, const TMagicPuzzle& p) {
    out << "#" << p.number << " " << p.level << " from " << p.lowest << " (" << p.rule << ", " << p.steps
        << " steps, effort " << p.effort << ", " << p.stars << " stars) givens";
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (p.givens[cell]) out << " " << MagicLetter(cell) << "=" << *p.givens[cell];
    out << " answer";
    for (int v : p.answer) out << " " << v;
    return out;
}

std::ostream& operator<<(std::ostream& out, const TArrangementCount& count) {
    return out << count.arrangements << " arrangements, " << count.boards << " boards";
}

}  // namespace tessaly
