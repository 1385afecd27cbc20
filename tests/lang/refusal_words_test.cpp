// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <set>
#include <string>

#include "language/language.h"
#include "language/refusal_words.h"
#include "puzzle/puzzle_code.h"

namespace tessaly {
namespace {

// Every refusal the puzzle layer has: past the last, RefusalKey falls back to the first's.
std::vector<TRefusalId> ModuleRefusals() {
    // CodeForm goes in by hand because its own key is the stop sign: the scan starts at 1 and ends
    // at the first value whose key equals CodeForm's. This needs the ids to run without gaps from
    // CodeForm at 0, since a gap would end the list early.
    std::vector<TRefusalId> out{TRefusalId::CodeForm};
    // The cap of 1000 keeps the loop finite should RefusalKey stop falling back to CodeForm's key
    // for unknown values.
    for (int i = 1; i < 1000 && RefusalKey(static_cast<TRefusalId>(i)) != RefusalKey(TRefusalId::CodeForm); ++i)
        out.push_back(static_cast<TRefusalId>(i));
    return out;
}

// An ASSERT in a helper returns from the helper alone, so for a code with no language the failure
// is recorded but the test goes on in the language used before.
void Speak(const char* code) {
    const TLanguageChoice choice = LanguageNamed(QString::fromLatin1(code));
    ASSERT_TRUE(choice.language) << code;
    UseLanguage(*choice.language);
}

class RefusalWords : public testing::Test {
protected:
    // The language in use outlives a single test, so it goes back to the default before and after
    // each one; a test that ends in German or Spanish would otherwise change what the next one
    // reads.
    void SetUp() override { UseLanguage(TLanguage{}); }
    void TearDown() override { UseLanguage(TLanguage{}); }
};

TEST_F(RefusalWords, TheTableHoldsEveryRefusalOnceWithItsWordsKeyAndPlural) {
    const std::vector<TRefusalId> module = ModuleRefusals();
    ASSERT_GT(module.size(), 10u);
    std::set<TRefusalId> listed;
    for (const TRefusalPattern& row : RefusalPatterns()) {
        EXPECT_TRUE(listed.insert(row.id).second) << row.key << " is listed twice";
        EXPECT_EQ(std::string(row.english), EnglishPattern(row.id)) << row.key;
        EXPECT_EQ(std::string(row.key), RefusalKey(row.id));
        // %n is where Qt puts a count when it chooses a plural form, so the flag has to be set for
        // exactly the rows whose English holds it.
        EXPECT_EQ(row.plural, std::string_view(row.english).find("%n") != std::string_view::npos) << row.key;
    }
    // Equal sets catch both a refusal without a row and a row whose id the scan did not find; the
    // insert above catches repeats, which a set would hide.
    EXPECT_EQ(listed, std::set<TRefusalId>(module.begin(), module.end()));
}

// Codes that meet every refusal of a code, and their English, word for word.
struct TCodeCase {
    const char* code;
    const char* english;
};
// The numbers from 2 to 20 sum to 209, which the hexagon's five rows cannot share equally, while 1
// to 19 sum to 190 and give 38 a row. In "1:A10,a3" the small letter names the same cell as the
// capital. "1:%2" checks that a quoted piece that looks like a place marker comes through
// unchanged.
constexpr TCodeCase kCodes[] = {
    {"1A10", "a puzzle code is the lowest number, a colon and the givens, e.g. 1:A10,E18,N16,O15,R3,S9"},
    {"x:A10", "\"x\" is not a whole number"},
    {"99999999999999999999:A1", "\"99999999999999999999\" is too large"},
    {"500:A1", "the numbers from 500 on have no magic arrangement"},
    {"2:A3", "the numbers from 2 to 20 have no magic arrangement"},
    {"1:A10,,B3", "an item between commas is empty"},
    {"1:%2", "\"%2\" does not start with a letter from A to S"},
    {"1:A99999999999999999999", "\"A99999999999999999999\": the number is too large"},
    {"1:Ax", "\"Ax\" is not a letter and a whole number"},
    {"1:A10,a3", "A is given twice"},
    {"1:A20", "20 is outside the numbers 1 to 19"},
    {"1:A10,B10", "10 is given twice"},
    {"1:A1,B2,C3", "these givens have no answer"},
    {"1:A10", "these givens have 2 answers, a puzzle has one"},
};

TEST_F(RefusalWords, WithoutACatalogueEveryCodesRefusalReadsAsTheEnglishReason) {
    for (const TCodeCase& c : kCodes) {
        const auto parsed = ParsePuzzleCode(c.code);
        ASSERT_TRUE(std::holds_alternative<TRefusal>(parsed)) << c.code;
        const TRefusal& refusal = std::get<TRefusal>(parsed);
        // The same sentence is expected by three routes: the refusal's plain English, its text
        // through the language layer with no translation in use, and the string that
        // ReadPuzzleCode gives in place of a puzzle.
        EXPECT_EQ(English(refusal), c.english) << c.code;
        EXPECT_EQ(RefusalText(refusal).toStdString(), c.english) << c.code;
        EXPECT_EQ(std::get<std::string>(ReadPuzzleCode(c.code)), c.english) << c.code;
    }
}

// A few of each language: a quoted piece of the code, numbers in their places, both plural forms.
struct TSaidCase {
    const char* language;
    const char* code;
    const char* said;
};
constexpr TSaidCase kSaid[] = {
    {"de", "1:A10,a3", "Feld A ist zweimal vorgegeben"},
    {"de", "1:A20", "20 liegt nicht zwischen 1 und 19"},
    {"de", "1:%2", "\"%2\" fängt nicht mit einem Buchstaben von A bis S an"},
    {"de", "1:A10", "zu diesen Vorgaben gibt es 2 Lösungen, ein Rätsel hat genau eine"},
    {"fr", "1:A10,B10", "le nombre 10 est donné deux fois"},
    {"fr", "2:A3", "les nombres de 2 à 20 n'ont aucune disposition magique"},
    {"fr", "1:A10", "ces nombres donnés ont 2 solutions, un casse-tête en a une seule"},
    {"es", "1:A1,B2,C3", "estos números dados no tienen solución"},
    {"es", "x:A10", "\"x\" no es un número entero"},
    {"es", "1:A10", "estos números dados tienen 2 soluciones, un rompecabezas tiene una sola"},
};

TEST_F(RefusalWords, ACodesRefusalIsOneWholeSentenceInTheLanguageInUse) {
    for (const TSaidCase& c : kSaid) {
        Speak(c.language);
        const auto parsed = ParsePuzzleCode(c.code);
        ASSERT_TRUE(std::holds_alternative<TRefusal>(parsed)) << c.code;
        EXPECT_EQ(RefusalText(std::get<TRefusal>(parsed)).toStdString(), c.said) << c.language << " " << c.code;
    }
}

TEST_F(RefusalWords, OneAnswerTooManyTakesTheSingularForm) {
    // The count is set by hand, as a code with one answer is a puzzle and not a refusal. The third
    // argument picks the plural form and is also the number shown.
    const TRefusal one = Refused(TRefusalId::ManyAnswers, {}, 1);
    const std::pair<const char*, const char*> cases[] = {
        {"de", "zu diesen Vorgaben gibt es 1 Lösung, ein Rätsel hat genau eine"},
        {"fr", "ces nombres donnés ont 1 solution, un casse-tête en a une seule"},
        {"es", "estos números dados tienen 1 solución, un rompecabezas tiene una sola"},
    };
    for (const auto& [language, said] : cases) {
        Speak(language);
        EXPECT_EQ(RefusalText(one).toStdString(), said) << language;
    }
}

// A book's refusals name levels: in the language's words, and a list of none as its word.
TEST_F(RefusalWords, ABooksRefusalNamesItsLevelsInTheLanguageInUse) {
    // The arguments fill the pattern in order: level, lowest, highest, tries, then the levels the
    // range supports. The refusal holds ids and values, not words, so the same object can be read
    // in English and again in German below.
    const TRefusal found =
        Refused(TRefusalId::NoPuzzleFound, {LevelArg(TLevel::Hard), NumberArg(1), NumberArg(19), NumberArg(1000),
                                            LevelsArg({TLevel::Easy, TLevel::Medium})});
    const TRefusal none = Refused(TRefusalId::MixedUnreached, {LevelArg(TLevel::Challenge), LevelsArg({})});
    EXPECT_EQ(RefusalText(found).toStdString(),
              "no hard puzzle for the numbers from 1 to 19 within 1000 tries; that range supports easy, medium");
    EXPECT_EQ(RefusalText(none).toStdString(), "no range of a mixed book reaches challenge; they reach none");
    Speak("de");
    EXPECT_EQ(RefusalText(found).toStdString(),
              "kein Rätsel der Stufe schwer für die Zahlen von 1 bis 19 in 1000 Versuchen; dieser Bereich hat die "
              "Stufen: leicht, mittel");
    EXPECT_EQ(RefusalText(none).toStdString(),
              "kein Zahlenbereich eines gemischten Hefts erreicht die Stufe Knobelei; sie erreichen: keine");
    Speak("es");
    // A count of 0 falls just under the allowed 1 to 500, so the book is refused and the count
    // itself appears at the end of the sentence.
    const auto book = MakeBookOrRefusal({.seed = 1, .level = TLevel::Easy, .lowest = 1, .count = 0});
    ASSERT_TRUE(std::holds_alternative<TRefusal>(book));
    EXPECT_EQ(RefusalText(std::get<TRefusal>(book)).toStdString(), "un cuaderno tiene de 1 a 500 rompecabezas, no 0");
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    // The application object is made before the tests and lives until they end. It keeps a
    // reference to argc, from which InitGoogleTest then removes its own flags.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
