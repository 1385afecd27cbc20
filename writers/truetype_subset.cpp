// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/truetype_subset.h"

#include <QRawFont>
#include <algorithm>
#include <map>

namespace tessaly {

namespace {

// Cuts a TrueType font down to chosen glyphs without renumbering them, and reads a face's
// measures. ReadFontTables fetches the raw tables and ReadFace checks them; SubsetTrueType relies
// on that check, widens the wanted set with WithComponents, rebuilds the glyph tables and lays out
// a new font file. GlyphsWithOutlines goes the other way and reads such a file back. Numbers are
// big-endian: U16, S16 and U32 give 0 beyond the end of the data, while Put16 and Put32 overwrite
// bytes that must already exist.
std::uint32_t U16(const QByteArray& data, qsizetype at) {
    if (at < 0 || at + 2 > data.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return static_cast<std::uint32_t>(p[0] << 8 | p[1]);
}
// The cast to 16 bits restores the sign: 0xFFFE reads as -2.
int S16(const QByteArray& data, qsizetype at) { return static_cast<std::int16_t>(U16(data, at)); }
std::uint32_t U32(const QByteArray& data, qsizetype at) { return U16(data, at) << 16 | U16(data, at + 2); }

void Put16(QByteArray& data, qsizetype at, std::uint32_t value) {
    data[at] = static_cast<char>(value >> 8 & 0xff);
    data[at + 1] = static_cast<char>(value & 0xff);
}
void Put32(QByteArray& data, qsizetype at, std::uint32_t value) {
    Put16(data, at, value >> 16);
    Put16(data, at + 2, value & 0xffff);
}
void Append16(QByteArray& data, std::uint32_t value) {
    data.append(static_cast<char>(value >> 8 & 0xff));
    data.append(static_cast<char>(value & 0xff));
}
void Append32(QByteArray& data, std::uint32_t value) {
    Append16(data, value >> 16);
    Append16(data, value & 0xffff);
}

// Table offsets and lengths (bytes) within the tables, as loca and head give them.
constexpr qsizetype kHeadSize = 54, kHheaSize = 36, kMaxpSize = 6;
// 0 means loca holds 16-bit halved offsets, 1 means 32-bit offsets.
constexpr qsizetype kLocaFormatAt = 50;  // in head
constexpr qsizetype kCheckSumAt = 8;  // in head: the whole file's checksum adjustment
// The adjustment is this number minus the sum of the file taken with the field at zero, so the
// finished file sums to this number.
constexpr std::uint32_t kCheckSumMagic = 0xB1B0AFBA;

int GlyphCount(const TFontTables& t) { return static_cast<int>(U16(t.maxp, 4)); }

// The offset of each glyph in glyf, and one past the last; empty when loca is short.
std::vector<std::uint32_t> GlyphOffsets(const TFontTables& t) {
    const int count = GlyphCount(t);
    const bool longOffsets = S16(t.head, kLocaFormatAt) == 1;
    // One entry more than there are glyphs, because a glyph's length is the next offset minus its
    // own.
    if (t.loca.size() < (count + 1) * (longOffsets ? 4 : 2)) return {};
    std::vector<std::uint32_t> out(static_cast<std::size_t>(count) + 1);
    // Short entries are stored halved: 0x0010 stands for byte 32.
    for (int g = 0; g <= count; ++g)
        out[static_cast<std::size_t>(g)] = longOffsets ? U32(t.loca, 4 * g) : 2 * U16(t.loca, 2 * g);
    // Offsets that fall back or pass the end of glyf reject the whole table, so callers can
    // subtract neighbours without wrapping and slice glyf within its bounds.
    for (std::size_t g = 0; g + 1 < out.size(); ++g)
        if (out[g] > out[g + 1] || out[g + 1] > static_cast<std::uint32_t>(t.glyf.size())) return {};
    return out;
}

// The glyph ids a composite glyph's data names.
std::vector<TGlyphId> Components(const QByteArray& glyf, std::uint32_t from, std::uint32_t to) {
    constexpr std::uint32_t kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040, kTwoByTwo = 0x0080;
    std::vector<TGlyphId> out;
    // A glyph begins with 10 bytes, the contour count and four bounds; a negative count marks a
    // composite. Empty and simple glyphs have no components.
    if (to - from < 10 || S16(glyf, from) >= 0) return out;
    qsizetype at = from + 10;
    for (;;) {
        // A record cut off by the glyph's end stops the list, whatever the flag for more says.
        if (at + 4 > static_cast<qsizetype>(to)) break;
        const std::uint32_t flags = U16(glyf, at);
        out.push_back(static_cast<TGlyphId>(U16(glyf, at + 2)));
        // Flags and glyph id take 4 bytes, then come two arguments as words or bytes, then an
        // optional scale of one, two or four 16-bit numbers. Flags 0x0029 (words, scale, more) put
        // the next record 4 + 4 + 2 = 10 bytes on.
        at += 4 + ((flags & kWords) ? 4 : 2);
        if (flags & kScale)
            at += 2;
        else if (flags & kXYScale)
            at += 4;
        else if (flags & kTwoByTwo)
            at += 8;
        if (!(flags & kMore)) break;
    }
    return out;
}

std::uint32_t CheckSum(const QByteArray& data) {
    std::uint32_t sum = 0;
    // Sums big-endian 32-bit words modulo 2^32, with missing last bytes as zeros, so padding does
    // not change the result: 01 02 03 04 05 gives 0x01020304 + 0x05000000 = 0x06020304.
    for (qsizetype at = 0; at < data.size(); at += 4) {
        std::uint32_t word = 0;
        for (qsizetype i = 0; i < 4; ++i)
            word = word << 8 | (at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : 0u);
        sum += word;
    }
    return sum;
}

void PadTo4(QByteArray& data) {
    while (data.size() % 4 != 0) data.append('\0');
}

// The PostScript name (name id 6), Windows or Mac records; empty without one.
QByteArray PostScriptName(const QByteArray& name) {
    const std::uint32_t count = U16(name, 2), strings = U16(name, 4);
    for (std::uint32_t r = 0; r < count; ++r) {
        // The records of 12 bytes follow a 6-byte header; their string offsets count from the
        // start of the string storage.
        const qsizetype at = 6 + 12 * static_cast<qsizetype>(r);
        if (U16(name, at + 6) != 6) continue;
        const std::uint32_t platform = U16(name, at), length = U16(name, at + 8), offset = U16(name, at + 10);
        const QByteArray raw = name.mid(strings + offset, length);
        QByteArray out;
        if (platform == 3 || platform == 0) {
            // These platforms store UTF-16 big-endian, so the odd bytes are the low halves: 00 41
            // yields A.
            for (qsizetype i = 1; i < raw.size(); i += 2) out.append(raw[i]);
        } else if (platform == 1) {
            out = raw;
        }
        // A PDF name of printable ASCII without delimiters.
        out.removeIf([](char c) { return c <= ' ' || c > '~' || QByteArray("()<>[]{}/%#").contains(c); });
        // A record with nothing left after filtering does not end the search; a later one may
        // still give a name.
        if (!out.isEmpty()) return out;
    }
    return {};
}

}  // namespace

TFontTables ReadFontTables(const QRawFont& font) {
    // The order must match the fields of TFontTables. Tags are four characters long, hence the
    // space in "cvt ".
    return {font.fontTable("head"), font.fontTable("hhea"), font.fontTable("hmtx"), font.fontTable("maxp"),
            font.fontTable("loca"), font.fontTable("glyf"), font.fontTable("cvt "), font.fontTable("fpgm"),
            font.fontTable("prep"), font.fontTable("post"), font.fontTable("OS/2"), font.fontTable("name")};
}

std::variant<TTrueTypeFace, QString> ReadFace(const TFontTables& t) {
    // The sizes are tested first, so that the fixed offsets read below lie within these tables and
    // a 0 is a real value, not a missing one.
    if (t.head.size() < kHeadSize) return QStringLiteral("the font has no head table");
    if (t.hhea.size() < kHheaSize) return QStringLiteral("the font has no hhea table");
    if (t.maxp.size() < kMaxpSize) return QStringLiteral("the font has no maxp table");
    if (t.glyf.isEmpty() || t.loca.isEmpty()) return QStringLiteral("the font has no TrueType outlines");
    TTrueTypeFace face;
    face.unitsPerEm = static_cast<int>(U16(t.head, 18));
    if (face.unitsPerEm <= 0) return QStringLiteral("the font's head table gives no units per em");
    face.xMin = S16(t.head, 36);
    face.yMin = S16(t.head, 38);
    face.xMax = S16(t.head, 40);
    face.yMax = S16(t.head, 42);
    face.ascent = S16(t.hhea, 4);
    face.descent = S16(t.hhea, 6);
    // The cap height exists from version 2 of OS/2 on, at bytes 88 and 89; otherwise the ascent
    // stands in.
    face.capHeight = t.os2.size() >= 90 && U16(t.os2, 0) >= 2 ? S16(t.os2, 88) : face.ascent;
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    face.italicAngle = t.post.size() >= 8 ? static_cast<std::int32_t>(U32(t.post, 4)) / 65536.0 : 0;
    face.glyphCount = GlyphCount(t);
    // The number of full hmtx entries, each an advance and a side bearing. Glyphs beyond them
    // share the last advance: with 3 entries, glyph 7 reads entry 2, at byte 8. Zero is refused,
    // as there would be no last entry.
    const std::uint32_t metrics = U16(t.hhea, 34);
    if (metrics == 0 || t.hmtx.size() < 4 * static_cast<qsizetype>(metrics))
        return QStringLiteral("the font's hmtx table is too short");
    face.advances.resize(static_cast<std::size_t>(face.glyphCount));
    for (int g = 0; g < face.glyphCount; ++g)
        face.advances[static_cast<std::size_t>(g)] =
            static_cast<std::uint16_t>(U16(t.hmtx, 4 * std::min<qsizetype>(g, metrics - 1)));
    if (GlyphOffsets(t).empty()) return QStringLiteral("the font's loca table is too short");
    face.postScriptName = PostScriptName(t.name);
    return face;
}

std::set<TGlyphId> WithComponents(const TFontTables& tables, std::set<TGlyphId> glyphs) {
    // Glyph 0 is what a font shows for a missing character. Adding it also means the set is never
    // empty, which SubsetTrueType needs to take its last element.
    glyphs.insert(0);
    const std::vector<std::uint32_t> offsets = GlyphOffsets(tables);
    std::vector<TGlyphId> todo(glyphs.begin(), glyphs.end());
    // A glyph is queued only when it is new to the set, so components nested to any depth are
    // found and composites that name each other still end.
    while (!todo.empty()) {
        const TGlyphId g = todo.back();
        todo.pop_back();
        // An id outside the font stays in the set but has no data to search.
        if (g + 1u >= offsets.size()) continue;
        for (const TGlyphId part : Components(tables.glyf, offsets[g], offsets[g + 1u]))
            if (glyphs.insert(part).second) todo.push_back(part);
    }
    return glyphs;
}

std::variant<QByteArray, QString> SubsetTrueType(const TFontTables& t, const std::set<TGlyphId>& wanted) {
    const auto face = ReadFace(t);
    if (const auto* error = std::get_if<QString>(&face)) return *error;
    const std::set<TGlyphId> keep = WithComponents(t, wanted);
    const std::vector<std::uint32_t> offsets = GlyphOffsets(t);
    // Ids stay as they are, but the font ends at the last glyph kept: loca and hmtx of a large
    // face would otherwise outweigh the few outlines of a board's labels many times.
    const int count = std::min(static_cast<int>(*keep.rbegin()) + 1, GlyphCount(t));

    QByteArray glyf, loca;
    for (int g = 0; g < count; ++g) {
        // Written before the glyph's data, so a glyph left out gets the same offset as the next
        // one and is empty. Keeping glyphs 0 and 2 of 10 and 20 bytes gives 0, 12, 12 and the
        // closing 32.
        Append32(loca, static_cast<std::uint32_t>(glyf.size()));
        if (!keep.contains(static_cast<TGlyphId>(g))) continue;
        const std::size_t i = static_cast<std::size_t>(g);
        glyf.append(t.glyf.mid(offsets[i], offsets[i + 1] - offsets[i]));
        PadTo4(glyf);
    }
    Append32(loca, static_cast<std::uint32_t>(glyf.size()));

    // Advances and side bearings of the glyphs left out are zero, which packs to nothing.
    const auto metrics = static_cast<int>(std::min<std::uint32_t>(U16(t.hhea, 34), static_cast<std::uint32_t>(count)));
    QByteArray hmtx(t.hmtx.left(4 * static_cast<qsizetype>(metrics)));
    // The glyphs after the full entries have only 2-byte bearings, which start where the source's
    // own entries end. With 4 full entries and 10 glyphs, that is 16 + 12 = 28 bytes.
    hmtx.append(t.hmtx.mid(4 * static_cast<qsizetype>(U16(t.hhea, 34)), 2 * static_cast<qsizetype>(count - metrics)));
    for (int g = 0; g < count; ++g) {
        if (keep.contains(static_cast<TGlyphId>(g))) continue;
        const qsizetype at = g < metrics ? 4 * g : 4 * metrics + 2 * (g - metrics);
        const qsizetype width = g < metrics ? 4 : 2;
        if (at + width <= hmtx.size()) std::fill(hmtx.begin() + at, hmtx.begin() + at + width, '\0');
    }
    QByteArray hhea = t.hhea, maxp = t.maxp;
    // These counts tell a reader how to split hmtx and how long loca is, so they must follow the
    // shortened tables.
    Put16(hhea, 34, static_cast<std::uint32_t>(metrics));
    Put16(maxp, 4, static_cast<std::uint32_t>(count));

    QByteArray head = t.head.left(kHeadSize);
    // Zeroed before any sum is taken, as both the checksum of head and that of the whole file are
    // defined with this field at 0.
    Put32(head, kCheckSumAt, 0);
    // The new loca is written with 32-bit offsets, whichever form the source had.
    Put16(head, kLocaFormatAt, 1);
    QByteArray post;
    if (t.post.size() >= 32) {
        // Version 3 consists of this 32-byte header alone, so the names that may follow it are cut
        // off.
        post = t.post.left(32);
        Put32(post, 0, 0x00030000);  // no glyph names
    }

    // The map keeps the tags in byte order, as the table directory requires.
    std::map<QByteArray, QByteArray> tables{{"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
                                            {"maxp", maxp}, {"loca", loca}, {"glyf", glyf}};
    for (const auto& [tag, data] : {std::pair{"cvt ", &t.cvt}, {"fpgm", &t.fpgm}, {"prep", &t.prep}})
        if (!data->isEmpty()) tables.emplace(tag, *data);
    if (!post.isEmpty()) tables.emplace("post", post);

    const auto n = static_cast<std::uint32_t>(tables.size());
    // Search fields for a binary search of the directory, from the largest power of two not above
    // n: 9 tables give power 8 and log 3, so 128, 3 and 16 are written.
    std::uint32_t power = 1, log = 0;
    while (power * 2 <= n) power *= 2, ++log;
    QByteArray out;
    Append32(out, 0x00010000);
    Append16(out, n);
    Append16(out, power * 16);
    Append16(out, log);
    Append16(out, n * 16 - power * 16);
    // Table data starts after the 12-byte header and 16 bytes per table: at 156 for 9 tables.
    std::uint32_t offset = 12 + 16 * n;
    for (const auto& [tag, data] : tables) {
        out.append(tag);
        Append32(out, CheckSum(data));
        Append32(out, offset);
        Append32(out, static_cast<std::uint32_t>(data.size()));
        // The directory records the true length, but the next table starts at a multiple of 4: the
        // 54 bytes of head take up 56.
        offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
    }
    qsizetype headAt = 0;
    // The same map in the same order, with the same padding, so the data lands at the offsets
    // already written.
    for (const auto& [tag, data] : tables) {
        if (tag == "head") headAt = out.size();
        out.append(data);
        PadTo4(out);
    }
    // Has to come last, since the sum covers the directory and all tables; the unsigned
    // subtraction may wrap.
    Put32(out, headAt + kCheckSumAt, kCheckSumMagic - CheckSum(out));
    return out;
}

std::set<TGlyphId> GlyphsWithOutlines(const QByteArray& font) {
    TFontTables t;
    const std::uint32_t n = U16(font, 4);
    for (std::uint32_t i = 0; i < n; ++i) {
        const qsizetype at = 12 + 16 * static_cast<qsizetype>(i);
        // A range beyond the file gives a short or empty table, which GlyphOffsets then turns down
        // if the offsets do not fit it.
        const QByteArray tag = font.mid(at, 4), data = font.mid(U32(font, at + 8), U32(font, at + 12));
        if (tag == "head")
            t.head = data;
        else if (tag == "maxp")
            t.maxp = data;
        else if (tag == "loca")
            t.loca = data;
        else if (tag == "glyf")
            t.glyf = data;
    }
    const std::vector<std::uint32_t> offsets = GlyphOffsets(t);
    std::set<TGlyphId> out;
    // Equal neighbouring offsets mean an empty glyph. Writing g + 1 on the left keeps the test
    // right for an empty list, where size() - 1 would wrap.
    for (std::size_t g = 0; g + 1 < offsets.size(); ++g)
        if (offsets[g + 1] > offsets[g]) out.insert(static_cast<TGlyphId>(g));
    return out;
}

}  // namespace tessaly
