// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

class QRawFont;

namespace tessaly {

using TGlyphId = std::uint16_t;

// The tables of a TrueType face that a subset is made of; a missing one is empty.
struct TFontTables {
    QByteArray head, hhea, hmtx, maxp, loca, glyf, cvt, fpgm, prep, post, os2, name;
};
TFontTables ReadFontTables(const QRawFont& font);

// What a PDF says of a face, in font units unless told.
struct TTrueTypeFace {
    int unitsPerEm = 0;
    int glyphCount = 0;
    std::vector<std::uint16_t> advances;  // per glyph
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int ascent = 0, descent = 0, capHeight = 0;
    double italicAngle = 0;  // degrees, counter-clockwise
    QByteArray postScriptName;  // empty where the name table gives none
    friend bool operator==(const TTrueTypeFace&, const TTrueTypeFace&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TTrueTypeFace& face) {
        return out << face.postScriptName.toStdString() << " (" << face.glyphCount << " glyphs, " << face.unitsPerEm
                   << " units/em)";
    }
};

// On failure, which table is missing or too short.
std::variant<TTrueTypeFace, QString> ReadFace(const TFontTables& tables);

// The glyphs with every component of the composite ones among them, and glyph 0.
std::set<TGlyphId> WithComponents(const TFontTables& tables, std::set<TGlyphId> glyphs);

// A font file of the same glyph ids, ending at the last glyph kept, in which only these glyphs (components included)
// keep their outlines and advances: the rest are empty. Hinting programs are kept; the cmap is not, a PDF names glyphs
// by id. On failure, what is wrong with the tables.
std::variant<QByteArray, QString> SubsetTrueType(const TFontTables& tables, const std::set<TGlyphId>& glyphs);

// The glyph ids that have an outline in a font file (as SubsetTrueType writes, or any with
// head, maxp, loca and glyf); empty when it cannot be read.
std::set<TGlyphId> GlyphsWithOutlines(const QByteArray& font);

}  // namespace tessaly
