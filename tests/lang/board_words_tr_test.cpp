// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's description as a screen reader says it: the English word for word, and each
// catalogue's whole sentences, one-tile and one-pixel boards in their singular.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <limits>
#include <optional>
#include <string>

#include "drawing/board_words.h"
#include "language/board_words_tr.h"
#include "language/language.h"

namespace tessaly {
namespace {

// Checks the spoken description of a board against a table of exact sentences. For each row the
// test switches to the row's language, passes the settings through BoardFacts and then
// SpokenBoard, and compares the result with the expected words. A second test edits the hint list
// between those two calls, to reach lengths the table does not have. The language in use outlives
// a test, so the fixture resets it before and after each one, and main creates the application
// object before any test runs.
TBoardSettings Board(TTileShape shape, int sizeIndex, std::int32_t diameter, TOrientation orientation,
                     bool hints = false) {
    // Filled by position, so the arguments must keep the order of the members of TBoardSettings.
    return TBoardSettings{shape, sizeIndex, diameter, orientation, hints};
}

constexpr auto kRound = TTileShape::Circles;
constexpr auto kHex = TTileShape::Hexagons;
constexpr auto kRow = TOrientation::LongRow;
constexpr auto kColumn = TOrientation::LongColumn;
// Its magnitude, 2147483648, is one more than kMax, so it cannot be negated in 32 bits; the "most
// negative" row expects that full number as the drawn width.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// Odd, so the drawn width is one less than the diameter: 2147483647 div 2 is 1073741823, and twice
// that is 2147483646.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct SpokenCase {
    const char* language;
    // Appears only in the trace of a failure, to tell apart the rows of one language.
    const char* what;
    // Without a value the field is empty, which is not the same as the smallest board: size index
    // 0 still has one tile.
    std::optional<TBoardSettings> settings;
    // The whole sentence in UTF-8, matched byte for byte, so a no-break space in the French rows
    // cannot be replaced by a plain one.
    const char* spoken;
};

// The drawn width is twice the halved diameter, with halves cut towards zero: 36 gives 18 and 36
// again, so one number is spoken; 37 gives 18 and 36, so both are. For -7 the half is -3 and the
// width 6; rounding down to -4 would give 8. Diameters 1, 0 and -1 all halve to 0, and those
// sentences leave out the orientation. Size indices 0, 1, 2 and 5 stand for 1, 7, 19 and 91 tiles.
const SpokenCase kCases[] = {
    {"en", "empty field", std::nullopt, "Empty field"},
    {"en", "default", Board(kRound, 2, 36, kRow), "19 round tiles, 36 pixels across, long row"},
    {"en", "one tile", Board(kHex, 0, 36, kRow), "1 hexagonal tile, 36 pixels across, long row"},
    {"en", "odd diameter draws r = D div 2", Board(kRound, 2, 37, kRow),
     "19 round tiles, diameter 37 pixels, drawn 36 pixels across, long row"},
    {"en", "negative, odd", Board(kHex, 5, -7, kColumn),
     "91 hexagonal tiles, diameter -7 pixels, drawn 6 pixels across, long column, turned half a turn about the centre"},
    {"en", "most negative", Board(kHex, 0, kMin, kColumn),
     "1 hexagonal tile, diameter -2147483648 pixels, drawn 2147483648 pixels across, long column, turned half a turn "
     "about the centre"},
    {"en", "largest", Board(kRound, 2, kMax, kRow),
     "19 round tiles, diameter 2147483647 pixels, drawn 2147483646 pixels across, long row"},
    {"en", "D = 0", Board(kRound, 5, 0, kRow), "91 round tiles, diameter 0 pixels, drawn with no size at the centre"},
    {"en", "D = 1", Board(kHex, 1, 1, kColumn),
     "7 hexagonal tiles, diameter 1 pixel, drawn with no size at the centre"},
    {"en", "D = -1", Board(kHex, 1, -1, kColumn),
     "7 hexagonal tiles, diameter -1 pixel, drawn with no size at the centre"},
    // Clockwise on the page from tile A: the long column is the long row mirrored, so its
    // hints run the other way round; a half turn keeps the order.
    {"en", "puzzle, long row", Board(kRound, 2, 36, kRow, true),
     "Puzzle sheet: 19 round tiles, 36 pixels across, long row; corner hints 10, 16, 3, 18, 9 and 15"},
    {"en", "puzzle, long column", Board(kHex, 2, 24, kColumn, true),
     "Puzzle sheet: 19 hexagonal tiles, 24 pixels across, long column; corner hints 10, 15, 9, 18, 3 and 16"},
    {"en", "puzzle, turned", Board(kHex, 2, -24, kColumn, true),
     "Puzzle sheet: 19 hexagonal tiles, diameter -24 pixels, drawn 24 pixels across, long column, turned half a turn "
     "about the centre; corner hints 10, 15, 9, 18, 3 and 16"},
    {"en", "puzzle, largest", Board(kRound, 2, kMax, kRow, true),
     "Puzzle sheet: 19 round tiles, diameter 2147483647 pixels, drawn 2147483646 pixels across, long row; corner hints "
     "10, 16, 3, 18, 9 and 15"},
    // Every tile lies at the centre: the hints are read as the board would lie.
    {"en", "puzzle, D = 0", Board(kRound, 2, 0, kRow, true),
     "Puzzle sheet: 19 round tiles, diameter 0 pixels, drawn with no size at the centre; corner hints 10, 16, 3, 18, 9 "
     "and 15"},

    {"de", "empty field", std::nullopt, "Leere Zeichenfläche"},
    {"de", "default", Board(kRound, 2, 36, kRow), "19 runde Felder, 36 Pixel breit, lange Zeile"},
    {"de", "one tile", Board(kHex, 0, 36, kColumn), "1 sechseckiges Feld, 36 Pixel breit, lange Spalte"},
    {"de", "negative, odd", Board(kHex, 5, -7, kColumn),
     "91 sechseckige Felder, Durchmesser -7 Pixel, gezeichnet 6 Pixel breit, lange Spalte, eine halbe Drehung um die "
     "Mitte gedreht"},
    {"de", "D = -1", Board(kHex, 1, -1, kColumn),
     "7 sechseckige Felder, Durchmesser -1 Pixel, ohne Größe in der Mitte gezeichnet"},
    {"de", "puzzle", Board(kRound, 2, 36, kRow, true),
     "Rätselblatt: 19 runde Felder, 36 Pixel breit, lange Zeile; Tipps in den Ecken 10, 16, 3, 18, 9 und 15"},

    {"fr", "empty field", std::nullopt, "Zone de dessin vide"},
    {"fr", "default", Board(kRound, 2, 36, kRow), "19 cases rondes, 36 pixels de large, longue rangée"},
    {"fr", "one tile", Board(kHex, 0, 36, kColumn), "1 case hexagonale, 36 pixels de large, longue colonne"},
    {"fr", "negative, odd", Board(kHex, 5, -7, kColumn),
     "91 cases hexagonales, diamètre -7 pixels, dessin de 6 pixels de large, longue colonne, avec un demi-tour "
     "autour du centre"},
    // French says "0 pixel" and "1 pixel": the singular up to 1.
    {"fr", "D = 0", Board(kRound, 5, 0, kRow), "91 cases rondes, diamètre 0 pixel, dessin sans taille au centre"},
    {"fr", "D = -1", Board(kHex, 1, -1, kColumn),
     "7 cases hexagonales, diamètre -1 pixel, dessin sans taille au centre"},
    {"fr", "puzzle", Board(kRound, 2, 36, kRow, true),
     "Feuille de casse-tête\u00a0: 19 cases rondes, 36 pixels de large, longue rangée\u00a0; indices aux coins 10, 16, "
     "3, 18, "
     "9 et 15"},

    {"es", "empty field", std::nullopt, "Área de dibujo vacía"},
    {"es", "default", Board(kRound, 2, 36, kRow), "19 casillas redondas, 36 píxeles de ancho, fila larga"},
    {"es", "one tile", Board(kHex, 0, 36, kColumn), "1 casilla hexagonal, 36 píxeles de ancho, columna larga"},
    {"es", "negative, odd", Board(kHex, 5, -7, kColumn),
     "91 casillas hexagonales, diámetro -7 píxeles, dibujo de 6 píxeles de ancho, columna larga, con media vuelta "
     "alrededor del centro"},
    {"es", "D = 1", Board(kHex, 1, 1, kColumn),
     "7 casillas hexagonales, diámetro 1 píxel, dibujo sin tamaño en el centro"},
    {"es", "puzzle", Board(kHex, 2, 24, kColumn, true),
     "Hoja de rompecabezas: 19 casillas hexagonales, 24 píxeles de ancho, columna larga; pistas en las esquinas 10, "
     "15, 9, 18, 3 y 16"},
};

class BoardWordsTr : public testing::Test {
protected:
    // ShortHintLists never picks a language itself and relies on this for its English sentences.
    void SetUp() override { UseLanguage(TLanguage{}); }
    // Runs even when an assertion ends the test early, so the last row's language does not leak
    // into the next test.
    void TearDown() override { UseLanguage(TLanguage{}); }
};

TEST_F(BoardWordsTr, SpokenInEachLanguage) {
    for (const SpokenCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.language << ": " << c.what);
        const TLanguageChoice choice = LanguageNamed(QString::fromLatin1(c.language));
        // Stops the whole test, leaving the remaining rows unchecked, because the next line
        // dereferences the choice. A wrong sentence below is only recorded, and the loop goes on.
        ASSERT_TRUE(choice.language);
        UseLanguage(*choice.language);
        EXPECT_EQ(SpokenBoard(BoardFacts(c.settings)).toStdString(), c.spoken);
    }
}

// A hint or two, which no board of the window has: the list's words and the singular.
TEST_F(BoardWordsTr, ShortHintLists) {
    // The dereference needs settings that hold a board; an empty field has no facts to edit.
    TBoardFacts facts = *BoardFacts(Board(kRound, 2, 36, kRow, true));
    // Only the list is replaced; tile count, width and orientation keep their values, so the rest
    // of the sentence must not change.
    facts.hints = {"10"};
    EXPECT_EQ(SpokenBoard(facts).toStdString(),
              "Puzzle sheet: 19 round tiles, 36 pixels across, long row; corner hint 10");
    facts.hints = {"10", "16"};
    EXPECT_EQ(SpokenBoard(facts).toStdString(),
              "Puzzle sheet: 19 round tiles, 36 pixels across, long row; corner hints 10 and 16");
    // With no hints the semicolon goes along with the clause, while "Puzzle sheet" stays: the
    // opening does not depend on the list having entries.
    facts.hints.clear();
    EXPECT_EQ(SpokenBoard(facts).toStdString(), "Puzzle sheet: 19 round tiles, 36 pixels across, long row");
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    // Qt installs translators on the application object, so it must exist before UseLanguage is
    // first called. The core class is enough, as no widget is created here.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
