// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/teaching_words_tr.h"

#include <QCoreApplication>
#include <array>

#include "language/language.h"

namespace tessaly {

namespace {

// QT_TRANSLATE_NOOP3 gives {source, comment}; lupdate reads the pattern and its key from it.
struct TNoop {
    const char* source;
    // Tells equal English apart in the catalogue: "Try both numbers for %1: %2 and %3." is both
    // try-both.cases and nudge.try-both, which a language may word differently. A changed key
    // loses its translation until the catalogue follows.
    const char* comment;
};

// Keeps the macro's two strings as a nested TNoop because the macro expands to a braced pair;
// Patterns flattens them into the public form.
struct TRow {
    TPhraseId id;
    TNoop words;
};

// Rows that end in a full stop or question mark are whole sentences; the others are parts worded
// for a place in another pattern, such as %3 of IfThenSo, so they must stay without a stop. A
// place may occur twice (%4 in LastEmptyReason) or out of order (NudgeTry names %2 first), since
// the number and not the position picks the argument. Text has no row, as its words come with the
// phrase.
const TRow kRows[] = {
    {TPhraseId::ListTwo, QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2", "list.two")},
    {TPhraseId::ListMore, QT_TRANSLATE_NOOP3("TeachingWords", "%1, %2", "list.more")},
    {TPhraseId::LastEmptyReason,
     QT_TRANSLATE_NOOP3("TeachingWords", "Line %1 adds up to %2: %3 = %4, so %5 is %4.", "last-empty.reason")},
    {TPhraseId::PairNeed,
     QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2 need %3 between them on line %4: %5 = %3.", "pair.need")},
    {TPhraseId::PairOnly,
     QT_TRANSLATE_NOOP3("TeachingWords",
                        "Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order.",
                        "pair.only")},
    {TPhraseId::PairKnown, QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2 are %3 and %4 in some order.", "pair.known")},
    {TPhraseId::PairInline,
     QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3.",
                        "pair.inline")},
    {TPhraseId::IfThenSo, QT_TRANSLATE_NOOP3("TeachingWords", "If %1 were %2, %3, so %1 is %4.", "try.if-so")},
    {TPhraseId::IfChainThenSo,
     QT_TRANSLATE_NOOP3("TeachingWords", "If %1 were %2, %3, and %4, so %1 is %5.", "try.if-chain-so")},
    {TPhraseId::Forced, QT_TRANSLATE_NOOP3("TeachingWords", "%1 would be %2", "try.forced")},
    {TPhraseId::BreakWrongSum,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would add up to %2, not %3", "break.wrong-sum")},
    {TPhraseId::BreakUsed,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3, but %2 is already in %4", "break.used")},
    {TPhraseId::BreakTwice, QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3 as well", "break.twice")},
    {TPhraseId::BreakReserved,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3, but %2 must go in %4 or %5", "break.reserved")},
    {TPhraseId::BreakOutsidePair,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3, but %3 must be %4 or %5", "break.outside-pair")},
    {TPhraseId::BreakTooSmall,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3, less than the lowest number, %4",
                        "break.too-small")},
    {TPhraseId::BreakTooLarge,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 in %3, more than the highest number, %4",
                        "break.too-large")},
    {TPhraseId::BreakNoPair,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 from %3 and %4, which no two numbers left make",
                        "break.no-pair")},
    {TPhraseId::BreakTooLittle,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 from %3, less than the smallest numbers left make: %4",
                        "break.too-little")},
    {TPhraseId::BreakTooMuch,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 would need %2 from %3, more than the largest numbers left make: %4",
                        "break.too-much")},
    {TPhraseId::TryBothCases,
     QT_TRANSLATE_NOOP3("TeachingWords", "Try both numbers for %1: %2 and %3.", "try-both.cases")},
    {TPhraseId::OnlyPlaceHead, QT_TRANSLATE_NOOP3("TeachingWords", "%1 can only go in %2.", "only-place.head")},
    {TPhraseId::OnlyPlaceElse,
     QT_TRANSLATE_NOOP3("TeachingWords", "Anywhere else it does not fit: %1.", "only-place.else")},
    {TPhraseId::RefuseTwo,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other",
                        "only-place.refuse-two")},
    {TPhraseId::RefuseNoPair,
     QT_TRANSLATE_NOOP3(
         "TeachingWords",
         "line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left make",
         "only-place.refuse-no-pair")},
    {TPhraseId::RefuseLittle,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 needs %2 from %3, and with %4 the others would need %5, less than %6",
                        "only-place.refuse-little")},
    {TPhraseId::RefuseMuch,
     QT_TRANSLATE_NOOP3("TeachingWords", "line %1 needs %2 from %3, and with %4 the others would need %5, more than %6",
                        "only-place.refuse-much")},
    {TPhraseId::TakenPair, QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2 are %3 and %4", "only-place.taken-pair")},
    {TPhraseId::RevealReason,
     QT_TRANSLATE_NOOP3("TeachingWords", "No technique goes on here; trying every case shows that %1 is %2.",
                        "reveal.reason")},
    {TPhraseId::NudgeLine, QT_TRANSLATE_NOOP3("TeachingWords", "Look at line %1.", "nudge.line")},
    {TPhraseId::NudgeCross,
     QT_TRANSLATE_NOOP3("TeachingWords", "Look at %1, where lines %2 and %3 cross.", "nudge.cross")},
    {TPhraseId::NudgeOnlyPlace, QT_TRANSLATE_NOOP3("TeachingWords", "Where can %1 go?", "nudge.only-place")},
    {TPhraseId::NudgeTry, QT_TRANSLATE_NOOP3("TeachingWords", "Try %2 in %1 and see what happens.", "nudge.try")},
    {TPhraseId::NudgeTryBoth,
     QT_TRANSLATE_NOOP3("TeachingWords", "Try both numbers for %1: %2 and %3.", "nudge.try-both")},
    {TPhraseId::NudgeReveal,
     QT_TRANSLATE_NOOP3("TeachingWords", "No technique goes on here. Ask again to see %1.", "nudge.reveal")},
    {TPhraseId::DonePlace, QT_TRANSLATE_NOOP3("TeachingWords", "%1 is %2.", "done.place")},
    {TPhraseId::DonePair,
     QT_TRANSLATE_NOOP3("TeachingWords", "%1 and %2 are %3 or %4: both are pencilled in.", "done.pair")},
    {TPhraseId::WrongNudge,
     QT_TRANSLATE_NOOP3("TeachingWords", "One of your numbers does not fit: look at line %1.", "wrong.nudge")},
    {TPhraseId::WrongTile,
     QT_TRANSLATE_NOOP3("TeachingWords", "%1 does not fit: its number is not right.", "wrong.tile")},
    {TPhraseId::WrongCleared, QT_TRANSLATE_NOOP3("TeachingWords", "%1 is cleared.", "wrong.cleared")},
    {TPhraseId::AlsoIn, QT_TRANSLATE_NOOP3("TeachingWords", "%1 is also in %2.", "repeat.also-in")},
    {TPhraseId::StartEasy,
     QT_TRANSLATE_NOOP3("TeachingWords", "Start with a line that has one empty tile.", "start.easy")},
    {TPhraseId::StartMedium,
     QT_TRANSLATE_NOOP3("TeachingWords",
                        "Start with a line that has two empty tiles: which two numbers left make what it needs?",
                        "start.medium")},
    {TPhraseId::StartHard,
     QT_TRANSLATE_NOOP3("TeachingWords",
                        "Fill what the lines give; where they stop, ask where a number can go, or try one.",
                        "start.hard")},
    {TPhraseId::StartExpert,
     QT_TRANSLATE_NOOP3("TeachingWords",
                        "Fill what the lines give, then try a number of a pair and follow it until a line breaks.",
                        "start.expert")},
    {TPhraseId::StartChallenge,
     QT_TRANSLATE_NOOP3("TeachingWords",
                        "Fill what the lines give, then try both numbers of a pair, one after the other.",
                        "start.challenge")},
    {TPhraseId::Solved, QT_TRANSLATE_NOOP3("TeachingWords", "Solved: every line adds up to %1.", "solved")},
};

// The public form of kRows, shared by the lookup and by TranslatedPatterns, so a test sees the
// very rows that the phrases use.
const std::vector<TTranslatedPattern>& Patterns() {
    // Initialised once, on the first call, even when threads race for it. Find returns pointers
    // into this vector and TranslatedPatterns a span over it, so it must not grow or change
    // afterwards.
    static const std::vector<TTranslatedPattern> all = [] {
        std::vector<TTranslatedPattern> out;
        // Copies the pointers only; they stay valid because the macros are given string literals.
        // The order must match TTranslatedPattern: swapping the two strings would still compile
        // and make the lookups miss.
        for (const TRow& row : kRows) out.push_back({row.id, row.words.source, row.words.comment});
        return out;
    }();
    return all;
}

// A linear search that returns the first row with the id. Phrases are nested, so it runs once for
// each pattern phrase and not once for each sentence.
const TTranslatedPattern* Find(TPhraseId id) {
    for (const TTranslatedPattern& p : Patterns())
        if (p.id == id) return &p;
    // Null tells TranslatedPhrase to fall back on the English pattern.
    return nullptr;
}

}  // namespace

std::span<const TTranslatedPattern> TranslatedPatterns() { return Patterns(); }

// Works from the outside in: it translates the pattern, then calls itself for each argument a
// place asks for, until it reaches Text or a pattern without arguments. ListMore with A and a
// ListTwo of B and C starts as "%1, %2"; the second place is put into words as "B and C", and the
// result is "A, B and C". The catalogue therefore needs one entry for each pattern, not one for
// each combination.
QString TranslatedPhrase(const TPhrase& phrase) {
    // Must come before the lookup: Text has no row in the table, and its words are passed on as
    // they are, read as UTF-8.
    if (phrase.id == TPhraseId::Text) return QString::fromStdString(phrase.text);
    const TTranslatedPattern* row = Find(phrase.id);
    // A pattern the table lacks (the test forbids it) still reads, in English.
    const QString pattern = row != nullptr ? QCoreApplication::translate("TeachingWords", row->english, row->key)
                                           : QString::fromUtf8(EnglishPattern(phrase.id));
    // The bounds check makes a place beyond the arguments come out empty instead of reading past
    // the vector.
    return FillPlaces(
        pattern, [&](std::size_t n) { return n < phrase.args.size() ? TranslatedPhrase(phrase.args[n]) : QString(); });
}

// Each sentence is translated on its own and the order is kept, so a translation can reorder words
// inside a sentence but not across two. An empty list gives an empty string.
QString TranslatedPhrases(const std::vector<TPhrase>& sentences) {
    QString out;
    for (const TPhrase& s : sentences) {
        // Tests the text so far, not the position, so leading phrases that come out empty add no
        // space. "A is 5." and "B is 7." become "A is 5. B is 7."
        if (!out.isEmpty()) out += u' ';
        out += TranslatedPhrase(s);
    }
    return out;
}

}  // namespace tessaly
