// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/puzzle_code.h"

#include <charconv>
#include <ostream>

namespace tessaly {

namespace {

// Converts between puzzle codes such as "1:A10,E18" and coded puzzles, and turns refusals into
// words. ParsePuzzleCode checks the lowest number, then the range, then item by item the givens,
// and last that exactly one arrangement agrees; the first check that fails returns a TRefusal
// holding an id and its values. ReadPuzzleCode and MakeBook wrap the versions that return refusals
// and pass the reason through English, which looks up the pattern in kRefusalWords and fills its
// placeholders. BookPuzzle adds a number and a grade to a coded puzzle.
constexpr int kFarthestLowest = 100;  // beyond this no range has arrangements; spares enumerating

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The number must take up the entire text: "12x" stops at the x and gives nothing. std::from_chars
// reads a minus sign but no plus sign or leading blank, so "+5" and " 5" give nothing either.
std::optional<long long> Whole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Digits beyond every long long: a whole number, only too large to be any range's.
bool TooLarge(std::string_view text) {
    long long value = 0;
    // On overflow std::from_chars still moves `end` past the last digit, so comparing it with the
    // end of the text tells a long run of digits from digits followed by something else.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc::result_out_of_range && end == text.data() + text.size();
}

// In double quotes, control characters and quotes escaped, so that a reason stays one line.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte from 0x80 up could be negative, count
        // as a control character and index kHex below zero. As it is, such bytes pass unchanged,
        // and a tab becomes \x09.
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

// Walking the cells by index puts the letters in order whatever order the givens were read in.
// With no givens the result is just the number and the colon, "1:".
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

std::variant<TCodedPuzzle, TRefusal> ParsePuzzleCode(std::string_view text) {
    // The first colon divides the text. A second one stays among the givens, where "A1:2" is
    // refused because "1:2" is not a whole number.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return Refused(TRefusalId::CodeForm, {TextArg(std::string(kSixCornerCode))});
    const std::string_view head = Trim(text.substr(0, colon));
    const std::optional<long long> lowest = Whole(head);
    if (!lowest)
        return Refused(TooLarge(head) ? TRefusalId::LowestTooLarge : TRefusalId::LowestNotWhole,
                       {TextArg(Quoted(head))});
    // This bound comes before the casts to int below, which a larger long long would not survive.
    // The head is known to be a plain number here, so it goes into the reason unquoted.
    if (*lowest < -kFarthestLowest || *lowest > kFarthestLowest)
        return Refused(TRefusalId::RangeFarOff, {TextArg(std::string(head))});
    if (MagicArrangements(static_cast<int>(*lowest)).empty())
        return Refused(TRefusalId::RangeNoArrangement, {NumberArg(*lowest), NumberArg(*lowest + kMagicValues - 1)});
    TCodedPuzzle puzzle;
    puzzle.lowest = static_cast<int>(*lowest);
    const int highest = puzzle.lowest + kMagicValues - 1;
    // Indexed by the distance from the lowest number, so that ranges with negative numbers work
    // too: with lowest -9, the number -9 has index 0.
    std::array<bool, kMagicValues> seen{};
    std::string_view rest = text.substr(colon + 1);
    // A code may have no givens, as in "1:". That has to be settled before the loop, where an
    // empty item is an error.
    if (!Trim(rest).empty()) {
        while (true) {
            // Without a further comma substr(0, npos) takes the rest as the last item. "A10,"
            // leaves an empty rest after its comma, so it ends in ItemEmpty.
            const std::size_t comma = rest.find(',');
            const std::string_view item = Trim(rest.substr(0, comma));
            if (item.empty()) return Refused(TRefusalId::ItemEmpty, {});
            const char letter = item.front();
            const int cell = letter >= 'a' && letter <= 's'   ? letter - 'a'
                             : letter >= 'A' && letter <= 'S' ? letter - 'A'
                                                              : -1;
            if (cell < 0) return Refused(TRefusalId::ItemNoLetter, {TextArg(Quoted(item))});
            // The part after the letter is not trimmed again: "A 10" is refused, and so is a bare
            // "B", which leaves nothing to read.
            const std::optional<long long> given = Whole(item.substr(1));
            if (!given)
                return Refused(TooLarge(item.substr(1)) ? TRefusalId::ItemNumberTooLarge : TRefusalId::ItemNotNumber,
                               {TextArg(Quoted(item))});
            if (puzzle.givens[cell])
                return Refused(TRefusalId::LetterTwice, {TextArg(std::string(1, MagicLetter(cell)))});
            if (*given < puzzle.lowest || *given > highest)
                return Refused(TRefusalId::NumberOutside,
                               {NumberArg(*given), NumberArg(puzzle.lowest), NumberArg(highest)});
            const int value = static_cast<int>(*given);
            // The range check above keeps this index within `seen` and the cast to int exact.
            if (seen[value - puzzle.lowest]) return Refused(TRefusalId::NumberTwice, {NumberArg(value)});
            seen[value - puzzle.lowest] = true;
            puzzle.givens[cell] = value;
            // Leaving here matters: npos + 1 wraps to 0, so nothing would be removed and the last
            // item would be read again and refused as a letter given twice.
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    const int answers = CountAgreeing(puzzle.givens, puzzle.lowest);
    if (answers == 0) return Refused(TRefusalId::NoAnswer, {});
    // The count travels apart from the arguments because the pattern takes it through %n. Past
    // this line exactly one arrangement agrees, which is what makes the dereference below valid.
    if (answers > 1) return Refused(TRefusalId::ManyAnswers, {}, answers);
    puzzle.answer = *FirstAgreeing(puzzle.givens, puzzle.lowest);
    return puzzle;
}

// `refusal` points into `read`, so the words are made before anything is moved out of it.
std::variant<TCodedPuzzle, std::string> ReadPuzzleCode(std::string_view text) {
    auto read = ParsePuzzleCode(text);
    if (const auto* refusal = std::get_if<TRefusal>(&read)) return English(*refusal);
    return std::get<TCodedPuzzle>(std::move(read));
}

std::variant<std::vector<TMagicPuzzle>, std::string> MakeBook(const TBookRequest& request) {
    auto made = MakeBookOrRefusal(request);
    if (const auto* refusal = std::get_if<TRefusal>(&made)) return English(*refusal);
    return std::get<std::vector<TMagicPuzzle>>(std::move(made));
}

TRefusalArg TextArg(std::string text) {
    TRefusalArg arg;
    arg.text = std::move(text);
    return arg;
}

TRefusalArg NumberArg(long long number) {
    TRefusalArg arg;
    arg.kind = TRefusalArg::TKind::Number;
    arg.number = number;
    return arg;
}

TRefusalArg LevelArg(TLevel level) {
    TRefusalArg arg;
    arg.kind = TRefusalArg::TKind::Level;
    arg.levels = {level};
    return arg;
}

TRefusalArg LevelsArg(std::vector<TLevel> levels) {
    TRefusalArg arg;
    arg.kind = TRefusalArg::TKind::Levels;
    arg.levels = std::move(levels);
    return arg;
}

// The order of `args` is the order of the placeholders: the first fills %1, the second %2. `count`
// fills %n and may stay empty.
TRefusal Refused(TRefusalId id, std::vector<TRefusalArg> args, std::optional<long long> count) {
    TRefusal refusal;
    refusal.id = id;
    refusal.args = std::move(args);
    refusal.count = count;
    return refusal;
}

namespace {

struct TRefusalWords {
    TRefusalId id;
    std::string_view key, english;
};

// One row for each refusal id, found by id and not by position. A new id needs a row here, or
// WordsOf answers with the first row, and the placeholders must fit the arguments given to
// Refused.
constexpr TRefusalWords kRefusalWords[] = {
    {TRefusalId::CodeForm, "code.form", "a puzzle code is the lowest number, a colon and the givens, e.g. %1"},
    {TRefusalId::LowestTooLarge, "code.lowest-too-large", "%1 is too large"},
    {TRefusalId::LowestNotWhole, "code.lowest-not-whole", "%1 is not a whole number"},
    {TRefusalId::RangeFarOff, "code.range-far-off", "the numbers from %1 on have no magic arrangement"},
    {TRefusalId::RangeNoArrangement, "code.range-no-arrangement",
     "the numbers from %1 to %2 have no magic arrangement"},
    {TRefusalId::ItemEmpty, "code.item-empty", "an item between commas is empty"},
    {TRefusalId::ItemNoLetter, "code.item-no-letter", "%1 does not start with a letter from A to S"},
    {TRefusalId::ItemNumberTooLarge, "code.item-number-too-large", "%1: the number is too large"},
    {TRefusalId::ItemNotNumber, "code.item-not-number", "%1 is not a letter and a whole number"},
    {TRefusalId::LetterTwice, "code.letter-twice", "%1 is given twice"},
    {TRefusalId::NumberOutside, "code.number-outside", "%1 is outside the numbers %2 to %3"},
    {TRefusalId::NumberTwice, "code.number-twice", "%1 is given twice"},
    {TRefusalId::NoAnswer, "code.no-answer", "these givens have no answer"},
    {TRefusalId::ManyAnswers, "code.many-answers", "these givens have %n answers, a puzzle has one"},
    {TRefusalId::BookSize, "book.size", "a book holds 1 to %1 puzzles, not %2"},
    {TRefusalId::UnknownLevel, "book.unknown-level", "unknown level %1"},
    {TRefusalId::NoWholeSum, "book.no-whole-sum",
     "the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a multiple of 5"},
    {TRefusalId::NoLevelReached, "book.no-level-reached",
     "the numbers from %1 to %2 have no magic arrangement, so no level can be reached"},
    {TRefusalId::MixedUnreached, "book.mixed-unreached", "no range of a mixed book reaches %1; they reach %2"},
    {TRefusalId::NoPuzzleFound, "book.no-puzzle-found",
     "no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5"},
};

// The reference is to the static table, so the views that RefusalKey and EnglishPattern return
// stay valid after the call.
const TRefusalWords& WordsOf(TRefusalId id) {
    for (const TRefusalWords& w : kRefusalWords)
        if (w.id == id) return w;
    return kRefusalWords[0];
}

}  // namespace

std::string_view RefusalKey(TRefusalId id) { return WordsOf(id).key; }
std::string_view EnglishPattern(TRefusalId id) { return WordsOf(id).english; }

std::string English(const TRefusalArg& arg) {
    switch (arg.kind) {
        case TRefusalArg::TKind::Text:
            return arg.text;
        case TRefusalArg::TKind::Number:
            return std::to_string(arg.number);
        case TRefusalArg::TKind::Level:
            return arg.levels.empty() ? std::string() : std::string(LevelName(arg.levels.front()));
        case TRefusalArg::TKind::Levels:
            break;
    }
    if (arg.levels.empty()) return "none";
    std::string out;
    // The separator depends on `out` being empty, so the first level gets none: two levels read
    // "easy, medium".
    for (const TLevel level : arg.levels) out += (out.empty() ? "" : ", ") + std::string(LevelName(level));
    return out;
}

// Expands the pattern in one pass and never rescans what it inserted, so a "%1" inside a quoted
// piece of a code stays as typed. A placeholder takes one digit: "%10" would be %1 followed by a
// 0. One without its argument vanishes, and any other percent sign is copied.
std::string English(const TRefusal& refusal) {
    const std::string_view pattern = EnglishPattern(refusal.id);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == 'n') {
                out += std::to_string(refusal.count.value_or(0));
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                const auto n = static_cast<std::size_t>(next - '1');
                if (n < refusal.args.size()) out += English(refusal.args[n]);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const TRefusal& refusal) {
    return out << RefusalKey(refusal.id) << ": " << English(refusal);
}

TMagicPuzzle BookPuzzle(const TCodedPuzzle& puzzle, int number, TOrientation orientation) {
    TMagicPuzzle out;
    out.number = number;
    out.givens = puzzle.givens;
    out.answer = puzzle.answer;
    out.lowest = puzzle.lowest;
    // Without a grade the level, rule, steps, effort and stars keep the initial values of
    // TMagicPuzzle, while the number, givens and answer are set all the same.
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
    // Parsed once, on the first call, and shared after that. std::get would throw if
    // kSixCornerCode were ever changed to a code that ReadPuzzleCode refuses.
    static const TCellValues givens = std::get<TCodedPuzzle>(ReadPuzzleCode(kSixCornerCode)).givens;
    return givens;
}

std::ostream& operator<<(std::ostream& out, const TCodedPuzzle& puzzle) { return out << PuzzleCode(puzzle); }

}  // namespace tessaly
