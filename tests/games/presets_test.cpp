// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {
namespace {

// Checks the named and parametric game boards against facts written out by hand: cell counts,
// labels, rim names, shades, openings, side colours and the reasons given when a name is refused.
// Board turns a name into a board; a failed lookup is recorded as a test failure and gives an
// empty board, so the calling test goes on. Place and Extent lay a board out with the same pitch
// and canvas, which lets their pixel positions be compared with each other. The tests share no
// state, so their order does not matter.
TGameBoard Board(std::string_view name, std::string_view start = {}) {
    TBoardLookup lookup = FindGameBoard(name, start);
    EXPECT_TRUE(lookup.board) << name << " " << start << ": " << lookup.error;
    EXPECT_TRUE(lookup.error.empty()) << lookup.error;
    return lookup.board ? *lookup.board : TGameBoard{};
}

// Where a cell is drawn, by its label: screen px, y downward.
TCellPlacement Place(const TGameBoard& board, std::string_view label) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a placement. An unknown label fails the test, matches nothing in the
    // loop and yields a default placement.
    const TCellStyle* cell = board.Find(label);
    EXPECT_TRUE(cell) << board.name << " has no cell " << label;
    // Neighbouring centres lie 36 px apart and the board is centred on a 2000 × 2000 canvas, so a
    // middle cell comes out at 1000, 1000. The same numbers stand in Extent, and the offsets of 36
    // and 18 expected further down rest on them.
    for (const TCellPlacement& p : LayoutGrid(board.grid, 36, board.orientation, 2000, 2000))
        if (cell && p.cell == cell->cell) return p;
    return {};
}

// Bounds of the cells' placement points, not of their outlines, so the coordinate of a rim cell
// can equal a bound exactly.
struct TCorners {
    std::int64_t minX, maxX, minY, maxY;
};

TCorners Extent(const TGameBoard& board) {
    // Each bound starts at the far end of the range, so the first cell replaces all four. A grid
    // without cells would leave each minimum above its maximum.
    TCorners e{INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
    for (const TCellPlacement& p : LayoutGrid(board.grid, 36, board.orientation, 2000, 2000)) {
        e.minX = std::min(e.minX, p.x), e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y), e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

// What is expected of one preset. The starts are in the order offered, default first; edgeLabels
// counts the names round the rim, one per lettered line and one per numbered line, so a hexagon of
// side 5 has 9 + 9 = 18.
struct TPresetFacts {
    const char* name;
    TGrid grid;
    TOrientation orientation;
    std::vector<std::string> starts;
    int edgeLabels;
    std::vector<std::string> someLabels;
};

TEST(GamePresets, FactsOfEveryPreset) {
    const std::vector<TPresetFacts> table = {
        {"abalone",
         HexagonGrid(5),
         TOrientation::LongRow,
         {"standard", "belgian-daisy", "german-daisy", "empty"},
         9 + 9,
         {"A1", "A5", "E1", "E5", "E9", "I5", "I9"}},
        {"glinski",
         HexagonGrid(6),
         TOrientation::LongColumn,
         {"standard", "empty"},
         11 + 11,
         {"a1", "a6", "f1", "f6", "f11", "k7", "l1", "l6"}},
        {"havannah8", HexagonGrid(8), TOrientation::LongColumn, {"empty"}, 15 + 15, {"a1", "a8", "h1", "h15", "o15"}},
        {"havannah10", HexagonGrid(10), TOrientation::LongColumn, {"empty"}, 19 + 19, {"a1", "j19", "s10", "s19"}},
        {"hex11", RhombusGrid(11, 11), TOrientation::LongRow, {"empty"}, 22, {"a1", "k1", "a11", "k11", "f6"}},
        {"hex13", RhombusGrid(13, 13), TOrientation::LongRow, {"empty"}, 26, {"a1", "m13"}},
        {"hex19", RhombusGrid(19, 19), TOrientation::LongRow, {"empty"}, 38, {"a1", "s19", "j10"}},
    };
    std::vector<std::string> names;
    for (const TPresetFacts& f : table) {
        names.emplace_back(f.name);
        const TGameBoard b = Board(f.name);
        EXPECT_EQ(b.name, f.name);
        // The lookup named no start, so the board has to come with the first one in the list.
        EXPECT_EQ(b.start, f.starts.front()) << f.name;
        EXPECT_EQ(b.grid, f.grid) << f.name;
        EXPECT_EQ(b.orientation, f.orientation) << f.name;
        EXPECT_EQ(GameBoardStarts(f.name), f.starts) << f.name;
        EXPECT_EQ(static_cast<int>(b.edgeLabels.size()), f.edgeLabels) << f.name;
        // A fatal check, since the loop below indexes cells by the grid's own order and would read
        // past the end of a shorter list.
        ASSERT_EQ(b.cells.size(), static_cast<std::size_t>(GridCellCount(f.grid))) << f.name;
        // Cells are kept in GridCells order, so position i in the board and position i in the grid
        // mean the same cell.
        const std::vector<TAxial> order = GridCells(f.grid);
        for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(b.cells[i].cell, order[i]) << f.name;
        for (const std::string& label : f.someLabels) EXPECT_TRUE(b.Find(label)) << f.name << " " << label;
        for (const std::string& start : f.starts) EXPECT_TRUE(FindGameBoard(f.name, start).board) << start;
    }
    // Order counts as well as content: the table above must list the presets as GamePresetNames
    // does, and a new preset needs a row here.
    EXPECT_EQ(GamePresetNames(), names);
    // The counts follow 3n(n − 1) + 1 for side n, so side 5 gives 3 · 5 · 4 + 1 = 61. Written as
    // plain numbers, they do not lean on GridCellCount as the check in the loop does.
    EXPECT_EQ(Board("abalone").cells.size(), 61u);
    EXPECT_EQ(Board("glinski").cells.size(), 91u);
    EXPECT_EQ(Board("havannah8").cells.size(), 169u);
    EXPECT_EQ(Board("havannah10").cells.size(), 271u);
}

// Letters then digits: "f11" → {"f", "11"}.
std::pair<std::string, std::string> Split(const std::string& label) {
    // The cut is at the first digit. A label without digits leaves the second part empty and one
    // that starts with a digit leaves the first part empty; the label test relies on this to
    // refuse both.
    const auto digit = std::find_if(label.begin(), label.end(), [](unsigned char c) { return std::isdigit(c); });
    return {std::string(label.begin(), digit), std::string(digit, label.end())};
}

// Labels unique and of the letters-digits form; each line name beside a cell on that line, on
// the board's rim and facing off it, no two names at one place, and each line named once.
TEST(GamePresets, LabelsAreUniqueAndLineNamesStandOutsideTheirLines) {
    std::vector<std::string> names = GamePresetNames();
    // Sizes at the edges of the naming scheme: a single cell, which carries a letter and a number
    // at once, and boards with more than 26 lettered lines. A side of 14 has 2 · 14 − 1 = 27 rows,
    // the first size to need a name after z.
    for (const char* extra : {"side:1", "side:2", "side:7", "side:14", "side:40", "rhombus:1x1", "rhombus:3x7",
                              "rhombus:27x2", "rhombus:40x40"})
        names.emplace_back(extra);
    for (const std::string& name : names) {
        const TGameBoard b = Board(name);
        std::set<std::string> labels, texts;
        for (const TCellStyle& c : b.cells) {
            const auto [letters, digits] = Split(c.label);
            ASSERT_FALSE(letters.empty() || digits.empty()) << name << " " << c;
            ASSERT_TRUE(labels.insert(c.label).second) << name << " twice: " << c.label;
        }
        // Holds the off-board positions where names stand, each found as the neighbour of a rim
        // cell. Two names beside the same cell are fine as long as they face different ways.
        std::set<TAxial> spots;
        for (const TEdgeLabel& l : b.edgeLabels) {
            const TCellStyle* cell = b.Find(l.cell);
            ASSERT_TRUE(cell) << name << " " << l;
            ASSERT_FALSE(InGrid(b.grid, Neighbour(l.cell, l.direction))) << name << " " << l;
            const auto [letters, digits] = Split(cell->label);
            // A name has to be the letters or the digits of the cell it stands beside, which ties
            // it to a line through that cell: beside A1 only "A" or "1" will do.
            ASSERT_TRUE(l.text == letters || l.text == digits) << name << " " << l << " by " << cell->label;
            ASSERT_TRUE(spots.insert(Neighbour(l.cell, l.direction)).second) << name << " " << l;
            ASSERT_TRUE(texts.insert(l.text).second) << name << " twice: " << l;
        }
    }
}

TEST(GamePresets, CoordinatesSitWhereEachGameWritesThem) {
    const TGameBoard abalone = Board("abalone");
    const TCorners a = Extent(abalone);
    // A1 the bottom row's left end, E1 the left corner, I9 the top row's right end, E5 the centre.
    EXPECT_EQ(Place(abalone, "A1").y, a.maxY);
    EXPECT_LT(Place(abalone, "A1").x, Place(abalone, "A2").x);
    EXPECT_EQ(Place(abalone, "E1").x, a.minX);
    EXPECT_EQ(Place(abalone, "I9").y, a.minY);
    EXPECT_EQ(Place(abalone, "I9").x, Place(abalone, "A5").x);
    EXPECT_EQ(Place(abalone, "I5").x, Place(abalone, "A1").x);
    EXPECT_EQ(Place(abalone, "E5").x, 1000);
    EXPECT_EQ(Place(abalone, "E5").y, 1000);
    // Diagonal 1 rises to the left from A1 to E1.
    EXPECT_GT(Place(abalone, "A1").x, Place(abalone, "B1").x);
    EXPECT_GT(Place(abalone, "A1").y, Place(abalone, "B1").y);

    const TGameBoard glinski = Board("glinski");
    const TCorners g = Extent(glinski);
    // Files upright, f the long one; ranks count from each file's bottom, so f1 is lowest of all.
    EXPECT_EQ(Place(glinski, "f1").y, g.maxY);
    EXPECT_EQ(Place(glinski, "f11").y, g.minY);
    EXPECT_EQ(Place(glinski, "f6").x, 1000);
    EXPECT_EQ(Place(glinski, "f6").y, 1000);
    EXPECT_EQ(Place(glinski, "a1").x, g.minX);
    EXPECT_EQ(Place(glinski, "l1").x, g.maxX);
    EXPECT_EQ(Place(glinski, "a1").y, Place(glinski, "l1").y);
    EXPECT_EQ(Place(glinski, "a6").y, Place(glinski, "l6").y);
    // File f has 11 cells and file a has 6. Each file further out is one cell shorter, so its top
    // sits half a pitch lower: five files out makes 5 · 18 = 90 px.
    EXPECT_EQ(Place(glinski, "a6").y, g.minY + 36 * 5 / 2);
    EXPECT_EQ(Place(glinski, "e1").x, Place(glinski, "e10").x);
    EXPECT_LT(Place(glinski, "e10").y, Place(glinski, "e1").y);
    // Eleven files without j run a to i, then k and l, so the last file is l and not k.
    EXPECT_FALSE(glinski.Find("j1")) << "Gliński's files skip j";
    EXPECT_TRUE(glinski.Find("k1"));

    const TGameBoard havannah = Board("havannah8");
    const TCorners h = Extent(havannah);
    // a1 the bottom-left corner; h1..h15 the long middle column; o15 the top-right corner.
    EXPECT_EQ(Place(havannah, "a1").x, h.minX);
    EXPECT_GT(Place(havannah, "a1").y, Place(havannah, "a8").y);
    EXPECT_EQ(Place(havannah, "h1").y, h.maxY);
    EXPECT_EQ(Place(havannah, "h15").y, h.minY);
    EXPECT_EQ(Place(havannah, "o15").x, h.maxX);
    // The last column runs from o8 to o15, since the digits follow slanting lines across the whole
    // board. Glinski's ranks differ: they start again at 1 in each file, as l1 to l6 show.
    EXPECT_LT(Place(havannah, "o15").y, Place(havannah, "o8").y);

    const TGameBoard hex = Board("hex11");
    const TCorners x = Extent(hex);
    // a1 the top-left corner, rows leaning right as they go down; k11 the bottom-right.
    EXPECT_EQ(Place(hex, "a1").y, x.minY);
    EXPECT_EQ(Place(hex, "a1").x, x.minX);
    EXPECT_EQ(Place(hex, "k1").y, x.minY);
    EXPECT_EQ(Place(hex, "k11").x, x.maxX);
    EXPECT_EQ(Place(hex, "k11").y, x.maxY);
    // One row down moves half a pitch to the right, 36 / 2 = 18 px.
    EXPECT_EQ(Place(hex, "a2").x, Place(hex, "a1").x + 18);
}

TEST(GamePresets, EdgeNamesOfAbaloneAndGlinski) {
    const TGameBoard abalone = Board("abalone");
    // Each name maps to the cell it stands beside and the direction, 0 to 5, in which it faces off
    // the board. Direction numbers turn with the orientation: row letters stand to the left of
    // their row at 3, file letters below their file at 0.
    const std::map<std::string, std::pair<std::string, int>> abaloneNames = {
        {"A", {"A1", 3}}, {"E", {"E1", 3}}, {"I", {"I5", 3}}, {"1", {"A1", 1}}, {"5", {"A5", 1}}, {"9", {"E9", 1}}};
    const std::map<std::string, std::pair<std::string, int>> glinskiNames = {
        {"a", {"a1", 0}}, {"f", {"f1", 0}}, {"l", {"l1", 0}},  {"1", {"a1", 4}},
        {"6", {"a6", 4}}, {"7", {"b7", 4}}, {"11", {"f11", 4}}};
    for (const auto& [board, names] : {std::pair{Board("abalone"), abaloneNames}, {Board("glinski"), glinskiNames}}) {
        for (const auto& [text, where] : names) {
            const std::string& wanted = text;  // clang 14 cannot capture a structured binding
            const auto it = std::find_if(board.edgeLabels.begin(), board.edgeLabels.end(),
                                         [&](const TEdgeLabel& l) { return l.text == wanted; });
            ASSERT_NE(it, board.edgeLabels.end()) << board.name << " " << text;
            EXPECT_EQ(board.Find(it->cell)->label, where.first) << board.name << " " << *it;
            EXPECT_EQ(it->direction, where.second) << board.name << " " << *it;
        }
    }
}

TEST(Glinski, ThreeShadesNoTwoNeighboursAlike) {
    const TGameBoard b = Board("glinski");
    std::map<TPaletteColor, int> count;
    for (const TCellStyle& c : b.cells) {
        ++count[c.fill];
        // Find gives null for a neighbour off the board, so rim cells are compared with the
        // neighbours they have. Each pair is met twice, once from either side.
        for (int k = 0; k < 6; ++k)
            if (const TCellStyle* n = b.Find(Neighbour(c.cell, k))) {
                EXPECT_NE(n->fill, c.fill) << c << " and " << *n;
            }
    }
    // Comparing the whole map also rules out a fourth colour. 30 + 31 + 30 accounts for all 91
    // cells.
    EXPECT_EQ(count, (std::map<TPaletteColor, int>{
                         {TPaletteColor::Light, 30}, {TPaletteColor::Medium, 31}, {TPaletteColor::Dark, 30}}));
    EXPECT_EQ(b.Find("f6")->fill, TPaletteColor::Medium);
    EXPECT_EQ(b.Find("f1")->fill, TPaletteColor::Light);
    EXPECT_EQ(b.Find("f11")->fill, TPaletteColor::Dark);
    // Along a file the shades repeat every three cells.
    EXPECT_EQ(b.Find("a1")->fill, b.Find("a4")->fill);
}

TEST(Glinski, StandardOpening) {
    const TGameBoard b = Board("glinski", "standard");
    // White's glyphs with their number per side, 1 + 1 + 2 + 3 + 2 + 9 = 18 pieces. Black's glyphs
    // are derived from these, so they are not listed.
    const std::vector<std::pair<std::string, int>> perSide = {{"\u2654", 1}, {"\u2655", 1}, {"\u2656", 2},
                                                              {"\u2657", 3}, {"\u2658", 2}, {"\u2659", 9}};
    std::map<std::string, int> white, black;
    std::set<TPaletteColor> bishopShades;
    for (const TCellStyle& c : b.cells) {
        if (!c.piece) continue;
        ASSERT_FALSE(c.piece->glyph.empty()) << c;
        if (c.piece->color == TPaletteColor::White) {
            ++white[c.piece->glyph];
            if (c.piece->glyph == "\u2657") bishopShades.insert(c.fill);
            // Black's piece of the same kind on the mirror cell of the file: glyph + 6.
            const TCellStyle* mirror = b.Find(TAxial{-c.cell.q - c.cell.r, c.cell.r});
            ASSERT_TRUE(mirror && mirror->piece) << c;
            EXPECT_EQ(mirror->piece->color, TPaletteColor::Black) << *mirror;
            std::string glyph = c.piece->glyph;
            // White's six chess glyphs are followed directly by Black's six, and in UTF-8 they
            // differ in the last byte alone: 0x94 to 0x99 becomes 0x9A to 0x9F, so adding 6 never
            // carries into the byte before.
            glyph.back() = static_cast<char>(glyph.back() + 6);
            EXPECT_EQ(mirror->piece->glyph, glyph) << c << " against " << *mirror;
        } else {
            ASSERT_EQ(c.piece->color, TPaletteColor::Black) << c;
            ++black[c.piece->glyph];
        }
    }
    for (const auto& [glyph, n] : perSide) {
        EXPECT_EQ(white[glyph], n) << glyph;
        std::string dark = glyph;
        dark.back() = static_cast<char>(dark.back() + 6);
        EXPECT_EQ(black[dark], n) << dark;
    }
    EXPECT_EQ(b.PieceCount(TPaletteColor::White), 18);
    EXPECT_EQ(b.PieceCount(TPaletteColor::Black), 18);
    EXPECT_EQ(bishopShades.size(), 3u) << "one bishop on each shade";
    EXPECT_EQ(b.Find("g1")->piece, (TPiece{TPaletteColor::White, "\u2654"}));
    EXPECT_EQ(b.Find("e1")->piece, (TPiece{TPaletteColor::White, "\u2655"}));
    EXPECT_EQ(b.Find("g10")->piece, (TPiece{TPaletteColor::Black, "\u265A"}));
    // One pawn per file from b to k, nine in all with j left out, each on rank 7.
    for (const char* pawn : {"b7", "c7", "d7", "e7", "f7", "g7", "h7", "i7", "k7"})
        EXPECT_EQ(b.Find(pawn)->piece, (TPiece{TPaletteColor::Black, "\u265F"})) << pawn;
    EXPECT_EQ(Board("glinski", "empty").PieceCount(TPaletteColor::White), 0);
}

TEST(Abalone, FourteenMarblesASideInEveryOpening) {
    for (const char* start : {"standard", "belgian-daisy", "german-daisy"}) {
        const TGameBoard b = Board("abalone", start);
        EXPECT_EQ(b.PieceCount(TPaletteColor::Black), 14) << start;
        EXPECT_EQ(b.PieceCount(TPaletteColor::White), 14) << start;
        const bool standard = std::string_view(start) == "standard";
        for (const TCellStyle& c : b.cells) {
            if (!c.piece) continue;
            EXPECT_TRUE(c.piece->glyph.empty()) << "marbles are discs: " << c;
            // Standard: the sides face each other through the centre; daisies: each side's two
            // groups of seven do.
            const TCellStyle* opposite = b.Find(TAxial{-c.cell.q, -c.cell.r});
            ASSERT_TRUE(opposite->piece) << start << " " << c;
            // In the standard opening the colours must differ, which also means the centre cell
            // has to be empty, since it would face itself.
            const bool same = opposite->piece->color == c.piece->color;
            EXPECT_EQ(same, !standard) << start << " " << c;
        }
    }
    const TGameBoard standard = Board("abalone", "standard");
    for (const TCellStyle& c : standard.cells) {
        if (!c.piece) continue;
        // Rows A to C are Black's and G to I White's, leaving D to F empty. Rows A and B have 5 +
        // 6 = 11 cells, so at least three of the 14 marbles stand in row C.
        const bool low = c.label[0] <= 'C';
        EXPECT_EQ(c.piece->color, low ? TPaletteColor::Black : TPaletteColor::White) << c;
        EXPECT_TRUE(low || c.label[0] >= 'G') << c;
    }
    for (const char* centre : {"B2", "B5", "H5", "H8"}) {
        const TGameBoard belgian = Board("abalone", "belgian-daisy");
        const TCellStyle* c = belgian.Find(centre);
        // A centre and its six petals make seven marbles, and two such groups make a side's 14. B2
        // faces H8 through the middle and B5 faces H5.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(belgian.Find(Neighbour(c->cell, k))->piece, c->piece) << centre << " daisy, petal " << k;
    }
    EXPECT_EQ(Board("abalone", "empty").PieceCount(TPaletteColor::Black), 0);
}

// Every rim edge in exactly one colour: Red along the first and last rows, Blue along the first
// and last columns, the two edges where they meet red.
TEST(Hex, PlayersSidesAreMarked) {
    for (int n : {11, 13, 19}) {
        const TGameBoard b = Board("hex" + std::to_string(n));
        std::map<std::pair<TAxial, int>, TPaletteColor> marks;
        // The marks lie on the rim, none repeats, and their number equals the count of boundary
        // edges below. Together these three show that each rim edge is marked exactly once.
        for (const TEdgeMark& m : b.edgeMarks) {
            ASSERT_TRUE(InGrid(b.grid, m.cell)) << m;
            ASSERT_FALSE(InGrid(b.grid, Neighbour(m.cell, m.direction))) << m;
            ASSERT_TRUE(marks.emplace(std::pair{m.cell, m.direction}, m.color).second) << "twice: " << m;
            const bool onRow = m.cell.r == 0 || m.cell.r == n - 1, onColumn = m.cell.q == 0 || m.cell.q == n - 1;
            // A colour other than Red or Blue fails here, because the last branch demands Blue.
            ASSERT_TRUE(m.color == TPaletteColor::Red ? onRow : m.color == TPaletteColor::Blue && onColumn) << m;
        }
        int boundary = 0;
        for (const TGridEdge& e : GridEdges(b.grid)) boundary += e.boundary;
        EXPECT_EQ(static_cast<int>(marks.size()), boundary) << n;
        // Each of the two rows shows two outer edges per cell, 4n in all. The rim of an n × n
        // rhombus has 8n − 2 edges, so for n = 11 Red takes 44 of 86 and Blue the other 42.
        EXPECT_EQ(std::count_if(b.edgeMarks.begin(), b.edgeMarks.end(),
                                [](const TEdgeMark& m) { return m.color == TPaletteColor::Red; }),
                  4 * n);
        // The corner cell ending the first column has one edge that belongs to both sides.
        // Direction 2 is that shared edge and goes to Red; direction 3 is Blue's own.
        EXPECT_EQ(marks.at({TAxial{0, n - 1}, 2}), TPaletteColor::Red);
        EXPECT_EQ(marks.at({TAxial{0, n - 1}, 3}), TPaletteColor::Blue);
    }
    // The same grid asked for by its size carries no side colours; those come with the hex
    // presets.
    EXPECT_TRUE(Board("rhombus:11x11").edgeMarks.empty());
}

TEST(GameBoardLookup, ParametricBoards) {
    const struct {
        const char* name;
        TGrid grid;
    } table[] = {
        {"side:1", HexagonGrid(1)},           {"side:7", HexagonGrid(7)},           {"side:40", HexagonGrid(40)},
        {"side:05", HexagonGrid(5)},          {"rhombus:1x1", RhombusGrid(1, 1)},   {"rhombus:7x3", RhombusGrid(7, 3)},
        {"rhombus:1x40", RhombusGrid(1, 40)}, {"rhombus:40x1", RhombusGrid(40, 1)},
    };
    for (const auto& row : table) {
        // A leading zero is accepted, so side:05 equals side:5. Pairs such as 7x3 and 1x40 would
        // show the two rhombus sizes being swapped.
        const TGameBoard b = Board(row.name);
        EXPECT_EQ(b.grid, row.grid) << row.name;
        EXPECT_EQ(b.cells.size(), static_cast<std::size_t>(GridCellCount(row.grid))) << row.name;
        EXPECT_EQ(b.start, "empty");
        EXPECT_EQ(GameBoardStarts(row.name), std::vector<std::string>{"empty"});
    }
    // Past z the letters go on as aa, ab, ...: side:40 has 79 rows.
    EXPECT_TRUE(Board("side:40").Find("CA40"));
    // The first size counts the lettered lines: the 40th has index 39, and 39 − 26 = 13 is n,
    // giving "an".
    EXPECT_TRUE(Board("rhombus:40x2").Find("an2"));
}

// What was typed comes back with its control bytes escaped, so that a reason stays one line.
TEST(GameBoardLookup, ControlBytesInNamesAreEscaped) {
    // Each control byte becomes a backslash, an x and two lower-case hex digits, so a line feed
    // reads \x0a within the quoted name.
    EXPECT_NE(FindGameBoard("abal\none").error.find("unknown board \"abal\\x0aone\""), std::string::npos);
    EXPECT_NE(FindGameBoard("abalone", "daisy\r\n").error.find("no start \"daisy\\x0d\\x0a\""), std::string::npos);
}

TEST(GameBoardLookup, ErrorsAreOneLineReasons) {
    const struct {
        const char* name;
        const char* start;
        const char* reason;
    } table[] = {
        {"chess", "", "unknown board"},
        {"", "", "unknown board"},
        {"Abalone", "", "unknown board"},
        {"abalone", "fischer", "no start \"fischer\"; its starts: standard, belgian-daisy, german-daisy, empty"},
        {"glinski", "belgian-daisy", "no start"},
        {"havannah8", "standard", "no start \"standard\"; its starts: empty"},
        {"hex11", "standard", "no start"},
        {"side:4", "standard", "no start"},
        {"side:0", "", "1..40"},
        {"side:41", "", "1..40"},
        {"side:-3", "", "1..40"},
        {"side:+3", "", "1..40"},
        {"side:", "", "1..40"},
        {"side:5x", "", "1..40"},
        {"side:99999999999999", "", "1..40"},
        {"rhombus:0x5", "", "1..40"},
        {"rhombus:5x41", "", "1..40"},
        {"rhombus:5", "", "NxM"},
        {"rhombus:5x", "", "NxM"},
        {"rhombus:x5", "", "NxM"},
        {"rhombus:5x5x5", "", "NxM"},
        {"rhombus:5X5", "", "NxM"},
    };
    for (const auto& row : table) {
        // An empty start asks for the default, so those rows fail on the name alone. A rhombus
        // size of the wrong form is answered with NxM, and one of the right form but out of range
        // with 1..40.
        const TBoardLookup lookup = FindGameBoard(row.name, row.start);
        EXPECT_FALSE(lookup.board) << row.name;
        EXPECT_NE(lookup.error.find(row.reason), std::string::npos) << row.name << ": " << lookup.error;
        // The board's name is quoted in each reason, even where the start is what was refused.
        EXPECT_NE(lookup.error.find("\"" + std::string(row.name) + "\""), std::string::npos) << lookup.error;
        EXPECT_EQ(lookup.error.find('\n'), std::string::npos) << lookup.error;
    }
    EXPECT_NE(FindGameBoard("chess").error.find("abalone, glinski, havannah8, havannah10, hex11, hex13, hex19, "
                                                "side:N, rhombus:NxM"),
              std::string::npos);
    EXPECT_TRUE(GameBoardStarts("chess").empty());
    EXPECT_TRUE(GameBoardStarts("side:41").empty());
}

TEST(LetterName, CountsAsSpreadsheetColumns) {
    // No letter stands for zero, so the width grows after 26 names, then after 26 · 26 more: 25 is
    // z, 26 is aa, 26 + 676 − 1 = 701 is zz and 702 is aaa.
    const std::vector<std::pair<int, std::string>> table = {
        {0, "a"}, {1, "b"}, {25, "z"}, {26, "aa"}, {27, "ab"}, {51, "az"}, {52, "ba"}, {701, "zz"}, {702, "aaa"}};
    for (const auto& [index, name] : table) {
        EXPECT_EQ(LetterName(index, false), name) << index;
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(LetterName(index, true), upper) << index;
    }
}

}  // namespace
}  // namespace tessaly
