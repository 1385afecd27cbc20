// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/font_subset.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QCoreApplication>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>

namespace tessaly {

namespace {

// Rebuilds a font file from the tables Qt hands out, opens it with HarfBuzz and cuts it down to
// the glyphs asked for. Of looks the font up by a key and on a miss goes through FileOf and Read,
// which checks the font and takes its metrics; Subset does the same for glyph sets through Make.
// Copies of a program share one TData. Both caches do the slow work outside their lock, so two
// threads may make the same entry, and the first one stored stays.
template <typename T, void (*Destroy)(T*)>
struct THbDeleter {
    void operator()(T* p) const { Destroy(p); }
};
using THbBlob = std::unique_ptr<hb_blob_t, THbDeleter<hb_blob_t, hb_blob_destroy>>;
using THbFace = std::unique_ptr<hb_face_t, THbDeleter<hb_face_t, hb_face_destroy>>;
using THbFont = std::unique_ptr<hb_font_t, THbDeleter<hb_font_t, hb_font_destroy>>;
using THbInput = std::unique_ptr<hb_subset_input_t, THbDeleter<hb_subset_input_t, hb_subset_input_destroy>>;

// The tables Qt is asked for. Layout tables (GSUB, GPOS, kern) stay out: a PDF places every
// glyph itself. Colour, bitmap and variation tables stay out: a PDF's reader uses the outlines.
constexpr std::array<const char*, 15> kTables = {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea",
                                                 "hmtx", "loca", "maxp", "name", "post", "prep", "CFF "};

// Faces and subsets of each face kept for later documents; the oldest go first.
constexpr std::size_t kFacesKept = 32, kSubsetsKept = 16;

// Reads exactly four characters, so shorter tags need their trailing space, as in "cvt ".
constexpr hb_tag_t Tag(const char* name) { return HB_TAG(name[0], name[1], name[2], name[3]); }

// Font files are big-endian: 0x0102 goes out as 01 02 on every machine.
void Put16(QByteArray& out, unsigned value) {
    out += static_cast<char>(value >> 8 & 0xff);
    out += static_cast<char>(value & 0xff);
}
void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xffff);
}

// HarfBuzz gives an empty blob for a table the face lacks, so the length answers the question.
bool HasTable(hb_face_t* face, const char* tag) {
    const THbBlob table(hb_face_reference_table(face, Tag(tag)));
    return hb_blob_get_length(table.get()) > 0;
}

// Whether a CFF table's Top DICT starts with ROS, the mark of a CID-keyed font, whose CIDs are
// not its glyph ids. Read within the table's bounds; an unreadable table counts as CID-keyed.
bool CidKeyed(hb_face_t* face) {
    const THbBlob table(hb_face_reference_table(face, Tag("CFF ")));
    unsigned length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(hb_blob_get_data(table.get(), &length));
    // Past the end of the table this gives -1, which the checks below turn into a refusal.
    const auto byte = [&](std::size_t at) -> int { return at < length ? data[at] : -1; };
    const auto offset = [&](std::size_t at, int size) -> std::int64_t {
        std::int64_t value = 0;
        for (int i = 0; i < size; ++i) {
            if (byte(at + i) < 0) return -1;
            value = value << 8 | byte(at + i);
        }
        return value;
    };
    // An INDEX: count, offset size, count + 1 offsets from 1, the data. Where its first item
    // starts and where the INDEX ends.
    const auto index = [&](std::size_t at, std::size_t& first, std::size_t& end) {
        const std::int64_t count = offset(at, 2);
        if (count < 0) return false;
        // An empty INDEX is its two count bytes alone, with no offset size and no offsets.
        if (count == 0) {
            first = end = at + 2;
            return true;
        }
        const int size = byte(at + 2);
        if (size < 1 || size > 4) return false;
        // Offsets count from 1, so this is one byte before the data. For an INDEX at 4 with one
        // item and one-byte offsets, the offsets lie at 7 and 8, data is 8, and the first offset,
        // 1, leads to byte 9.
        const std::size_t data = at + 3 + static_cast<std::size_t>(count + 1) * static_cast<std::size_t>(size) - 1;
        const std::int64_t from = offset(at + 3, size);
        // The offset after the last item marks the end of the whole INDEX.
        const std::int64_t to = offset(at + 3 + static_cast<std::size_t>(count) * static_cast<std::size_t>(size), size);
        if (from < 1 || to < from || data + static_cast<std::size_t>(to) > length) return false;
        first = data + static_cast<std::size_t>(from);
        end = data + static_cast<std::size_t>(to);
        return true;
    };
    std::size_t first = 0, end = 0;
    // Byte 2 of the table is the header's size, where the first INDEX starts. Sizes below 4 are
    // refused, and so is the -1 of a table too short to have one.
    if (byte(2) < 4 || !index(static_cast<std::size_t>(byte(2)), first, end)) return true;  // the Name INDEX
    // The start is passed by value, so end can be both the input and an output.
    if (!index(end, first, end)) return true;  // the Top DICT INDEX
    // In a DICT the operands come before their operator, so they are skipped by size until the
    // first operator decides. ROS is the pair 12 30. Bytes that start neither an operand nor an
    // operator count as CID-keyed.
    for (std::size_t at = first; at < length;) {
        const int b = byte(at);
        if (b == 12) return byte(at + 1) == 30;  // an escaped operator
        if (b <= 21) return false;  // another operator
        if (b == 28)
            at += 3;
        else if (b == 29)
            at += 5;
        else if (b == 30) {  // a real: nibbles up to the end nibble 0xf
            // The end nibble may be either half of a byte: in 30, E2, A2, 5F, the number -2.25, it
            // is the low half of 5F. The step after the loop passes that byte.
            for (++at; at < length && (data[at] & 0x0f) != 0x0f && (data[at] & 0xf0) != 0xf0;) ++at;
            ++at;
        } else if (b >= 32 && b <= 246)
            at += 1;
        else if (b >= 247 && b <= 254)
            at += 2;
        else
            return true;
    }
    return true;
}

// A PDF name of printable ASCII without delimiters.
QByteArray PostScriptName(hb_face_t* face) {
    // Zeroed, so a font without this name yields an empty string; the name is cut to what fits
    // with its closing zero.
    std::array<char, 128> text{};
    unsigned size = text.size();
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, text.data());
    QByteArray out(text.data());
    // Bytes beyond ASCII go too: they are below the space where char is signed and above '~' where
    // it is not.
    out.removeIf([](char c) { return c <= ' ' || c > '~' || QByteArray("()<>[]{}/%#").contains(c); });
    return out;
}

// Holds whatever a damaged font states within 16777216 either way, which leaves an int room for
// sums.
int Clamped(hb_position_t v) { return static_cast<int>(std::clamp<hb_position_t>(v, -(1 << 24), 1 << 24)); }

}  // namespace

std::ostream& operator<<(std::ostream& out, TOutlines outlines) {
    return out << (outlines == TOutlines::TrueType ? "TrueType" : "CFF");
}

struct TFontProgram::TData {
    // The blob only points into these bytes, so they must stay unchanged while the face lives.
    // Members are destroyed in reverse order, so being declared first, this goes last.
    QByteArray file;
    THbFace face;
    THbFont font;
    TFontFace metrics;
    std::mutex lock;  // for what follows
    // Keyed by the exact set: the subset for glyphs 1 and 2 does not serve a request for 1 alone.
    std::map<std::set<TGlyphId>, QByteArray> subsets;
    std::vector<std::set<TGlyphId>> subsetOrder;  // oldest first
};

// Fonts that agree in weight, style and these four tables share one cache entry. Each table's size
// goes before its bytes, so that the joined key cannot be read in two ways.
QByteArray TFontProgram::FaceKey(const QRawFont& font) {
    QByteArray key = QByteArray::number(font.weight()) + ' ' + QByteArray::number(int(font.style()));
    for (const char* tag : {"head", "hhea", "maxp", "OS/2"}) {
        const QByteArray table = font.fontTable(tag);
        key += '\n' + QByteArray::number(table.size()) + ':' + table;
    }
    return key;
}

std::variant<TFontProgram, QString> TFontProgram::Of(const QRawFont& font) {
    // Guards both known and order, which must hold the same keys. A refusal is stored like a
    // program, so an unusable font is not read again.
    static std::mutex lock;
    static std::map<QByteArray, std::variant<TFontProgram, QString>> known;
    static std::vector<QByteArray> order;  // oldest first
    const QByteArray key = FaceKey(font);
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (const auto it = known.find(key); it != known.end()) return it->second;
    }
    auto program = Read(FileOf(font));
    const std::lock_guard<std::mutex> hold(lock);
    // Age is counted from storing; a hit does not renew an entry.
    if (known.size() >= kFacesKept) {
        known.erase(order.front());
        order.erase(order.begin());
    }
    // The key joins order only if it was really inserted, so a key another thread stored meanwhile
    // is not listed twice.
    if (known.emplace(key, program).second) order.push_back(key);
    return program;
}

QByteArray TFontProgram::FileOf(const QRawFont& font) {
    std::vector<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kTables)
        if (QByteArray table = font.fontTable(tag); !table.isEmpty()) tables.emplace_back(tag, std::move(table));
    // The table directory is sorted by tag. Views compare the characters, where the bare pointers
    // would compare addresses.
    std::sort(tables.begin(), tables.end(),
              [](const auto& a, const auto& b) { return std::string_view(a.first) < std::string_view(b.first); });
    const auto count = static_cast<unsigned>(tables.size());
    // The directory's binary search fields: power is the largest power of two not above count. Ten
    // tables give power 8 and log 3, so the fields are 128, 3 and 32.
    unsigned power = 1, log = 0;
    while (power * 2 <= count) power *= 2, ++log;
    QByteArray out;
    qsizetype total = 12 + 16 * static_cast<qsizetype>(count);
    // Tables are padded to four bytes: one of 54 takes 56.
    for (const auto& table : tables) total += (table.second.size() + 3) / 4 * 4;
    out.reserve(total);
    // Among the tags in kTables only "CFF " starts with a capital C.
    const bool cff = std::any_of(tables.begin(), tables.end(), [](const auto& t) { return t.first[0] == 'C'; });
    Put32(out, cff ? 0x4F54544F : 0x00010000);  // 'OTTO' or version 1.0
    Put16(out, count);
    Put16(out, 16 * power);
    Put16(out, log);
    Put16(out, 16 * count - 16 * power);
    // The first table follows the directory. The offsets here and the padding in the last loop
    // must round alike, while the recorded length is the unpadded one.
    std::uint32_t at = 12 + 16 * count;
    for (const auto& [tag, data] : tables) {
        out.append(tag, 4);
        Put32(out, 0);  // the checksum, which HarfBuzz does not read and the subset writes anew
        Put32(out, at);
        Put32(out, static_cast<std::uint32_t>(data.size()));
        at += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, data] : tables) {
        out += data;
        while (out.size() % 4 != 0) out += '\0';
    }
    return out;
}

std::variant<TFontProgram, QString> TFontProgram::Read(const QByteArray& file) {
    if (file.size() > std::numeric_limits<int>::max())
        return QCoreApplication::translate("Formats", "the font file is too large");
    auto data = std::make_shared<TData>();
    data->file = file;
    const THbBlob blob(hb_blob_create_or_fail(data->file.constData(), static_cast<unsigned>(data->file.size()),
                                              HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    if (!blob) return QStringLiteral("out of memory");
    // The face keeps its own reference to the blob, so the local one may go at the end of the
    // function. Data HarfBuzz cannot read gives an empty face, not null, and is caught by the
    // glyph count below.
    data->face.reset(hb_face_create(blob.get(), 0));
    hb_face_t* face = data->face.get();
    TFontFace& m = data->metrics;
    const unsigned glyphs = hb_face_get_glyph_count(face);
    m.unitsPerEm = static_cast<int>(hb_face_get_upem(face));
    if (glyphs == 0 || !HasTable(face, "head") || !HasTable(face, "hmtx"))
        return QCoreApplication::translate("Formats", "the font has no glyphs or no metrics");
    // Glyph ids must fit in two bytes, so 65536 glyphs, with ids 0 to 65535, still pass.
    if (glyphs > 0x10000) return QCoreApplication::translate("Formats", "the font has more glyphs than a PDF names");
    // With both kinds of outline present, TrueType wins.
    if (HasTable(face, "glyf") && HasTable(face, "loca")) {
        m.outlines = TOutlines::TrueType;
    } else if (HasTable(face, "CFF ")) {
        if (CidKeyed(face)) return QCoreApplication::translate("Formats", "the font's CFF outlines are CID-keyed");
        m.outlines = TOutlines::Cff;
    } else {
        return QCoreApplication::translate("Formats", "the font has neither TrueType nor CFF outlines");
    }
    data->font.reset(hb_font_create(face));
    hb_font_t* font = data->font.get();
    // A scale equal to the units per em makes HarfBuzz report every measure in the font's own
    // units.
    hb_font_set_scale(font, m.unitsPerEm, m.unitsPerEm);
    std::vector<hb_codepoint_t> ids(glyphs);
    for (unsigned g = 0; g < glyphs; ++g) ids[g] = g;
    std::vector<hb_position_t> advances(glyphs);
    hb_font_get_glyph_h_advances(font, glyphs, ids.data(), sizeof(hb_codepoint_t), advances.data(),
                                 sizeof(hb_position_t));
    m.advances.resize(glyphs);
    for (unsigned g = 0; g < glyphs; ++g)
        m.advances[g] = static_cast<std::uint16_t>(std::clamp<hb_position_t>(advances[g], 0, 0xffff));
    hb_position_t value = 0;
    m.ascent = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value) ? Clamped(value) : 0;
    m.descent = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value) ? Clamped(value) : 0;
    // Without a cap height the ascent stands in, so the ascent has to be read first.
    m.capHeight = hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &value) ? Clamped(value) : m.ascent;
    const float angle = hb_style_get_value(font, HB_STYLE_TAG_SLANT_ANGLE);
    // An angle that is not finite, or is 90 degrees or more, counts as upright.
    m.italicAngle = std::isfinite(angle) && std::abs(angle) < 90 ? static_cast<double>(angle) : 0;
    m.postScriptName = PostScriptName(face);
    return TFontProgram(std::move(data));
}

const TFontFace& TFontProgram::Face() const { return data_->metrics; }

TGlyphBox TFontProgram::Box(const std::set<TGlyphId>& glyphs) const {
    TGlyphBox box;
    bool any = false;
    for (const TGlyphId g : glyphs) {
        hb_glyph_extents_t e{};
        // Glyphs without ink, such as the space, are skipped; their empty boxes would stretch the
        // result to points nothing is drawn at.
        if (!hb_font_get_glyph_extents(data_->font.get(), g, &e) || e.width == 0 || e.height == 0) continue;
        // Extents run from the top left: height is negative upward.
        const int x0 = Clamped(e.x_bearing), x1 = Clamped(e.x_bearing + e.width);
        const int y1 = Clamped(e.y_bearing), y0 = Clamped(e.y_bearing + e.height);
        const TGlyphBox one{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        // The first inked glyph replaces the default box instead of joining it. If none has ink,
        // the default is returned.
        box = any ? TGlyphBox{std::min(box.xMin, one.xMin), std::min(box.yMin, one.yMin), std::max(box.xMax, one.xMax),
                              std::max(box.yMax, one.yMax)}
                  : one;
        any = true;
    }
    return box;
}

std::variant<QByteArray, QString> TFontProgram::Subset(const std::set<TGlyphId>& glyphs) const {
    TData& data = *data_;
    {
        const std::lock_guard<std::mutex> hold(data.lock);
        if (const auto it = data.subsets.find(glyphs); it != data.subsets.end()) return it->second;
    }
    auto made = Make(glyphs);
    // Only a finished subset is stored; after a failure the next call tries again.
    if (const auto* file = std::get_if<QByteArray>(&made)) {
        const std::lock_guard<std::mutex> hold(data.lock);
        if (data.subsets.size() >= kSubsetsKept) {
            data.subsets.erase(data.subsetOrder.front());
            data.subsetOrder.erase(data.subsetOrder.begin());
        }
        if (data.subsets.emplace(glyphs, *file).second) data.subsetOrder.push_back(glyphs);
    }
    return made;
}

std::variant<QByteArray, QString> TFontProgram::Make(const std::set<TGlyphId>& glyphs) const {
    const THbInput input(hb_subset_input_create_or_fail());
    if (!input) return QStringLiteral("out of memory");
    hb_set_t* keep = hb_subset_input_glyph_set(input.get());
    // Glyph 0, the font's mark for a missing character, is kept even when the set is empty.
    hb_set_add(keep, 0);
    for (const TGlyphId g : glyphs) hb_set_add(keep, g);
    // Retaining the ids lets the caller go on using the original font's glyph numbers with the
    // subset.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    const THbFace subset(hb_subset_or_fail(data_->face.get(), input.get()));
    if (!subset) return QCoreApplication::translate("Formats", "the font cannot be subset");
    const THbBlob blob(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &length);
    if (length == 0) return QCoreApplication::translate("Formats", "the font cannot be subset");
    // Copies the bytes, since the blob is released on return.
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

}  // namespace tessaly
