// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

#include "language/language.h"
#include "ui/form1.h"
#include "ui/game_board_dialog.h"

namespace tessaly {
namespace {

// Builds the game-board dialog and the main window once per language and looks for the expected
// captions among their child widgets' texts. Each case calls UseLanguage before it constructs the
// window, so the window is born under that language, then gathers the texts through Texts and
// compares whole strings, mnemonic ampersands included. The language in use belongs to the
// process, not to a window, so each test ends by handing UseLanguage a default TLanguage. The main
// function prepares the platform and the standard paths before the application object exists.
QStringList Texts(const QWidget& dialog) {
    QStringList out;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) out << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) out << button->text();
    for (const QComboBox* box : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The game-board dialog built in each language: its title, captions, a list's items, Qt's own
// Close button, and the paper note's measure in the language's form.
TEST(WindowLanguage, TheGameBoardDialogSpeaksTheLanguageInUse) {
    struct TCase {
        const char* code;
        QString title;
        QStringList captions;
        QString close;  // from Qt's own catalogue
        QString measure;
    };
    const std::vector<TCase> cases = {
        {"de", "Tessaly – Spielbrett", {"&Brett:", "&Speichern…", "In jedem Feld"}, "Schl", "45,5 mm"},
        {"fr",
         "Tessaly — Plateau de jeu",
         {"&Plateau\u00a0:", "&Enregistrer…", "Dans chaque case"},
         "Fermer",
         "45,5 mm"},
        {"es", "Tessaly — Tablero de juego", {"&Tablero:", "&Guardar…", "Dentro de cada casilla"}, "Cerrar", "45,5 mm"},
        {"en", "Tessaly — Game board", {"&Board:", "&Save…", "Inside each cell"}, "Close", "45.5 mm"},
    };
    for (const TCase& c : cases) {
        const TLanguageChoice choice = LanguageNamed(QString::fromLatin1(c.code));
        // Stops the test here because the next line dereferences the language.
        ASSERT_TRUE(choice.language) << c.code;
        const TLanguageLoaded loaded = UseLanguage(*choice.language);
        QWidget parent;
        TGameBoardDialog dialog(parent);
        TGameBoardChoice board = dialog.Choice();
        board.preset = QStringLiteral("abalone");
        // A size with a fraction shows the decimal mark: the note must read "45,5 mm" in German,
        // French and Spanish but "45.5 mm" in English.
        board.cellMm = 45.5;
        board.poster = false;
        dialog.SetChoice(board);
        EXPECT_EQ(dialog.windowTitle(), c.title) << c.code;
        const QStringList texts = Texts(dialog);
        for (const QString& caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << c.code << ": " << caption.toStdString();
        // Close is looked for only if Qt's own catalogue was loaded, or in English, whose words
        // are Qt's source texts and need none.
        if (loaded.qt || QLatin1String(c.code) == QLatin1String("en")) {
            bool found = false;
            // text() returns a copy, so taking out the mnemonic leaves the button alone:
            // "S&chließen" becomes "Schließen", which starts with "Schl".
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                found = found || button->text().remove(u'&').startsWith(c.close);
            EXPECT_TRUE(found) << c.code << ": no " << c.close.toStdString() << " button";
        }
        const QLabel* note = dialog.findChild<QLabel*>(QStringLiteral("PaperNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().contains(c.measure)) << c.code << ": " << note->text().toStdString();
    }
    UseLanguage(TLanguage{});
}

// The main window's captions come from its form, through the same catalogues.
TEST(WindowLanguage, TheMainWindowSpeaksTheLanguageInUse) {
    struct TCase {
        const char* code;
        QStringList captions;
    };
    const std::vector<TCase> cases = {
        {"de", {"Leeres Brett zeichnen", "Kreise"}},
        {"fr", {"Dessiner un plateau vide"}},
        {"es", {"Dibujar un tablero vacío"}},
        {"en", {"Make empty board", "Circles"}},
    };
    for (const TCase& c : cases) {
        UseLanguage(*LanguageNamed(QString::fromLatin1(c.code)).language);
        TForm1 form;
        QStringList texts = Texts(form);
        // Texts reads push buttons only; this adds check boxes, radio buttons and tool buttons.
        // Push buttons then appear twice, which a search with contains does not mind.
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QString& caption : c.captions)
            EXPECT_TRUE(texts.contains(caption)) << c.code << ": " << caption.toStdString();
    }
    UseLanguage(TLanguage{});
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    // The application picks its platform plugin when constructed, so the variable must be set
    // before it. A value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sends the writable standard paths to test folders, so a run leaves the user's own settings
    // and data alone.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
