// SPDX-License-Identifier: GPL-3.0-or-later
// Writes fuzz_font_embed's seeds into the folder given: subsets, made by TFontProgram, of the
// faces Qt finds for Liberation Sans (TrueType, with composite glyphs) and Nimbus Sans
// (OpenType/CFF), and a subset cut short. Run once by hand; the seeds are committed.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <cstdio>
#include <set>
#include <variant>

#include "formats/font_subset.h"

namespace {

using tessaly::TFontProgram;

// The subset of the face Qt draws family with that holds text's glyphs; empty where there is none.
QByteArray Seed(const QString& family, const QString& text) {
    QFont font(family);
    font.setPixelSize(14);
    if (!QFontInfo(font).family().startsWith(family)) return {};
    const QRawFont raw = QRawFont::fromFont(font);
    const auto program = TFontProgram::Read(TFontProgram::FileOf(raw));
    if (!std::holds_alternative<TFontProgram>(program)) return {};
    std::set<tessaly::TGlyphId> glyphs;
    for (const quint32 g : raw.glyphIndexesForString(text)) glyphs.insert(static_cast<tessaly::TGlyphId>(g));
    const auto subset = std::get<TFontProgram>(program).Subset(glyphs);
    return std::holds_alternative<QByteArray>(subset) ? std::get<QByteArray>(subset) : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: font_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QByteArray sans = Seed(QStringLiteral("Liberation Sans"), QStringLiteral("Ab 9"));
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"liberation_sans_ab9", sans},
        {"liberation_sans_composites", Seed(QStringLiteral("Liberation Sans"), QStringLiteral("\u00e9\u00c5"))},
        {"liberation_sans_cut_short", sans.left(sans.size() / 2)},
        // fonts-urw-base35 installs the family as Type 1 too, under the foundry urw.
        {"nimbus_sans_cff_ab9", Seed(QStringLiteral("Nimbus Sans [UKWN]"), QStringLiteral("Ab 9\u00e9"))},
    };
    int status = 0;
    for (const auto& seed : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(seed.name)));
        if (seed.bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "font_seeds: no %s\n", seed.name);
            status = 1;
        }
    }
    return status;
}
