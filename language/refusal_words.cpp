// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/refusal_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "language/language.h"

namespace tessaly {

namespace {

// Turns a refusal or a level into words of the language in use. The tables hold the English source
// and its key, and the catalogue is asked on each call, so no translated text is kept here.
// RefusalText finds the row for the refusal's id, translates its pattern, with the count if it is
// a plural one, and then fills the places through ArgText, which goes to LevelWord for level
// names. Patterns serves the same rows to RefusalText and to callers of RefusalPatterns.
struct TNoop {
    const char* source;
    // Passed as the disambiguation at lookup, so it is part of the entry's identity: "%1 is given
    // twice" stands in two rows, and only code.letter-twice and code.number-twice keep them apart.
    const char* comment;
};

struct TRow {
    TRefusalId id;
    TNoop words;
    // True where the English has %n and needs plural forms in the catalogue; the row must then use
    // the N macro, and RefusalText passes the count.
    bool plural;
};

const TRow kRows[] = {
    {TRefusalId::CodeForm,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "a puzzle code is the lowest number, a colon and the givens, e.g. %1",
                        "code.form"),
     false},
    {TRefusalId::LowestTooLarge, QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is too large", "code.lowest-too-large"),
     false},
    {TRefusalId::LowestNotWhole,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is not a whole number", "code.lowest-not-whole"), false},
    {TRefusalId::RangeFarOff,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "the numbers from %1 on have no magic arrangement", "code.range-far-off"),
     false},
    {TRefusalId::RangeNoArrangement,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "the numbers from %1 to %2 have no magic arrangement",
                        "code.range-no-arrangement"),
     false},
    {TRefusalId::ItemEmpty, QT_TRANSLATE_NOOP3("PuzzleRefusals", "an item between commas is empty", "code.item-empty"),
     false},
    {TRefusalId::ItemNoLetter,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 does not start with a letter from A to S", "code.item-no-letter"), false},
    {TRefusalId::ItemNumberTooLarge,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1: the number is too large", "code.item-number-too-large"), false},
    {TRefusalId::ItemNotNumber,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is not a letter and a whole number", "code.item-not-number"), false},
    {TRefusalId::LetterTwice, QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is given twice", "code.letter-twice"), false},
    {TRefusalId::NumberOutside,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is outside the numbers %2 to %3", "code.number-outside"), false},
    {TRefusalId::NumberTwice, QT_TRANSLATE_NOOP3("PuzzleRefusals", "%1 is given twice", "code.number-twice"), false},
    {TRefusalId::NoAnswer, QT_TRANSLATE_NOOP3("PuzzleRefusals", "these givens have no answer", "code.no-answer"),
     false},
    {TRefusalId::ManyAnswers,
     QT_TRANSLATE_N_NOOP3("PuzzleRefusals", "these givens have %n answers, a puzzle has one", "code.many-answers"),
     true},
    {TRefusalId::BookSize, QT_TRANSLATE_NOOP3("PuzzleRefusals", "a book holds 1 to %1 puzzles, not %2", "book.size"),
     false},
    {TRefusalId::UnknownLevel, QT_TRANSLATE_NOOP3("PuzzleRefusals", "unknown level %1", "book.unknown-level"), false},
    {TRefusalId::NoWholeSum,
     QT_TRANSLATE_NOOP3(
         "PuzzleRefusals",
         "the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a multiple of 5",
         "book.no-whole-sum"),
     false},
    {TRefusalId::NoLevelReached,
     QT_TRANSLATE_NOOP3("PuzzleRefusals",
                        "the numbers from %1 to %2 have no magic arrangement, so no level can be reached",
                        "book.no-level-reached"),
     false},
    {TRefusalId::MixedUnreached,
     QT_TRANSLATE_NOOP3("PuzzleRefusals", "no range of a mixed book reaches %1; they reach %2", "book.mixed-unreached"),
     false},
    {TRefusalId::NoPuzzleFound,
     QT_TRANSLATE_NOOP3("PuzzleRefusals",
                        "no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5",
                        "book.no-puzzle-found"),
     false},
};

// LevelWord indexes this by the number of the TLevel value, so the entries must stand in the
// enum's order; a swapped pair would compile and print the wrong level.
const TNoop kLevels[] = {
    QT_TRANSLATE_NOOP3("PuzzleRefusals", "easy", "level"),      QT_TRANSLATE_NOOP3("PuzzleRefusals", "medium", "level"),
    QT_TRANSLATE_NOOP3("PuzzleRefusals", "hard", "level"),      QT_TRANSLATE_NOOP3("PuzzleRefusals", "expert", "level"),
    QT_TRANSLATE_NOOP3("PuzzleRefusals", "challenge", "level"),
};
const TNoop kChallengeLabel = QT_TRANSLATE_NOOP3("PuzzleRefusals", "challenge: may need trying cases", "level in full");

const TNoop kNoLevel = QT_TRANSLATE_NOOP3("PuzzleRefusals", "none", "no levels");
const TNoop kBetweenLevels = QT_TRANSLATE_NOOP3("PuzzleRefusals", ", ", "between levels");

const std::vector<TRefusalPattern>& Patterns() {
    // Built on the first call and kept until the program ends, so spans and row pointers into it
    // stay valid; the strings are literals and are not copied.
    static const std::vector<TRefusalPattern> all = [] {
        std::vector<TRefusalPattern> out;
        for (const TRow& row : kRows) out.push_back({row.id, row.words.source, row.words.comment, row.plural});
        return out;
    }();
    return all;
}

QString ArgText(const TRefusalArg& arg) {
    switch (arg.kind) {
        case TRefusalArg::TKind::Text:
        case TRefusalArg::TKind::Number:
            return QString::fromStdString(English(arg));
        case TRefusalArg::TKind::Level:
            // front() on an empty list is undefined, so a level argument without a level becomes
            // empty text.
            return arg.levels.empty() ? QString() : LevelWord(arg.levels.front());
        case TRefusalArg::TKind::Levels:
            break;
    }
    if (arg.levels.empty()) return Translate("PuzzleRefusals", kNoLevel.source, kNoLevel.comment);
    QStringList words;
    for (const TLevel level : arg.levels) words << LevelWord(level);
    // For easy and hard in English this gives "easy, hard"; a single level gets no separator.
    return words.join(Translate("PuzzleRefusals", kBetweenLevels.source, kBetweenLevels.comment));
}

}  // namespace

std::span<const TRefusalPattern> RefusalPatterns() { return Patterns(); }

QString LevelWord(TLevel level) {
    // The unsigned type lets one comparison catch a value below zero as well as one past the end;
    // with five words, 0 to 4 are looked up and 5 prints as "5".
    const auto i = static_cast<std::size_t>(level);
    if (i >= std::size(kLevels)) return QString::number(static_cast<int>(level));
    return Translate("PuzzleRefusals", kLevels[i].source, kLevels[i].comment);
}

QString LevelLabelWord(TLevel level) {
    if (level != TLevel::Challenge) return LevelWord(level);
    return Translate("PuzzleRefusals", kChallengeLabel.source, kChallengeLabel.comment);
}

QString RefusalText(const TRefusal& refusal) {
    const TRefusalPattern* row = nullptr;
    for (const TRefusalPattern& p : Patterns())
        if (p.id == refusal.id) row = &p;
    // A refusal the table lacks (the test forbids it) still reads, in English.
    if (row == nullptr) return QString::fromStdString(English(refusal));
    // -1 is Qt's value for no count, so a plain pattern is looked up without a plural form; a
    // plural row whose refusal has no count is worded for 0.
    const int n = row->plural ? static_cast<int>(refusal.count.value_or(0)) : -1;
    const QString pattern = Translate("PuzzleRefusals", row->english, row->key, n);
    // Filling comes after the lookup because the catalogue knows the pattern with its places, not
    // the finished sentence. A place without an argument becomes empty instead of reading past
    // args.
    return FillPlaces(pattern,
                      [&](std::size_t a) { return a < refusal.args.size() ? ArgText(refusal.args[a]) : QString(); });
}

}  // namespace tessaly
