// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/game_presets.h"
#include "geometry/general_board.h"
#include "writers/cut_lines.h"
#include "writers/dxf_writer.h"

namespace tessaly {
namespace {

// A point to a micrometre, for telling shared corners and edges apart.
std::pair<long long, long long> Key(TPointMm p) { return {std::llround(p.x * 1000), std::llround(p.y * 1000)}; }

using TSegmentKey = std::pair<std::pair<long long, long long>, std::pair<long long, long long>>;

TSegmentKey Key(TSegmentMm s) { return std::minmax(Key(s.a), Key(s.b)); }

double Distance(TPointMm a, TPointMm b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<TGrid> Grids() {
    return {HexagonGrid(1), HexagonGrid(2), HexagonGrid(5),     HexagonGrid(6),      HexagonGrid(10),
            HexagonGrid(40), RhombusGrid(1, 1), RhombusGrid(2, 3), RhombusGrid(11, 11), RhombusGrid(40, 1)};
}

// The cuts as a cutter sees them: geometrically distinct, each a side of a regular hexagon,
// Euler's V − E + F = 2 over their corners, and half a cell of margin all round.
TEST(CutSheet, EverySharedEdgeIsOneCut) {
    EXPECT_EQ(CutSheet(HexagonGrid(6), TOrientation::LongRow, 30).cuts.size(), 306u);
    for (const TGrid& grid : Grids()) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            for (double cellMm : {30.0, 7.5}) {
                const TCutSheet sheet = CutSheet(grid, orientation, cellMm);
                ASSERT_EQ(sheet.cuts.size(), static_cast<std::size_t>(GridEdgeCount(grid))) << grid;
                std::set<TSegmentKey> segments;
                std::map<std::pair<long long, long long>, int> degree;
                double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
                for (const TSegmentMm& s : sheet.cuts) {
                    ASSERT_TRUE(segments.insert(Key(s)).second) << grid << " twice: " << s;
                    ASSERT_NEAR(Distance(s.a, s.b), cellMm / std::sqrt(3.0), 1e-9 * cellMm) << s;
                    for (TPointMm p : {s.a, s.b}) {
                        ++degree[Key(p)];
                        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                    }
                }
                ASSERT_EQ(static_cast<int>(degree.size()) - GridEdgeCount(grid) + GridCellCount(grid) + 1, 2) << grid;
                for (const auto& [corner, n] : degree) ASSERT_TRUE(n == 2 || n == 3) << grid;
                EXPECT_NEAR(minX, cellMm / 2, 1e-9);
                EXPECT_NEAR(minY, cellMm / 2, 1e-9);
                EXPECT_NEAR(sheet.width - maxX, cellMm / 2, 1e-9);
                EXPECT_NEAR(sheet.height - maxY, cellMm / 2, 1e-9);
            }
        }
    }
}

TEST(CutSheet, SizeAcrossTheFlats) {
    // A single cell 30 mm across its flats: long row (pointed top) is 30 mm wide and
    // 60/√3 mm high, plus 15 mm each side.
    const TCutSheet row = CutSheet(HexagonGrid(1), TOrientation::LongRow, 30);
    EXPECT_NEAR(row.width, 60, 1e-9);
    EXPECT_NEAR(row.height, 30 + 60 / std::sqrt(3.0), 1e-9);
    const TCutSheet column = CutSheet(HexagonGrid(1), TOrientation::LongColumn, 30);
    EXPECT_NEAR(column.width, row.height, 1e-9);
    EXPECT_NEAR(column.height, row.width, 1e-9);
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL})
        EXPECT_TRUE(CutSheet(HexagonGrid(3), TOrientation::LongRow, bad).cuts.empty()) << bad;
    EXPECT_TRUE(CutSheet(HexagonGrid(41), TOrientation::LongRow, 30).cuts.empty());
}

// The corners of the cuts within a cell's circumradius of a point.
int CornersAround(const TCutSheet& sheet, TPointMm centre, double cellMm) {
    std::set<std::pair<long long, long long>> near;
    for (const TSegmentMm& s : sheet.cuts)
        for (TPointMm p : {s.a, s.b})
            if (std::abs(Distance(p, centre) - cellMm / std::sqrt(3.0)) < 1e-6) near.insert(Key(p));
    return static_cast<int>(near.size());
}

// Inside labels at the middle of their cells (six corners round them); outside ones where a
// neighbour beyond the rim would be: two to four of its corners belong to the board.
TEST(CutSheet, LabelsStandInTheirCellsOrJustOutside) {
    for (const char* name : {"abalone", "glinski", "havannah8", "hex11", "side:2", "rhombus:3x5"}) {
        const TGameBoard board = *FindGameBoard(name).board;
        const TCutSheet inside = CutSheet(board, 20, TLabelPlace::Inside);
        ASSERT_EQ(inside.engravings.size(), board.cells.size()) << name;
        for (std::size_t i = 0; i < board.cells.size(); ++i) {
            EXPECT_EQ(inside.engravings[i].text, board.cells[i].label);
            EXPECT_DOUBLE_EQ(inside.engravings[i].height, 20 * kInsideLabelHeight);
            EXPECT_EQ(CornersAround(inside, inside.engravings[i].centre, 20), 6) << name << " " << board.cells[i];
        }
        const TCutSheet outside = CutSheet(board, 20, TLabelPlace::Outside);
        ASSERT_EQ(outside.engravings.size(), board.edgeLabels.size()) << name;
        for (std::size_t i = 0; i < board.edgeLabels.size(); ++i) {
            const TEngraving& e = outside.engravings[i];
            EXPECT_EQ(e.text, board.edgeLabels[i].text);
            const int corners = CornersAround(outside, e.centre, 20);
            EXPECT_TRUE(corners >= 2 && corners <= 4) << name << " " << e << ": " << corners;
            EXPECT_GE(e.centre.x, 10 - 1e-9) << e;
            EXPECT_GE(e.centre.y, 10 - 1e-9) << e;
            EXPECT_LE(e.centre.x, outside.width - 10 + 1e-9) << e;
            EXPECT_LE(e.centre.y, outside.height - 10 + 1e-9) << e;
        }
        EXPECT_TRUE(CutSheet(board, 20, TLabelPlace::None).engravings.empty());
        EXPECT_EQ(CutSheet(board, 20, TLabelPlace::None).cuts.size(), static_cast<std::size_t>(GridEdgeCount(board.grid)));
    }
}

struct TDxfEntity {
    std::string type;
    std::map<int, std::string> groups;
};

// Group codes and values in pairs; entities of the ENTITIES section, layer names of the LAYER table.
struct TParsedDxf {
    std::vector<std::pair<int, std::string>> pairs;
    std::vector<TDxfEntity> entities;
    std::vector<std::string> layers;
};

TParsedDxf Parse(const std::string& text) {
    TParsedDxf dxf;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) dxf.pairs.emplace_back(std::stoi(code), value);
    bool entities = false, layerTable = false;
    for (std::size_t i = 0; i < dxf.pairs.size(); ++i) {
        const auto& [c, v] = dxf.pairs[i];
        if (c == 2 && v == "ENTITIES") entities = true;
        if (c == 2 && v == "LAYER" && dxf.pairs[i - 1].second == "TABLE") layerTable = true;
        if (c == 0 && v == "ENDTAB") layerTable = false;
        if (c == 0 && v == "ENDSEC") entities = false;
        if (layerTable && c == 0 && v == "LAYER") dxf.layers.push_back(dxf.pairs[i + 1].second);
        if (entities && c == 0) dxf.entities.push_back({v, {}});
        else if (entities && !dxf.entities.empty()) dxf.entities.back().groups[c] = v;
    }
    return dxf;
}

TEST(Dxf, RoundTripCountsDistinctSegmentsAndLabels) {
    for (const char* name : {"glinski", "abalone", "hex11", "side:1", "rhombus:4x2"}) {
        const TGameBoard board = *FindGameBoard(name).board;
        const TCutSheet sheet = CutSheet(board, 25, TLabelPlace::Outside);
        const TParsedDxf dxf = Parse(DxfText(sheet));
        ASSERT_GE(dxf.pairs.size(), 8u);
        EXPECT_EQ(dxf.pairs[0], (std::pair<int, std::string>{0, "SECTION"}));
        EXPECT_EQ(dxf.pairs[3], (std::pair<int, std::string>{1, "AC1009"}));
        EXPECT_EQ(dxf.pairs.back(), (std::pair<int, std::string>{0, "EOF"}));
        EXPECT_EQ(dxf.layers, (std::vector<std::string>{"CUT", "ENGRAVE"}));

        std::set<TSegmentKey> segments;
        std::multiset<std::string> texts;
        int lines = 0;
        for (const TDxfEntity& e : dxf.entities) {
            if (e.type == "LINE") {
                ++lines;
                EXPECT_EQ(e.groups.at(8), "CUT");
                const TPointMm a{std::stod(e.groups.at(10)), sheet.height - std::stod(e.groups.at(20))};
                const TPointMm b{std::stod(e.groups.at(11)), sheet.height - std::stod(e.groups.at(21))};
                EXPECT_NEAR(Distance(a, b), 25 / std::sqrt(3.0), 1e-5);
                segments.insert(Key(TSegmentMm{a, b}));
            } else {
                ASSERT_EQ(e.type, "TEXT");
                EXPECT_EQ(e.groups.at(8), "ENGRAVE");
                EXPECT_EQ(e.groups.at(10), e.groups.at(11));
                EXPECT_EQ(e.groups.at(72), "1");
                EXPECT_EQ(e.groups.at(73), "2");
                EXPECT_NEAR(std::stod(e.groups.at(40)), 25 * kOutsideLabelHeight, 1e-6);
                texts.insert(e.groups.at(1));
            }
        }
        EXPECT_EQ(lines, GridEdgeCount(board.grid)) << name;
        EXPECT_EQ(segments.size(), static_cast<std::size_t>(GridEdgeCount(board.grid))) << name;
        std::multiset<std::string> expected;
        for (const TEdgeLabel& l : board.edgeLabels) expected.insert(l.text);
        EXPECT_EQ(texts, expected) << name;
    }
    const TParsedDxf glinski = Parse(DxfText(CutSheet(*FindGameBoard("glinski").board, 25, TLabelPlace::None)));
    EXPECT_EQ(glinski.entities.size(), 306u);
}

struct TCommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Dxf, NumbersIgnoreTheStreamsLocaleAndTextIsAscii) {
    TCutSheet sheet = CutSheet(HexagonGrid(1), TOrientation::LongRow, 12.5);
    sheet.engravings.push_back({"f\u2654\t6", {1000.25, 2.5}, 1.5});
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new TCommaPoint));
    ASSERT_TRUE(WriteDxf(sheet, out));
    EXPECT_EQ(out.str(), DxfText(sheet));
    EXPECT_EQ(out.str().find(','), std::string::npos);
    EXPECT_NE(out.str().find("\n1000.250000\n"), std::string::npos);
    EXPECT_NE(out.str().find("\n  1\nf????6\n"), std::string::npos) << "three bytes of U+2654 and a tab";
    EXPECT_EQ(out.str().find("-0.000000"), std::string::npos);

    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteDxf(sheet, broken));
}

}  // namespace
}  // namespace tessaly
