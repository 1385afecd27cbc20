// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle layer's refusals (puzzle/puzzle_code.h) and its level names in the language in use:
// each refusal is one whole sentence of context "PuzzleRefusals" with its key as disambiguation.
#pragma once

#include <QString>
#include <span>

#include "puzzle/puzzle_code.h"

namespace tessaly {

// A level's name as a sheet or a refusal prints it: "easy", "leicht", "facile", "fácil".
QString LevelWord(TLevel level);
// The name in full where there is room: "challenge: may need trying cases".
QString LevelLabelWord(TLevel level);

// The refusal in the language of the catalogue installed (also before the application exists);
// English(refusal) without one.
QString RefusalText(const TRefusal& refusal);

// The patterns lupdate collects, for the test that every refusal has one and each is translated.
struct TRefusalPattern {
    TRefusalId id;
    const char* english;
    const char* key;
    bool plural;
};
std::span<const TRefusalPattern> RefusalPatterns();
inline constexpr const char* kRefusalContext = "PuzzleRefusals";

}  // namespace tessaly
