// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace tessaly {

namespace {

// Picks the language to speak, loads its catalogues, and writes texts, numbers and dates in it.
// The choosing functions match a preference, an environment setting or a typed name against
// AvailableLanguages, which reads the codes off catalogue file names, and give a TLanguage.
// UseLanguageBeforeApplication serves Translate until a QCoreApplication exists; from then on
// UseLanguage must install the catalogues. The state they share is the translators held in
// function statics and Qt's default locale, which Translate, MeasureText and CoverDateText read at
// each call.
const QString kCataloguePrefix = QStringLiteral("tessaly_");
const QString kEnglish = QStringLiteral("en");

// The installed translators, ours and Qt's, so that a second choice replaces the first.
std::unique_ptr<QTranslator>& InstalledTranslator(int which) {
    // Slot 0 holds the program's translator, slot 1 Qt's. Installing does not hand ownership to
    // Qt, so they must live here while installed.
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

// The locale that writes a catalogue's numbers: its own, or English for a code that names no
// language Qt knows (a translator's test catalogue).
QLocale LocaleOf(const QString& code) {
    // QLocale falls back to the C locale for a code it does not know.
    const QLocale locale(code);
    return locale.language() == QLocale::C ? TLanguage{}.locale : locale;
}

// Drops region and script: de_AT gives "de". A language without a two-letter code gives an empty
// string, which AvailableLanguages never lists.
QString CodeOf(const QLocale& locale) { return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1); }

// The language `name` is called in English or in itself, "German", "Deutsch" or
// "Österreichisches Deutsch", with the region a name gives.
std::optional<QLocale> LocaleNamed(const QString& code, const QString& name) {
    const QLocale locale(code);
    if (locale.language() == QLocale::C) return std::nullopt;
    if (name.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) == 0) return locale;
    // Qt names some languages with their region, "español de España", and the plain name only for
    // other regions: a name that several regions share means the language's own.
    QList<QLocale> named;
    // Compares the name with the native name in every region of the language. The isEmpty test
    // keeps an empty name from matching a locale that has no native name.
    for (const QLocale& candidate :
         QLocale::matchingLocales(locale.language(), QLocale::AnyScript, QLocale::AnyTerritory))
        if (!name.isEmpty() && name.compare(candidate.nativeLanguageName(), Qt::CaseInsensitive) == 0)
            named << candidate;
    if (named.isEmpty()) return std::nullopt;
    // A single match keeps its region, as "Österreichisches Deutsch" does Austria; with several,
    // the plain locale of the code stands.
    return named.size() == 1 ? named.front() : locale;
}

// The old translator is removed from Qt before the assignment destroys it. A null translator just
// empties the slot.
void Replace(int which, std::unique_ptr<QTranslator> translator) {
    std::unique_ptr<QTranslator>& slot = InstalledTranslator(which);
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

}  // namespace

bool operator==(const TLanguage& a, const TLanguage& b) { return a.code == b.code && a.locale == b.locale; }

std::ostream& operator<<(std::ostream& out, const TLanguage& language) {
    return out << language.code.toStdString() << " (" << language.locale.name().toStdString() << ")";
}

bool operator==(const TLanguageLoaded& a, const TLanguageLoaded& b) { return a.program == b.program && a.qt == b.qt; }

std::ostream& operator<<(std::ostream& out, const TLanguageLoaded& loaded) {
    return out << "{program " << loaded.program << ", qt " << loaded.qt << "}";
}

QStringList TranslationDirectories() {
    QStringList directories;
    const QString chosen = qEnvironmentVariable("TESSALY_TRANSLATIONS_DIR");
    if (!chosen.isEmpty()) directories << chosen;
    // applicationDirPath() needs the application object, so before it exists the installed folder
    // is left out of the list.
    if (QCoreApplication::instance())
        directories << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                       QStringLiteral("/" TESSALY_INSTALLED_TRANSLATIONS));
    directories << QStringLiteral(":/tessaly/translations");
    return directories;
}

QStringList AvailableLanguages(const QStringList& directories) {
    QStringList codes{kEnglish};
    const QString suffix = QStringLiteral(".qm");
    for (const QString& directory : directories) {
        // Matched by hand: a wildcard filter would start the regular expression engine, a
        // start-up cost for a few names. As QDir's filter, without regard to case.
        for (QDirIterator it(directory, QDir::Files); it.hasNext();) {
            const QString name = it.nextFileInfo().fileName();
            if (!name.startsWith(kCataloguePrefix, Qt::CaseInsensitive) || !name.endsWith(suffix, Qt::CaseInsensitive))
                continue;
            // For "tessaly_de.qm", 13 characters less a prefix of 8 and a suffix of 3 leave the 2
            // of "de". A bare "tessaly_.qm" leaves nothing and is skipped below.
            const QString code =
                name.mid(kCataloguePrefix.size(), name.size() - kCataloguePrefix.size() - suffix.size());
            if (!code.isEmpty() && !codes.contains(code)) codes << code;
        }
    }
    codes.sort();
    return codes;
}

// Availability is tested on the bare code, but the entry's own locale is returned: "de-CH" matches
// "de" and keeps Swiss number formats. English is always available, so an "en-GB" entry ends the
// search even if others follow.
TLanguage LanguageFromPreferences(const QStringList& preferred, const QStringList& directories) {
    const QStringList available = AvailableLanguages(directories);
    for (const QString& entry : preferred) {
        const QLocale locale(entry);
        if (locale.language() == QLocale::C) continue;
        const QString code = CodeOf(locale);
        if (available.contains(code)) return TLanguage{code, locale};
    }
    return TLanguage{};
}

TLanguage LanguageFromEnvironment() { return LanguageFromPreferences(QLocale::system().uiLanguages()); }

// Tries the strictest reading first: an exact code, then a tag with region or encoding, then a
// language name. An empty text fails all three and is refused.
TLanguageChoice LanguageNamed(const QString& code, const QStringList& directories) {
    const QStringList available = AvailableLanguages(directories);
    const QString given = code.trimmed();
    for (const QString& known : available)
        if (given.compare(known, Qt::CaseInsensitive) == 0) return {TLanguage{known, LocaleOf(known)}, {}};
    // A language with a region or script, "de_AT", "fr-CA", "sr-Latn", or as LANG has it, "de_DE.UTF-8".
    static const QRegularExpression tag(
        QStringLiteral("^([A-Za-z]{2,3}(?:[_-][A-Za-z0-9]{2,8})*)(?:\\.[A-Za-z0-9-]+)?$"));
    // Only the first group is read, so "de_DE.UTF-8" loses its encoding here. A longer word such
    // as "German" does not fit the pattern and goes on to the names.
    if (const QRegularExpressionMatch match = tag.match(given); match.hasMatch()) {
        const QLocale locale(match.captured(1));
        if (locale.language() != QLocale::C && available.contains(CodeOf(locale)))
            return {TLanguage{CodeOf(locale), locale}, {}};
    }
    for (const QString& known : available)
        if (const std::optional<QLocale> locale = LocaleNamed(known, given)) return {TLanguage{known, *locale}, {}};
    // The two-argument arg() fills both places in one pass, so a "%2" typed by the user stays as
    // typed.
    return {std::nullopt,
            Translate("Language", QT_TRANSLATE_NOOP("Language", "Tessaly does not speak \"%1\". It speaks %2."))
                .arg(given, QLocale().createSeparatedList(available))};
}

std::optional<TLanguage> LanguageOfArguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // What follows "--" is operands, not options.
        if (argument == "--") break;
        std::optional<std::string> code;
        if ((argument == "--language" || argument == "-language") && i + 1 < arguments.size()) code = arguments[i + 1];
        for (const std::string_view prefix : {"--language=", "-language="})
            if (argument.starts_with(prefix)) code = argument.substr(prefix.size());
        // The first language option decides, even when its code names no language; a later one is
        // not looked at.
        if (code) return LanguageNamed(QString::fromStdString(*code)).language;
    }
    return std::nullopt;
}

TLanguage ChosenLanguage(const std::optional<std::string>& code) {
    if (code)
        if (const TLanguageChoice named = LanguageNamed(QString::fromStdString(*code)); named.language)
            return *named.language;
    return LanguageFromEnvironment();
}

TLanguageLoaded UseLanguage(const TLanguage& language, const QStringList& directories) {
    // English keeps both flags true, since it has nothing to load.
    TLanguageLoaded loaded{true, true};
    std::unique_ptr<QTranslator> program, qt;
    if (language.code != kEnglish) {
        program = std::make_unique<QTranslator>();
        loaded.program = false;
        for (const QString& directory : directories) {
            // The first directory that loads wins, so a catalogue in the TESSALY_TRANSLATIONS_DIR
            // folder takes the place of an installed or built-in one. QTranslator adds the .qm
            // itself.
            if (program->load(kCataloguePrefix + language.code, directory)) {
                loaded.program = true;
                break;
            }
        }
        // A translator that loaded nothing is not installed; texts then stay in English, though
        // the default locale below is still the language's.
        if (!loaded.program) program.reset();
        qt = std::make_unique<QTranslator>();
        loaded.qt =
            qt->load(QStringLiteral("qtbase_") + language.code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!loaded.qt) qt.reset();
    }
    // Qt asks the last installed translator first: ours then speaks over Qt's.
    Replace(1, std::move(qt));
    Replace(0, std::move(program));
    QLocale::setDefault(language.locale);
    return loaded;
}

namespace {

// Kept apart from the installed translators because installing needs an application object;
// Translate asks this one directly.
std::unique_ptr<QTranslator>& EarlyTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void UseLanguageBeforeApplication(const TLanguage& language, const QStringList& directories) {
    std::unique_ptr<QTranslator> program;
    if (language.code != kEnglish) {
        program = std::make_unique<QTranslator>();
        bool found = false;
        for (const QString& directory : directories)
            if ((found = program->load(kCataloguePrefix + language.code, directory))) break;
        if (!found) program.reset();
    }
    EarlyTranslator() = std::move(program);
    QLocale::setDefault(language.locale);
}

QString Translate(const char* context, const char* source, const char* disambiguation, int n) {
    // Once the application exists, the early catalogue is no longer asked, even if UseLanguage has
    // not run yet.
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::translate(context, source, disambiguation, n);
    QString said;
    if (const std::unique_ptr<QTranslator>& early = EarlyTranslator())
        said = early->translate(context, source, disambiguation, n);
    // An empty answer means the catalogue lacks the message.
    if (said.isEmpty()) said = QString::fromUtf8(source);
    // As QCoreApplication::translate fills it in.
    if (n >= 0)
        said.replace(QStringLiteral("%Ln"), QLocale().toString(n)).replace(QStringLiteral("%n"), QString::number(n));
    return said;
}

// Filled-in text goes straight to `out` and is never scanned again. A place is one digit long:
// "%12" is place 1 followed by a "2". When `argument` gives nothing, the '%' is copied here and
// its digit on the next turn.
QString FillPlaces(const QString& pattern, const std::function<std::optional<QString>(std::size_t)>& argument) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            if (const std::optional<QString> text = argument(pattern[i + 1].unicode() - u'1')) {
                out += *text;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString MeasureText(double value, const QString& unit, int decimals) {
    decimals = std::max(decimals, 0);
    // No "-0.0" for a value that rounds to nothing.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0.0;
    return QStringLiteral("%1 %2").arg(QLocale().toString(value, 'f', decimals), unit);
}

QString CoverDateText(const QDate& date) {
    static const QRegularExpression weekdayFirst(QStringLiteral("^dddd[,.]?\\s*"));
    static const QRegularExpression weekdayLater(QStringLiteral("[,\\s]*dddd"));
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The leading weekday goes first, with the separator after it: "dddd, MMMM d, yyyy" becomes
    // "MMMM d, yyyy". In the other order the second pattern would take only "dddd" and leave the
    // comma at the front. That pattern removes a later weekday with the separator before it.
    format.remove(weekdayFirst).remove(weekdayLater);
    return locale.toString(date, format);
}

}  // namespace tessaly
