// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/board_words_tr.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "language/language.h"

namespace tessaly {

namespace {

// Builds the description from the inside out: phrases for the tiles, the size and the orientation
// are translated first, then set into a board message, which a puzzle message may wrap in turn.
// The texts are rows of kMessages that Say finds by key and hands to Translate, so a catalogue can
// reorder the places within a message. Nothing is kept between calls, so the words follow the
// language in use at the time of the call.
constexpr char kContext[] = "BoardWords";

struct TBoardMessage {
    struct {
        const char* english;
        const char* key;  // the message's disambiguation
    } words;
    // Say passes its n on only where this is true; elsewhere Translate gets -1 and fills in no
    // number.
    bool plural;
};

// English has no catalogue to choose its plural from, so each count that can be one has its
// singular as a message of its own; the plural message chooses the other forms by n.
const std::array<TBoardMessage, 20> kMessages{{
    {QT_TRANSLATE_NOOP3("BoardWords", "Empty field", "empty"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "1 round tile", "tiles.round.one"), false},
    {QT_TRANSLATE_N_NOOP3("BoardWords", "%n round tiles", "tiles.round"), true},
    {QT_TRANSLATE_NOOP3("BoardWords", "1 hexagonal tile", "tiles.hexagonal.one"), false},
    {QT_TRANSLATE_N_NOOP3("BoardWords", "%n hexagonal tiles", "tiles.hexagonal"), true},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1 pixel", "pixels.one"), false},
    {QT_TRANSLATE_N_NOOP3("BoardWords", "%1 pixels", "pixels"), true},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1 across", "size.drawn"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "diameter %1, drawn %2 across", "size.differs"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "diameter %1, drawn with no size at the centre", "size.none"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "long row", "orientation.row"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "long column", "orientation.column"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1, %2, %3", "board"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1, %2, %3, turned half a turn about the centre", "board.turned"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1, %2", "board.no-size"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "Puzzle sheet: %1", "puzzle"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "Puzzle sheet: %1; corner hint %2", "puzzle.hint.one"), false},
    {QT_TRANSLATE_N_NOOP3("BoardWords", "Puzzle sheet: %1; corner hints %2", "puzzle.hints"), true},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1, %2", "hints.between"), false},
    {QT_TRANSLATE_NOOP3("BoardWords", "%1 and %2", "hints.last"), false},
}};

// Looks up by key, not by English text, because texts repeat: "%1, %2" serves both board.no-size
// and hints.between. The key must stand in kMessages, since the result is dereferenced.
QString Say(const char* key, int n = -1) {
    const auto found = std::find_if(kMessages.begin(), kMessages.end(),
                                    [key](const TBoardMessage& m) { return qstrcmp(m.words.key, key) == 0; });
    Q_ASSERT(found != kMessages.end());
    return Translate(kContext, found->words.english, found->words.key, found->plural ? n : -1);
}

// The plural form by the number's size: "-7 pixels" as "7 pixels".
int Count(std::int64_t value) {
    // Translate takes an int, so larger sizes are capped. Only the choice of plural form depends
    // on the cap.
    return static_cast<int>(std::min<std::int64_t>(std::abs(value), std::numeric_limits<int>::max()));
}

// The value itself fills %1, keeping its sign and all 64 bits: -7 takes the plural form for 7 but
// reads "-7 pixels", and -1 reads "-1 pixel".
QString Pixels(std::int64_t value) {
    return (Count(value) == 1 ? Say("pixels.one") : Say("pixels", Count(value))).arg(value);
}

// The count goes in through %n, which Translate fills, so no arg() follows here. Zero tiles take
// the plural message.
QString Tiles(const TBoardFacts& facts) {
    const bool round = facts.shape == TTileShape::Circles;
    if (facts.tiles == 1) return Say(round ? "tiles.round.one" : "tiles.hexagonal.one");
    return Say(round ? "tiles.round" : "tiles.hexagonal", facts.tiles);
}

// Folds from the left: A, B, C becomes "A, B" and then "A, B and C". The list must not be empty;
// SpokenBoard calls this with two hints or more.
QString Hints(const std::vector<std::string>& hints) {
    QString list = QString::fromStdString(hints.front());
    for (std::size_t i = 1; i < hints.size(); ++i)
        list = Say(i + 1 == hints.size() ? "hints.last" : "hints.between").arg(list, QString::fromStdString(hints[i]));
    return list;
}

}  // namespace

QString SpokenBoard(const std::optional<TBoardFacts>& facts) {
    if (!facts) return Say("empty");
    QString text;
    // A board with no drawn size is described without its orientation or half turn.
    if (facts->across == 0) {
        text = Say("board.no-size").arg(Tiles(*facts), Say("size.none").arg(Pixels(facts->diameter)));
    } else {
        // With both at 36 this says "36 pixels across"; with diameter 37 and 36 across, "diameter
        // 37 pixels, drawn 36 pixels across".
        const QString size = facts->across == facts->diameter
                                 ? Say("size.drawn").arg(Pixels(facts->across))
                                 : Say("size.differs").arg(Pixels(facts->diameter), Pixels(facts->across));
        const QString orientation =
            Say(facts->orientation == TOrientation::LongRow ? "orientation.row" : "orientation.column");
        text = Say(facts->turned ? "board.turned" : "board").arg(Tiles(*facts), size, orientation);
    }
    // Hints are spoken only for a puzzle sheet. The empty case comes first because front() needs
    // an element.
    if (!facts->puzzle) return text;
    if (facts->hints.empty()) return Say("puzzle").arg(text);
    if (facts->hints.size() == 1) return Say("puzzle.hint.one").arg(text, QString::fromStdString(facts->hints.front()));
    return Say("puzzle.hints", static_cast<int>(facts->hints.size())).arg(text, Hints(facts->hints));
}

}  // namespace tessaly
