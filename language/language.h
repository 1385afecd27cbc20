// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tessaly {

// A language the programs speak: its catalogue, and the locale that writes its numbers and dates.
struct TLanguage {
    QString code = QStringLiteral("en");  // the catalogue tessaly_<code>.qm; English, the source, has none
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);  // the user's region where one was named
};
bool operator==(const TLanguage& a, const TLanguage& b);
std::ostream& operator<<(std::ostream& out, const TLanguage& language);

// Where catalogues are looked for, first to last: the folder TESSALY_TRANSLATIONS_DIR names (a
// translator's new or changed catalogues), the installed ones beside the program, and those
// built into it.
QStringList TranslationDirectories();

// English and every language that one of `directories` holds a catalogue for, as codes in
// alphabetical order: "de", "en", "es", "fr".
QStringList AvailableLanguages(const QStringList& directories = TranslationDirectories());

// The first of `preferred` (as QLocale::uiLanguages() gives them, "de-CH" or "fr") that the
// programs speak, with that entry's region; English when none is.
TLanguage LanguageFromPreferences(const QStringList& preferred,
                                  const QStringList& directories = TranslationDirectories());

// The language the environment asks for, read as Qt reads it: LANGUAGE's list, else the first
// set of LC_ALL, LC_MESSAGES and LANG.
TLanguage LanguageFromEnvironment();

// What --language named when given (`code`, as the user typed it), else the environment's; the
// environment's also for a code that names none of the languages.
TLanguage ChosenLanguage(const std::optional<std::string>& code);

// The language a --language (or -language, or either with '=') among a program's arguments
// names, also where another of them is refused; nullopt without one, or for a code naming none.
std::optional<TLanguage> LanguageOfArguments(const std::vector<std::string>& arguments);

// What a code given by the user names ("de", "de_AT", "fr-CA", "DE", or a language's name in
// English or in itself, "German" or "Deutsch"): the language, or why it names none of ours,
// in the language in use.
struct TLanguageChoice {
    std::optional<TLanguage> language;
    QString refusal;
};
TLanguageChoice LanguageNamed(const QString& code, const QStringList& directories = TranslationDirectories());

// What UseLanguage found: the program's catalogue and Qt's own (dialog buttons, spin boxes).
// English needs neither.
struct TLanguageLoaded {
    bool program = false;
    bool qt = false;
};
bool operator==(const TLanguageLoaded& a, const TLanguageLoaded& b);
std::ostream& operator<<(std::ostream& out, const TLanguageLoaded& loaded);

// Puts `language`'s catalogues, the program's and Qt's, in place of any this installed before,
// and makes its locale the default, so numbers and dates follow it. Needs a QCoreApplication.
TLanguageLoaded UseLanguage(const TLanguage& language, const QStringList& directories = TranslationDirectories());

// Before the application object exists (a command line read before any window system is
// reached): `language`'s catalogue for Translate, and its locale as the default. Once the
// application exists, UseLanguage installs the catalogues for everything.
void UseLanguageBeforeApplication(const TLanguage& language, const QStringList& directories = TranslationDirectories());

// QCoreApplication::translate, and before the application exists the catalogue that
// UseLanguageBeforeApplication loaded; the source itself where neither has it. With n >= 0 the
// plural form for n, its %n written as n.
QString Translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// `pattern` with its places %1 .. %9 filled in one pass, so that an argument's own text ("%1" in
// a puzzle code) is never read as a place; `argument(k)` gives place k + 1's text, or nothing to
// leave the place as written.
QString FillPlaces(const QString& pattern, const std::function<std::optional<QString>(std::size_t)>& argument);

// `value` rounded to `decimals` decimals, with its unit, as the default locale writes it:
// "10,3 mm" in German, "10.3 mm" in English.
QString MeasureText(double value, const QString& unit, int decimals = 1);

// A date for a cover, in the default locale's long form without the weekday: "4. Januar 2027",
// "4 janvier 2027", "4 de enero de 2027", "January 4, 2027".
QString CoverDateText(const QDate& date);

}  // namespace tessaly
