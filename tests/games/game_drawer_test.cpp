// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawing/cell_palette.h"
#include "drawing/game_drawer.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {
namespace {

// Tests the drawing of game boards by playing it onto a recording surface and comparing the
// recorded shapes with cell centres computed separately. Board looks up a preset, DrawGameBoard
// paints it on a TShapeLog, and Centres supplies the exact centre of each laid-out cell. The tests
// then match shapes to cells by distance, since a recorded shape carries no cell of its own. That
// matching needs the same window size and diameter on both sides. Colours, counts, labels, rim
// strips, extreme diameters and cells off the grid are checked this way.
constexpr int kW = 1200, kH = 1000;  // px

// Every shape with the brush it was filled in; text with its cell's top-left and font height.
struct TShape {
    // The enum is unnamed, so code that needs its type has to write decltype(TShape::kind), as Of
    // does.
    enum { Polygon, Ellipse, Text } kind;
    TColor brush;
    TPolygonF points;  // Ellipse: its box's two corners; Text: the cell's top-left
    std::string text;
    // The height last set before the shape was drawn; it is stored for the other kinds too, but
    // only text checks read it.
    std::int64_t font = 0;
};

// Keeps the brush and font as running state and copies them into a shape when it is drawn, so a
// later colour change does not alter what was recorded. Shapes stay in drawing order, which the
// label tests rely on when they pair texts with cells by index.
class TShapeLog final : public TDrawingSurface {
public:
    std::vector<TShape> shapes;
    // Counted apart from shapes, so a test can demand a painted field and still expect an empty
    // shape list.
    int fields = 0;

    // Must agree with the size Centres passes to the layout; otherwise recorded shapes and
    // expected centres would be shifted against each other.
    int Width() const override { return kW; }
    int Height() const override { return kH; }
    void SetBrushColor(TColor c) override { brush_ = c; }
    void Field(bool) override { ++fields; }
    // The boards are expected to need no rectangles, so a call fails the test without stopping it.
    // Polygon does the same, which forces drawing through FinePolygon with its fractional corners.
    void Rectangle(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override { ADD_FAILURE() << "rectangle"; }
    void Ellipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        shapes.push_back({TShape::Ellipse, brush_, {P(l, t), P(r, b)}, {}, font_});
    }
    void Polygon(const TPolygon&) override { ADD_FAILURE() << "whole-px polygon"; }
    void FinePolygon(const TPolygonF& points) override {
        shapes.push_back({TShape::Polygon, brush_, points, {}, font_});
    }
    void SetFontHeight(std::int64_t h) override { font_ = h; }
    // Fixed metrics, 10 px per byte and 20 px high, make text positions independent of installed
    // fonts. A glyph of three UTF-8 bytes counts as 30 px wide; TextCentre uses the same byte
    // count, so the centre still comes out right.
    std::int64_t TextWidth(const std::string& text) override { return 10 * static_cast<std::int64_t>(text.size()); }
    std::int64_t TextHeight(const std::string&) override { return 20; }
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override {
        shapes.push_back({TShape::Text, brush_, {P(x, y)}, text, font_});
    }

    std::vector<TShape> Of(decltype(TShape::kind) kind) const {
        std::vector<TShape> out;
        for (const TShape& s : shapes)
            if (s.kind == kind) out.push_back(s);
        return out;
    }

private:
    static TPointF P(std::int64_t x, std::int64_t y) {
        return {static_cast<long double>(x), static_cast<long double>(y)};
    }
    TColor brush_{0, 0, 0};
    std::int64_t font_ = 0;
};

// The lookup result is dereferenced unchecked, so the name and start must be ones FindGameBoard
// knows.
TGameBoard Board(std::string_view name, std::string_view start = {}) { return *FindGameBoard(name, start).board; }

// Maps each laid-out cell to its exact centre. The layout's whole-px coordinate is handed over for
// one axis only: x for LongRow, y otherwise. Looking up a cell the layout does not hold with at()
// throws, which fails the test.
std::map<TAxial, TPointF> Centres(const TGameBoard& b, std::int32_t diameter) {
    std::map<TAxial, TPointF> out;
    for (const TCellPlacement& p : LayoutGrid(b.grid, diameter, b.orientation, kW, kH))
        out[p.cell] = GridLatticeCentre(b.grid, diameter, b.orientation, kW, kH, p.cell,
                                        b.orientation == TOrientation::LongRow ? p.x : p.y);
    return out;
}

long double Distance(TPointF a, TPointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Undoes the stub metrics: half of 10 px per byte across and half of 20 px down from the top-left.
// A two-byte label at (100, 50) has its centre at (110, 60).
TPointF TextCentre(const TShape& s) {
    return {s.points[0].x + 5 * static_cast<long double>(s.text.size()), s.points[0].y + 10};
}

// Neighbours' exact centres 2r apart, so that hexagons of inradius r share edges; each within
// a px (plus the 0.866-versus-√3/2 drift) of the layout's whole-px centre.
TEST(GridLatticeCentre, NeighboursTouchAndTheLayoutRoundsIt) {
    for (const char* name : {"abalone", "glinski", "hex11", "side:40", "rhombus:4x7", "rhombus:40x40"}) {
        const TGameBoard b = Board(name);
        // The odd diameter exercises rounding and the negative one the sign; the radius may then
        // be negative too, hence the fabs around it below.
        for (std::int32_t diameter : {36, 37, -36, 200}) {
            const long double r = static_cast<long double>(TileRadius(diameter));
            const auto centres = Centres(b, diameter);
            for (const TCellPlacement& p : LayoutGrid(b.grid, diameter, b.orientation, kW, kH)) {
                const TPointF c = centres.at(p.cell);
                // The drift grows with the distance from the window's middle, measured across the
                // long rows. 0.866 falls short of √3/2 by about 2.9e-5 of its value, so 3e-5 per
                // px covers it, and the added 1 covers rounding.
                const long double offset =
                    std::fabs(b.orientation == TOrientation::LongRow ? c.y - kH / 2 : c.x - kW / 2);
                ASSERT_LE(Distance(c, {static_cast<long double>(p.x), static_cast<long double>(p.y)}),
                          1 + offset * 3e-5L)
                    << name << " " << p;
                // A neighbour beyond the board's rim is missing from the map and is skipped.
                for (int k = 0; k < 3; ++k)
                    if (auto n = centres.find(Neighbour(p.cell, k)); n != centres.end()) {
                        ASSERT_NEAR(static_cast<double>(Distance(c, n->second)), static_cast<double>(2 * std::fabs(r)),
                                    1e-9)
                            << name << " " << p;
                    }
            }
        }
    }
}

TEST(DrawGameBoard, CellsInTheirFillsWithPatternMarks) {
    const TGameBoard b = Board("glinski", "empty");
    TShapeLog log;
    DrawGameBoard(log, b, {36, TLabelPlace::None, false});
    EXPECT_EQ(log.fields, 1);
    const auto centres = Centres(b, 36);
    const auto polygons = log.Of(TShape::Polygon);
    // Hexagons: six corners at the circumradius 2r/√3 round the cell's exact centre.
    std::map<TAxial, int> hexagons;
    std::map<TPaletteColor, int> marks;
    for (const TShape& s : polygons) {
        // Pattern strokes are polygons as well, with four corners, and are counted further down.
        if (s.points.size() != 6) continue;
        for (const TCellStyle& c : b.cells) {
            // A hexagon belongs to a cell only if all six corners lie 36/√3, about 20.78 px, from
            // its centre. Neighbouring centres are 36 px away, so no second cell can match.
            bool around = true;
            for (const TPointF& p : s.points)
                around &= std::fabs(Distance(p, centres.at(c.cell)) - 36 / std::sqrt(3.0L)) < 1e-6L;
            if (!around) continue;
            ++hexagons[c.cell];
            EXPECT_EQ(s.brush, PaletteEntry(c.fill).rgb) << c;
        }
    }
    EXPECT_EQ(hexagons.size(), b.cells.size());
    // Medium cells carry three dots, dark ones three strokes, light ones none; each mark near a corner.
    const auto near = [&](TPointF p) {
        // Centres lie 36 px apart, so circles of radius 18 do not overlap and a mark falls to at
        // most one cell.
        for (const TCellStyle& c : b.cells)
            if (Distance(p, centres.at(c.cell)) < 18) return c.fill;
        ADD_FAILURE() << "mark off every cell";
        return TPaletteColor::Light;
    };
    for (const TShape& s : log.Of(TShape::Ellipse))
        ++marks[near({(s.points[0].x + s.points[1].x) / 2, (s.points[0].y + s.points[1].y) / 2})];
    // The middle of a four-cornered stroke is taken halfway between opposite corners 0 and 2.
    for (const TShape& s : polygons)
        if (s.points.size() == 4)
            ++marks[near({(s.points[0].x + s.points[2].x) / 2, (s.points[0].y + s.points[2].y) / 2})];
    // Three marks on each of 31 medium and 30 dark cells give 93 and 90. A mark on a light cell
    // would add a third key and break the equality.
    EXPECT_EQ(marks, (std::map<TPaletteColor, int>{{TPaletteColor::Medium, 3 * 31}, {TPaletteColor::Dark, 3 * 30}}));
    EXPECT_TRUE(log.Of(TShape::Text).empty());
}

TEST(DrawGameBoard, PiecesDiscsWithLettersAndGlyphsOnTheirCells) {
    {
        const TGameBoard b = Board("abalone", "belgian-daisy");
        TShapeLog log;
        DrawGameBoard(log, b, {40, TLabelPlace::None, true});
        const auto centres = Centres(b, 40);
        const auto discs = log.Of(TShape::Ellipse);
        // Fourteen marbles a side; the count also shows that no other ellipses, such as pattern
        // dots, are drawn on this board.
        ASSERT_EQ(discs.size(), 28u);
        for (const TShape& d : discs) {
            const TPointF c{(d.points[0].x + d.points[1].x) / 2, (d.points[0].y + d.points[1].y) / 2};
            // At diameter 40 the inradius is 20, so a disc 24 px wide has a radius of 0.6 r; the 1
            // px allows for whole-px boxes.
            EXPECT_NEAR(static_cast<double>(d.points[1].x - d.points[0].x), 24, 1);
            const TCellStyle* cell = nullptr;
            for (const TCellStyle& s : b.cells)
                if (Distance(c, centres.at(s.cell)) < 1) cell = &s;
            ASSERT_TRUE(cell && cell->piece);
            EXPECT_EQ(d.brush, PaletteEntry(cell->piece->color).rgb) << *cell;
        }
        EXPECT_TRUE(log.Of(TShape::Text).empty()) << "marbles are plain discs, their letters only in cutting files";
    }
    {
        const TGameBoard b = Board("glinski", "standard");
        TShapeLog log;
        DrawGameBoard(log, b, {36, TLabelPlace::None, false});
        const auto centres = Centres(b, 36);
        const auto texts = log.Of(TShape::Text);
        ASSERT_EQ(texts.size(), 36u);
        for (const TShape& t : texts) {
            const TCellStyle* cell = nullptr;
            for (const TCellStyle& s : b.cells)
                if (Distance(TextCentre(t), centres.at(s.cell)) < 1) cell = &s;
            ASSERT_TRUE(cell && cell->piece) << t.text;
            EXPECT_EQ(t.text, cell->piece->glyph);
            // A white man's outline glyph stands on a white disc, on every shade.
            const bool white = cell->piece->color == TPaletteColor::White;
            EXPECT_EQ(t.brush, white ? clPaper : PaletteEntry(cell->fill).rgb) << *cell;
            EXPECT_EQ(t.font, -22) << "an em of 5/4 r";
        }
        int whiteDiscs = 0;
        for (const TShape& d : log.Of(TShape::Ellipse)) {
            // Medium cells' dots are ellipses too, so discs are picked out by width: 2 × 0.85 × 18
            // = 30.6 px, give or take 1.
            if (std::abs(static_cast<double>(d.points[1].x - d.points[0].x) - 2 * 0.85 * 18) > 1) continue;
            EXPECT_EQ(d.brush, clPaper);
            ++whiteDiscs;
        }
        EXPECT_EQ(whiteDiscs, 18);
    }
}

TEST(DrawGameBoard, LabelsInsideTheirCellsOrOutsideTheRim) {
    for (const char* name : {"abalone", "glinski", "havannah8", "hex13", "rhombus:3x2"}) {
        const TGameBoard b = Board(name, "empty");
        const auto centres = Centres(b, 36);
        TShapeLog inside;
        DrawGameBoard(inside, b, {36, TLabelPlace::Inside, false});
        const auto texts = inside.Of(TShape::Text);
        ASSERT_EQ(texts.size(), b.cells.size()) << name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, b.cells[i].label);
            // A cell with a player's strip has its name moved 0.12 r off the strip.
            bool marked = false;
            for (const TEdgeMark& m : b.edgeMarks) marked = marked || m.cell == b.cells[i].cell;
            // With r = 18 the shift is 2.16 px, so a marked cell allows 3.16 px and an unmarked
            // one only the 1 px of rounding.
            EXPECT_LT(Distance(TextCentre(texts[i]), centres.at(b.cells[i].cell)), marked ? 0.12 * 18 + 1 : 1)
                << texts[i].text;
        }
        TShapeLog outside;
        DrawGameBoard(outside, b, {36, TLabelPlace::Outside, false});
        const auto names = outside.Of(TShape::Text);
        ASSERT_EQ(names.size(), b.edgeLabels.size()) << name;
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i].text, b.edgeLabels[i].text);
            EXPECT_EQ(names[i].brush, clMoneyGreen);
            const TPointF at = TextCentre(names[i]);
            // One pitch from the cell it names, and at least that from every cell.
            EXPECT_NEAR(static_cast<double>(Distance(at, centres.at(b.edgeLabels[i].cell))), 36, 1) << names[i].text;
            // The bound is 35 rather than the pitch of 36 because text is placed on whole pixels.
            for (const auto& [cell, c] : centres) ASSERT_GT(Distance(at, c), 35) << name << " " << names[i].text;
        }
    }
    const TGameBoard pieced = Board("abalone", "standard");
    TShapeLog log;
    DrawGameBoard(log, pieced, {36, TLabelPlace::Inside, false});
    const auto centres = Centres(pieced, 36);
    for (const TShape& t : log.Of(TShape::Text)) {
        const TCellStyle* cell = pieced.Find(t.text);
        // Text that is no cell's label cannot be tied to a cell here and is passed over.
        if (!cell) continue;
        const TPointF c = centres.at(cell->cell);
        if (!cell->piece) {
            EXPECT_NEAR(static_cast<double>(TextCentre(t).y - c.y), 0, 1) << t.text;
            continue;
        }
        // Below the piece, its text cell (20 px high here) inside the cell's inscribed circle.
        const long double below = TextCentre(t).y - c.y;
        EXPECT_GT(below, 1) << "below the piece: " << t.text;
        // Measures the farthest corner of the text box from the cell's centre. A two-byte label
        // has a half width of 10, so its centre may sit at most about 4.9 px below the cell's:
        // hypot(10, 14.9) is just under 18.
        EXPECT_LE(std::hypot(10.0L * t.text.size() / 2, below + 10), 18.0L) << t.text;
    }
}

// Each rim edge a strip in its player's colour along the inside of that edge, with the colour's mark.
TEST(DrawGameBoard, HexSidesAreStripsInThePlayersColours) {
    const TGameBoard b = Board("hex11");
    TShapeLog log;
    DrawGameBoard(log, b, {36, TLabelPlace::None, false});
    const auto centres = Centres(b, 36);
    std::map<TPaletteColor, int> strips, marks;
    const long double R = 36 / std::sqrt(3.0L);
    for (const TShape& s : log.Of(TShape::Polygon)) {
        if (s.brush == PaletteEntry(TPaletteColor::Light).rgb) continue;
        // Whatever is not red counts as blue for now; ink and paper marks are sorted out next,
        // before the value is used.
        const TPaletteColor player =
            s.brush == PaletteEntry(TPaletteColor::Red).rgb ? TPaletteColor::Red : TPaletteColor::Blue;
        // Has to come before the four-corner assertion, because the triangles have only three
        // corners. Here the corner count, not the brush, tells the player.
        if (s.brush == clInk || s.brush == clPaper) {
            ++marks[s.points.size() == 4 ? TPaletteColor::Red : TPaletteColor::Blue];
            continue;
        }
        ASSERT_EQ(s.points.size(), 4u);
        ++strips[player];
        // Its outer side is a whole edge of a cell (two adjacent corners) with no cell beyond it.
        bool edge = false;
        for (const auto& [cell, c] : centres) {
            // Corners are shared between cells, so the search goes on until a cell has both outer
            // corners at its circumradius.
            if (std::fabs(Distance(s.points[0], c) - R) > 1e-6L || std::fabs(Distance(s.points[1], c) - R) > 1e-6L)
                continue;
            // Reflects the cell's centre through the middle of the edge, which lands on the centre
            // a neighbour would have. If no laid-out cell is there, the edge is on the rim. A
            // regular hexagon's side equals its circumradius, so a length of R proves the two
            // corners adjacent.
            const TPointF beyond{s.points[0].x + s.points[1].x - c.x, s.points[0].y + s.points[1].y - c.y};
            bool rim = true;
            for (const auto& [other, o] : centres) rim &= Distance(beyond, o) > 1;
            edge |= std::fabs(Distance(s.points[0], s.points[1]) - R) < 1e-6L && rim;
        }
        EXPECT_TRUE(edge);
    }
    // An 11 by 11 rhombus has 8 × 11 − 2 = 86 outer edges, which is 44 + 42, so each rim edge has
    // exactly one strip.
    EXPECT_EQ(strips, (std::map<TPaletteColor, int>{{TPaletteColor::Red, 44}, {TPaletteColor::Blue, 42}}));
    EXPECT_EQ(marks, strips) << "squares on red, triangles on blue";
}

TEST(DrawGameBoard, EveryDiameterDrawsTheSameShapes) {
    for (const char* name : {"hex19", "side:40", "glinski"}) {
        const TGameBoard b = Board(name, "empty");
        TShapeLog reference;
        DrawGameBoard(reference, b, {36, TLabelPlace::Outside, false});
        // INT32_MIN has no positive counterpart in 32 bits, so negating it there would overflow;
        // zero and ±1 would give degenerate cells. The shape count must still match that at 36,
        // and each coordinate must be finite.
        for (std::int32_t diameter : {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX}) {
            TShapeLog log;
            DrawGameBoard(log, b, {diameter, TLabelPlace::Outside, false});
            ASSERT_EQ(log.shapes.size(), reference.shapes.size()) << name << " " << diameter;
            for (const TShape& s : log.shapes)
                for (const TPointF& p : s.points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    // Adds a styled cell with a piece, an edge label and an edge mark, each at a position outside
    // the grid. Equal shape counts with the plain board show that none of them leaves anything
    // behind.
    TGameBoard stray = Board("abalone", "standard");
    stray.cells.push_back({{9, 9}, TPaletteColor::Dark, "Z9", TPiece{TPaletteColor::Red, ""}});
    stray.edgeLabels.push_back({"Z", {-9, 0}, 3});
    stray.edgeMarks.push_back({{0, 9}, 1, TPaletteColor::Red});
    TShapeLog strayLog, plainLog;
    DrawGameBoard(strayLog, stray, {36, TLabelPlace::Outside, false});
    DrawGameBoard(plainLog, Board("abalone", "standard"), {36, TLabelPlace::Outside, false});
    EXPECT_EQ(strayLog.shapes.size(), plainLog.shapes.size()) << "cells off the grid are left out";

    TGameBoard broken = Board("side:3");
    // Only the grid is replaced; the cells keep their styles and must still draw nothing, while
    // the field is painted once.
    broken.grid = HexagonGrid(0);
    TShapeLog log;
    DrawGameBoard(log, broken, {});
    EXPECT_EQ(log.fields, 1);
    EXPECT_TRUE(log.shapes.empty());
}

}  // namespace
}  // namespace tessaly
