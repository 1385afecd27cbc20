// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/board_drawer.h"
#include "recording_surface.h"

namespace tessaly {
namespace {

using Calls = std::vector<std::string>;

// Checks ClearBoard and DrawBoard by the calls they make on a TRecordingSurface, which logs them
// as strings. The expected lists start with the field's brush and framed fill, go on with the font
// height, and then take the tiles in drawing order from AppendCircleTile. Most tests compare whole
// lists, so an extra, missing or reordered call fails as surely as a wrong coordinate. The tests
// for odd diameters look at a single call instead.
const std::string kField = "SetBrushColor(192, 220, 192)";
const std::string kTile = "SetBrushColor(250, 250, 221)";
const std::string kFramed = "Field(framed)";

// The letter is not drawn; it only selects the tile's hint through CornerHint.
struct Centre {
    std::int64_t x, y;
    char letter;
};

// The default 19-tile board on the 473 × 481 area, long row, in drawing order.
const std::vector<Centre> kNineteen = {
    {164, 240, 'A'}, {200, 240, 'B'}, {236, 240, 'C'}, {272, 240, 'D'}, {308, 240, 'E'},
    {182, 209, 'F'}, {182, 271, 'G'}, {218, 209, 'H'}, {218, 271, 'I'}, {254, 209, 'J'},
    {254, 271, 'K'}, {290, 209, 'L'}, {290, 271, 'M'}, {200, 178, 'N'}, {200, 302, 'O'},
    {236, 178, 'P'}, {236, 302, 'Q'}, {272, 178, 'R'}, {272, 302, 'S'},
};

// The spacing and commas must match the surface's log exactly, since calls are compared as text.
std::string Box(const char* op, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return std::string(op) + "(" + std::to_string(l) + ", " + std::to_string(t) + ", " + std::to_string(r) + ", " +
           std::to_string(b) + ")";
}

// What one circle tile of radius 18 costs the surface; in hint mode the recording surface
// measures "10" as 18 × 21 and " " as 9 × 21, so the cell's corner moves by 9 or 4, and 10.
void AppendCircleTile(Calls& calls, const Centre& c, const char* hint) {
    // The brush is expected anew for each tile, even though the previous tile left the same colour
    // set.
    calls.push_back(kTile);
    // For tile A at (164, 240) this is Ellipse(146, 222, 182, 258).
    calls.push_back(Box("Ellipse", c.x - 18, c.y - 18, c.x + 18, c.y + 18));
    // A null hint means a plain board with no text calls. A single space is still a hint and is
    // measured and written like a number.
    if (!hint) return;
    const std::string q = std::string("\"") + hint + "\"";
    // Nine pixels a character, halved with the remainder dropped: "10" gives 18 / 2 = 9 and " "
    // gives 9 / 2 = 4. Tile A's hint is then written at (155, 230).
    const std::int64_t halfWidth = (9 * static_cast<std::int64_t>(std::string(hint).size())) / 2;
    calls.push_back("TextWidth(" + q + ")");
    calls.push_back("TextHeight(" + q + ")");
    calls.push_back("TextOut(" + std::to_string(c.x - halfWidth) + ", " + std::to_string(c.y - 10) + ", " + q + ")");
}

// Valid for the 19-tile board only, whose six corners are A, E, N, O, R and S. The default is a
// space and not an empty string, because the inner cells are written too.
const char* CornerHint(char letter) {
    switch (letter) {
        case 'A':
            return "10";
        case 'E':
            return "18";
        case 'N':
            return "16";
        case 'O':
            return "15";
        case 'R':
            return "3";
        case 'S':
            return "9";
        default:
            return " ";
    }
}

// The second surface has quite different proportions but must log the same calls: the fill takes
// its extent from the surface and not from coordinates passed in.
TEST(ClearBoard, FillsTheWholeSurfaceInMoneyGreen) {
    TRecordingSurface surface(473, 481);
    ClearBoard(surface);
    EXPECT_EQ(surface.calls, (Calls{kField, kFramed}));
    TRecordingSurface other(1, 2000);
    ClearBoard(other);
    EXPECT_EQ(other.calls, (Calls{kField, kFramed}));
}

TEST(DrawBoard, DefaultNineteenCircleBoard) {
    TRecordingSurface surface(473, 481);
    DrawBoard(surface, TBoardSettings{});
    Calls expected = {kField, kFramed, "SetFontHeight(-18)"};
    for (const Centre& c : kNineteen) AppendCircleTile(expected, c, nullptr);
    EXPECT_EQ(surface.calls, expected);
}

TEST(DrawBoard, PuzzleSheetWritesEveryHintCentredByItsCell) {
    TRecordingSurface surface(473, 481);
    TBoardSettings settings;
    settings.hintMode = true;
    DrawBoard(surface, settings);
    Calls expected = {kField, kFramed, "SetFontHeight(-18)"};
    for (const Centre& c : kNineteen) AppendCircleTile(expected, c, CornerHint(c.letter));
    EXPECT_EQ(surface.calls, expected);
}

// The single tile sits at the middle of the area, 473 / 2 = 236 and 481 / 2 = 240, and carries
// letter A with its hint "10".
TEST(DrawBoard, OneTileBoardPlainAndWithHints) {
    TBoardSettings settings;
    settings.sizeIndex = 0;
    for (bool hints : {false, true}) {
        settings.hintMode = hints;
        TRecordingSurface surface(473, 481);
        DrawBoard(surface, settings);
        Calls expected = {kField, kFramed, "SetFontHeight(-18)"};
        AppendCircleTile(expected, {236, 240, 'A'}, hints ? "10" : nullptr);
        EXPECT_EQ(surface.calls, expected) << (hints ? "with hints" : "plain");
    }
}

// The outline's radius is 18 + 4 = 22. In the long row the points lie 22 above and below the
// centre (218 and 262) and 22 * sin 60° = 19 to either side (217 and 255); the long column swaps
// the two axes.
TEST(DrawBoard, HexagonTilesUseTheOutlineFourPixelsLarger) {
    TBoardSettings settings;
    settings.sizeIndex = 0;
    settings.shape = TTileShape::Hexagons;
    TRecordingSurface row(473, 481);
    DrawBoard(row, settings);
    EXPECT_EQ(row.calls, (Calls{kField, kFramed, "SetFontHeight(-18)", kTile,
                                "Polygon(255,251 236,262 217,251 217,229 236,218 255,229)"}));
    settings.orientation = TOrientation::LongColumn;
    TRecordingSurface column(473, 481);
    DrawBoard(column, settings);
    EXPECT_EQ(column.calls.back(), "Polygon(258,240 247,259 225,259 214,240 225,221 247,221)");
}

TEST(DrawBoard, FontHeightFollowsTheRadiusWhateverItsSign) {
    // The height is minus the radius, and the radius is the diameter halved toward zero: 37 gives
    // 18, and -1 gives 0. INT32_MIN halves to -1073741824, whose negation still fits in 32 bits.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {36, "SetFontHeight(-18)"},
        {37, "SetFontHeight(-18)"},
        {-36, "SetFontHeight(18)"},
        {1, "SetFontHeight(0)"},
        {0, "SetFontHeight(0)"},
        {-1, "SetFontHeight(0)"},
        {INT32_MAX, "SetFontHeight(-1073741823)"},
        {INT32_MIN, "SetFontHeight(1073741824)"},
    };
    for (const auto& [diameter, call] : cases) {
        TBoardSettings settings;
        settings.diameter = diameter;
        TRecordingSurface surface(473, 481);
        DrawBoard(surface, settings);
        // Index 2 is the font call, after the two calls that clear the field. The size is asserted
        // first so that a short log fails instead of being read past its end.
        ASSERT_GE(surface.calls.size(), 3u);
        EXPECT_EQ(surface.calls[2], call) << "D = " << diameter;
    }
}

// The radius is -18, so the left edge is 236 + 18 = 254 and the right edge 218. The box reaches
// the surface with its corners swapped, not put in order.
TEST(DrawBoard, NegativeDiameterHandsTheReversedBoxOnUnchanged) {
    TBoardSettings settings;
    settings.sizeIndex = 0;
    settings.diameter = -36;
    TRecordingSurface surface(473, 481);
    DrawBoard(surface, settings);
    EXPECT_EQ(surface.calls.back(), "Ellipse(254, 258, 218, 222)");
}

}  // namespace
}  // namespace tessaly
