// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>

#include "language/language.h"

// For gtest's messages and values; found through QString's own namespace.
std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tessaly {
namespace {

// Every test starts in English, as a program does whose environment names no language of ours,
// and leaves it speaking English again.
class LanguageTest : public testing::Test {
protected:
    void SetUp() override { UseLanguage(TLanguage{}); }
    void TearDown() override { UseLanguage(TLanguage{}); }
};

QString CancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

QString RefusalSource() {
    return QCoreApplication::translate("Language", "Tessaly does not speak \"%1\". It speaks %2.");
}

TEST_F(LanguageTest, TheBuiltInCataloguesAreDeEsFrBesidesEnglish) {
    EXPECT_EQ(AvailableLanguages(), (QStringList{"de", "en", "es", "fr"}));
}

// Only files named tessaly_<code>.qm are catalogues, their names read without regard to case;
// a code found in two folders counts once.
TEST_F(LanguageTest, CataloguesAreFoundByTheirNamesAlone) {
    QTemporaryDir one, two;
    ASSERT_TRUE(one.isValid() && two.isValid());
    for (const char* name : {"tessaly_pt.qm", "TESSALY_NL.QM", "tessaly_.qm", "tessaly_it.qm.bak", "other_sv.qm",
                             "tessaly_fi.ts", "tessalyda.qm", "xtessaly_no.qm"}) {
        QFile file(one.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_TRUE(QDir(one.path()).mkdir("tessaly_sv.qm"));  // a folder, not a catalogue
    QFile again(two.filePath("tessaly_pt.qm"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    EXPECT_EQ(AvailableLanguages({one.path(), two.path()}), (QStringList{"NL", "en", "pt"}));
    EXPECT_EQ(AvailableLanguages({one.path() + "/missing"}), QStringList{"en"});
}

// A fresh process per case, as Qt reads the environment once: LANGUAGE's list first, then
// LC_ALL, LC_MESSAGES and LANG, the first of them that is set; the first language there is a
// catalogue for wins, with its region; English when none has one.
TEST_F(LanguageTest, EnvironmentChoosesInQtsOrder) {
    struct Case {
        QStringList environment;
        QString chosen;  // code and locale, as the probe prints them
    };
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, "de de_DE"},
        {{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr fr_FR"},
        {{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "es es_ES"},
        {{"LANGUAGE=fr:de", "LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"}, "fr fr_FR"},
        {{"LANGUAGE=it:es", "LANG=de_DE.UTF-8"}, "es es_ES"},
        {{"LANG=de_CH.UTF-8"}, "de de_CH"},
        {{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"}, "en en_GB"},
        {{"LANGUAGE=it", "LANG=pt_BR.UTF-8"}, "en en_US"},
        {{"LANG=C"}, "en en_US"},
        {{}, "en en_US"},
    };
    for (const Case& c : cases) {
        QProcess probe;
        QProcessEnvironment environment;
        for (const QString& variable : c.environment)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        probe.setProcessEnvironment(environment);
        probe.start(LANGUAGE_PROBE, {});
        ASSERT_TRUE(probe.waitForFinished(30000)) << c.environment.join(' ');
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), c.chosen) << c.environment.join(' ');
    }
}

TEST_F(LanguageTest, PreferencesSkipWhatHasNoCatalogue) {
    EXPECT_EQ(LanguageFromPreferences({"C", "it-IT", "fr-CA", "de"}), (TLanguage{"fr", QLocale("fr_CA")}));
    EXPECT_EQ(LanguageFromPreferences({}), TLanguage{});
    // Without our catalogues English is all there is.
    EXPECT_EQ(LanguageFromPreferences({"de-DE"}, {}), TLanguage{});
}

TEST_F(LanguageTest, ExplicitCodesAndNames) {
    const std::pair<QString, TLanguage> cases[] = {
        {"de", {"de", QLocale("de_DE")}},       {"DE", {"de", QLocale("de_DE")}},
        {"de_AT", {"de", QLocale("de_AT")}},    {"fr-CA", {"fr", QLocale("fr_CA")}},
        {"es", {"es", QLocale("es_ES")}},       {" es ", {"es", QLocale("es_ES")}},
        {"es_MX", {"es", QLocale("es_MX")}},    {"en", TLanguage{}},
        {"en_GB", {"en", QLocale("en_GB")}},    {"de_DE.UTF-8", {"de", QLocale("de_DE")}},
        {"German", {"de", QLocale("de_DE")}},   {"Deutsch", {"de", QLocale("de_DE")}},
        {"français", {"fr", QLocale("fr_FR")}}, {"Spanish", {"es", QLocale("es_ES")}},
        {"español", {"es", QLocale("es_ES")}},  {"Österreichisches Deutsch", {"de", QLocale("de_AT")}},
    };
    for (const auto& [code, language] : cases) {
        const TLanguageChoice choice = LanguageNamed(code);
        ASSERT_TRUE(choice.language) << code << ": " << choice.refusal;
        EXPECT_EQ(*choice.language, language) << code;
        EXPECT_TRUE(choice.refusal.isEmpty()) << code;
    }
}

TEST_F(LanguageTest, UnknownCodesAreRefusedWithTheLanguagesThereAre) {
    for (const QString code : {"xx", "pt", "it_IT", "", "Klingon", "../de", "de/../../x", "C", "tessaly_de"}) {
        const TLanguageChoice choice = LanguageNamed(code);
        EXPECT_FALSE(choice.language) << code << " chose " << *choice.language;
        EXPECT_EQ(choice.refusal, QString("Tessaly does not speak \"%1\". It speaks de, en, es, and fr.").arg(code))
            << code;
    }
    // The reason comes in the language in use, with its own "and".
    UseLanguage(*LanguageNamed("de").language);
    EXPECT_EQ(LanguageNamed("xx").refusal, "Die Sprache „xx“ kennt Tessaly nicht. Tessaly spricht de, en, es und fr.");
}

// The program's catalogue and Qt's own both speak, and a second choice replaces the first.
TEST_F(LanguageTest, CataloguesOfTheProgramAndOfQt) {
    struct Case {
        QString code;
        QString cancel;
        QString refusalStart;
    };
    const Case cases[] = {
        {"de", "Abbrechen", "Die Sprache „%1“"},
        {"fr", "Annuler", "Tessaly ne connaît pas"},
        {"es", "Cancelar", "Tessaly no conoce"},
        {"en", "Cancel", "Tessaly does not speak"},
    };
    for (const Case& c : cases) {
        const TLanguage language = *LanguageNamed(c.code).language;
        EXPECT_EQ(UseLanguage(language), (TLanguageLoaded{true, true})) << c.code;
        EXPECT_EQ(CancelText(), c.cancel) << c.code;
        EXPECT_TRUE(RefusalSource().startsWith(c.refusalStart)) << c.code << ": " << RefusalSource();
        EXPECT_EQ(QLocale(), language.locale) << c.code;
    }
    // A catalogue that is not there leaves the words English but still sets the numbers.
    EXPECT_EQ(UseLanguage(TLanguage{"de", QLocale("de_DE")}, {}), (TLanguageLoaded{false, true}));
    EXPECT_EQ(RefusalSource(), "Tessaly does not speak \"%1\". It speaks %2.");
    EXPECT_EQ(CancelText(), "Abbrechen");
    EXPECT_EQ(MeasureText(10.3, "mm"), "10,3 mm");
}

TEST_F(LanguageTest, NumbersAndDatesInTheLocalesForm) {
    struct Case {
        QString code;
        QString measure, large, small, whole, date;
    };
    const Case cases[] = {
        {"de", "10,3 mm", "1.234,6 mm", "0,0 mm", "14 mm", "4. Januar 2027"},
        {"de_AT", "10,3 mm", "1\u00a0234,6 mm", "0,0 mm", "14 mm", "4. Jänner 2027"},
        {"fr", "10,3 mm", "1\u202f234,6 mm", "0,0 mm", "14 mm", "4 janvier 2027"},
        {"es", "10,3 mm", "1234,6 mm", "0,0 mm", "14 mm", "4 de enero de 2027"},
        {"en", "10.3 mm", "1,234.6 mm", "0.0 mm", "14 mm", "January 4, 2027"},
        {"en_GB", "10.3 mm", "1,234.6 mm", "0.0 mm", "14 mm", "4 January 2027"},
    };
    for (const Case& c : cases) {
        UseLanguage(*LanguageNamed(c.code).language);
        EXPECT_EQ(MeasureText(10.3, "mm"), c.measure) << c.code;
        EXPECT_EQ(MeasureText(1234.56, "mm"), c.large) << c.code;
        EXPECT_EQ(MeasureText(-0.04, "mm"), c.small) << c.code;
        EXPECT_EQ(MeasureText(14.2, "mm", 0), c.whole) << c.code;
        EXPECT_EQ(CoverDateText(QDate(2027, 1, 4)), c.date) << c.code;
    }
}

// The build's pseudo-translation, chosen as a layout test chooses it.
TEST_F(LanguageTest, PseudoTranslationFromItsFolder) {
    const QStringList directories{PSEUDO_TRANSLATIONS_DIR};
    const TLanguageChoice choice = LanguageNamed("pseudo", directories);
    ASSERT_TRUE(choice.language) << choice.refusal;
    EXPECT_EQ(choice.language->locale, TLanguage{}.locale);
    EXPECT_EQ(UseLanguage(*choice.language, directories).program, true);
    const QString source = "Tessaly does not speak \"%1\". It speaks %2.";
    const QString pseudo = RefusalSource();
    EXPECT_NE(pseudo, source);
    EXPECT_GE(pseudo.size(), source.size() * 1.4);
    EXPECT_TRUE(pseudo.contains("%1") && pseudo.contains("%2")) << pseudo;
    EXPECT_TRUE(pseudo.startsWith("Ţéššåĺý")) << pseudo;
    // Not among the languages of an ordinary run.
    EXPECT_FALSE(LanguageNamed("pseudo").language);
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
