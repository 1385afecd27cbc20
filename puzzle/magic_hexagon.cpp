// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/magic_hexagon.h"

#include <climits>
#include <ostream>

namespace tessaly {

std::string_view LevelName(TLevel level) {
    switch (level) {
        case TLevel::Easy: return "easy";
        case TLevel::Medium: return "medium";
        case TLevel::Hard: return "hard";
        case TLevel::Expert: return "expert";
    }
    return "?";
}

std::optional<TLevel> LevelFromName(std::string_view name) {
    for (TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert})
        if (name == LevelName(level)) return level;
    return std::nullopt;
}

std::optional<int> MagicLineSum(int lowest) {
    const long long total = 19LL * lowest + 171;  // the five parallel lines cover the board once
    if (total % 5 != 0 || total / 5 > INT_MAX || total / 5 < INT_MIN) return std::nullopt;
    return static_cast<int>(total / 5);
}

std::ostream& operator<<(std::ostream& out, TLevel level) { return out << LevelName(level); }

std::ostream& operator<<(std::ostream& out, const TMagicPuzzle& p) {
    out << "#" << p.number << " " << p.level << " (" << p.rule << ", " << p.steps << " steps) givens";
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (p.givens[cell]) out << " " << static_cast<char>('A' + cell) << "=" << *p.givens[cell];
    out << " answer";
    for (int v : p.answer) out << " " << v;
    return out;
}

}  // namespace tessaly
