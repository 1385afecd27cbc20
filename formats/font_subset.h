// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

class QRawFont;

namespace tessaly {

using TGlyphId = std::uint16_t;

// How a face's glyphs are drawn, which decides how a PDF embeds it.
enum class TOutlines {
    TrueType,  // glyf: a CIDFontType2 with FontFile2
    Cff,  // a name-keyed CFF table: a CIDFontType0 with FontFile3 /OpenType, glyph ids as CIDs
};
std::ostream& operator<<(std::ostream& out, TOutlines outlines);

// What a PDF says of a face, in font units unless told.
struct TFontFace {
    TOutlines outlines = TOutlines::TrueType;
    int unitsPerEm = 0;
    std::vector<std::uint16_t> advances;  // per glyph
    int ascent = 0, descent = 0, capHeight = 0;
    double italicAngle = 0;  // degrees, counter-clockwise
    QByteArray postScriptName;  // printable ASCII without PDF delimiters; empty where the name table gives none
    friend bool operator==(const TFontFace&, const TFontFace&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TFontFace& face) {
        return out << face.postScriptName.toStdString() << " (" << face.outlines << ", " << face.advances.size()
                   << " glyphs, " << face.unitsPerEm << " units/em)";
    }
};

struct TGlyphBox {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // font units
    friend bool operator==(const TGlyphBox&, const TGlyphBox&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TGlyphBox& box) {
        return out << "[" << box.xMin << " " << box.yMin << " " << box.xMax << " " << box.yMax << "]";
    }
};

// An OpenType font file of the tables Qt reads from the face it draws with (wherever that face
// came from: a file fontconfig found, an application font, bytes in memory), as HarfBuzz reads
// and subsets it. Copies share the file.
class TFontProgram {
public:
    // The tables a PDF's font program needs, outlines and metrics; no layout tables.
    static QByteArray FileOf(const QRawFont& font);
    // On failure, why the file cannot be embedded.
    static std::variant<TFontProgram, QString> Read(const QByteArray& file);
    // What tells one face from another, whatever Qt calls it ("Nimbus Sans" and "Nimbus Sans
    // [UKWN]" are one face): its weight and style, and its head, hhea, maxp and OS/2 tables,
    // whose checksum adjustment covers the whole font file.
    static QByteArray FaceKey(const QRawFont& font);
    // Read(FileOf(font)), once for each FaceKey: later calls for the same face share the
    // program and the subsets made of it.
    static std::variant<TFontProgram, QString> Of(const QRawFont& font);

    const TFontFace& Face() const;
    // The box around the outlines of these glyphs; all zero where none has one.
    TGlyphBox Box(const std::set<TGlyphId>& glyphs) const;
    // A font file of the same glyph ids in which only these glyphs, glyph 0 and the glyphs
    // they are made of keep their outlines; the cmap is empty, a PDF names glyphs by id.
    // Made once for each set of glyphs of a face. On failure, why.
    std::variant<QByteArray, QString> Subset(const std::set<TGlyphId>& glyphs) const;

private:
    struct TData;
    std::variant<QByteArray, QString> Make(const std::set<TGlyphId>& glyphs) const;
    explicit TFontProgram(std::shared_ptr<TData> data) : data_(std::move(data)) {}
    std::shared_ptr<TData> data_;
};

}  // namespace tessaly
