// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/dxf_writer.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace tessaly {

namespace {

class TDxf {
public:
    explicit TDxf(std::ostream& out) : out_(out) {}

    // A group: its code right-aligned in three columns, as AutoCAD writes it, then its value.
    void Group(int code, std::string_view value) {
        char buf[8];
        const auto end = std::to_chars(buf, buf + sizeof buf, code).ptr;
        const auto width = end - buf;
        for (auto i = width; i < 3; ++i) out_ << ' ';
        out_.write(buf, width);
        out_ << '\n' << value << '\n';
    }
    void Group(int code, int value) {
        char buf[16];
        Group(code,
              std::string_view(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, value).ptr - buf)));
    }
    // Fixed notation, micrometres: to_chars ignores the locale, where printf would write "12,5"
    // under a decimal-comma LC_NUMERIC.
    void Number(int code, double value) {
        char buf[64];
        const auto end = std::to_chars(buf, buf + sizeof buf, value + 0.0, std::chars_format::fixed, 6).ptr;
        std::string_view text(buf, static_cast<std::size_t>(end - buf));
        if (text == "-0.000000") text.remove_prefix(1);
        Group(code, text);
    }
    void Point(int code, double x, double y) {
        Number(code, x);
        Number(code + 10, y);
        Number(code + 20, 0.0);
    }

private:
    std::ostream& out_;
};

void Layer(TDxf& dxf, const char* name, int colour) {
    dxf.Group(0, "LAYER");
    dxf.Group(2, name);
    dxf.Group(70, 0);
    dxf.Group(62, colour);
    dxf.Group(6, "CONTINUOUS");
}

// The code point of the UTF-8 sequence at text[i] and its length; none for a malformed one.
std::optional<std::pair<char32_t, std::size_t>> CodePoint(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (lead >= 0xf5 || length == 0 || i + length > text.size()) return std::nullopt;
    char32_t code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3f);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    return std::pair{code, length};
}

// R12 text is one byte a character: beyond ASCII a character is written as AutoCAD's \U+XXXX,
// which AutoCAD and the common DXF readers turn back into it; control and malformed bytes as '?'.
std::string Printable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7e) {
            out += static_cast<char>(c), ++i;
        } else if (const auto point = c > 0x7e ? CodePoint(text, i) : std::nullopt) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(point->first));
            out += escape;
            i += point->second;
        } else {
            out += '?', ++i;
        }
    }
    return out;
}

}  // namespace

bool WriteDxf(const TCutSheet& sheet, std::ostream& out) {
    TDxf dxf(out);
    // R12 has no unit in its header; every length below is mm.
    dxf.Group(0, "SECTION");
    dxf.Group(2, "HEADER");
    dxf.Group(9, "$ACADVER");
    dxf.Group(1, "AC1009");
    dxf.Group(9, "$EXTMIN");
    dxf.Point(10, 0, 0);
    dxf.Group(9, "$EXTMAX");
    dxf.Point(10, sheet.width, sheet.height);
    dxf.Group(0, "ENDSEC");

    dxf.Group(0, "SECTION");
    dxf.Group(2, "TABLES");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LTYPE");
    dxf.Group(70, 1);
    dxf.Group(0, "LTYPE");
    dxf.Group(2, "CONTINUOUS");
    dxf.Group(70, 0);
    dxf.Group(3, "Solid line");
    dxf.Group(72, 65);
    dxf.Group(73, 0);
    dxf.Number(40, 0);
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LAYER");
    dxf.Group(70, 2);
    Layer(dxf, kCutLayer, 1);  // red
    Layer(dxf, kEngraveLayer, 5);  // blue
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "ENDSEC");

    dxf.Group(0, "SECTION");
    dxf.Group(2, "ENTITIES");
    for (const TSegmentMm& s : sheet.cuts) {
        dxf.Group(0, "LINE");
        dxf.Group(8, kCutLayer);
        dxf.Point(10, s.a.x, sheet.height - s.a.y);
        dxf.Point(11, s.b.x, sheet.height - s.b.y);
    }
    for (const TEngraving& e : sheet.engravings) {
        const double x = e.centre.x, y = sheet.height - e.centre.y;
        dxf.Group(0, "TEXT");
        dxf.Group(8, kEngraveLayer);
        dxf.Point(10, x, y);
        dxf.Number(40, e.height);
        dxf.Group(1, Printable(e.text));
        dxf.Group(72, 1);  // centred
        dxf.Point(11, x, y);
        dxf.Group(73, 2);  // middle
    }
    for (const TRingMm& r : sheet.rings) {
        dxf.Group(0, "CIRCLE");
        dxf.Group(8, kEngraveLayer);
        dxf.Point(10, r.centre.x, sheet.height - r.centre.y);
        dxf.Number(40, r.radius);
    }
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    out.flush();
    return static_cast<bool>(out);
}

std::string DxfText(const TCutSheet& sheet) {
    std::ostringstream out;
    WriteDxf(sheet, out);
    return out.str();
}

}  // namespace tessaly
