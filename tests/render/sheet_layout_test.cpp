// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPageSize>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "geometry/outline.h"
#include "documents/sheet_layout.h"

namespace tessaly {
namespace {

// Checks PlanSheet by working out separately where the tiles land on the page. TilesOnPage lays
// the board out in the sheet's drawing area and converts px to pt with the sheet's origin and
// scale; ExpectSheetHolds compares the resulting box with the margins and returns the smallest
// clearance. A clearance near 0 shows that a fitted board could not be larger. For a requested
// tile size the tests read the limit out of the refusal with LargestNamed, then plan again at that
// limit and a tenth above it.
constexpr double kEps = 1e-6;  // pt

// Extremes of every tile's shape on the page, in pt, as the drawing area places them.
struct TPageBox {
    // Here y grows downwards, so top is the smallest y and bottom the largest.
    double left, top, right, bottom;
};

TPageBox TilesOnPage(const TBoardSettings& settings, const TSheet& sheet, const TDrawStyle& style) {
    // Kept in 64 bits because the sums below add it to tile positions, and with diameters near
    // INT_MIN or INT_MAX these can leave the 32-bit range.
    const std::int64_t r = TileRadius(settings.diameter);
    // Starts inside out, so the first point taken replaces all four sides.
    TPageBox box{1e300, 1e300, -1e300, -1e300};
    // Maps a point of the drawing area to the page: scale first, then shift by the origin.
    // Converting to double before multiplying keeps large coordinates from overflowing.
    auto take = [&](std::int64_t x, std::int64_t y) {
        const double px = sheet.originX + static_cast<double>(x) * sheet.scale;
        const double py = sheet.originY + static_cast<double>(y) * sheet.scale;
        box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px), std::max(box.bottom, py)};
    };
    TPolygon hexagon;
    for (const TTilePlacement& t : LayoutBoard(settings, sheet.fieldWidth, sheet.fieldHeight)) {
        if (settings.shape == TTileShape::Hexagons && style.touching) {
            const TPointF c = LatticeCentre(settings, sheet.fieldWidth, sheet.fieldHeight, t);
            // Hexagons whose centres lie 2r apart touch when the middle of each side is r from the
            // centre, which puts the corners at 2r/√3: for r = 18 that is about 20.8 px. The
            // radius can be negative, hence the absolute value.
            const double R = 2 * std::abs(static_cast<double>(r)) / std::sqrt(3.0);  // reaches every way it can
            const double cx = sheet.originX + static_cast<double>(c.x) * sheet.scale;
            const double cy = sheet.originY + static_cast<double>(c.y) * sheet.scale;
            for (int k = 0; k < 6; ++k) {
                // Corners lie 60 degrees apart starting from the tile's own angle, so the box
                // follows the hexagon's real orientation and not a circle around it.
                const double a = (t.angle + 60 * k) * std::numbers::pi / 180;
                const double px = cx + R * std::cos(a) * sheet.scale, py = cy + R * std::sin(a) * sheet.scale;
                box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
                       std::max(box.bottom, py)};
            }
        } else if (settings.shape == TTileShape::Hexagons) {
            // The radius keeps its sign here, so a negative one is brought nearer to zero by the
            // addition and may reach it exactly.
            MakeHexagon(t.x, t.y, r + kHexagonExtra, t.angle, hexagon);
            for (const TPoint& p : hexagon) take(p.x, p.y);
        } else {
            // With a negative radius these two corners swap places, which does no harm since take
            // updates both the minimum and the maximum.
            take(t.x - r, t.y - r);
            take(t.x + r, t.y + r);
        }
    }
    return box;
}

std::string Describe(const TBoardSettings& s, TPaper paper) {
    std::ostringstream out;
    out << s << " on " << PaperName(paper);
    return out.str();
}

// Turns a refusal into a recorded failure and hands back an empty sheet so that the caller can go
// on. A fatal ASSERT cannot be used here, because it returns without a value and this function has
// to return one.
TSheet Plan(const TBoardSettings& settings, TPaper paper, std::optional<double> tileMm = std::nullopt,
            const TDrawStyle& style = {}) {
    auto planned = PlanSheet(settings, paper, tileMm, style);
    if (auto* reason = std::get_if<std::string>(&planned))
        ADD_FAILURE() << Describe(settings, paper) << ": " << *reason;
    return std::holds_alternative<TSheet>(planned) ? std::get<TSheet>(planned) : TSheet{};
}

// Checks what every sheet must satisfy; returns how close the tiles come to the frame, in pt.
double ExpectSheetHolds(const TBoardSettings& settings, TPaper paper, const TSheet& sheet,
                        const TDrawStyle& style = {}) {
    const std::string what = Describe(settings, paper);
    const double margin = kSheetMarginMm * kPointsPerMm;
    EXPECT_NEAR(sheet.margin, margin, kEps) << what;
    // Even sides put the middle of the drawing area on a whole px, and make the integer division
    // by 2 in the centring checks exact.
    EXPECT_EQ(sheet.fieldWidth % 2, 0) << what;
    EXPECT_EQ(sheet.fieldHeight % 2, 0) << what;
    EXPECT_GT(sheet.fieldWidth, 0) << what;
    EXPECT_LE(sheet.fieldWidth, kMaxFieldPx) << what;
    EXPECT_LE(sheet.fieldHeight, kMaxFieldPx) << what;
    // The board's centre, the drawing area's middle, is the page's middle.
    EXPECT_NEAR(sheet.originX + sheet.fieldWidth / 2 * sheet.scale, sheet.pageWidth / 2, kEps) << what;
    EXPECT_NEAR(sheet.originY + sheet.fieldHeight / 2 * sheet.scale, sheet.pageHeight / 2, kEps) << what;
    // The drawing area stands for the area inside the margins: as near as whole even px get.
    if (sheet.fieldWidth < kMaxFieldPx) {
        // The nearest even number is at most 1 px away, and 1 px is scale pt on the page, hence
        // this bound. A side that has reached kMaxFieldPx is left out, as it may cover less than
        // the area inside the margins.
        EXPECT_LE(std::abs(sheet.fieldWidth * sheet.scale - (sheet.pageWidth - 2 * margin)), sheet.scale + kEps)
            << what;
    }
    if (sheet.fieldHeight < kMaxFieldPx) {
        EXPECT_LE(std::abs(sheet.fieldHeight * sheet.scale - (sheet.pageHeight - 2 * margin)), sheet.scale + kEps)
            << what;
    }
    // Tiles with their outlines stay a border's width clear of the frame, the first pt inside the margins.
    const TPageBox tiles = TilesOnPage(settings, sheet, style);
    // The outline width counts once for the frame's own line and once by half for the tile's
    // outline, which is centred on the tile's edge and so sticks out by half its width.
    const double inner = margin + kSheetOutlineWidth + kSheetOutlineWidth / 2 + kBoardBorderMm * kPointsPerMm;
    // The tightest of the four sides decides. A negative result means that a tile crosses the
    // border on at least one of them.
    const double slack = std::min({tiles.left - inner, tiles.top - inner, sheet.pageWidth - inner - tiles.right,
                                   sheet.pageHeight - inner - tiles.bottom});
    EXPECT_GE(slack, -kEps) << what;
    return slack;
}

// The largest size the error names, read back from its message.
std::optional<double> LargestNamed(const std::string& message) {
    const std::string key = "the largest that fits is ";
    const auto at = message.find(key);
    if (at == std::string::npos) return std::nullopt;
    // strtod stops at the first character that cannot belong to a number, so the rest of the
    // sentence needs no trimming.
    return std::strtod(message.c_str() + at + key.size(), nullptr);
}

// The page the sheet and the workbook plan on is the page Qt's PDF writer makes.
TEST(PageSize, IsQtsPageInPoints) {
    for (const auto& [paper, qt] :
         {std::pair{TPaper::A4, QPageSize::A4}, std::pair{TPaper::Letter, QPageSize::Letter}}) {
        // Qt gives whole points, for A4 595 by 842, and the comparison below is exact. A page
        // computed from millimetres without the same rounding would fail.
        const QSize points = QPageSize(qt).sizePoints();
        EXPECT_EQ(PageSize(paper),
                  (TPageSize{static_cast<double>(points.width()), static_cast<double>(points.height())}))
            << PaperName(paper);
    }
}

TEST(PlanSheet, FittedBoardsAreCentredAndFillTheAreaInsideTheMargins) {
    // The diameters include 2 and 3, which both halve to a radius of 1, negative ones, and both
    // ends of the int range, where careless arithmetic would overflow.
    for (TPaper paper : {TPaper::A4, TPaper::Letter})
        for (int size = 0; size < kSizeCount; ++size)
            for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
                for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                    for (std::int32_t diameter : {36, 2, 3, -36, 1001, 123456789, INT_MAX, INT_MIN}) {
                        const TBoardSettings settings{shape, size, diameter, orientation, false};
                        const TSheet sheet = Plan(settings, paper);
                        // ExpectSheetHolds already fails on a negative clearance, so requiring it
                        // to be near 0 as well rules out a board drawn smaller than it could be.
                        const double slack = ExpectSheetHolds(settings, paper, sheet);
                        // Scaled up as far as it goes: on one axis the board reaches its limit.
                        EXPECT_NEAR(slack, 0, 1e-3) << Describe(settings, paper);
                    }
}

TEST(PlanSheet, TouchingHexagonsStillFitAndFillThePage) {
    const TDrawStyle touching{.plain = false, .touching = true};
    for (TPaper paper : {TPaper::A4, TPaper::Letter})
        for (int size = 0; size < kSizeCount; ++size)
            for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                for (std::int32_t diameter : {36, 2, -36, 1001, INT_MAX, INT_MIN}) {
                    const TBoardSettings settings{TTileShape::Hexagons, size, diameter, orientation, false};
                    const TSheet sheet = Plan(settings, paper, std::nullopt, touching);
                    // The style has to be passed to the check as well as to the planning, or the
                    // box would be measured for hexagons of the other size.
                    EXPECT_NEAR(ExpectSheetHolds(settings, paper, sheet, touching), 0, 1e-3)
                        << Describe(settings, paper);
                    // Circles touch already: the style changes nothing for them.
                    TBoardSettings circles = settings;
                    circles.shape = TTileShape::Circles;
                    // Exact equality is meant: touching must not enter the calculation for circles
                    // at all.
                    EXPECT_EQ(Plan(circles, paper, std::nullopt, touching).scale, Plan(circles, paper).scale);
                }
    // The largest --tile-mm named for touching hexagons fits them, a tenth more does not.
    const TBoardSettings puzzle{TTileShape::Hexagons, 2, 36, TOrientation::LongRow, true};
    // At 1000 mm a single tile is larger than the page, so a refusal is certain and its message
    // supplies the limit used below.
    const auto refused = PlanSheet(puzzle, TPaper::A4, 1000, touching);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    const auto largest = LargestNamed(std::get<std::string>(refused));
    ASSERT_TRUE(largest);
    ExpectSheetHolds(puzzle, TPaper::A4, Plan(puzzle, TPaper::A4, *largest, touching), touching);
    EXPECT_TRUE(std::holds_alternative<std::string>(PlanSheet(puzzle, TPaper::A4, *largest + 0.1, touching)));
}

TEST(PlanSheet, PuzzleSheetTilesAreAtLeast25mm) {
    for (TPaper paper : {TPaper::A4, TPaper::Letter})
        for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
                // Size index 2 with hint mode on is the board that --puzzle prepares.
                const TBoardSettings settings{shape, 2, 36, orientation, true};
                const TSheet sheet = Plan(settings, paper);
                // Neighbours lie 36 px apart, so 25 mm, about 70.9 pt, needs a scale of at least
                // about 1.97 pt per px.
                EXPECT_GE(36 * sheet.scale / kPointsPerMm, 25) << Describe(settings, paper);
            }
}

TEST(PlanSheet, TileMmSetsTheTileSizeAndRefusesWhatDoesNotFit) {
    // Mixes shapes and orientations with awkward diameters: the odd negative -7 has a radius of
    // -3, and INT_MIN one of -1073741824.
    const std::vector<TBoardSettings> boards = {
        {TTileShape::Circles, 2, 36, TOrientation::LongRow, true},
        {TTileShape::Hexagons, 2, 36, TOrientation::LongColumn, true},
        {TTileShape::Hexagons, 5, 2, TOrientation::LongRow, false},
        {TTileShape::Circles, 0, -7, TOrientation::LongRow, false},
        {TTileShape::Hexagons, 3, INT_MIN, TOrientation::LongColumn, false},
    };
    for (TPaper paper : {TPaper::A4, TPaper::Letter})
        for (const TBoardSettings& settings : boards) {
            const std::string what = Describe(settings, paper);
            auto refused = PlanSheet(settings, paper, 1000);
            ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << what;
            const std::string& message = std::get<std::string>(refused);
            EXPECT_NE(message.find("--tile-mm 1000 does not fit on " + std::string(PaperName(paper)) +
                                   " within 15 mm margins"),
                      std::string::npos)
                << message;
            // The limit has to be rounded down to its one decimal. If the true limit were 31.47
            // mm, 31.4 would fit, while rounding to the nearest would name 31.5, which does not.
            const auto largest = LargestNamed(message);
            ASSERT_TRUE(largest) << message;

            // The distance between neighbours is twice the halved diameter, not the diameter
            // itself: -7 gives 6. It is computed in double because for INT_MIN it is 2147483648,
            // one more than an int can hold.
            const double pitch = 2 * static_cast<double>(std::abs(TileRadius(settings.diameter)));
            const TSheet sheet = Plan(settings, paper, *largest);
            EXPECT_NEAR(pitch * sheet.scale / kPointsPerMm, *largest, 1e-9) << what;
            // The returned clearance is ignored here, since rounding the limit down can leave a
            // little room.
            ExpectSheetHolds(settings, paper, sheet);
            // One decimal is all it names, and a tenth more no longer fits.
            EXPECT_TRUE(std::holds_alternative<std::string>(PlanSheet(settings, paper, *largest + 0.1))) << what;

            const TSheet half = Plan(settings, paper, *largest / 2);
            EXPECT_NEAR(pitch * half.scale / kPointsPerMm, *largest / 2, 1e-9) << what;
            // Half the size must leave visible room, which shows that the request was followed and
            // the board not enlarged to fill the page.
            EXPECT_GT(ExpectSheetHolds(settings, paper, half), 1) << what;
        }
}

TEST(PlanSheet, TilesOfNoSizeAreDrawnOnePointPerPixel) {
    // All three halve to a radius of 0, so neighbours coincide and there is no distance from which
    // to derive a scale.
    for (std::int32_t diameter : {-1, 0, 1})
        for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons}) {
            const TBoardSettings settings{shape, 5, diameter, TOrientation::LongRow, true};
            const TSheet sheet = Plan(settings, TPaper::A4);
            EXPECT_EQ(sheet.scale, 1) << settings;
            ExpectSheetHolds(settings, TPaper::A4, sheet);
            // No scale can turn a distance of 0 px into 20 mm, so the request is refused. The
            // message must mention both options, as the diameter is what makes the tile size
            // impossible.
            auto refused = PlanSheet(settings, TPaper::A4, 20);
            ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << settings;
            EXPECT_NE(std::get<std::string>(refused).find("--tile-mm"), std::string::npos);
            EXPECT_NE(std::get<std::string>(refused).find("--diameter"), std::string::npos);
        }
    // Hexagons of circumradius 0 have nothing to fit either, yet a tile size still means something.
    const TBoardSettings point{TTileShape::Hexagons, 0, -8, TOrientation::LongRow, false};
    // A diameter of -8 gives a radius of -4, which the hexagon's extra 4 px cancels out, and a
    // single tile has no neighbours to spread the board.
    EXPECT_EQ(Plan(point, TPaper::A4).scale, 1);
    // The distance is still 8 px, so 10 mm, about 28.3 pt, gives a scale of about 3.54 even though
    // the hexagon itself is a point.
    EXPECT_NEAR(8 * Plan(point, TPaper::A4, 10).scale / kPointsPerMm, 10, 1e-9);
}

}  // namespace
}  // namespace tessaly
