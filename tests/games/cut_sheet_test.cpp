// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QXmlStreamReader>
#include <cmath>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/game_presets.h"
#include "geometry/general_board.h"
#include "drawing/cell_palette.h"
#include "formats/cut_lines.h"
#include "formats/dxf_writer.h"
#include "documents/game_board_writer.h"

namespace tessaly {
namespace {

// A point to a micrometre, for telling shared corners and edges apart.
std::pair<long long, long long> Key(TPointMm p) { return {std::llround(p.x * 1000), std::llround(p.y * 1000)}; }

using TSegmentKey = std::pair<std::pair<long long, long long>, std::pair<long long, long long>>;

// Puts the smaller end first, so a segment and its reverse give the same key. std::minmax returns
// references to its two temporary arguments; converting to TSegmentKey copies them before they
// die, so the return type must stay a pair of values and not become auto.
TSegmentKey Key(TSegmentMm s) { return std::minmax(Key(s.a), Key(s.b)); }

// Plain Euclidean distance; the tests measure edge lengths, circumradii and label positions with
// it, so its result is in mm like its arguments.
double Distance(TPointMm a, TPointMm b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The boards that the edge test runs over: single cells, a strip one cell wide, unequal sides, and
// the hexagon of side 40, one below the side that SizeAcrossTheFlats expects to be refused.
std::vector<TGrid> Grids() {
    return {HexagonGrid(1),  HexagonGrid(2),    HexagonGrid(5),    HexagonGrid(6),      HexagonGrid(10),
            HexagonGrid(40), RhombusGrid(1, 1), RhombusGrid(2, 3), RhombusGrid(11, 11), RhombusGrid(40, 1)};
}

// The cuts as a cutter sees them: geometrically distinct, each a side of a regular hexagon,
// Euler's V − E + F = 2 over their corners, and half a cell of margin all round.
TEST(CutSheet, EverySharedEdgeIsOneCut) {
    // Side 6 has 91 cells with 546 sides between them. The rim has 6 · (2 · 6 − 1) = 66 edges, and
    // each other edge belongs to two cells, so there are (546 + 66) / 2 = 306.
    EXPECT_EQ(AllEdges(CutSheet(HexagonGrid(6), TOrientation::LongRow, {30})).size(), 306u);
    for (const TGrid& grid : Grids()) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            for (double cellMm : {30.0, 7.5}) {
                const TCutSheet sheet = CutSheet(grid, orientation, {cellMm});
                // Asserted with the grid's own count first; the set below then shows that none of
                // these edges is a repeat, in either direction.
                ASSERT_EQ(AllEdges(sheet).size(), static_cast<std::size_t>(GridEdgeCount(grid))) << grid;
                std::set<TSegmentKey> segments;
                std::map<std::pair<long long, long long>, int> degree;
                // Start values far beyond any sheet, so the first corner replaces all four of
                // them.
                double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
                for (const TSegmentMm& s : AllEdges(sheet)) {
                    ASSERT_TRUE(segments.insert(Key(s)).second) << grid << " twice: " << s;
                    // A regular hexagon's side is its width across the flats over √3: 17.32 mm for
                    // a 30 mm cell. The tolerance grows with the cell to allow for floating-point
                    // error.
                    ASSERT_NEAR(Distance(s.a, s.b), cellMm / std::sqrt(3.0), 1e-9 * cellMm) << s;
                    for (TPointMm p : {s.a, s.b}) {
                        ++degree[Key(p)];
                        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                    }
                }
                // The faces are the cells and the one region outside, hence the + 1. For a single
                // cell: 6 corners − 6 edges + 1 cell + 1 = 2. A corner whose copies did not round
                // to the same micrometre would count twice and break the sum.
                ASSERT_EQ(static_cast<int>(degree.size()) - GridEdgeCount(grid) + GridCellCount(grid) + 1, 2) << grid;
                // Two edges meet at a rim corner that belongs to one cell, three at a corner
                // shared by two or three cells. Any other number means a missing or stray edge.
                for (const auto& [corner, n] : degree) ASSERT_TRUE(n == 2 || n == 3) << grid;
                EXPECT_NEAR(minX, cellMm / 2, 1e-9);
                EXPECT_NEAR(minY, cellMm / 2, 1e-9);
                EXPECT_NEAR(sheet.width - maxX, cellMm / 2, 1e-9);
                EXPECT_NEAR(sheet.height - maxY, cellMm / 2, 1e-9);
            }
        }
    }
}

// Pins the sheet's size for one cell in both orientations, then the sizes that CutSheet refuses by
// returning a sheet with an empty rim.
TEST(CutSheet, SizeAcrossTheFlats) {
    // A single cell 30 mm across its flats: long row (pointed top) is 30 mm wide and
    // 60/√3 mm high, plus 15 mm each side.
    const TCutSheet row = CutSheet(HexagonGrid(1), TOrientation::LongRow, {30});
    EXPECT_NEAR(row.width, 60, 1e-9);
    EXPECT_NEAR(row.height, 30 + 60 / std::sqrt(3.0), 1e-9);
    // Turning the cell by 90° swaps the sheet's width and height, as the margin is the same on
    // every side.
    const TCutSheet column = CutSheet(HexagonGrid(1), TOrientation::LongColumn, {30});
    EXPECT_NEAR(column.width, row.height, 1e-9);
    EXPECT_NEAR(column.height, row.width, 1e-9);
    // Zero, negative, NaN and infinite sizes. NaN compares false with everything, so a check
    // written only as "size <= 0" would let it through.
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_TRUE(CutSheet(HexagonGrid(3), TOrientation::LongRow, {bad}).rim.empty()) << bad;
    EXPECT_TRUE(CutSheet(HexagonGrid(41), TOrientation::LongRow, {30}).rim.empty());
}

// The corners of the cuts a cell's circumradius from a point, to the cutting SVG's micrometre.
int CornersAround(const std::vector<TSegmentMm>& edges, TPointMm centre, double cellMm) {
    // Up to three edges end at one corner, so the ends are gathered in a set of rounded keys and
    // each corner counts once. For a 20 mm cell the corners sought lie 11.55 mm from the centre.
    std::set<std::pair<long long, long long>> near;
    for (const TSegmentMm& s : edges)
        for (TPointMm p : {s.a, s.b})
            if (std::abs(Distance(p, centre) - cellMm / std::sqrt(3.0)) < 2e-3) near.insert(Key(p));
    return static_cast<int>(near.size());
}

// Inside labels at the middle of their cells (six corners round them); outside ones where a
// neighbour beyond the rim would be: two to four of its corners belong to the board.
TEST(CutSheet, LabelsStandInTheirCellsOrJustOutside) {
    // Hexagonal and rhombic boards, so that the labels are tried along differently shaped rims.
    for (const char* name : {"abalone", "glinski", "havannah8", "hex11", "side:2", "rhombus:3x5"}) {
        // The empty start matters: the marks of pieces are engravings too and would upset the
        // counts below.
        const TGameBoard board = *FindGameBoard(name, "empty").board;
        const TCutSheet inside = CutSheet(board, {20, TLabelPlace::Inside});
        // An assertion and not an expectation, because the loop indexes the engravings by cell.
        // Label i must belong to cell i, so the order is part of what is tested.
        ASSERT_EQ(inside.engravings.size(), board.cells.size()) << name;
        for (std::size_t i = 0; i < board.cells.size(); ++i) {
            EXPECT_EQ(inside.engravings[i].text, board.cells[i].label);
            EXPECT_DOUBLE_EQ(inside.engravings[i].height, 20 * kInsideLabelHeight);
            EXPECT_EQ(CornersAround(AllEdges(inside), inside.engravings[i].centre, 20), 6)
                << name << " " << board.cells[i];
        }
        const TCutSheet outside = CutSheet(board, {20, TLabelPlace::Outside});
        ASSERT_EQ(outside.engravings.size(), board.edgeLabels.size()) << name;
        for (std::size_t i = 0; i < board.edgeLabels.size(); ++i) {
            const TEngraving& e = outside.engravings[i];
            EXPECT_EQ(e.text, board.edgeLabels[i].text);
            // The label stands at the centre of a cell that is not on the board. If that cell
            // would touch one board cell they share 2 corners, with two neighbouring board cells
            // 3, and with three 4.
            const int corners = CornersAround(AllEdges(outside), e.centre, 20);
            EXPECT_TRUE(corners >= 2 && corners <= 4) << name << " " << e << ": " << corners;
            // The 10 is half of the 20 mm cell: the centre of an outside label keeps at least that
            // far from each side of the sheet.
            EXPECT_GE(e.centre.x, 10 - 1e-9) << e;
            EXPECT_GE(e.centre.y, 10 - 1e-9) << e;
            EXPECT_LE(e.centre.x, outside.width - 10 + 1e-9) << e;
            EXPECT_LE(e.centre.y, outside.height - 10 + 1e-9) << e;
        }
        EXPECT_TRUE(CutSheet(board, {20, TLabelPlace::None}).engravings.empty());
        EXPECT_EQ(AllEdges(CutSheet(board, {20, TLabelPlace::None})).size(),
                  static_cast<std::size_t>(GridEdgeCount(board.grid)));
    }
}

// One entity with its group values left as text. Codes 10 and 20 repeat for each vertex of an
// LWPOLYLINE, so the map would keep just the last corner; that is why the vertices have a list of
// their own.
struct TDxfEntity {
    std::string type;
    std::map<int, std::string> groups;  // the last of each code
    std::vector<TPointMm> vertices;  // an LWPOLYLINE's, as written (y upward)
};

// Group codes and values in pairs; entities of the ENTITIES section, layer names of the LAYER table.
struct TParsedDxf {
    // Kept whole and in file order, so tests can look at header variables, whose values follow
    // their names as the next pairs.
    std::vector<std::pair<int, std::string>> pairs;
    std::vector<TDxfEntity> entities;
    std::vector<std::string> layers;
};

// Splits the text into pairs of lines, then walks over them once with two flags that tell whether
// the walk is inside the ENTITIES section or the LAYER table. std::stoi skips the padding before a
// group code and throws on a line that is no number, so a file that has slipped by a line fails
// the test at once.
TParsedDxf Parse(const std::string& text) {
    TParsedDxf dxf;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) dxf.pairs.emplace_back(std::stoi(code), value);
    bool entities = false, layerTable = false;
    for (std::size_t i = 0; i < dxf.pairs.size(); ++i) {
        const auto& [c, v] = dxf.pairs[i];
        if (c == 2 && v == "ENTITIES") entities = true;
        // LAYER names the table itself here, under code 2 straight after TABLE. The records inside
        // the table carry the same word under code 0 and are picked up further down.
        if (c == 2 && v == "LAYER" && dxf.pairs[i - 1].second == "TABLE") layerTable = true;
        if (c == 0 && v == "ENDTAB") layerTable = false;
        // Cleared before the entity branch below, so ENDSEC is not taken for an entity itself.
        if (c == 0 && v == "ENDSEC") entities = false;
        if (layerTable && c == 0 && v == "LAYER") {
            // A record's name is its first code 2 after the 0 / LAYER pair; other codes may come
            // between.
            std::size_t name = i + 1;
            while (dxf.pairs[name].first != 2) ++name;
            dxf.layers.push_back(dxf.pairs[name].second);
        }
        // Code 0 starts a new entity and the pairs up to the next code 0 belong to it. The pair
        // naming the section sets the flag while the list is still empty, so the emptiness test
        // keeps it from being filed under an entity.
        if (entities && c == 0)
            dxf.entities.push_back({v, {}, {}});
        else if (entities && !dxf.entities.empty()) {
            dxf.entities.back().groups[c] = v;
            // The y completes a vertex and its x is taken from the pair just before, so this
            // relies on code 20 following code 10 directly.
            if (c == 20 && dxf.entities.back().type == "LWPOLYLINE")
                dxf.entities.back().vertices.push_back({std::stod(dxf.pairs[i - 1].second), std::stod(v)});
        }
    }
    return dxf;
}

// The rim one closed outline on CUT, every inner edge once on SCORE, the labels centred on
// ENGRAVE in the style with the chess glyphs, in R2000 with millimetres in its header.
TEST(Dxf, RoundTripCountsDistinctSegmentsAndLabels) {
    // The single cell side:1 has a rim and no inner edges, so the count of LINEs must also hold at
    // zero.
    for (const char* name : {"glinski", "abalone", "hex11", "side:1", "rhombus:4x2"}) {
        const TGameBoard board = *FindGameBoard(name, "empty").board;
        const TCutSheet sheet = CutSheet(board, {25, TLabelPlace::Outside});
        const TParsedDxf dxf = Parse(DxfText(sheet));
        // Guards the fixed index below: the version is read from the fourth pair.
        ASSERT_GE(dxf.pairs.size(), 8u);
        EXPECT_EQ(dxf.pairs[0], (std::pair<int, std::string>{0, "SECTION"}));
        EXPECT_EQ(dxf.pairs[3], (std::pair<int, std::string>{1, "AC1015"}));
        EXPECT_EQ(dxf.pairs.back(), (std::pair<int, std::string>{0, "EOF"}));
        // $INSUNITS 4 stands for millimetres and $MEASUREMENT 1 for metric; a program that ignores
        // one may go by the other. A variable's value is the pair after its name.
        for (std::size_t i = 0; i + 2 < dxf.pairs.size(); ++i) {
            if (dxf.pairs[i].second == "$INSUNITS") {
                EXPECT_EQ(dxf.pairs[i + 1].second, "4");
            }
            if (dxf.pairs[i].second == "$MEASUREMENT") {
                EXPECT_EQ(dxf.pairs[i + 1].second, "1");
            }
        }
        // Order counts as well: the four fixed layers come first, then one for each shade layer in
        // the order of the sheet.
        std::vector<std::string> layers = {"0", "CUT", "SCORE", "ENGRAVE"};
        for (const TShadeLayer& l : sheet.shades) layers.push_back(l.name);
        EXPECT_EQ(dxf.layers, layers);

        std::set<TSegmentKey> segments;
        std::multiset<std::string> texts;
        int lines = 0, rims = 0;
        for (const TDxfEntity& e : dxf.entities) {
            // DXF has y pointing up, the sheet has it pointing down from the top, so y is taken
            // from the sheet's height: on a 100 mm sheet, a DXF y of 90 is 10 mm from the top.
            auto mm = [&](TPointMm p) { return TPointMm{p.x, sheet.height - p.y}; };
            if (e.type == "LINE") {
                ++lines;
                EXPECT_EQ(e.groups.at(8), "SCORE");
                const TPointMm a{std::stod(e.groups.at(10)), sheet.height - std::stod(e.groups.at(20))};
                const TPointMm b{std::stod(e.groups.at(11)), sheet.height - std::stod(e.groups.at(21))};
                // Looser than the checks on the sheet itself, since the coordinates have been
                // rounded to the decimals in the text.
                EXPECT_NEAR(Distance(a, b), 25 / std::sqrt(3.0), 1e-5);
                segments.insert(Key(TSegmentMm{a, b}));
            } else if (e.type == "LWPOLYLINE") {
                EXPECT_EQ(e.groups.at(70), "1") << "closed";
                // Shades and players' edges are closed polylines as well, so they must pass the
                // check above but not be counted as rims.
                if (e.groups.at(8) != "CUT") continue;
                ++rims;
                // The modulo adds the side from the last vertex back to the first, which a closed
                // polyline implies without writing it.
                for (std::size_t i = 0; i < e.vertices.size(); ++i)
                    segments.insert(Key(TSegmentMm{mm(e.vertices[i]), mm(e.vertices[(i + 1) % e.vertices.size()])}));
            } else {
                ASSERT_EQ(e.type, "TEXT");
                EXPECT_EQ(e.groups.at(8), "ENGRAVE");
                EXPECT_EQ(e.groups.at(7), kDxfTextStyle);
                // With 72 = 1 and 73 = 2 a TEXT is centred both ways on its second point, codes 11
                // and 21. The first point repeats the x for readers that ignore the alignment.
                EXPECT_EQ(e.groups.at(10), e.groups.at(11));
                EXPECT_EQ(e.groups.at(72), "1");
                EXPECT_EQ(e.groups.at(73), "2");
                EXPECT_NEAR(std::stod(e.groups.at(40)), 25 * kOutsideLabelHeight, 1e-6);
                texts.insert(e.groups.at(1));
            }
        }
        EXPECT_EQ(rims, 1) << name;
        EXPECT_EQ(lines, static_cast<int>(sheet.inner.size())) << name;
        // Rim sides and SCORE lines went into one set, so an edge written on both layers would
        // count once and leave the total short.
        EXPECT_EQ(segments.size(), static_cast<std::size_t>(GridEdgeCount(board.grid))) << name;
        // Multisets keep repeats, so a label written twice, or lost where two share a text, is
        // noticed.
        std::multiset<std::string> expected;
        for (const TEdgeLabel& l : board.edgeLabels) expected.insert(l.text);
        EXPECT_EQ(texts, expected) << name;
    }
}

// A locale that spoils numbers in two ways. The thousands separator inherited from
// std::numpunct<char> is a comma too, so 1000.25 would come out as 1,000,25 and one search for a
// comma finds either fault.
struct TCommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

// Writes through a stream with a hostile locale and expects the very bytes that DxfText gives,
// then checks the escaping of text and the result for a broken stream.
TEST(Dxf, NumbersIgnoreTheStreamsLocaleAndTextIsAscii) {
    TCutSheet sheet = CutSheet(HexagonGrid(1), TOrientation::LongRow, {12.5});
    // 1000.25 is large enough to be grouped and has a fraction, so it shows both effects of the
    // locale. The label mixes a chess glyph with a tab, a control character that would not fit in
    // a DXF text line.
    sheet.engravings.push_back({"f\u2654\t6", {1000.25, 2.5}, 1.5});
    // Invalid UTF-8 around one valid character beyond U+FFFF: ff and the unfinished e2 99 make the
    // first three question marks, ed a0 80 the next three, c0 af the last two.
    sheet.engravings.push_back({"\xff\xe2\x99 \U0001F600 \xed\xa0\x80 \xc0\xaf", {1, 1}, 1});
    std::ostringstream out;
    // The locale takes ownership of the facet, so the bare new needs no delete.
    out.imbue(std::locale(std::locale::classic(), new TCommaPoint));
    ASSERT_TRUE(WriteDxf(sheet, TInnerEdges::Score, out));
    EXPECT_EQ(out.str(), DxfText(sheet));
    EXPECT_EQ(out.str().find(','), std::string::npos);
    EXPECT_NE(out.str().find("\n1000.250000\n"), std::string::npos);
    EXPECT_NE(out.str().find("\n  1\nf\\U+2654?6\n"), std::string::npos) << "U+2654 escaped, a tab";
    EXPECT_NE(out.str().find("\n  1\n??? \\U+1F600 ??? ??\n"), std::string::npos)
        << "a stray byte, a cut-off sequence, a surrogate and an overlong '/': a '?' a byte";
    // A tiny negative value such as -1e-9, left over from subtraction, would print with a minus
    // sign at six decimals.
    EXPECT_EQ(out.str().find("-0.000000"), std::string::npos);

    std::ostringstream broken;
    // A stream that has already failed takes no output, and the writer has to report that through
    // its result.
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteDxf(sheet, TInnerEdges::Score, broken));
}

// A cutting file read back: what its cut layer and its engrave layer hold, in mm from the top-left.
struct TReadBack {
    // Both the sides of the rim and the inner edges, as separate segments, whichever of the two
    // layers they came from.
    std::vector<TSegmentMm> cuts;
    std::vector<std::string> otherCutEntities;  // anything on the cut layer but a line
    std::vector<TEngraving> texts;
    std::vector<TRingMm> rings;
};

// DXF text with AutoCAD's \U+XXXX turned back into UTF-8.
std::string Unescaped(const std::string& text) {
    // An escape is seven characters, \U+ and four hex digits. Text too short for one is copied as
    // it stands. Four digits cover the chess glyphs, U+2654 to U+265F.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\\U+") != 0 || i + 7 > text.size()) {
            out += text[i];
            continue;
        }
        const auto code = static_cast<char32_t>(std::stoul(text.substr(i + 3, 4), nullptr, 16));
        out += QString::fromUcs4(&code, 1).toStdString();
        // Six here and one more from the loop's own step pass over all seven characters.
        i += 6;
    }
    return out;
}

// Turns the DXF into the same structure that ReadCutSvg gives, so one set of checks serves both
// formats. Y is flipped with the drawing's height, which is taken from the header because the
// entities alone do not tell how large the margin is.
TReadBack ReadDxf(const std::string& text) {
    const TParsedDxf dxf = Parse(text);
    // Stays negative if $EXTMAX is missing, which the expectation after the loop reports. The
    // variable is followed by its x and then its y, hence the second pair after the name.
    double height = -1;
    for (std::size_t i = 0; i + 2 < dxf.pairs.size(); ++i)
        if (dxf.pairs[i].second == "$EXTMAX") height = std::stod(dxf.pairs[i + 2].second);
    EXPECT_GT(height, 0);
    TReadBack back;
    // In DXF the y of a point has the code of its x plus 10, so 10 goes with 20 and 11 with 21.
    auto point = [&](const TDxfEntity& e, int code) {
        return TPointMm{std::stod(e.groups.at(code)), height - std::stod(e.groups.at(code + 10))};
    };
    for (const TDxfEntity& e : dxf.entities) {
        const std::string& layer = e.groups.at(8);
        // Shade and edge layers are left out before the layer checks, which would otherwise report
        // their outlines as wrong engravings. rfind with position 0 tests for a prefix.
        if (layer.rfind("SHADE-", 0) == 0 || layer.rfind("EDGE-", 0) == 0) continue;
        if (layer == kCutLayer || layer == kScoreLayer) {
            if (e.type == "LINE") {
                back.cuts.push_back({point(e, 10), point(e, 11)});
            } else if (e.type == "LWPOLYLINE" && layer == kCutLayer) {
                for (std::size_t i = 0; i < e.vertices.size(); ++i) {
                    const TPointMm a = e.vertices[i], b = e.vertices[(i + 1) % e.vertices.size()];
                    back.cuts.push_back({{a.x, height - a.y}, {b.x, height - b.y}});
                }
            } else {
                // A polyline on the score layer ends up here too: just the rim may be one, and it
                // belongs on the cut layer.
                back.otherCutEntities.push_back(e.type);
            }
            continue;
        }
        EXPECT_EQ(e.groups.at(8), kEngraveLayer) << e.type;
        if (e.type == "TEXT")
            back.texts.push_back({Unescaped(e.groups.at(1)), point(e, 11), std::stod(e.groups.at(40))});
        else if (e.type == "CIRCLE")
            back.rings.push_back({point(e, 10), std::stod(e.groups.at(40))});
        else
            ADD_FAILURE() << "an engraving that is no text or circle: " << e.type;
    }
    return back;
}

// Walks through the elements and judges each by the id of the last g that was opened. Closing tags
// are ignored, so this holds for groups that stand one after another with their shapes inside.
TReadBack ReadCutSvg(const QByteArray& svg) {
    TReadBack back;
    QXmlStreamReader xml(svg);
    QString group;
    // Reads the attributes of the element the reader stands on, and gives 0 for one that is
    // missing or no number.
    auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("g")) {
            group = xml.attributes().value(QLatin1String("id")).toString();
        } else if (group.startsWith(QLatin1String("SHADE-")) || group.startsWith(QLatin1String("EDGE-"))) {
            continue;
        } else if (name == QLatin1String("polygon") && group == QLatin1String(kCutLayer)) {
            std::vector<TPointMm> points;
            for (const QString& pair : xml.attributes().value(QLatin1String("points")).toString().split(u' ')) {
                const QStringList xy = pair.split(u',');
                points.push_back({xy[0].toDouble(), xy[1].toDouble()});
            }
            for (std::size_t i = 0; i < points.size(); ++i)
                back.cuts.push_back({points[i], points[(i + 1) % points.size()]});
        } else if (name == QLatin1String("line") || name == QLatin1String("circle") || name == QLatin1String("text")) {
            // On the two cutting layers a circle or a text would be an unwanted cut, so it is
            // recorded and not read as an engraving.
            if ((group == QLatin1String(kCutLayer) || group == QLatin1String(kScoreLayer)) &&
                name != QLatin1String("line")) {
                back.otherCutEntities.push_back(name.toString().toStdString());
            } else if (name == QLatin1String("line")) {
                EXPECT_EQ(group, QLatin1String(kScoreLayer));
                back.cuts.push_back({{number("x1"), number("y1")}, {number("x2"), number("y2")}});
            } else if (name == QLatin1String("circle")) {
                EXPECT_EQ(group, QLatin1String(kEngraveLayer));
                EXPECT_EQ(xml.attributes().value(QLatin1String("fill")), QLatin1String("none"));
                back.rings.push_back({{number("cx"), number("cy")}, number("r")});
            } else {
                EXPECT_EQ(group, QLatin1String(kEngraveLayer));
                // The baseline stands half a capital (0.72 of the font size) below the centre.
                const double capital = number("font-size") * 0.72, x = number("x"), y = number("y");
                // With a font size of 10 the capitals are 7.2 high, so the centre is 3.6 above the
                // baseline, a smaller y. The attributes were read beforehand because
                // readElementText moves the reader on to the closing tag.
                back.texts.push_back({xml.readElementText().toStdString(), {x, y - capital / 2}, capital});
            }
        }
    }
    // The loop also ends when the XML is malformed, so without this check a truncated file would
    // just look like one with fewer shapes.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return back;
}

// Where the cell's centre must lie: neighbours along a line cellMm apart, lines √3/2 · cellMm
// apart, the whole moved so that the cells' hexagons start where the file's cuts start.
struct TCentres {
    // Finds the top-left extent of the cuts in the file and that of the cells' hexagons laid out
    // from the origin; the difference is the shift for every cell. Positions thus come from the
    // board and the cuts, independently of the engravings they are used to check.
    TCentres(const TGameBoard& board, const std::vector<TSegmentMm>& cuts, double cellMm)
        : board_(board), cellMm_(cellMm) {
        double cutX = 1e300, cutY = 1e300, cellX = 1e300, cellY = 1e300;
        for (const TSegmentMm& s : cuts)
            for (TPointMm p : {s.a, s.b}) cutX = std::min(cutX, p.x), cutY = std::min(cutY, p.y);
        const bool row = board.orientation == TOrientation::LongRow;
        const double flat = cellMm / 2, corner = cellMm / std::sqrt(3.0);
        // Half a cell's extent each way. With long rows the flats are left and right and a corner
        // on top: for 24 mm cells 12 mm across and 13.86 mm up. Long columns swap the two.
        const double halfX = row ? flat : corner, halfY = row ? corner : flat;
        for (const TCellStyle& c : board.cells) {
            const TPointMm p = Lattice(c.cell);
            cellX = std::min(cellX, p.x - halfX), cellY = std::min(cellY, p.y - halfY);
        }
        dx_ = cutX - cellX, dy_ = cutY - cellY;
    }
    TPointMm operator()(TAxial c) const {
        const TPointMm p = Lattice(c);
        return {p.x + dx_, p.y + dy_};
    }

private:
    // Position before the shift. Each step in r moves half a cell along the line, and dividing by
    // 2.0 keeps that half. For 24 mm cells q = 1, r = 2 gives (1 + 1) · 24 = 48 along and 2 ·
    // 0.866 · 24 = 41.57 across.
    TPointMm Lattice(TAxial c) const {
        const double along = (c.q + c.r / 2.0) * cellMm_, across = c.r * std::sqrt(3.0) / 2 * cellMm_;
        return board_.orientation == TOrientation::LongRow ? TPointMm{along, across} : TPointMm{across, along};
    }
    // A reference, so the board must outlive this object.
    const TGameBoard& board_;
    double cellMm_, dx_ = 0, dy_ = 0;
};

// Writes the job into memory and returns a copy of the bytes, so the buffer may go out of scope.
QByteArray Written(TGameBoardJob job) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto error = WriteGameBoard(job, buffer);
    // The message is built just when the expectation fails, which is when the optional holds an
    // error to read.
    EXPECT_FALSE(error) << error->toStdString();
    return buffer.data();
}

bool Near(TPointMm a, TPointMm b) { return Distance(a, b) < 2e-3; }  // the SVG's three decimals

// Each piece of a start on the engrave layer of the DXF and of the cut SVG: a disc as a ring at
// its cell's centre with its colour's letter there, a glyph as its text there; the cut layer
// the board's distinct edges and nothing else; an inside label moved below its cell's piece.
TEST(CuttingFiles, PiecesAreEngravedOnTheirCells) {
    const std::string whiteMen = "\u2654\u2655\u2656\u2657\u2658\u2659";
    const std::string blackMen = "\u265a\u265b\u265c\u265d\u265e\u265f";
    struct TCase {
        const char* preset;
        const char* start;
        // For 61 cells: 366 sides and 54 rim edges give (366 + 54) / 2 = 210. For 91 cells it is
        // 306.
        std::size_t edges;  // of the 61 or 91 cells
        int white, black;  // pieces a side
    };
    const TCase cases[] = {{"abalone", "standard", 210, 14, 14},
                           {"abalone", "belgian-daisy", 210, 14, 14},
                           {"abalone", "german-daisy", 210, 14, 14},
                           {"glinski", "standard", 306, 18, 18}};
    for (const TCase& c : cases) {
        const TGameBoard board = *FindGameBoard(c.preset, c.start).board;
        ASSERT_EQ(board.PieceCount(TPaletteColor::White), c.white);
        ASSERT_EQ(board.PieceCount(TPaletteColor::Black), c.black);
        for (const TLabelPlace labels : {TLabelPlace::None, TLabelPlace::Inside, TLabelPlace::Outside}) {
            for (const TGameFormat format : {TGameFormat::Dxf, TGameFormat::Svg}) {
                const double cellMm = 24;
                TGameBoardJob job;
                job.preset = c.preset, job.start = c.start, job.labels = labels, job.cellMm = cellMm;
                // The cut flag is set for SVG alone, to ask for the cutting file in place of the
                // picture; the DXF job goes without it.
                job.shape = TTileShape::Hexagons, job.format = format, job.cut = format == TGameFormat::Svg;
                const QByteArray bytes = Written(job);
                const TReadBack back = format == TGameFormat::Dxf ? ReadDxf(bytes.toStdString()) : ReadCutSvg(bytes);
                const std::string what = std::string(c.preset) + " " + c.start + (job.cut ? " svg" : " dxf") +
                                         " labels " + std::to_string(static_cast<int>(labels));

                EXPECT_TRUE(back.otherCutEntities.empty()) << what;
                std::set<TSegmentKey> distinct;
                // The list and the set must both have the expected size: a longer list means an
                // edge is cut twice, a smaller set that one is missing.
                for (const TSegmentMm& s : back.cuts) distinct.insert(Key(s));
                EXPECT_EQ(back.cuts.size(), c.edges) << what;
                EXPECT_EQ(distinct.size(), c.edges) << what;

                const TCentres centre(board, back.cuts, cellMm);
                const std::vector<TSegmentMm>& corners = back.cuts;
                int white = 0, black = 0, discs = 0;
                for (const TCellStyle& cell : board.cells) {
                    if (!cell.piece) continue;
                    const TPointMm at = centre(cell.cell);
                    // Confirms the computed centre against the cuts before marks are looked for
                    // there; otherwise a wrong centre would look like a missing piece.
                    EXPECT_EQ(CornersAround(corners, at, cellMm), 6) << what << " " << cell;
                    std::vector<std::string> texts;
                    for (const TEngraving& e : back.texts)
                        if (Near(e.centre, at)) texts.push_back(e.text);
                    int rings = 0;
                    for (const TRingMm& r : back.rings) {
                        if (!Near(r.centre, at)) continue;
                        ++rings;
                        EXPECT_NEAR(r.radius, 0.3 * cellMm, 2e-3) << what;
                    }
                    // Exactly one text at the centre also shows that an inside label has moved
                    // away from its piece. It is asserted because the next line reads the first
                    // element.
                    ASSERT_EQ(texts.size(), 1u) << what << " " << cell;
                    const std::string& mark = texts[0];
                    if (cell.piece->glyph.empty()) {
                        ++discs;
                        EXPECT_EQ(rings, 1) << what << " " << cell;
                        // A wrong letter adds to neither colour, so it shows up in the totals
                        // after the loop.
                        white += mark == "W", black += mark == "B";
                    } else {
                        EXPECT_EQ(rings, 0) << what << " " << cell;
                        EXPECT_EQ(mark, cell.piece->glyph) << what;
                        // Each glyph is three bytes of UTF-8, and a whole glyph can match only
                        // where one starts, so a byte search over the string works.
                        white += whiteMen.find(mark) != std::string::npos;
                        black += blackMen.find(mark) != std::string::npos;
                    }
                    for (const TEngraving& e : back.texts) {
                        if (labels != TLabelPlace::Inside || e.text != cell.label) continue;
                        // Clear of the ring above, inside the cell's flats below.
                        EXPECT_GE(e.centre.y - e.height / 2, at.y + 0.3 * cellMm - 1e-3) << what << " " << e;
                        // For 24 mm cells the ring ends 7.2 mm below the centre and the flat is at
                        // 12 mm, which leaves 4.8 mm for the height of the label.
                        EXPECT_LE(e.centre.y + e.height / 2, at.y + cellMm / 2) << what << " " << e;
                        EXPECT_NEAR(e.centre.x, at.x, 2e-3) << what << " " << e;
                    }
                }
                EXPECT_EQ(white, c.white) << what;
                EXPECT_EQ(black, c.black) << what;
                // Rings are counted over the whole file, so one that belongs to no piece is caught
                // as well.
                EXPECT_EQ(back.rings.size(), static_cast<std::size_t>(discs)) << what;
                const std::size_t labelCount = labels == TLabelPlace::Inside    ? board.cells.size()
                                               : labels == TLabelPlace::Outside ? board.edgeLabels.size()
                                                                                : 0;
                EXPECT_EQ(back.texts.size(), labelCount + static_cast<std::size_t>(c.white + c.black)) << what;
            }
        }
    }
}

// Each side of the rim moved outwards by half the kerf, parallel to where it was; the inner
// edges, the shades and the engravings keep their places relative to the cells.
TEST(CutSheet, KerfMovesTheRimOutwardsByHalf) {
    // Compares sheets with and without kerf side by side. The rims must have equally many corners
    // in the same order, since side i of one is measured against side i of the other.
    for (const TGrid& grid : {HexagonGrid(1), HexagonGrid(5), RhombusGrid(11, 11), RhombusGrid(2, 5)}) {
        const TCutSheet exact = CutSheet(grid, TOrientation::LongRow, {20});
        const TCutSheet kerfed =
            CutSheet(grid, TOrientation::LongRow, {20, TLabelPlace::None, TTileShape::Hexagons, 0.3});
        ASSERT_EQ(kerfed.rim.size(), exact.rim.size()) << grid;
        // The frame keeps half a cell round the rim: the kerfed sheet is 0.3 mm wider across
        // the flats at the sides and 0.3 / cos 30° mm higher over the pointed corners.
        EXPECT_NEAR(kerfed.width - exact.width, 0.3, 1e-9) << grid;
        EXPECT_NEAR(kerfed.height - exact.height, 0.3 * 2 / std::sqrt(3.0), 1e-9) << grid;
        // The larger sheet still starts at its top-left, so everything shifts by what the rim
        // gained there: 0.15 mm at a flat, and 0.15 / cos 30° = 0.173 mm at a pointed corner.
        const double shiftX = 0.15, shiftY = 0.15 * 2 / std::sqrt(3.0);
        for (std::size_t i = 0; i < exact.rim.size(); ++i) {
            const std::size_t j = (i + 1) % exact.rim.size();
            const TPointMm a{exact.rim[i].x + shiftX, exact.rim[i].y + shiftY};
            const TPointMm b{exact.rim[j].x + shiftX, exact.rim[j].y + shiftY};
            const TPointMm p = kerfed.rim[i], q = kerfed.rim[j];
            // Parallel and 0.15 mm apart; the sheet grew, so the side moved outwards.
            const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            const double cross = dx * (q.y - p.y) - dy * (q.x - p.x);
            EXPECT_NEAR(cross, 0, 1e-9) << grid << " side " << i;
            // The cross product over the length of the side is the distance of p from the line
            // through a and b. It has no sign here; the growth checked above tells which way the
            // side moved.
            EXPECT_NEAR(std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length, 0.15, 1e-9) << grid << " side " << i;
        }
        for (std::size_t i = 0; i < exact.inner.size(); ++i)
            EXPECT_NEAR(Distance(kerfed.inner[i].a, {exact.inner[i].a.x + shiftX, exact.inner[i].a.y + shiftY}), 0,
                        1e-9);
    }
    // One value on each side of the accepted range of 0 to 2 mm, and NaN.
    for (const double bad : {-0.1, 2.1, std::nan("")})
        EXPECT_TRUE(CutSheet(HexagonGrid(3), TOrientation::LongRow, {20, TLabelPlace::None, TTileShape::Hexagons, bad})
                        .rim.empty())
            << bad;
}

// Shades and players' edges each a layer of closed outlines: Gliński's three shades, Hex's two
// sides' strips a third of a cell wide and more; one shade alone is no layer; round cells as circles.
TEST(CutSheet, ShadesAndPlayersEdgesAreLayers) {
    const TCutSheet glinski = CutSheet(*FindGameBoard("glinski").board, {20});
    // Keyed by name, so the counts do not depend on the order of the layers. They add up to 30 +
    // 30 + 31 = 91, one outline for each cell.
    std::map<std::string, std::size_t> outlines;
    for (const TShadeLayer& l : glinski.shades) outlines[l.name] = l.outlines.size();
    EXPECT_EQ(outlines,
              (std::map<std::string, std::size_t>{{"SHADE-DARK", 30}, {"SHADE-LIGHT", 30}, {"SHADE-MEDIUM", 31}}));
    for (const TShadeLayer& l : glinski.shades)
        for (const TOutlineMm& hexagon : l.outlines) {
            ASSERT_EQ(hexagon.size(), 6u);
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_NEAR(Distance(hexagon[k], hexagon[(k + 1) % 6]), 20 / std::sqrt(3.0), 1e-9);
        }
    // The colour expected is looked up from the layer's own name, so this holds whichever shade
    // comes first.
    EXPECT_EQ(glinski.shades[0].colour, PaletteEntry(glinski.shades[0].name == "SHADE-LIGHT"    ? TPaletteColor::Light
                                                     : glinski.shades[0].name == "SHADE-MEDIUM" ? TPaletteColor::Medium
                                                                                                : TPaletteColor::Dark)
                                            .rgb);

    const TGameBoard hexBoard = *FindGameBoard("hex11").board;
    const TCutSheet hex = CutSheet(hexBoard, {20});
    ASSERT_EQ(hex.shades.size(), 2u);
    std::size_t strips = 0;
    for (const TShadeLayer& l : hex.shades) {
        EXPECT_TRUE(l.name == "EDGE-RED" || l.name == "EDGE-BLUE") << l.name;
        strips += l.outlines.size();
        for (const TOutlineMm& strip : l.outlines) {
            ASSERT_EQ(strip.size(), 4u);
            const TPointMm a = strip[0], b = strip[1], c = strip[2];
            // Twice the area of the triangle a, b, c over its base a–b gives the distance of c
            // from that line, which is the width of the strip. It must be at least 6.67 mm for a
            // 20 mm cell.
            const double width = std::abs((b.x - a.x) * (a.y - c.y) - (a.x - c.x) * (b.y - a.y)) / Distance(a, b);
            EXPECT_GE(width, 20.0 / 3) << l.name;
        }
    }
    EXPECT_EQ(strips, hexBoard.edgeMarks.size());
    EXPECT_TRUE(CutSheet(*FindGameBoard("abalone").board, {20}).shades.empty());

    const TCutSheet round = CutSheet(*FindGameBoard("abalone").board, {20, TLabelPlace::None, TTileShape::Circles});
    // Round cells share no edges, so the inner ones are gone and 61 circles of half the cell size
    // stand in their place. The rim keeps its 6 · (2 · 5 − 1) = 54 corners.
    EXPECT_TRUE(round.inner.empty());
    ASSERT_EQ(round.cells.size(), 61u);
    for (const TRingMm& c : round.cells) EXPECT_DOUBLE_EQ(c.radius, 10);
    EXPECT_EQ(round.rim.size(), 54u);
}

// Where --inner puts the edges between cells: on SCORE, on CUT, or nowhere; the rim always on CUT.
TEST(CuttingFiles, InnerEdgesGoWhereAsked) {
    // Of the board's 210 edges 54 are on the rim, which leaves the 156 inner ones expected below.
    const TCutSheet sheet = CutSheet(*FindGameBoard("abalone").board, {20, TLabelPlace::None});
    struct TCase {
        TInnerEdges inner;
        int cut, score;  // LINEs
    };
    for (const TCase c :
         {TCase{TInnerEdges::Score, 0, 156}, TCase{TInnerEdges::Cut, 156, 0}, TCase{TInnerEdges::None, 0, 0}}) {
        const TParsedDxf dxf = Parse(DxfText(sheet, c.inner));
        int cut = 0, score = 0, rims = 0;
        for (const TDxfEntity& e : dxf.entities) {
            // A comparison counts as 0 or 1, so each sum is the number of matching entities.
            cut += e.type == "LINE" && e.groups.at(8) == kCutLayer;
            score += e.type == "LINE" && e.groups.at(8) == kScoreLayer;
            rims += e.type == "LWPOLYLINE" && e.groups.at(8) == kCutLayer;
        }
        EXPECT_EQ(cut, c.cut) << c.inner;
        EXPECT_EQ(score, c.score) << c.inner;
        EXPECT_EQ(rims, 1) << c.inner;

        // The same choice again through the SVG writer, whose groups must agree with the DXF
        // layers.
        TGameBoardJob job;
        job.preset = "abalone", job.labels = TLabelPlace::None, job.cellMm = 20, job.shape = TTileShape::Hexagons;
        job.format = TGameFormat::Svg, job.cut = true, job.inner = c.inner;
        const QString svg = QString::fromUtf8(Written(job));
        const auto cutGroup = svg.indexOf(QStringLiteral("<g id=\"CUT\"")),
                   scoreGroup = svg.indexOf(QStringLiteral("<g id=\"SCORE\""));
        EXPECT_EQ(scoreGroup >= 0, c.inner == TInnerEdges::Score) << c.inner;
        // Takes the text from the CUT group to the first closing tag after it, so shapes of other
        // layers are not counted; a group nested inside would cut it short.
        const QString cutLayer = svg.mid(cutGroup, svg.indexOf(QStringLiteral("</g>"), cutGroup) - cutGroup);
        EXPECT_EQ(cutLayer.count(QStringLiteral("<line ")), c.cut) << c.inner;
        EXPECT_EQ(cutLayer.count(QStringLiteral("<polygon ")), 1) << c.inner;
        EXPECT_TRUE(cutLayer.contains(QStringLiteral("stroke=\"#FF0000\" stroke-width=\"0.010\""))) << c.inner;
    }
    TGameBoardJob kerf;
    kerf.preset = "abalone", kerf.format = TGameFormat::Dxf, kerf.kerfMm = 2.5;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto error = WriteGameBoard(kerf, buffer);
    ASSERT_TRUE(error);
    // The whole message is compared, so a change to its wording or to the limit has to be made
    // here too.
    EXPECT_EQ(error->toStdString(), "--kerf-mm takes 0 to 2 mm, not 2.5");
}

}  // namespace
}  // namespace tessaly
