// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <memory>

namespace tessaly {

namespace {

const QString kHintText = QStringLiteral("-0123456789");

QString PrintableAscii() {
    QString text;
    for (char c = ' '; c < 0x7f; ++c) text += QLatin1Char(c);
    return text;
}

// Whether the face Qt draws the font with writes letters: an OpenType face with a Unicode
// character map, or a face of another kind (Type 1). A symbol face has only the Windows symbol
// map (platform 3, encoding 0), which Qt reads ASCII through, to draw symbols for letters;
// without any face, Qt draws boxes from an engine that has no family and no glyphs.
bool Letters(const QFont& font) {
    if (QFontInfo(font).family().isEmpty()) return false;
    const QByteArray cmap = QRawFont::fromFont(font).fontTable("cmap");
    if (cmap.isEmpty()) return true;
    const auto u16 = [&](qsizetype at) {
        return at + 2 <= cmap.size()
                   ? static_cast<unsigned char>(cmap[at]) << 8 | static_cast<unsigned char>(cmap[at + 1])
                   : -1;
    };
    for (int i = 0, count = u16(2); i < count; ++i) {
        const int platform = u16(4 + 8 * i), encoding = u16(6 + 8 * i);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) return true;
    }
    return false;
}

// Whether the face Qt draws this font with, one of letters, has a glyph for every character;
// family, when given, must be the face's own.
bool HasGlyphs(const QFont& font, const QString& text, const QString& family = {}) {
    if (!Letters(font) || (!family.isEmpty() && QFontInfo(font).family() != family)) return false;
    const QFontMetrics metrics(font);
    for (const QChar c : text)
        if (!metrics.inFont(c)) return false;
    return true;
}

// Whether the one face Qt picks for the font, one of letters, not those it falls back to, has
// every character.
bool OwnFaceHasGlyphs(const QFont& font, const QString& text) {
    if (!Letters(font)) return false;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    for (const QChar c : text)
        if (!raw.supportsCharacter(c)) return false;
    return true;
}

QFont Workbook() {
    QFont font(QString::fromLatin1(kWorkbookFamily));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

struct TFcDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcObjectSet* o) const { FcObjectSetDestroy(o); }
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
template <typename T>
using TFc = std::unique_ptr<T, TFcDeleter>;

// The files of the family's faces as config lists them: the one in use where null.
QStringList FamilyFiles(FcConfig* config, const QString& family) {
    const TFc<FcPattern> pattern(FcPatternCreate());
    const TFc<FcObjectSet> file(FcObjectSetBuild(FC_FILE, nullptr));
    if (!pattern || !file) return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    const TFc<FcFontSet> fonts(FcFontList(config, pattern.get(), file.get()));
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            files += QString::fromUtf8(reinterpret_cast<const char*>(path));
    }
    files.sort();
    return files;
}

// The family's faces as fontconfig finds them, loaded into Qt: from the configuration in use
// and, where that has none (an empty configuration, a platform whose fonts are not fontconfig's),
// from the system's own one. False when neither has the family.
bool LoadFamily(const QString& family) {
    QStringList files = FamilyFiles(nullptr, family);
    if (files.isEmpty()) {
        const TFc<FcConfig> system(FcConfigCreate());
        // "fonts.conf" is fontconfig's own name for its configuration, in its own folder.
        if (system && FcConfigParseAndLoad(system.get(), reinterpret_cast<const FcChar8*>("fonts.conf"), FcFalse) &&
            FcConfigBuildFonts(system.get()))
            files = FamilyFiles(system.get(), family);
    }
    bool loaded = false;
    for (const QString& file : files) loaded = QFontDatabase::addApplicationFont(file) >= 0 || loaded;
    return loaded;
}

// The families that fontconfig's rules in use put in the family's place, the family first.
// Without rules that is the family alone: what fontconfig then matches is only the last resort.
QStringList Substitutes(const QString& family) {
    const TFc<FcPattern> pattern(FcPatternCreate());
    if (!pattern) return {family};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    QStringList families;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
        families += QString::fromUtf8(reinterpret_cast<const char*>(name));
    return families;
}

// Whether the face Qt draws the workbook with is one that fontconfig's rules give for it.
bool WorkbookSubstitute() {
    QString face = QFontInfo(Workbook()).family();
    if (const qsizetype foundry = face.indexOf(QLatin1String(" [")); foundry > 0) face.truncate(foundry);
    return Substitutes(QString::fromLatin1(kWorkbookFamily)).contains(face, Qt::CaseInsensitive) &&
           OwnFaceHasGlyphs(Workbook(), PrintableAscii());
}

}  // namespace

std::optional<QString> EnsureFonts(TFontNeeds needs) {
    const QString family = QString::fromLatin1(kWorkbookFamily);
    // The workbook measures what it sets: a face that fontconfig's rules put in Liberation Sans's
    // place (Nimbus Sans where only URW's fonts are installed) serves, if it has every letter.
    const auto workbookMissing = [&] {
        return needs.workbook && !HasGlyphs(Workbook(), PrintableAscii(), family) && !WorkbookSubstitute();
    };
    const bool hintsMissing = needs.hints && !HasGlyphs(QGuiApplication::font(), kHintText);
    if (!workbookMissing() && !hintsMissing) return std::nullopt;
    const QString missing =
        workbookMissing()
            ? QCoreApplication::translate("Formats", "the font %1").arg(family)
            : QCoreApplication::translate("Formats", "the default font \"%1\"").arg(QGuiApplication::font().family());
    const auto reason = [&] {
        return QCoreApplication::translate("Formats", "%1 has no glyphs here, nor could fontconfig find %2")
            .arg(missing, family);
    };
    if (!LoadFamily(family)) return reason();
    if (workbookMissing()) return reason();
    if (hintsMissing) {
        QFont font = QGuiApplication::font();
        font.setFamilies({family});
        if (!HasGlyphs(font, kHintText, family)) return reason();
        QGuiApplication::setFont(font);
    }
    return std::nullopt;
}

}  // namespace tessaly
