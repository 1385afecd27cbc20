// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/dxf_writer.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

namespace {

// Turns a cut sheet into a DXF drawing, as pairs of a group code line and a value line. Everything
// after the header is built in memory first, because each object draws its handle from a running
// counter and the header has to state the first one left over. WriteDxf then writes the header to
// the caller's stream and appends that text; DxfText collects the same output in a string. The
// sheet's y runs downward and DXF's upward, so the entity helpers write height minus y. The block
// record handles must be set before the first entity, since entities name model space as their
// owner.
class TDxf {
public:
    explicit TDxf(std::ostream& out) : out_(out) {}

    // A group: its code right-aligned in three columns, as AutoCAD writes it, then its value.
    void Group(int code, std::string_view value) {
        // Codes of three digits or fewer are padded, longer ones stand as they are: 5 gives two
        // spaces and "5", 70 one space and "70", 1071 no space.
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
        // Adding 0.0 turns a negative zero into a plain zero.
        const auto end = std::to_chars(buf, buf + sizeof buf, value + 0.0, std::chars_format::fixed, 6).ptr;
        std::string_view text(buf, static_cast<std::size_t>(end - buf));
        // A tiny negative such as -0.0000001 still rounds to "-0.000000"; dropping the sign gives
        // zero a single spelling.
        if (text == "-0.000000") text.remove_prefix(1);
        Group(code, text);
    }
    // A DXF point is three groups whose codes lie ten apart: code 11 writes x under 11, y under 21
    // and z under 31. The drawing is flat, so z is 0.
    void Point(int code, double x, double y) {
        Number(code, x);
        Number(code + 10, y);
        Number(code + 20, 0.0);
    }

private:
    std::ostream& out_;
};

// The code point of the UTF-8 sequence at text[i] and its length; none for a malformed one.
std::optional<std::pair<char32_t, std::size_t>> CodePoint(std::string_view text, std::size_t i) {
    // Unsigned, because char may be signed and 0xe2 would then compare as a negative number.
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xc2 to 0xdf two, 0xe0 to 0xef three, 0xf0 to 0xf4 four.
    // ASCII, continuation bytes, 0xc0 and 0xc1 give 0. From 0xf5 on the chain yields 3, which is
    // why the next line tests that range by itself.
    const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (lead >= 0xf5 || length == 0 || i + length > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits, and each later byte adds six. For E2 99 94 the steps
    // are 0x2, 0x99 and 0x2654.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3f);
    }
    // The least code point for each length, indexed by that length. It refuses overlong forms: E0
    // 80 AF decodes to 0x2f, below the 0x800 that three bytes must reach.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    return std::pair{code, length};
}

// Text in the ANSI code page is one byte a character: beyond ASCII a character is written as AutoCAD's \U+XXXX,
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
            // One byte is consumed for each '?', so a sequence cut short after E2 99 gives two of
            // them, and reading resumes at the next byte.
            out += '?', ++i;
        }
    }
    return out;
}

// AutoCAD's colour indices: CUT, SCORE and ENGRAVE as laser software expects them, the shades
// in the nearest-looking colours that none of those three has.
constexpr int kAciRed = 1, kAciBlue = 5, kAciInk = 7;

// Matches the whole name exactly; a layer that is not listed gets 8, an index no other layer here
// uses.
int ShadeAci(const std::string& layer) {
    static const std::pair<const char*, int> kColours[] = {
        {"SHADE-LIGHT", 41}, {"SHADE-MEDIUM", 33}, {"SHADE-DARK", 24}, {"EDGE-RED", 12},   {"EDGE-BLUE", 152},
        {"EDGE-WHITE", 9},   {"EDGE-BLACK", 250},  {"EDGE-GREEN", 92}, {"EDGE-YELLOW", 42}};
    for (const auto& [name, aci] : kColours)
        if (layer == name) return aci;
    return 8;
}

std::string Hex(unsigned handle) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", handle);
    return buf;
}

// The sections after the header, with the handles they use: the header's $HANDSEED comes after them.
class TBody {
public:
    TBody() : dxf_(out_) {}

    // Each call uses up a handle, so an object that others refer to must keep the returned string.
    std::string Handle() { return Hex(next_++); }
    // The lowest handle not yet given out; it is final only when the last object has been written.
    unsigned Seed() const { return next_; }
    TDxf& Dxf() { return dxf_; }
    std::string Text() const { return out_.str(); }

    // A table's head: its handle, owned by nobody.
    std::string Table(const char* name, int count, bool dimStyle = false) {
        // Returned to the caller, whose records name it as their owner. The caller also writes
        // ENDTAB and as many records as count says.
        const std::string handle = Handle();
        dxf_.Group(0, "TABLE");
        dxf_.Group(2, name);
        dxf_.Group(5, handle);
        dxf_.Group(330, "0");
        dxf_.Group(100, "AcDbSymbolTable");
        dxf_.Group(70, count);
        if (dimStyle) dxf_.Group(100, "AcDbDimStyleTable");
        return handle;
    }
    // An empty handle means the next free one. Block records pass their own, drawn earlier because
    // other objects refer to them. DXF keeps a DIMSTYLE's handle under 105 instead of 5.
    void Record(const char* type, const std::string& table, const char* subclass, const std::string& name,
                std::string handle = {}) {
        dxf_.Group(0, type);
        dxf_.Group(std::string_view(type) == "DIMSTYLE" ? 105 : 5, handle.empty() ? Handle() : handle);
        dxf_.Group(330, table);
        dxf_.Group(100, "AcDbSymbolTableRecord");
        dxf_.Group(100, subclass);
        dxf_.Group(2, name);
        dxf_.Group(70, 0);
    }
    // Writes the groups that entities share and ends at the subclass marker, so the caller must go
    // on at once with the groups of that subclass.
    void Entity(const char* type, const std::string& layer, const char* subclass) {
        dxf_.Group(0, type);
        dxf_.Group(5, Handle());
        dxf_.Group(330, modelSpace);
        dxf_.Group(100, "AcDbEntity");
        dxf_.Group(8, layer);
        dxf_.Group(100, subclass);
    }

    // Handles of the two block records, set by Body while it writes BLOCK_RECORD and then used as
    // owners by blocks and entities.
    std::string modelSpace, paperSpace;

private:
    // Declared before dxf_, which takes a reference to it: members are constructed in the order of
    // declaration.
    std::ostringstream out_;
    TDxf dxf_;
    unsigned next_ = 0x20;
};

// On a sheet 200 high, a point at y 30 is written at y 170.
void Lines(TBody& body, const std::string& layer, const std::vector<TSegmentMm>& lines, double height) {
    TDxf& dxf = body.Dxf();
    for (const TSegmentMm& s : lines) {
        body.Entity("LINE", layer, "AcDbLine");
        dxf.Point(10, s.a.x, height - s.a.y);
        dxf.Point(11, s.b.x, height - s.b.y);
    }
}

void Outline(TBody& body, const std::string& layer, const TOutlineMm& outline, double height) {
    TDxf& dxf = body.Dxf();
    body.Entity("LWPOLYLINE", layer, "AcDbPolyline");
    // The vertex count must equal the number of 10/20 pairs below. The closed flag draws the last
    // edge, so the first point need not be repeated, and vertices carry no z.
    dxf.Group(90, static_cast<int>(outline.size()));
    dxf.Group(70, 1);  // closed
    dxf.Number(43, 0);
    for (const TPointMm& p : outline) {
        dxf.Number(10, p.x);
        dxf.Number(20, height - p.y);
    }
}

void Circle(TBody& body, const std::string& layer, const TRingMm& ring, double height) {
    body.Entity("CIRCLE", layer, "AcDbCircle");
    body.Dxf().Point(10, ring.centre.x, height - ring.centre.y);
    body.Dxf().Number(40, ring.radius);
}

// Sections and tables follow in the order DXF readers expect. seed is an output, set after the
// last handle is drawn.
std::string Body(const TCutSheet& sheet, TInnerEdges inner, unsigned& seed) {
    TBody body;
    TDxf& dxf = body.Dxf();
    dxf.Group(0, "SECTION");
    dxf.Group(2, "CLASSES");
    dxf.Group(0, "ENDSEC");

    dxf.Group(0, "SECTION");
    dxf.Group(2, "TABLES");
    std::string table = body.Table("VPORT", 1);
    body.Record("VPORT", table, "AcDbViewportTableRecord", "*Active");
    dxf.Point(10, 0, 0);
    dxf.Point(11, 1, 1);
    // The opening view is centred on the sheet and a tenth taller: for 300 by 200 the centre is
    // 150, 100, the height 220 and the aspect 1.5. A sheet without height gets aspect 1 instead of
    // a division by zero.
    dxf.Number(12, sheet.width / 2);
    dxf.Number(22, sheet.height / 2);
    dxf.Number(40, sheet.height * 1.1);
    dxf.Number(41, sheet.height > 0 ? sheet.width / sheet.height : 1);
    dxf.Group(0, "ENDTAB");

    table = body.Table("LTYPE", 3);
    for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
        body.Record("LTYPE", table, "AcDbLinetypeTableRecord", name);
        dxf.Group(3, std::string_view(name) == "Continuous" ? "Solid line" : "");
        dxf.Group(72, 65);
        // No dash elements and a pattern length of 0: all three line types are solid.
        dxf.Group(73, 0);
        dxf.Number(40, 0);
    }
    dxf.Group(0, "ENDTAB");

    // Collected first so that the table's count matches its records, the four fixed layers and one
    // for each shade.
    std::vector<std::pair<std::string, int>> layers = {
        {"0", kAciInk}, {kCutLayer, kAciRed}, {kScoreLayer, kAciBlue}, {kEngraveLayer, kAciInk}};
    for (const TShadeLayer& shade : sheet.shades) layers.emplace_back(shade.name, ShadeAci(shade.name));
    table = body.Table("LAYER", static_cast<int>(layers.size()));
    for (const auto& [name, colour] : layers) {
        body.Record("LAYER", table, "AcDbLayerTableRecord", name);
        dxf.Group(62, colour);
        dxf.Group(6, "Continuous");
        dxf.Group(370, -3);  // the default line weight: hairline on a cutter
        dxf.Group(390, "0");
    }
    dxf.Group(0, "ENDTAB");

    table = body.Table("STYLE", 2);
    for (const char* name : {"Standard", kDxfTextStyle}) {
        body.Record("STYLE", table, "AcDbTextStyleTableRecord", name);
        // A style height of 0 leaves the height to each TEXT entity.
        dxf.Number(40, 0);
        dxf.Number(41, 1);
        dxf.Number(50, 0);
        dxf.Group(71, 0);
        dxf.Number(42, 2.5);
        dxf.Group(3, std::string_view(name) == "Standard" ? "txt" : kDxfFontFile);
        dxf.Group(4, "");
        // Extended data naming the font family. Its application name, ACAD, is the one registered
        // in the APPID table below.
        if (std::string_view(name) != "Standard") {
            dxf.Group(1001, "ACAD");
            dxf.Group(1000, kDxfFontFamily);
            dxf.Group(1071, 0);
        }
    }
    dxf.Group(0, "ENDTAB");

    for (const char* name : {"VIEW", "UCS"}) {
        body.Table(name, 0);
        dxf.Group(0, "ENDTAB");
    }
    table = body.Table("APPID", 1);
    body.Record("APPID", table, "AcDbRegAppTableRecord", "ACAD");
    dxf.Group(0, "ENDTAB");
    table = body.Table("DIMSTYLE", 1, true);
    body.Record("DIMSTYLE", table, "AcDbDimStyleTableRecord", "Standard");
    dxf.Group(0, "ENDTAB");

    table = body.Table("BLOCK_RECORD", 2);
    // Both are drawn before either record is written and kept in body for the BLOCKS and ENTITIES
    // sections.
    body.modelSpace = body.Handle();
    body.paperSpace = body.Handle();
    body.Record("BLOCK_RECORD", table, "AcDbBlockTableRecord", "*Model_Space", body.modelSpace);
    body.Record("BLOCK_RECORD", table, "AcDbBlockTableRecord", "*Paper_Space", body.paperSpace);
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "ENDSEC");

    dxf.Group(0, "SECTION");
    dxf.Group(2, "BLOCKS");
    // Both blocks are empty. The begin and end marks each have a handle of their own, and both
    // name the block's record as owner.
    for (const auto& [name, owner] : {std::pair<const char*, std::string>{"*Model_Space", body.modelSpace},
                                      std::pair<const char*, std::string>{"*Paper_Space", body.paperSpace}}) {
        dxf.Group(0, "BLOCK");
        dxf.Group(5, body.Handle());
        dxf.Group(330, owner);
        dxf.Group(100, "AcDbEntity");
        dxf.Group(8, "0");
        dxf.Group(100, "AcDbBlockBegin");
        dxf.Group(2, name);
        dxf.Group(70, 0);
        dxf.Point(10, 0, 0);
        dxf.Group(3, name);
        dxf.Group(1, "");
        dxf.Group(0, "ENDBLK");
        dxf.Group(5, body.Handle());
        dxf.Group(330, owner);
        dxf.Group(100, "AcDbEntity");
        dxf.Group(8, "0");
        dxf.Group(100, "AcDbBlockEnd");
    }
    dxf.Group(0, "ENDSEC");

    const double h = sheet.height;
    dxf.Group(0, "SECTION");
    dxf.Group(2, "ENTITIES");
    for (const TShadeLayer& shade : sheet.shades) {
        for (const TOutlineMm& outline : shade.outlines) Outline(body, shade.name, outline, h);
        for (const TRingMm& circle : shade.circles) Circle(body, shade.name, circle, h);
    }
    // An empty rim writes no entity, where Outline would write a polyline of no vertices.
    if (!sheet.rim.empty()) Outline(body, kCutLayer, sheet.rim, h);
    // With None both the edges and the round cells are left out, though the CUT and SCORE layers
    // stay in the table.
    if (inner != TInnerEdges::None) {
        const std::string layer = inner == TInnerEdges::Cut ? kCutLayer : kScoreLayer;
        Lines(body, layer, sheet.inner, h);
        for (const TRingMm& cell : sheet.cells) Circle(body, layer, cell, h);
    }
    for (const TEngraving& e : sheet.engravings) {
        const double x = e.centre.x, y = h - e.centre.y;
        body.Entity("TEXT", kEngraveLayer, "AcDbText");
        // Aligned text is placed by its second point, group 11; the first carries the same
        // position.
        dxf.Point(10, x, y);
        dxf.Number(40, e.height);
        // A line break inside the value would shift every code and value after it; Printable makes
        // it a '?'.
        dxf.Group(1, Printable(e.text));
        dxf.Group(7, kDxfTextStyle);
        dxf.Group(72, 1);  // centred
        dxf.Point(11, x, y);
        // TEXT has two parts under the same subclass name, and the vertical alignment belongs to
        // the second.
        dxf.Group(100, "AcDbText");
        dxf.Group(73, 2);  // middle
    }
    for (const TRingMm& r : sheet.rings) Circle(body, kEngraveLayer, r, h);
    dxf.Group(0, "ENDSEC");

    dxf.Group(0, "SECTION");
    dxf.Group(2, "OBJECTS");
    // Drawn together because the two dictionaries refer to each other: the root lists the group
    // dictionary, which names the root as owner.
    const std::string root = body.Handle(), groups = body.Handle();
    dxf.Group(0, "DICTIONARY");
    dxf.Group(5, root);
    dxf.Group(330, "0");
    dxf.Group(100, "AcDbDictionary");
    dxf.Group(281, 1);
    dxf.Group(3, "ACAD_GROUP");
    dxf.Group(350, groups);
    dxf.Group(0, "DICTIONARY");
    dxf.Group(5, groups);
    dxf.Group(330, root);
    dxf.Group(100, "AcDbDictionary");
    dxf.Group(281, 1);
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    // Anything that draws a handle has to come before this line, or the header's seed would be a
    // handle in use.
    seed = body.Seed();
    return body.Text();
}

}  // namespace

bool WriteDxf(const TCutSheet& sheet, TInnerEdges inner, std::ostream& out) {
    unsigned seed = 0;
    const std::string body = Body(sheet, inner, seed);
    TDxf dxf(out);
    dxf.Group(0, "SECTION");
    dxf.Group(2, "HEADER");
    dxf.Group(9, "$ACADVER");
    dxf.Group(1, "AC1015");
    dxf.Group(9, "$DWGCODEPAGE");
    dxf.Group(3, "ANSI_1252");
    dxf.Group(9, "$INSBASE");
    dxf.Point(10, 0, 0);
    dxf.Group(9, "$EXTMIN");
    dxf.Point(10, 0, 0);
    dxf.Group(9, "$EXTMAX");
    dxf.Point(10, sheet.width, sheet.height);
    dxf.Group(9, "$LIMMIN");
    // Limits are two-dimensional, so the groups are written singly, without the z that Point adds.
    dxf.Number(10, 0);
    dxf.Number(20, 0);
    dxf.Group(9, "$LIMMAX");
    dxf.Number(10, sheet.width);
    dxf.Number(20, sheet.height);
    dxf.Group(9, "$INSUNITS");
    dxf.Group(70, 4);  // millimetres
    dxf.Group(9, "$MEASUREMENT");
    dxf.Group(70, 1);  // metric
    dxf.Group(9, "$HANDSEED");
    dxf.Group(5, Hex(seed));
    dxf.Group(0, "ENDSEC");
    out << body;
    // Flushed before the state is read, so that a failure while buffered text goes out counts too.
    out.flush();
    return static_cast<bool>(out);
}

std::string DxfText(const TCutSheet& sheet, TInnerEdges inner) {
    std::ostringstream out;
    WriteDxf(sheet, inner, out);
    return out.str();
}

}  // namespace tessaly
