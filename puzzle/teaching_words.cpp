// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/teaching_words.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace tessaly {

namespace {

// One sentence or clause of the vocabulary. `%1` to `%9` in `english` stand for the phrase's
// arguments, `%1` being args[0]. `id` repeats the entry's place in the table so that InIdOrder can
// check it.
struct TPattern {
    TPhraseId id;
    std::string_view key, english;
};

// In TPhraseId's order.
constexpr std::array kPatterns = {
    TPattern{TPhraseId::Text, "text", "%1"},
    TPattern{TPhraseId::ListTwo, "list.two", "%1 and %2"},
    TPattern{TPhraseId::ListMore, "list.more", "%1, %2"},
    TPattern{TPhraseId::LastEmptyReason, "last-empty.reason", "Line %1 adds up to %2: %3 = %4, so %5 is %4."},
    TPattern{TPhraseId::PairNeed, "pair.need", "%1 and %2 need %3 between them on line %4: %5 = %3."},
    TPattern{TPhraseId::PairOnly, "pair.only",
             "Of the numbers left, only %1 make %2, so %3 and %4 are %5 and %6 in some order."},
    TPattern{TPhraseId::PairKnown, "pair.known", "%1 and %2 are %3 and %4 in some order."},
    TPattern{TPhraseId::PairInline, "pair.inline",
             "%1 and %2 need %3 on line %4, and of the numbers left only %5 make %3."},
    TPattern{TPhraseId::IfThenSo, "try.if-so", "If %1 were %2, %3, so %1 is %4."},
    TPattern{TPhraseId::IfChainThenSo, "try.if-chain-so", "If %1 were %2, %3, and %4, so %1 is %5."},
    TPattern{TPhraseId::Forced, "try.forced", "%1 would be %2"},
    TPattern{TPhraseId::BreakWrongSum, "break.wrong-sum", "line %1 would add up to %2, not %3"},
    TPattern{TPhraseId::BreakUsed, "break.used", "line %1 would need %2 in %3, but %2 is already in %4"},
    TPattern{TPhraseId::BreakTwice, "break.twice", "line %1 would need %2 in %3 as well"},
    TPattern{TPhraseId::BreakReserved, "break.reserved", "line %1 would need %2 in %3, but %2 must go in %4 or %5"},
    TPattern{TPhraseId::BreakOutsidePair, "break.outside-pair", "line %1 would need %2 in %3, but %3 must be %4 or %5"},
    TPattern{TPhraseId::BreakTooSmall, "break.too-small",
             "line %1 would need %2 in %3, less than the lowest number, %4"},
    TPattern{TPhraseId::BreakTooLarge, "break.too-large",
             "line %1 would need %2 in %3, more than the highest number, %4"},
    TPattern{TPhraseId::BreakNoPair, "break.no-pair",
             "line %1 would need %2 from %3 and %4, which no two numbers left make"},
    TPattern{TPhraseId::BreakTooLittle, "break.too-little",
             "line %1 would need %2 from %3, less than the smallest numbers left make: %4"},
    TPattern{TPhraseId::BreakTooMuch, "break.too-much",
             "line %1 would need %2 from %3, more than the largest numbers left make: %4"},
    TPattern{TPhraseId::TryBothCases, "try-both.cases", "Try both numbers for %1: %2 and %3."},
    TPattern{TPhraseId::OnlyPlaceHead, "only-place.head", "%1 can only go in %2."},
    TPattern{TPhraseId::OnlyPlaceElse, "only-place.else", "Anywhere else it does not fit: %1."},
    TPattern{TPhraseId::RefuseTwo, "only-place.refuse-two",
             "line %1 needs %2 from %3 and %4, and %5 = %6 is not left for the other"},
    TPattern{TPhraseId::RefuseNoPair, "only-place.refuse-no-pair",
             "line %1 needs %2 from %3, and with %4 the other two would need %5, which no two numbers left make"},
    TPattern{TPhraseId::RefuseLittle, "only-place.refuse-little",
             "line %1 needs %2 from %3, and with %4 the others would need %5, less than %6"},
    TPattern{TPhraseId::RefuseMuch, "only-place.refuse-much",
             "line %1 needs %2 from %3, and with %4 the others would need %5, more than %6"},
    TPattern{TPhraseId::TakenPair, "only-place.taken-pair", "%1 and %2 are %3 and %4"},
    TPattern{TPhraseId::RevealReason, "reveal.reason",
             "No technique goes on here; trying every case shows that %1 is %2."},
    TPattern{TPhraseId::NudgeLine, "nudge.line", "Look at line %1."},
    TPattern{TPhraseId::NudgeCross, "nudge.cross", "Look at %1, where lines %2 and %3 cross."},
    TPattern{TPhraseId::NudgeOnlyPlace, "nudge.only-place", "Where can %1 go?"},
    TPattern{TPhraseId::NudgeTry, "nudge.try", "Try %2 in %1 and see what happens."},
    TPattern{TPhraseId::NudgeTryBoth, "nudge.try-both", "Try both numbers for %1: %2 and %3."},
    TPattern{TPhraseId::NudgeReveal, "nudge.reveal", "No technique goes on here. Ask again to see %1."},
    TPattern{TPhraseId::DonePlace, "done.place", "%1 is %2."},
    TPattern{TPhraseId::DonePair, "done.pair", "%1 and %2 are %3 or %4: both are pencilled in."},
    TPattern{TPhraseId::WrongNudge, "wrong.nudge", "One of your numbers does not fit: look at line %1."},
    TPattern{TPhraseId::WrongTile, "wrong.tile", "%1 does not fit: its number is not right."},
    TPattern{TPhraseId::WrongCleared, "wrong.cleared", "%1 is cleared."},
    TPattern{TPhraseId::AlsoIn, "repeat.also-in", "%1 is also in %2."},
    TPattern{TPhraseId::StartEasy, "start.easy", "Start with a line that has one empty tile."},
    TPattern{TPhraseId::StartMedium, "start.medium",
             "Start with a line that has two empty tiles: which two numbers left make what it needs?"},
    TPattern{TPhraseId::StartHard, "start.hard",
             "Fill what the lines give; where they stop, ask where a number can go, or try one."},
    TPattern{TPhraseId::StartExpert, "start.expert",
             "Fill what the lines give, then try a number of a pair and follow it until a line breaks."},
    TPattern{TPhraseId::StartChallenge, "start.challenge",
             "Fill what the lines give, then try both numbers of a pair, one after the other."},
    TPattern{TPhraseId::Solved, "solved", "Solved: every line adds up to %1."},
};

// Runs at compile time: PatternOf finds a pattern by using the id as an index, so one entry out of
// place would put wrong words under an id without any error at run time.
constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < kPatterns.size(); ++i)
        if (static_cast<std::size_t>(kPatterns[i].id) != i) return false;
    // Catches a missing or extra pattern at the end. It measures the table against Solved, so
    // Solved has to stay the last id: a new one goes before it, with its pattern at the same place
    // in the table.
    return static_cast<std::size_t>(TPhraseId::Solved) + 1 == kPatterns.size();
}
static_assert(InIdOrder(), "kPatterns follows TPhraseId");

// Constant-time lookup that relies on the order checked above. An id past the table gets the entry
// for Text, so PhraseKey and EnglishPattern still return something printable.
const TPattern& PatternOf(TPhraseId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kPatterns.size() ? kPatterns[i] : kPatterns[0];
}

// The order of `args` is the contract with the pattern: the first fills %1, the second %2. `text`
// stays empty because English reads it just for TPhraseId::Text.
TPhrase Make(TPhraseId id, std::vector<TPhrase> args) { return {id, {}, std::move(args)}; }

// The true minus sign, U+2212, not the ASCII hyphen. It takes more than one byte in UTF-8, hence a
// string and not a char.
constexpr std::string_view kMinus = "\u2212";

// "38 − 16 − (−3)": the first number, then each of the rest taken away.
TPhrase Difference(int first, const std::vector<int>& rest) {
    // The first number stands bare even when negative, since no sign comes before it. With `rest`
    // empty the result is that number alone.
    std::string out = English(NumberPhrase(first));
    for (int n : rest) {
        const std::string term = English(NumberPhrase(n));
        // A negative term goes in brackets so that two minus signs do not meet: taking away −3
        // reads "− (−3)".
        out += " " + std::string(kMinus) + " " + (n < 0 ? "(" + term + ")" : term);
    }
    // The formula is one finished Text phrase, so English returns it as it stands and does not
    // look for placeholders in it.
    return TextPhrase(out);
}

// "1 + 2 + 3 = 6".
TPhrase SumOf(const std::vector<int>& terms) {
    std::string out;
    int total = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::string term = English(NumberPhrase(terms[i]));
        // Brackets go round negative terms after the first: −2, −1 and 4 give "−2 + (−1) + 4 = 1".
        out += (i ? " + " : "") + (i && terms[i] < 0 ? "(" + term + ")" : term);
        total += terms[i];
    }
    return TextPhrase(out + " = " + English(NumberPhrase(total)));
}

// "−2 + (−1)".
TPhrase Plus(int a, int b) {
    // The total is left out, unlike in SumOf, because the sentences that use this name it
    // themselves ("only 7 + 9 make 16").
    const std::string second = English(NumberPhrase(b));
    return TextPhrase(English(NumberPhrase(a)) + " + " + (b < 0 ? "(" + second + ")" : second));
}

// Keeps the order it is given, so a caller that wants letter order passes sorted tiles, as EmptyOn
// returns them.
TPhrase Tiles(const std::vector<int>& tiles) {
    std::vector<TPhrase> items;
    for (int t : tiles) items.push_back(TilePhrase(t));
    return ListPhrase(std::move(items));
}

// MagicLineSum returns an optional; a lowest number without a line sum gives 0 here, so the
// sentences can still be built.
int LineSumOf(const TTeachingPosition& position) { return MagicLineSum(position.lowest).value_or(0); }

// The numbers on `line` in `position`, in the line's order.
std::vector<int> KnownOn(const TTeachingPosition& position, int line) {
    // Feeds Difference, so `position` must be the one before the step is taken. Were the step's
    // own number already on the board, it would be subtracted too and the equation would no longer
    // come out at that number.
    std::vector<int> out;
    const TMagicLine& ln = MagicLines(position.orientation)[line];
    for (int k = 0; k < ln.length; ++k)
        if (const auto& v = position.values[ln.cells[k]]) out.push_back(*v);
    return out;
}

// The empty tiles of `line`, in letter order.
std::vector<int> EmptyOn(const TTeachingPosition& position, int line) {
    std::vector<int> out;
    const TMagicLine& ln = MagicLines(position.orientation)[line];
    for (int k = 0; k < ln.length; ++k)
        if (!position.values[ln.cells[k]]) out.push_back(ln.cells[k]);
    // The cells come in the line's order, which need not be letter order, so they are sorted by
    // index.
    std::sort(out.begin(), out.end());
    return out;
}

// Gives a clause with no capital or full stop, because it is set inside the "If … were …"
// sentences. `kind` decides which fields of the break are read. `position` supplies the
// orientation, the lowest number and the line sum, so it need not contain the numbers being tried.
TPhrase BreakClause(const TBreak& b, const TTeachingPosition& position) {
    const TOrientation o = position.orientation;
    const TPhrase line = LinePhrase(b.line, o);
    // A WrongSum line is full and may have no empty tiles, and front() on an empty vector is
    // undefined; hence the empty text.
    const TPhrase first = b.tiles.empty() ? TextPhrase("") : TilePhrase(b.tiles.front());
    const TPhrase number = NumberPhrase(b.number);
    switch (b.kind) {
        case TBreakKind::WrongSum:
            return Make(TPhraseId::BreakWrongSum, {line, NumberPhrase(b.total), NumberPhrase(LineSumOf(position))});
        case TBreakKind::Used:
            return Make(TPhraseId::BreakUsed, {line, number, first, TilePhrase(b.holder)});
        case TBreakKind::Twice:
            return Make(TPhraseId::BreakTwice, {line, number, first});
        case TBreakKind::Reserved:
            return Make(TPhraseId::BreakReserved,
                        {line, number, first, TilePhrase(b.pair.tiles[0]), TilePhrase(b.pair.tiles[1])});
        case TBreakKind::OutsidePair:
            return Make(TPhraseId::BreakOutsidePair,
                        {line, number, first, NumberPhrase(b.pair.numbers[0]), NumberPhrase(b.pair.numbers[1])});
        case TBreakKind::TooSmall:
            return Make(TPhraseId::BreakTooSmall, {line, number, first, NumberPhrase(position.lowest)});
        case TBreakKind::TooLarge:
            // The numbers are consecutive, so the highest is the lowest plus their count less one.
            return Make(TPhraseId::BreakTooLarge,
                        {line, number, first, NumberPhrase(position.lowest + kMagicValues - 1)});
        // Needs two tiles in the break; at() throws std::out_of_range if there are fewer.
        case TBreakKind::NoPair:
            return Make(TPhraseId::BreakNoPair,
                        {line, NumberPhrase(b.need), TilePhrase(b.tiles.at(0)), TilePhrase(b.tiles.at(1))});
        case TBreakKind::TooLittle:
            return Make(TPhraseId::BreakTooLittle, {line, NumberPhrase(b.need), Tiles(b.tiles), SumOf(b.bound)});
        case TBreakKind::TooMuch:
            return Make(TPhraseId::BreakTooMuch, {line, NumberPhrase(b.need), Tiles(b.tiles), SumOf(b.bound)});
    }
    // Reached just for a value that is none of the enumerators. With no default in the switch, a
    // compiler can warn when a new kind has no case.
    return TextPhrase("");
}

// Why `number` does not fit the tiles `b.line` leaves it (b is the break of one of them).
TPhrase Refusal(const TBreak& b, int number, const TTeachingPosition& position) {
    // The break describes the line after `number` has gone into one of its tiles, while the
    // sentence starts from the line as the pupil sees it. The number of tiles open now chooses the
    // pattern.
    const TPhrase line = LinePhrase(b.line, position.orientation);
    const std::vector<int> open = EmptyOn(position, b.line);
    // Puts the number back: if the others would need 9 once 7 is placed, the line now needs 9 + 7
    // = 16 from its open tiles.
    const int need = b.need + number;
    // With two open, placing the number leaves one tile, so the clause shows the subtraction: "16
    // − 7 = 9 is not left for the other". This wording serves whatever the break's kind is.
    if (open.size() == 2)
        return Make(TPhraseId::RefuseTwo, {line, NumberPhrase(need), TilePhrase(open[0]), TilePhrase(open[1]),
                                           Difference(need, {number}), NumberPhrase(need - number)});
    // With three open, two tiles remain after the number is placed, and the clause says that no
    // two numbers left make their need.
    if (open.size() == 3)
        return Make(TPhraseId::RefuseNoPair,
                    {line, NumberPhrase(need), Tiles(open), NumberPhrase(number), NumberPhrase(b.need)});
    // With more tiles open the reason is a limit: `bound` holds the smallest or largest numbers
    // left, and SumOf shows what they add up to beside what would be needed.
    return Make(b.kind == TBreakKind::TooMuch ? TPhraseId::RefuseMuch : TPhraseId::RefuseLittle,
                {line, NumberPhrase(need), Tiles(open), NumberPhrase(number), NumberPhrase(b.need), SumOf(b.bound)});
}

// A pair already shown is just recalled; otherwise its line, need and sum are given in one
// sentence. The tiles are in line order and the numbers ascending, so tiles[0] beside numbers[0]
// does not mean that one holds the other.
TPhrase PairSentence(const TPairFact& p, bool shown, const TTeachingPosition& position) {
    const TPhrase x = TilePhrase(p.tiles[0]), y = TilePhrase(p.tiles[1]);
    if (shown) return Make(TPhraseId::PairKnown, {x, y, NumberPhrase(p.numbers[0]), NumberPhrase(p.numbers[1])});
    return Make(TPhraseId::PairInline, {x, y, NumberPhrase(p.need), LinePhrase(p.line, position.orientation),
                                        Plus(p.numbers[0], p.numbers[1])});
}

// Lists the forced placements in the order the try met them, as "C would be 4 and F would be 9".
// The line that forces each is not named.
TPhrase Chain(const std::vector<TForced>& chain) {
    std::vector<TPhrase> items;
    for (const TForced& f : chain)
        items.push_back(Make(TPhraseId::Forced, {TilePhrase(f.tile), NumberPhrase(f.number)}));
    return ListPhrase(std::move(items));
}

// Requires `step.refuted` to hold a value, since reading an empty optional is undefined. The
// number in `refuted` is the one that fails; step.number is what remains for the tile and closes
// the sentence.
TPhrase TrySentence(const TTeachingStep& step, const TTeachingPosition& position) {
    const TTry& t = *step.refuted;
    const TPhrase tile = TilePhrase(step.tile);
    // An empty chain would turn into empty text between two commas, so it has a pattern of its
    // own. The other pattern puts the chain in %3, which moves the break to %4 and the conclusion
    // to %5.
    if (t.chain.empty())
        return Make(TPhraseId::IfThenSo,
                    {tile, NumberPhrase(t.number), BreakClause(t.broken, position), NumberPhrase(step.number)});
    return Make(TPhraseId::IfChainThenSo, {tile, NumberPhrase(t.number), Chain(t.chain),
                                           BreakClause(t.broken, position), NumberPhrase(step.number)});
}

}  // namespace

std::string_view PhraseKey(TPhraseId id) { return PatternOf(id).key; }
std::string_view EnglishPattern(TPhraseId id) { return PatternOf(id).english; }

// Expands the tree from the top down by recursion; Text phrases are its leaves. Expanded arguments
// are appended and not scanned again, so a "%1" inside a text is left alone.
std::string English(const TPhrase& phrase) {
    if (phrase.id == TPhraseId::Text) return phrase.text;
    const std::string_view pattern = EnglishPattern(phrase.id);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign counts as a placeholder only before a digit from 1 to 9; otherwise it is
        // copied. The length test comes first so that a percent sign at the end does not read past
        // the pattern.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // An argument may appear twice or out of order, as in "Try %2 in %1"; one that the
            // phrase lacks leaves nothing in its place.
            if (n < phrase.args.size()) out += English(phrase.args[n]);
            // Steps over the digit; the loop's own increment then passes the percent sign's place.
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

std::string English(const std::vector<TPhrase>& sentences) {
    std::string out;
    // The space depends on whether there is output so far, so empty phrases at the start add no
    // leading space.
    for (const TPhrase& s : sentences) out += (out.empty() ? "" : " ") + English(s);
    return out;
}

TPhrase TextPhrase(std::string text) { return {TPhraseId::Text, std::move(text), {}}; }

TPhrase NumberPhrase(int number) {
    // Widened before the sign is changed, because negating the smallest int would overflow an int.
    return TextPhrase(number < 0 ? std::string(kMinus) + std::to_string(-static_cast<long long>(number))
                                 : std::to_string(number));
}

// Expects a real tile index. Callers whose step may have no tile, such as StepReason and
// StepNudge, test for −1 first.
TPhrase TilePhrase(int tile) { return TextPhrase(std::string(1, MagicLetter(tile))); }

TPhrase LinePhrase(int line, TOrientation orientation) {
    std::string out;
    // A line of −1, the default in the structures, gives empty text instead of an index outside
    // the table. StepNudge relies on this when a step has no refuted try.
    if (line < 0 || line >= kMagicLines) return TextPhrase(out);
    const TMagicLine& ln = MagicLines(orientation)[line];
    for (int k = 0; k < ln.length; ++k) {
        // An en dash joins the letters, as in "A–B–C", so a line's name cannot be taken for a
        // subtraction, which uses the minus sign.
        if (k) out += "\u2013";
        out += MagicLetter(ln.cells[k]);
    }
    return TextPhrase(out);
}

// Builds nested phrases, not a finished string, so the joining words stay in the patterns. No
// items give empty text and one item is returned as it is.
TPhrase ListPhrase(std::vector<TPhrase> items) {
    if (items.empty()) return TextPhrase("");
    TPhrase out = std::move(items.back());
    if (items.size() == 1) return out;
    // "A, B and C" is ListTwo(ListMore(A, B), C).
    TPhrase head = std::move(items.front());
    // Works from the left over the middle items: A, B, C, D grows to "A, B", then "A, B, C", and
    // the last join adds "and D". The bounds skip the first and last items, which have been moved
    // from; with two items the loop does not run.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) head = Make(TPhraseId::ListMore, {head, items[i]});
    return Make(TPhraseId::ListTwo, {head, out});
}

// Words the reason from the board as it was before the step, so call it before Advance. The
// conclusion is looked at first, because Reveal and Pair have their own sentences whatever the
// technique; only a Place goes on to the technique.
std::vector<TPhrase> StepReason(const TTeachingStep& step, const TTeachingPosition& position) {
    const TOrientation o = position.orientation;
    const TPhrase tile = step.tile >= 0 ? TilePhrase(step.tile) : TextPhrase("");
    const TPhrase number = NumberPhrase(step.number);
    switch (step.conclusion) {
        case TConclusion::Reveal:
            return {Make(TPhraseId::RevealReason, {tile, number})};
        case TConclusion::Pair: {
            const TPairFact& p = step.pair;
            const TPhrase x = TilePhrase(p.tiles[0]), y = TilePhrase(p.tiles[1]), need = NumberPhrase(p.need);
            // Two sentences: how the need arises, then which numbers meet it. With line sum 38 and
            // 5 and 17 known, the first ends "38 − 5 − 17 = 16" and the second may say that only 7
            // + 9 make 16.
            return {Make(TPhraseId::PairNeed, {x, y, need, LinePhrase(p.line, o),
                                               Difference(LineSumOf(position), KnownOn(position, p.line))}),
                    Make(TPhraseId::PairOnly, {Plus(p.numbers[0], p.numbers[1]), need, x, y, NumberPhrase(p.numbers[0]),
                                               NumberPhrase(p.numbers[1])})};
        }
        case TConclusion::Place:
            break;
    }
    switch (step.technique) {
        case TTechnique::LastEmptyTile:
        case TTechnique::TwoTilesLeft:
            // The equation holds because the line has one empty tile: with line sum 38 and 5, 17
            // and 7 known it reads "38 − 5 − 17 − 7 = 9". The result is taken from the step and
            // not worked out again here.
            return {Make(TPhraseId::LastEmptyReason,
                         {LinePhrase(step.line, o), NumberPhrase(LineSumOf(position)),
                          Difference(LineSumOf(position), KnownOn(position, step.line)), number, tile})};
        case TTechnique::WhereLinesCross:
            // The pair is named even when it was shown before, in its short form; the two tries
            // below leave it out in that case.
            return {PairSentence(step.pair, step.pairShown, position), TrySentence(step, position)};
        case TTechnique::OnlyPlace: {
            std::vector<TPhrase> why;
            // Lines that refuse the number come first, then pairs that keep their tiles for other
            // numbers, all joined into one list.
            for (const TBreak& b : step.refusals) why.push_back(Refusal(b, step.number, position));
            for (const TPairFact& p : step.taken)
                why.push_back(Make(TPhraseId::TakenPair, {TilePhrase(p.tiles[0]), TilePhrase(p.tiles[1]),
                                                          NumberPhrase(p.numbers[0]), NumberPhrase(p.numbers[1])}));
            std::vector<TPhrase> out = {Make(TPhraseId::OnlyPlaceHead, {number, tile})};
            // Without reasons the sentence would end in a bare colon, so the conclusion stands
            // alone.
            if (!why.empty()) out.push_back(Make(TPhraseId::OnlyPlaceElse, {ListPhrase(std::move(why))}));
            return out;
        }
        case TTechnique::TryAndSee:
        case TTechnique::TryAndSeeDeep:
            // A step without a refuted try has nothing to argue from, so it drops to the plain
            // "tile is number" sentence after the switch.
            if (!step.refuted) break;
            if (step.pairShown) return {TrySentence(step, position)};
            return {PairSentence(step.pair, false, position), TrySentence(step, position)};
        case TTechnique::TryBoth:
            if (!step.refuted) break;
            return {Make(TPhraseId::TryBothCases,
                         {tile, NumberPhrase(step.pair.numbers[0]), NumberPhrase(step.pair.numbers[1])}),
                    TrySentence(step, position)};
    }
    return {Make(TPhraseId::DonePlace, {tile, number})};
}

// The first and weakest hint: it points to a place or a question and leaves the conclusion to
// StepReason and StepDone.
TPhrase StepNudge(const TTeachingStep& step, TOrientation orientation) {
    const TPhrase tile = step.tile >= 0 ? TilePhrase(step.tile) : TextPhrase("");
    if (step.conclusion == TConclusion::Reveal) return Make(TPhraseId::NudgeReveal, {tile});
    if (step.conclusion == TConclusion::Pair)
        return Make(TPhraseId::NudgeLine, {LinePhrase(step.pair.line, orientation)});
    switch (step.technique) {
        case TTechnique::LastEmptyTile:
        case TTechnique::TwoTilesLeft:
            return Make(TPhraseId::NudgeLine, {LinePhrase(step.line, orientation)});
        case TTechnique::WhereLinesCross:
            // The tile lies on the pair's line and on the line that breaks when the pair's other
            // number is tried there; those are the two lines named.
            return Make(TPhraseId::NudgeCross,
                        {tile, LinePhrase(step.pair.line, orientation),
                         LinePhrase(step.refuted ? step.refuted->broken.line : -1, orientation)});
        case TTechnique::OnlyPlace:
            // Names the number but not the tile, since the tile is what the pupil is to find.
            return Make(TPhraseId::NudgeOnlyPlace, {NumberPhrase(step.number)});
        case TTechnique::TryAndSee:
        case TTechnique::TryAndSeeDeep:
            // Suggests the number that fails, so following the nudge leads to the broken line and
            // does not give the answer away. step.number stands in when there is no refuted try.
            return Make(TPhraseId::NudgeTry, {tile, NumberPhrase(step.refuted ? step.refuted->number : step.number)});
        case TTechnique::TryBoth:
            return Make(TPhraseId::NudgeTryBoth,
                        {tile, NumberPhrase(step.pair.numbers[0]), NumberPhrase(step.pair.numbers[1])});
    }
    return Make(TPhraseId::NudgeLine, {LinePhrase(step.line, orientation)});
}

// A Pair step has no single tile or number, so its words come from `pair`; the others, Reveal
// included, state the number in its tile.
TPhrase StepDone(const TTeachingStep& step) {
    if (step.conclusion == TConclusion::Pair)
        return Make(TPhraseId::DonePair, {TilePhrase(step.pair.tiles[0]), TilePhrase(step.pair.tiles[1]),
                                          NumberPhrase(step.pair.numbers[0]), NumberPhrase(step.pair.numbers[1])});
    return Make(TPhraseId::DonePlace, {TilePhrase(step.tile), NumberPhrase(step.number)});
}

// The first of three stages for a mistake: this names a line, WrongEntryTile names the tile, and
// WrongEntryCleared reports it emptied.
TPhrase WrongEntryNudge(const TWrongEntry& wrong, TOrientation orientation) {
    return Make(TPhraseId::WrongNudge, {LinePhrase(wrong.line, orientation)});
}
TPhrase WrongEntryTile(const TWrongEntry& wrong) { return Make(TPhraseId::WrongTile, {TilePhrase(wrong.tile)}); }
TPhrase WrongEntryCleared(const TWrongEntry& wrong) { return Make(TPhraseId::WrongCleared, {TilePhrase(wrong.tile)}); }

// Gives the other places of the number in `tile`: with 5 in A, C and H, asking for C gives "5 is
// also in A and H." A tile in none of the repeats gives empty text.
TPhrase RepeatPhrase(const std::vector<TRepeat>& repeats, int tile) {
    for (const TRepeat& r : repeats) {
        if (std::find(r.tiles.begin(), r.tiles.end(), tile) == r.tiles.end()) continue;
        std::vector<int> others;
        for (int t : r.tiles)
            if (t != tile) others.push_back(t);
        return Make(TPhraseId::AlsoIn, {NumberPhrase(r.number), Tiles(others)});
    }
    return TextPhrase("");
}

TPhrase HowToStart(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return Make(TPhraseId::StartEasy, {});
        case TLevel::Medium:
            return Make(TPhraseId::StartMedium, {});
        case TLevel::Hard:
            return Make(TPhraseId::StartHard, {});
        case TLevel::Expert:
            return Make(TPhraseId::StartExpert, {});
        case TLevel::Challenge:
            return Make(TPhraseId::StartChallenge, {});
    }
    // A level outside the enumerators gets the simplest advice.
    return Make(TPhraseId::StartEasy, {});
}

TPhrase SolvedPhrase(int lineSum) { return Make(TPhraseId::Solved, {NumberPhrase(lineSum)}); }

// Prepares the answers to three requests in a row: a nudge, the reason, and the outcome. Mistakes
// are dealt with first, because NextStep expects the numbers on the board to be right. Then come
// the next step, the solved board, and last a number revealed from the answer.
TTeachingHint TeachingHint(const THintQuestion& q) {
    TTeachingHint hint;
    TTeachingPosition position{q.lowest, q.orientation, q.givens, {}};
    for (int tile = 0; tile < kMagicCells; ++tile)
        if (q.entries[tile] && !q.givens[tile]) position.values[tile] = q.entries[tile];
    // Has to run before the pairs and the next step are worked out: a wrong number would change
    // what lines need and lead to false conclusions. `typed` sets which mistake is reported first.
    if (const auto wrong = FindWrongEntry(position.values, q.answer, q.orientation, q.typed)) {
        hint.kind = TTeachingHintKind::WrongEntry;
        hint.wrong = wrong;
        hint.requests = {
            {{WrongEntryNudge(*wrong, q.orientation)}, {WrongEntryTile(*wrong)}, {WrongEntryCleared(*wrong)}}};
        hint.tiles = {wrong->tile};
        hint.lines = {wrong->line};
        return hint;
    }
    // Done after the entries are in place, since the pairs depend on the numbers on the board. A
    // pair the pupil has already pencilled is then treated as shown and not taught again.
    position.shown = PencilledPairs(position, q.marks);
    std::optional<TTeachingStep> step = NextStep(position);
    if (!step) {
        // Every tile filled, or no technique goes on: the answer's number for the first empty tile.
        int tile = 0;
        while (tile < kMagicCells && position.values[tile]) ++tile;
        // The search ran past the last tile, so the board is full; with wrong entries already
        // ruled out, that means solved.
        if (tile == kMagicCells) {
            hint.kind = TTeachingHintKind::Solved;
            const TPhrase solved = SolvedPhrase(MagicLineSum(q.lowest).value_or(0));
            // The same sentence fills the three requests, so asking again gives the same reply.
            hint.requests = {{{solved}, {solved}, {solved}}};
            return hint;
        }
        // A step made by hand for when the techniques stop. StepNudge and StepReason test for
        // Reveal before the technique, so TryBoth here does not choose their words.
        step = TTeachingStep{};
        step->technique = TTechnique::TryBoth;
        step->conclusion = TConclusion::Reveal;
        step->tile = tile;
        step->number = q.answer[tile];
        step->tiles = {tile};
    }
    // The reason is worded against `position`, which still lacks the step's number, as its
    // subtractions need.
    hint.requests = {{{StepNudge(*step, q.orientation)}, StepReason(*step, position), {StepDone(*step)}}};
    hint.tiles = step->tiles;
    hint.lines = step->lines;
    // Moved last: the phrases, tiles and lines above are taken from `step` while it is still
    // whole.
    hint.step = std::move(step);
    return hint;
}

// Prints the key and the English words together, such as done.place "C is 7.", which tells apart
// phrases that read alike.
std::ostream& operator<<(std::ostream& out, const TPhrase& phrase) {
    return out << PhraseKey(phrase.id) << " \"" << English(phrase) << "\"";
}

}  // namespace tessaly
