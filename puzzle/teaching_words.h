// SPDX-License-Identifier: GPL-3.0-or-later
// The one home of the words a pupil reads or hears about a step: each sentence is a whole pattern
// with numbered arguments (%1, %2, … as Qt's QString::arg takes them), so that a translation can
// put the arguments in its own language's order. English is rendered here; another layer looks
// a pattern up by its key and renders the same phrases in another language.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/teaching.h"

namespace tessaly {

enum class TPhraseId {
    Text,  // not a pattern: `text` as it stands (a letter, a number, a line, a sum like "38 − 16 − 3")
    ListTwo,  // "%1 and %2"
    ListMore,  // "%1, %2": the first items of a longer list, before ListTwo joins the last
    LastEmptyReason,  // "Line %1 adds up to %2: %3 = %4, so %5 is %4."
    PairNeed,  // "%1 and %2 need %3 between them on line %4: %5 = %3."
    PairOnly,  // "Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order."
    PairKnown,  // "%1 and %2 are %3 and %4 in some order."
    PairInline,  // "%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3."
    IfThenSo,  // "If %1 were %2, %3, so %1 is %4."
    IfChainThenSo,  // "If %1 were %2, %3, and %4, so %1 is %5."
    Forced,  // "%1 would be %2"
    BreakWrongSum,  // "line %1 would add up to %2, not %3"
    BreakUsed,  // "line %1 would need %2 in %3, but %2 is already in %4"
    BreakTwice,  // "line %1 would need %2 in %3 as well"
    BreakReserved,  // "line %1 would need %2 in %3, but %2 must go in %4 or %5"
    BreakOutsidePair,  // "line %1 would need %2 in %3, but %3 must be %4 or %5"
    BreakTooSmall,  // "line %1 would need %2 in %3, less than the lowest number, %4"
    BreakTooLarge,  // "line %1 would need %2 in %3, more than the highest number, %4"
    BreakNoPair,  // "line %1 would need %2 from %3 and %4, which no two numbers left make"
    BreakTooLittle,  // "line %1 would need %2 from %3, less than the smallest numbers left make: %4"
    BreakTooMuch,  // "line %1 would need %2 from %3, more than the largest numbers left make: %4"
    TryBothCases,  // "Try both numbers for %1: %2 and %3."
    OnlyPlaceHead,  // "%1 can only go in %2."
    OnlyPlaceElse,  // "Anywhere else it does not fit: %1."
    RefuseTwo,  // "line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other"
    RefuseNoPair,  // "line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left
                   // make"
    RefuseLittle,  // "line %1 needs %2 from %3, and with %4 the others would need %5, less than %6"
    RefuseMuch,  // "line %1 needs %2 from %3, and with %4 the others would need %5, more than %6"
    TakenPair,  // "%1 and %2 are %3 and %4"
    RevealReason,  // "No technique goes on here; trying every case shows that %1 is %2."
    NudgeLine,  // "Look at line %1."
    NudgeCross,  // "Look at %1, where lines %2 and %3 cross."
    NudgeOnlyPlace,  // "Where can %1 go?"
    NudgeTry,  // "Try %2 in %1 and see what happens."
    NudgeTryBoth,  // "Try both numbers for %1: %2 and %3."
    NudgeReveal,  // "No technique goes on here. Ask again to see %1."
    DonePlace,  // "%1 is %2."
    DonePair,  // "%1 and %2 are %3 or %4: both are pencilled in."
    WrongNudge,  // "One of your numbers does not fit: look at line %1."
    WrongTile,  // "%1 does not fit: its number is not right."
    WrongCleared,  // "%1 is cleared."
    AlsoIn,  // "%1 is also in %2."
    StartEasy,  // "Start with a line that has one empty tile."
    StartMedium,  // "Start with a line that has two empty tiles: which two numbers left make what it needs?"
    StartHard,  // "Fill what the lines give; where they stop, ask where a number can go, or try one."
    StartExpert,  // "Fill what the lines give, then try a number of a pair and follow it until a line breaks."
    StartChallenge,  // "Fill what the lines give, then try both numbers of a pair, one after the other."
    Solved,  // "Solved: every line adds up to %1."
};

// A sentence (or a part of one): a pattern and its arguments, or plain text.
struct TPhrase {
    TPhraseId id = TPhraseId::Text;
    std::string text;  // Text only
    std::vector<TPhrase> args;  // %1 is args[0]

    friend bool operator==(const TPhrase&, const TPhrase&) = default;
};

std::string_view PhraseKey(TPhraseId id);  // a stable name for translators, e.g. "last-empty.reason"
std::string_view EnglishPattern(TPhraseId id);  // e.g. "Line %1 adds up to %2: %3 = %4, so %5 is %4."
std::string English(const TPhrase& phrase);
std::string English(const std::vector<TPhrase>& sentences);  // joined by spaces

// Phrases from values.
TPhrase TextPhrase(std::string text);
TPhrase NumberPhrase(int number);  // "−4" with a true minus sign
TPhrase TilePhrase(int tile);  // "G"
TPhrase LinePhrase(int line, TOrientation orientation);  // "A–B–C" (en dashes)
TPhrase ListPhrase(std::vector<TPhrase> items);  // "A", "A and B", "A, B and C"

// The step's explanation: at most two sentences, with the arithmetic written out and each fact
// named once. `position` is where the step starts (its numbers are those the arithmetic uses).
std::vector<TPhrase> StepReason(const TTeachingStep& step, const TTeachingPosition& position);
// The first request: where to look, without the conclusion.
TPhrase StepNudge(const TTeachingStep& step, TOrientation orientation);
// The last request: what is written in (a number, or a pair as pencil marks in both tiles).
TPhrase StepDone(const TTeachingStep& step);

TPhrase WrongEntryNudge(const TWrongEntry& wrong, TOrientation orientation);
TPhrase WrongEntryTile(const TWrongEntry& wrong);
TPhrase WrongEntryCleared(const TWrongEntry& wrong);
// "9 is also in N." for `tile`, which holds a number repeated elsewhere; an empty Text phrase where
// it holds no repeat.
TPhrase RepeatPhrase(const std::vector<TRepeat>& repeats, int tile);
TPhrase HowToStart(TLevel level);
TPhrase SolvedPhrase(int lineSum);

// A hint in three requests: where to look, the whole reason (and what to highlight), then what is
// written in. A wrong entry comes first: its line, then its tile, then it is cleared.
struct THintQuestion {
    int lowest = 1;
    TOrientation orientation = TOrientation::LongRow;
    TCellValues givens;
    TCellValues entries;  // the pupil's, givens excluded
    TArrangement answer{};
    std::array<std::set<int>, kMagicCells> marks;  // pencil marks
    std::vector<int> typed;  // tiles in the order their entries were typed, oldest first
};

enum class TTeachingHintKind { Step, WrongEntry, Solved };

struct TTeachingHint {
    TTeachingHintKind kind = TTeachingHintKind::Step;
    std::optional<TTeachingStep> step;  // Step
    std::optional<TWrongEntry> wrong;  // WrongEntry
    std::array<std::vector<TPhrase>, 3> requests;  // what the first, second and third request say
    std::vector<int> tiles, lines;  // what the second request highlights

    friend bool operator==(const TTeachingHint&, const TTeachingHint&) = default;
};
TTeachingHint TeachingHint(const THintQuestion& question);

std::ostream& operator<<(std::ostream&, const TPhrase&);

}  // namespace tessaly
