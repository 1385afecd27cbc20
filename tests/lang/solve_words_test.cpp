// SPDX-License-Identifier: GPL-3.0-or-later
// The solving board's words as a screen reader reads them, in each language: a tile's name
// (letter, place, content) and what = says of its lines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <variant>

#include "language/language.h"
#include "puzzle/puzzle_code.h"
#include "ui/solve_board.h"

namespace tessaly {
namespace {

// Cells are indexed by letter, counting from A as 0, so G is 6 and P is 15.
constexpr int kA = 0, kB = 1, kG = 6, kP = 15;

// The six-corner sheet with the pupil's 10 in G (A's given number again) and pencil marks in P.
TSolveSession Played() {
    // std::get throws if the code is refused, which fails the calling test instead of handing it
    // an empty board.
    TSolveSession session = std::get<TSolveSession>(TSolveSession::FromCode(kSixCornerCode));
    // This 10 repeats A's given, so A and G each name the other as a duplicate. The two marks
    // leave P without a number, so its name says both empty and pencil 3 7.
    session.Enter(kG, 10);
    session.ToggleMark(kP, 3);
    session.ToggleMark(kP, 7);
    return session;
}

struct NameCase {
    const char* language;
    int cell;
    const char* name;
};

// A name runs in a fixed order: letter, row, place in the row, content, then pencil marks or the
// other cell with the same number. The rows cover a given, an empty cell, the pupil's number and a
// marked cell.
const NameCase kNames[] = {
    {"en", kA, "A, middle row, first, given 10, 10 is also in G"},
    {"en", kB, "B, middle row, second, empty"},
    {"en", kG, "G, fourth row, first, your 10, 10 is also in A"},
    {"en", kP, "P, top row, second, empty, pencil 3 7"},
    {"de", kA, "A, mittlere Zeile, erstes Feld, vorgegeben 10, 10 steht auch in G"},
    {"de", kG, "G, vierte Zeile, erstes Feld, deine 10, 10 steht auch in A"},
    {"de", kP, "P, obere Zeile, zweites Feld, leer, Bleistift 3 7"},
    {"fr", kA, "A, rangée du milieu, première case, nombre donné 10, 10 est aussi dans G"},
    {"fr", kG, "G, quatrième rangée, première case, ton 10, 10 est aussi dans A"},
    {"fr", kP, "P, rangée du haut, deuxième case, vide, crayon 3 7"},
    {"es", kA, "A, fila del medio, primera casilla, número dado 10, 10 también está en G"},
    {"es", kG, "G, cuarta fila, primera casilla, tu 10, 10 también está en A"},
    {"es", kP, "P, fila de arriba, segunda casilla, vacía, lápiz 3 7"},
};

class SolveWords : public testing::Test {
protected:
    void SetUp() override { UseLanguage(TLanguage{}); }
    void TearDown() override { UseLanguage(TLanguage{}); }
    // A failed ASSERT here leaves only this helper, so the caller would go on in the earlier
    // language; the SCOPED_TRACE set before each call in the loops tells which row it was.
    static void Speak(const char* code) {
        const TLanguageChoice choice = LanguageNamed(QString::fromLatin1(code));
        ASSERT_TRUE(choice.language) << code;
        UseLanguage(*choice.language);
    }
};

TEST_F(SolveWords, TileNamesInEachLanguage) {
    // One session serves every row: the words are chosen when CellName is called, so changing the
    // language needs no new board.
    const TSolveSession session = Played();
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.language);
        Speak(c.language);
        EXPECT_EQ(CellName(session, c.cell).toStdString(), c.name);
    }
}

TEST_F(SolveWords, ANumberAHintWroteIsShownNotThePupils) {
    TSolveSession session = Played();
    ASSERT_TRUE(session.RevealCell(kB));
    // The revealed number is read back from the session, so the test does not depend on this
    // sheet's solution. The ASSERT above has to come first, as an empty cell would have no value
    // to dereference.
    const QString number = QString::number(*session.Values()[kB]);
    const struct {
        const char* language;
        const char* name;
    } cases[] = {
        {"en", "B, middle row, second, shown %1"},
        {"de", "B, mittlere Zeile, zweites Feld, aufgedeckt %1"},
        {"fr", "B, rangée du milieu, deuxième case, nombre révélé %1"},
        {"es", "B, fila del medio, segunda casilla, número revelado %1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Speak(c.language);
        // The whole name is compared, so this also checks that no duplicate note follows the
        // revealed number.
        EXPECT_EQ(CellName(session, kB), QString::fromUtf8(c.name).arg(number));
    }
    // The pupil writing over it makes it theirs.
    Speak("en");
    // Only the start of the name is checked afterwards, because a 19 elsewhere on the board would
    // add a duplicate note at the end.
    session.Enter(kB, 19);
    EXPECT_TRUE(CellName(session, kB).startsWith(QStringLiteral("B, middle row, second, your 19")))
        << CellName(session, kB).toStdString();
}

TEST_F(SolveWords, LinesOfATileInEachLanguage) {
    const TSolveSession session = Played();
    const struct {
        const char* language;
        // Line A G O holds 10, the pupil's 10 and 15, which makes 35: full, but not 38, hence
        // complete and wrong. In P H B G only G counts, since P's pencil marks add nothing to the
        // sum, so it stays open at 10.
        const char* lines;
    } cases[] = {
        {"en", "line G I K M: 10 of 38, open; line A G O: 35 of 38, complete and wrong; line P H B G: 10 of 38, open"},
        {"de",
         "Reihe G I K M: 10 von 38, offen; Reihe A G O: 35 von 38, voll und falsch; Reihe P H B G: 10 von 38, "
         "offen"},
        {"fr",
         "ligne G I K M\u00a0: 10 sur 38, ouverte\u00a0; ligne A G O\u00a0: 35 sur 38, complète et "
         "fausse\u00a0; ligne P H B G\u00a0: 10 sur 38, ouverte"},
        {"es",
         "línea G I K M: 10 de 38, abierta; línea A G O: 35 de 38, completa e incorrecta; línea P H B G: 10 de "
         "38, abierta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Speak(c.language);
        EXPECT_EQ(CellLines(session, kG).toStdString(), c.lines);
    }
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
