// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontMetrics>

namespace tessaly {

namespace {

// Where Debian's fonts-liberation2 and fonts-liberation put the faces.
constexpr const char* kLiberationFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

const QString kHintText = QStringLiteral("-0123456789");

QString PrintableAscii() {
    QString text;
    for (char c = ' '; c < 0x7f; ++c) text += QLatin1Char(c);
    return text;
}

// Whether the face Qt draws this font with has a glyph for every character; family, when
// given, must be the face's own (a substitute has other widths). Without any face, Qt draws
// boxes from an engine that has no family and no glyphs.
bool HasGlyphs(const QFont& font, const QString& text, const QString& family = {}) {
    const QString face = QFontInfo(font).family();
    if (face.isEmpty() || (!family.isEmpty() && face != family)) return false;
    const QFontMetrics metrics(font);
    for (const QChar c : text)
        if (!metrics.inFont(c)) return false;
    return true;
}

QFont Workbook() {
    QFont font(QString::fromLatin1(kWorkbookFamily));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool LoadLiberation() {
    bool loaded = false;
    for (const char* file : kLiberationFiles)
        loaded = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 || loaded;
    return loaded;
}

}  // namespace

std::optional<QString> EnsureFonts(TFontNeeds needs) {
    const QString family = QString::fromLatin1(kWorkbookFamily);
    const bool workbookMissing = needs.workbook && !HasGlyphs(Workbook(), PrintableAscii(), family);
    const bool hintsMissing = needs.hints && !HasGlyphs(QGuiApplication::font(), kHintText);
    if (!workbookMissing && !hintsMissing) return std::nullopt;
    const QString missing = workbookMissing
                                ? QStringLiteral("the font %1").arg(family)
                                : QStringLiteral("the default font \"%1\"").arg(QGuiApplication::font().family());
    const auto reason = [&] {
        return QStringLiteral("%1 has no glyphs here, nor could %2 be loaded from fonts-liberation2")
            .arg(missing, family);
    };
    if (!LoadLiberation()) return reason();
    if (workbookMissing && !HasGlyphs(Workbook(), PrintableAscii(), family)) return reason();
    if (hintsMissing) {
        QFont font = QGuiApplication::font();
        font.setFamilies({family});
        if (!HasGlyphs(font, kHintText, family)) return reason();
        QGuiApplication::setFont(font);
    }
    return std::nullopt;
}

}  // namespace tessaly
