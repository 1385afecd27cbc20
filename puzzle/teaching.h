// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching steps: the puzzle solved one conclusion at a time, each the one a teacher would show
// next, as a structure the words module (puzzle/teaching_words.h) turns into sentences.
#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "puzzle/magic_hexagon.h"

namespace tessaly {

// Forced placements a try follows before a line breaks, at most, per technique.
inline constexpr int kTryDepth = 1;  // TryAndSee
inline constexpr int kDeepTryDepth = 3;  // TryAndSeeDeep
inline constexpr int kTryBothDepth = 8;  // TryBoth

// Two tiles that hold two numbers in some order, shown by a line with just those two tiles empty.
struct TPairFact {
    int line = -1;
    std::array<int, 2> tiles{-1, -1};  // in the line's order
    std::array<int, 2> numbers{};  // ascending
    int need = 0;  // what the two tiles add up to

    friend bool operator==(const TPairFact&, const TPairFact&) = default;
};

// Why a line cannot be filled as it stands (in a try, or for a number in OnlyPlace).
enum class TBreakKind {
    WrongSum,  // the line is full and adds up to `total`, not the line sum
    Used,  // its last tile would need `number`, already in `holder`
    Twice,  // its last tile would need `number`, the number just tried
    Reserved,  // its last tile would need `number`, which belongs to the pair `pair`
    OutsidePair,  // its last tile would need `number`, but that tile is in the pair `pair`
    TooSmall,  // its last tile would need `number`, below the lowest number
    TooLarge,  // its last tile would need `number`, above the highest
    NoPair,  // its two empty tiles would need `need`, which no two numbers left make
    TooLittle,  // its `tiles` would need `need`, less than the smallest numbers left, `bound`
    TooMuch,  // its `tiles` would need `need`, more than the largest numbers left, `bound`
};

struct TBreak {
    TBreakKind kind = TBreakKind::WrongSum;
    int line = -1;
    std::vector<int> tiles;  // the line's empty tiles at that moment
    int need = 0;  // what they would need together (actual numbers)
    int number = 0;  // the one number a last tile would need
    int total = 0;  // WrongSum: what the full line adds up to
    int holder = -1;  // Used: the tile that holds `number`
    TPairFact pair;  // Reserved, OutsidePair
    std::vector<int> bound;  // TooLittle, TooMuch: the smallest or largest numbers left, as many as tiles

    friend bool operator==(const TBreak&, const TBreak&) = default;
};

// A number a try forces: the last empty tile of `line`.
struct TForced {
    int tile = -1;
    int number = 0;
    int line = -1;

    friend bool operator==(const TForced&, const TForced&) = default;
};

// "If `tile` were `number`, then `chain`, and `broken`."
struct TTry {
    int tile = -1;
    int number = 0;
    std::vector<TForced> chain;
    TBreak broken;

    friend bool operator==(const TTry&, const TTry&) = default;
};

enum class TConclusion {
    Place,  // `tile` holds `number`
    Pair,  // `pair`'s two tiles hold its two numbers in some order
    Reveal,  // no technique goes on: the answer's number in `tile`, from trying every case
};

// One step: its technique, what it concludes, and the facts it uses (each once).
struct TTeachingStep {
    TTechnique technique = TTechnique::LastEmptyTile;
    TConclusion conclusion = TConclusion::Place;
    int tile = -1;
    int number = 0;
    // LastEmptyTile: the line and its other tiles. TwoTilesLeft: the pair concluded.
    int line = -1;
    int lineSum = 0;
    std::vector<int> known;  // tiles of `line` whose numbers it subtracts
    // WhereLinesCross, TryAndSee…: the pair the tile belongs to, and whether an earlier step (or
    // the pupil's pencil marks) already showed it; else the step shows it first.
    TPairFact pair;
    bool pairShown = false;
    std::optional<TTry> refuted;  // the pair's other number, tried and broken
    // OnlyPlace: for each other empty tile, a line that refuses `number` there (its break as one of
    // its tiles sees it, with `tiles` all the line's empty tiles) or a pair it belongs to.
    std::vector<TBreak> refusals;
    std::vector<TPairFact> taken;  // pairs whose tiles OnlyPlace leaves out
    // What the words name, for the board to highlight: tiles in letter order, lines by index.
    std::vector<int> tiles, lines;

    friend bool operator==(const TTeachingStep&, const TTeachingStep&) = default;
};

// Where a pupil stands: the numbers on the board (all right) and the pairs already shown.
struct TTeachingPosition {
    int lowest = 1;
    TOrientation orientation = TOrientation::LongRow;
    TCellValues values;
    std::vector<TPairFact> shown;

    friend bool operator==(const TTeachingPosition&, const TTeachingPosition&) = default;
};

// The pairs that the numbers on the board show, by line index.
std::vector<TPairFact> PairFacts(const TTeachingPosition& position);
// Of those, the pairs a pupil has pencilled: both tiles marked with exactly the pair's numbers.
std::vector<TPairFact> PencilledPairs(const TTeachingPosition& position,
                                      const std::array<std::set<int>, kMagicCells>& marks);

// The next step from `position`, no stronger than `strongest`: a placed number of the easiest
// technique first, with the fewest facts; where only a try is left and its pair is not yet shown,
// the pair first. nullopt where no technique goes on or every tile is filled.
std::optional<TTeachingStep> NextStep(const TTeachingPosition& position, TTechnique strongest = TTechnique::TryBoth);

// The steps from the givens to the answer; where no technique goes on and one arrangement
// agrees, a last Reveal step per tile left. Empty for givens with no answer or several.
std::vector<TTeachingStep> TeachingSolution(const TCellValues& givens, int lowest,
                                            TOrientation orientation = TOrientation::LongRow);

// A position moved on by a step (a placed number, or a pair now shown).
TTeachingPosition Advance(TTeachingPosition position, const TTeachingStep& step);

struct TTechniqueGrade {
    bool solved = false;  // the techniques reach the answer
    TTechnique strongest = TTechnique::LastEmptyTile;
    int steps = 0;
    int tries = 0;  // TryAndSee steps
    int effort = 0;  // steps weighted by technique, plus the placements tries follow
};
// The techniques up to `strongest` run to the answer or a standstill, trying at most `tryLimit`
// times with TryAndSee (negative: no limit). `onlySolved` (with no limit) takes the first try that
// works instead of the simplest: the same end, sooner, but `strongest`, `tries` and `effort` are not
// then those of the simplest way. `stopAt`: givens that solved the puzzle with that tile given too
// are solved once it is filled (the techniques never lose a conclusion as numbers are added); only
// with no limit on tries.
TTechniqueGrade GradeByTechniques(const TCellValues& givens, int lowest, TOrientation orientation, TTechnique strongest,
                                  int tryLimit = -1, bool onlySolved = false, int stopAt = -1);

namespace detail {

// GradeByTechniques asked of one set of givens with one tile left out at a time, as the generator
// strikes them: the range is set up and the givens placed once, not at every question.
class TStrikeGrader {
public:
    TStrikeGrader(const TCellValues& givens, int lowest, TOrientation orientation);
    ~TStrikeGrader();
    TStrikeGrader(const TStrikeGrader&) = delete;
    TStrikeGrader& operator=(const TStrikeGrader&) = delete;

    // GradeByTechniques of the givens without `tile` (-1: all of them).
    TTechniqueGrade Without(int tile, TTechnique strongest, int tryLimit = -1, bool onlySolved = false,
                            int stopAt = -1) const;
    // SolvedAtLevel of the givens without `tile`.
    bool SolvedAtLevel(int tile, TLevel level, int struck = -1) const;
    // Leaves `tile` out of the givens from now on.
    void Strike(int tile);

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

}  // namespace detail

// A wrong entry, pointed at without its answer: a line through it that shows the fault (a full line
// that adds up wrongly, else its first line).
struct TWrongEntry {
    int tile = -1;
    int line = -1;

    friend bool operator==(const TWrongEntry&, const TWrongEntry&) = default;
};
// The first entry (in `order`, e.g. the order they were typed; letter order where empty) that
// differs from the answer.
std::optional<TWrongEntry> FindWrongEntry(const TCellValues& values, const TArrangement& answer,
                                          TOrientation orientation = TOrientation::LongRow,
                                          const std::vector<int>& order = {});

// A number on the board in more than one tile, and those tiles in letter order.
struct TRepeat {
    int number = 0;
    std::vector<int> tiles;

    friend bool operator==(const TRepeat&, const TRepeat&) = default;
};
std::vector<TRepeat> Repeats(const TCellValues& values);

std::ostream& operator<<(std::ostream&, const TPairFact&);
std::ostream& operator<<(std::ostream&, const TBreak&);
std::ostream& operator<<(std::ostream&, const TTry&);
std::ostream& operator<<(std::ostream&, const TTeachingStep&);

}  // namespace tessaly
