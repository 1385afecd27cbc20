// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook written in each language by tessaly-render and read back by pdftotext: its own
// texts in that language, none of the English ones left, and English as it always was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "poppler_read.h"

namespace {

// Runs the renderer as a separate process for each language and checks what a reader would find:
// the PDFs' texts, a refusal on standard error and the size of the key table's heads. Render
// starts the program and returns its exit code with its error output; PdfText and PdfPages turn a
// written PDF back into words. Cases holds the expected texts, and the test parameter is an index
// into it, so the order of its rows is shared by the tests and their names. Files go into a
// temporary folder that each test owns.
struct TRun {
    // The value -1 stands for a run without an exit code of its own, so it can match neither the 0
    // nor the 2 that the tests expect.
    int code = -1;
    QString err;
};

TRun Render(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral(TESSALY_RENDER_EXE));
    process.setArguments(arguments);
    process.start();
    // QProcess starts its program in the background; this blocks for up to 120 s until the run has
    // ended and its code and error output can be read.
    process.waitForFinished(120000);
    // An exit code means something only after a normal exit, so a crash is turned into -1 whatever
    // number came with it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// The text with every run of blanks and line breaks as one blank, so that a wrapped sentence reads whole.
QString PdfText(const QString& pdf) {
    QProcess process;
    // The last argument, a dash, sends the text to standard output instead of a file beside the
    // PDF; the encoding asked for is the one fromUtf8 decodes below.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << "pdftotext " << pdf.toStdString();
    // simplified counts a no-break space as a blank too, so the expected texts can write a plain
    // one wherever the page sets the other, as before a French colon.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// What each file must say. The whole book: rule, heading, set, how to start, rough work and
// footers; the teacher's copy: cover, key table, answers and worked solutions.
struct TBookCase {
    const char* language;
    std::vector<const char*> book, teacher;
    // Only the part after the quoted code: the program's name, the option and the code itself are
    // the same in each language and are added by the test.
    const char* codeRefusal;  // for --puzzle-code 1:A10, read before the application exists
};

const std::vector<TBookCase>& Cases() {
    // The rows stand in the order en, de, fr, es. The table of heads in
    // TheKeyTableHeadsStayLegible has the same order, and the suite runs over the indices 0 to 3,
    // so a further language needs a row in both tables and a longer range.
    static const std::vector<TBookCase> cases{
        {"en",
         {"Write each of the numbers 1 to 19 once, one in each tile, so that every line of tiles from edge to edge "
          "adds up to 38. There are 15 lines: 5 across, 5 slanting up and 5 slanting down.",
          "Magic hexagons Set A", "Name", "Date", "How to start:", "Puzzle 1", "Every line adds up to 38.",
          "Rough work", "Puzzle page 1 of 4", "Answers on page", "Set B"},
         {"Magic hexagon puzzles", "For the teacher: keep this page", "8 puzzles, 1 a page, in the pupils' book of",
          "Levels: 2 easy, 2 medium, 2 hard, 2 expert.", "1 to 19 (8 puzzles): every line adds up to 38.", "Answer key",
          "Puzzle Set Level Stars Code Answer", "Answers, Set A", "1 easy", "Worked solutions",
          "The tiles' letters:", "Puzzle 1, Set A, easy", "Key page 1 of 1", "Answer page 1 of", "Solution page 1 of",
          "Page 1 of", "To make this book again:"},
         "these givens have 2 answers, a puzzle has one"},
        {"de",
         {"Schreib jede der Zahlen von 1 bis 19 genau einmal auf, eine in jedes Feld, sodass jede Reihe von Feldern "
          "von Rand zu Rand 38 ergibt. Es gibt 15 Reihen: 5 waagrecht, 5 schräg nach oben und 5 schräg nach unten.",
          "Magische Sechsecke Serie A", "Name", "Datum", "So fängst du an:", "Rätsel 1", "Jede Reihe ergibt 38.",
          "Nebenrechnung", "Rätselseite 1 von 4", "Lösungen auf Seite", "Serie B"},
         {"Rätsel mit magischen Sechsecken", "Für die Lehrkraft: Dieses Blatt behalten",
          "8 Rätsel, 1 pro Seite, im Heft der Schüler mit", "Stufen: leicht: 2, mittel: 2, schwer: 2, Profi: 2.",
          "1 bis 19 (8 Rätsel): Jede Reihe ergibt 38.", "Lösungsschlüssel", "Rätsel Serie Stufe Sterne Code Lösung",
          "Lösungen, Serie A", "1 leicht", "Lösungswege", "Die Buchstaben der Felder:", "Rätsel 1, Serie A, leicht",
          "Schlüsselseite 1 von 1", "Lösungsseite 1 von", "Lösungswegseite 1 von", "Seite 1 von",
          "So entsteht dieses Heft noch einmal:"},
         "zu diesen Vorgaben gibt es 2 Lösungen, ein Rätsel hat genau eine"},
        {"fr",
         {"Écris une fois chacun des nombres de 1 à 19, un dans chaque case, de sorte que chaque ligne de cases d'un "
          "bord à l'autre ait pour somme 38. Il y a 15 lignes : 5 à l'horizontale, 5 en biais vers le haut et 5 en "
          "biais vers le bas.",
          "Hexagones magiques Série A", "Nom", "Date", "Pour commencer :", "Casse-tête 1",
          "Chaque ligne a pour somme 38.", "Brouillon", "Page de casse-tête 1 sur 4", "Solutions à la page", "Série B"},
         {"Casse-tête d'hexagones magiques", "Pour l'enseignant : gardez cette page",
          "8 casse-tête, 1 par page, dans le cahier des élèves de",
          "Niveaux : facile : 2, moyen : 2, difficile : 2, expert : 2.",
          "1 à 19 (8 casse-tête) : chaque ligne a pour somme 38.", "Corrigé", "N° Série Niveau Étoiles Code Solution",
          "Solutions, Série A", "1 facile", "Solutions détaillées",
          "Les lettres des cases :", "Casse-tête 1, Série A, facile", "Page du corrigé 1 sur 1",
          "Page de solutions 1 sur", "Page de solutions détaillées 1 sur", "Page 1 sur", "Pour refaire ce cahier :"},
         "ces nombres donnés ont 2 solutions, un casse-tête en a une seule"},
        {"es",
         {"Escribe una vez cada uno de los números del 1 al 19, uno en cada casilla, de modo que cada línea de "
          "casillas de borde a borde sume 38. Hay 15 líneas: 5 horizontales, 5 en diagonal hacia arriba y 5 en "
          "diagonal hacia abajo.",
          "Hexágonos mágicos Serie A", "Nombre", "Fecha", "Para empezar:", "Rompecabezas 1", "Cada línea suma 38.",
          "Borrador", "Página de rompecabezas 1 de 4", "Soluciones en la página", "Serie B"},
         {"Rompecabezas de hexágonos mágicos", "Para el docente: guarde esta página",
          "8 rompecabezas, 1 por página, en el cuaderno de los alumnos de",
          "Niveles: fácil: 2, medio: 2, difícil: 2, experto: 2.", "1 a 19 (8 rompecabezas): cada línea suma 38.",
          "Clave de soluciones", "Núm. Serie Nivel Estr. Código Solución", "Soluciones, Serie A", "1 fácil",
          "Soluciones paso a paso", "Las letras de las casillas:", "Rompecabezas 1, Serie A, fácil",
          "Página de la clave 1 de 1", "Página de soluciones 1 de", "Página de pasos 1 de", "Página 1 de",
          "Para hacer de nuevo este cuaderno:"},
         "estos números dados tienen 2 soluciones, un rompecabezas tiene una sola"},
    };
    return cases;
}

// English words of the texts that go through the catalogues, none of them a translation's too.
const char* const kEnglishOnly[] = {
    "Write each of",
    "every line of tiles",
    "There are 15 lines",
    "How to start",
    "Rough work",
    "Puzzle page",
    "Answers on page",
    "For the teacher",
    "a page, ",
    "Levels:",
    "puzzles):",
    "Every line adds up",
    "Answer key",
    "Answers,",
    "Worked solutions",
    "tiles' letters",
    "Key page",
    "Answer page",
    "Solution page",
    "of 1",
    "make this book",
    "Magic hexagon",
    "Set A",
    " easy",
    " medium",
};

class WorkbookWords : public testing::TestWithParam<std::size_t> {};

TEST_P(WorkbookWords, TheBooksOwnTextsAreInTheLanguageChosen) {
    const TBookCase& c = Cases()[GetParam()];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("book.pdf")), pupils = dir.filePath(QStringLiteral("pupils.pdf")),
                  teacher = dir.filePath(QStringLiteral("teacher.pdf"));
    // Two sets of 4 puzzles make the 8 that the cover counts, and climbing over four levels gives
    // 2 of each, as in "2 easy, 2 medium, 2 hard, 2 expert". The fixed seed keeps the book the
    // same from run to run.
    const QStringList options{"--puzzles",   "4",       "--level", "climb", "--sets",     "2",       "--scratch",
                              "--solutions", "--cover", "--seed",  "7",     "--language", c.language};
    TRun run = Render(options + QStringList{"-o", book});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // The same options again, now with the teacher's pages in a file of their own, so that the
    // cover and key are looked for there and the pupils' file can be searched for leftover
    // English.
    run = Render(options + QStringList{"--answers-file", teacher, "-o", pupils});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QString bookText = PdfText(book), teacherText = PdfText(teacher);
    for (const char* words : c.book)
        EXPECT_TRUE(bookText.contains(QString::fromUtf8(words))) << c.language << ": " << words;
    for (const char* words : c.teacher)
        EXPECT_TRUE(teacherText.contains(QString::fromUtf8(words))) << c.language << ": " << words;
    // English would of course contain the phrases below. The string_view makes this a comparison
    // of characters, where two bare pointers would compare addresses.
    if (std::string_view(c.language) == "en") return;
    // The pupils' file is searched only here, beside the other two. Words that another language
    // shares, such as Name, Date, Code or expert, cannot serve in this list, since a correct page
    // may hold them.
    for (const char* english : kEnglishOnly)
        for (const QString& text : {bookText, teacherText, PdfText(pupils)})
            EXPECT_FALSE(text.contains(QString::fromUtf8(english))) << c.language << " still says \"" << english << '"';
}

// The renderer reads --puzzle-code before its application exists: the early catalogue says why,
// plural form and all.
TEST_P(WorkbookWords, ACodeIsRefusedInTheLanguageChosen) {
    const TBookCase& c = Cases()[GetParam()];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The code asks for the numbers from 1 up with a single given, 10 in tile A. That leaves more
    // than one answer, so the renderer must refuse it and write no puzzle.
    const TRun run = Render({"--puzzle-code", "1:A10", "--language", c.language, "-o", dir.filePath("one.pdf")});
    EXPECT_EQ(run.code, 2);
    // The whole error output is compared, final line break included, so a second message or a
    // stray warning fails the test as well.
    EXPECT_EQ(run.err.toStdString(), std::string("tessaly-render: --puzzle-code \"1:A10\": ") + c.codeRefusal + "\n");
}

// The answer key's heads, one word each; a head too wide for its column is set smaller, never
// below 7 pt beside the others' 8.
TEST_P(WorkbookWords, TheKeyTableHeadsStayLegible) {
    // Indexed by the test parameter, so the rows keep the order of Cases; within a row the heads
    // run in the order of the table's columns.
    static const char* const kHeads[][6] = {
        {"Puzzle", "Set", "Level", "Stars", "Code", "Answer"},
        {"Rätsel", "Serie", "Stufe", "Sterne", "Code", "Lösung"},
        {"N°", "Série", "Niveau", "Étoiles", "Code", "Solution"},
        {"Núm.", "Serie", "Nivel", "Estr.", "Código", "Solución"},
    };
    const TBookCase& c = Cases()[GetParam()];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pupils = dir.filePath(QStringLiteral("pupils.pdf")),
                  teacher = dir.filePath(QStringLiteral("teacher.pdf"));
    const TRun run =
        Render({"--puzzles", "4", "--seed", "7", "--language", c.language, "--answers-file", teacher, "-o", pupils});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    bool found = false;
    for (const tessaly::TPdfPage& page : tessaly::PdfPages(teacher)) {
        // These point into page.words, which stays unchanged while they are used. The first head
        // found fixes the line: if its top is at 100 pt, the others must have theirs between 97
        // and 103, which keeps out the same words elsewhere on the page.
        std::vector<const tessaly::TPdfWord*> heads;
        for (const char* head : kHeads[GetParam()])
            for (const tessaly::TPdfWord& word : page.words)
                if (word.text == head && (heads.empty() || std::abs(word.box.top() - heads.front()->box.top()) < 3)) {
                    heads.push_back(&word);
                    // One match per head is enough; without this a word that occurs twice on the
                    // line would push the count past 6.
                    break;
                }
        // A page that lacks one of the heads is not taken for the key table.
        if (heads.size() != 6) continue;
        // The heights are compared as a ratio: 7 / 8 is 0.875, less 0.01 for rounding. Beside a
        // first head 8 pt tall, another must measure at least 6.92 pt.
        found = true;
        // The first head is set at its full size; a word's box is as tall as its size.
        for (const tessaly::TPdfWord* head : heads)
            EXPECT_GE(head->box.height() / heads.front()->box.height(), 7.0 / 8 - 0.01) << c.language << ": " << *head;
    }
    // Without this a file in which no page had all six heads would pass with nothing measured.
    EXPECT_TRUE(found) << c.language << ": no page holds the key table's heads";
}

// Range leaves out its end, so the parameters are 0, 1, 2 and 3, one for each row of Cases.
INSTANTIATE_TEST_SUITE_P(Languages, WorkbookWords, testing::Range<std::size_t>(0, 4),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             // The language code becomes the end of the test's name, so a failure
                             // or a filter names "de" and not 1. GoogleTest needs these names to
                             // be unique and made of letters, digits and underscores.
                             return std::string(Cases()[info.param].language);
                         });

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
