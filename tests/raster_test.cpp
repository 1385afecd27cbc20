// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <climits>
#include <numbers>
#include <cmath>
#include <sstream>

#include "board_model.h"
#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace tessaly {
namespace {

constexpr int kW = 473, kH = 481;
constexpr TColor kBlack{0, 0, 0};

QImage Raster(int w = kW, int h = kH) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything left unpainted shows
    return image;
}

QImage Draw(const TBoardSettings& settings, int w = kW, int h = kH) {
    QImage image = Raster(w, h);
    TQImageSurface surface(image);
    DrawBoard(surface, settings);
    return image;
}

bool IsInk(TColor c) { return c.r + c.g + c.b < 3 * 160; }

TEST(QImageSurface, ClearBoardGivesAOnePixelFrameAroundMoneyGreen) {
    QImage image = Raster();
    {
        TQImageSurface surface(image);
        EXPECT_EQ(surface.Width(), kW);
        EXPECT_EQ(surface.Height(), kH);
        ClearBoard(surface);
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool frame = x == 0 || y == 0 || x == kW - 1 || y == kH - 1;
            ASSERT_EQ(PixelColour(image, x, y), frame ? kBlack : clMoneyGreen) << x << "," << y;
        }
}

TEST(QImageSurface, DefaultBoardHasCreamTilesWithBlackOutlinesAndNoText) {
    const QImage image = Draw(TBoardSettings{});
    for (const auto& tile : LayoutBoard(TBoardSettings{}, kW, kH)) {
        const int cx = static_cast<int>(tile.x), cy = static_cast<int>(tile.y);
        EXPECT_EQ(PixelColour(image, cx, cy), clTileFill) << tile;
        // Walking out from the centre in each axis direction, cream gives way to the outline at radius 18.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            int step = 0;
            while (step < 30 && PixelColour(image, cx + dx * step, cy + dy * step) == clTileFill) ++step;
            EXPECT_EQ(PixelColour(image, cx + dx * step, cy + dy * step), kBlack) << tile << " dir " << dx << dy;
            EXPECT_NEAR(step, 18, 1) << tile;
        }
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const TColor c = PixelColour(image, x, y);
            ASSERT_TRUE(c == clMoneyGreen || c == clTileFill || c == kBlack) << x << "," << y << " " << c;
        }
}

TEST(QImageSurface, PuzzleSheetShowsHintsOnExactlyTheSixCorners) {
    for (auto shape : {TTileShape::Circles, TTileShape::Hexagons}) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            TBoardSettings settings;
            settings.shape = shape;
            settings.orientation = orientation;
            settings.hintMode = true;
            const QImage image = Draw(settings);
            for (const auto& tile : LayoutBoard(settings, kW, kH)) {
                int ink = 0;
                for (int dy = -13; dy <= 13; ++dy)
                    for (int dx = -13; dx <= 13; ++dx)
                        if (dx * dx + dy * dy <= 13 * 13)
                            ink += IsInk(PixelColour(image, static_cast<int>(tile.x) + dx, static_cast<int>(tile.y) + dy));
                const bool corner = HintLabel(tile.letter) != " ";
                if (corner) EXPECT_GT(ink, 10) << settings << " " << tile;
                else EXPECT_EQ(ink, 0) << settings << " " << tile;
            }
        }
    }
}

// Every sampled pixel away from outlines and text cells must have the colour the exact
// shapes give it, whatever the diameter: huge shapes far off the raster included.
TEST(QImageSurface, ExtremeSettingsDrawWhatTheExactShapesShow) {
    const std::int32_t diameters[] = {INT32_MIN, -1000001, -36, -1, 0, 1, 36, 60, 2001, 200001, 2000001, INT32_MAX};
    int sample = 0;
    for (std::int32_t diameter : diameters)
        for (int k = 0; k < kSizeCount; ++k)
            for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
                for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                    for (bool hints : {false, true}) {
                        const TBoardSettings settings{shape, k, diameter, orientation, hints};
                        QImage image = Raster();
                        std::vector<TShapeLog::TShape> shapes;
                        {
                            TQImageSurface surface(image);
                            TShapeLog log(surface);
                            DrawBoard(log, settings);
                            shapes = std::move(log.shapes);
                        }
                        // A 5-px grid, shifted each time so the whole raster gets sampled across cases.
                        const int offset = sample++ % 5;
                        int wrong = 0, checked = 0;
                        std::ostringstream first;
                        for (int y = offset; y < kH; y += 5)
                            for (int x = (offset * 3) % 5; x < kW; x += 5) {
                                const auto expected = ExpectedColour(shapes, x, y);
                                if (!expected) continue;
                                ++checked;
                                const TColor actual = PixelColour(image, x, y);
                                if (!expected->Accepts(actual) && wrong++ < 3)
                                    first << " (" << x << "," << y << ") is " << actual << " not " << *expected;
                            }
                        EXPECT_EQ(wrong, 0) << settings << ":" << first.str();
                        EXPECT_GT(checked, 1000) << settings;
                    }
}

// Laid out boards rarely put the outline of a huge tile across the raster, so cross it on
// purpose: circles and hexagons of every scale whose edge runs through the raster at
// several slopes, each checked against the exact shape.
TEST(QImageSurface, HugeOutlinesCrossingTheRasterAreExact) {
    const long double radii[] = {3000, 1e5, 1e6, 3e7, 1e9, 4.2e9};
    // Where the edge crosses, and the direction (degrees, clockwise on screen) from there to the centre.
    struct Crossing {
        long double x, y;
        int towardsCentre;
    };
    const Crossing crossings[] = {{236, 140, 90}, {236, 400, 270}, {80, 240, 0},  {400, 240, 180},
                                  {120, 130, 60}, {350, 380, 210}, {10, 10, 30}, {460, 20, 150}};
    for (long double radius : radii)
        for (const Crossing& c : crossings)
            for (bool hexagon : {false, true}) {
                const auto R = static_cast<std::int64_t>(radius);
                // A hexagon's side faces the crossing: its centre lies one apothem away.
                const long double reach = hexagon ? radius * std::sqrt(3.0L) / 2 : radius;
                const long double phi = c.towardsCentre * std::numbers::pi_v<long double> / 180;
                const auto cx = static_cast<std::int64_t>(std::llround(c.x + std::cos(phi) * reach));
                const auto cy = static_cast<std::int64_t>(std::llround(c.y + std::sin(phi) * reach));
                const int angle = (c.towardsCentre + 150) % 60;
                QImage image = Raster();
                std::vector<TShapeLog::TShape> shapes;
                {
                    TQImageSurface surface(image);
                    TShapeLog log(surface);
                    ClearBoard(log);
                    log.SetBrushColor(clTileFill);
                    if (hexagon) {
                        TPolygon poly;
                        MakeHexagon(cx, cy, R, angle, poly);
                        log.Polygon(poly);
                    } else {
                        log.Ellipse(cx - R, cy - R, cx + R, cy + R);
                    }
                    shapes = std::move(log.shapes);
                }
                int wrong = 0, inside = 0;
                std::ostringstream first;
                for (int y = 1; y < kH - 1; y += 3)
                    for (int x = 1; x < kW - 1; x += 3) {
                        const auto expected = ExpectedColour(shapes, x, y);
                        if (!expected) continue;
                        inside += expected->colour == clTileFill;
                        if (!expected->Accepts(PixelColour(image, x, y)) && wrong++ < 3)
                            first << " (" << x << "," << y << ") is " << PixelColour(image, x, y);
                    }
                EXPECT_EQ(wrong, 0) << (hexagon ? "hexagon" : "circle") << " R " << R << " centre " << cx << ","
                                    << cy << ":" << first.str();
                EXPECT_GT(inside, 100) << "the shape must reach into the raster: R " << R << " at " << c.x << "," << c.y;
            }
}

TEST(QImageSurface, ReversedBoxesDrawTheSameEllipse) {
    auto draw = [](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
        QImage image = Raster();
        TQImageSurface surface(image);
        ClearBoard(surface);
        surface.SetBrushColor(clTileFill);
        surface.Ellipse(l, t, r, b);
        return image;
    };
    const QImage forward = draw(218, 222, 254, 258);
    EXPECT_EQ(draw(254, 258, 218, 222), forward);
    EXPECT_EQ(draw(254, 222, 218, 258), forward);
    EXPECT_EQ(draw(218, 258, 254, 222), forward);
    const std::int64_t R = 5000000;
    EXPECT_EQ(draw(236 + R, 100 + 2 * R, 236 - R, 100), draw(236 - R, 100, 236 + R, 100 + 2 * R));
}

TEST(QImageSurface, FontHeightAsksForEmSizeDefaultSizeOrCellHeight) {
    QImage image = Raster();
    TQImageSurface surface(image);
    QFont font = QGuiApplication::font();
    font.setPixelSize(18);
    surface.SetFontHeight(-18);
    EXPECT_EQ(surface.TextHeight("10"), QFontMetrics(font).height());
    EXPECT_EQ(surface.TextWidth("10"), QFontMetrics(font).horizontalAdvance("10"));
    surface.SetFontHeight(0);
    EXPECT_EQ(surface.TextHeight("10"), QFontMetrics(QGuiApplication::font()).height());
    for (std::int64_t cell : {10, 18, 30, 100, 1000}) {
        surface.SetFontHeight(cell);
        EXPECT_NEAR(static_cast<double>(surface.TextHeight("9")), static_cast<double>(cell), 1.0 + cell / 50.0);
    }
    // Beyond the sizes Qt renders, metrics grow in proportion; the huge cells stay exact to a pixel per 1000.
    surface.SetFontHeight(-4096);
    const auto height4096 = surface.TextHeight("18"), width4096 = surface.TextWidth("18");
    surface.SetFontHeight(-1073741823);
    EXPECT_NEAR(static_cast<double>(surface.TextHeight("18")), height4096 * (1073741823.0 / 4096), 1073741823.0 / 1000);
    EXPECT_NEAR(static_cast<double>(surface.TextWidth("18")), width4096 * (1073741823.0 / 4096), 1073741823.0 / 1000);
}

TEST(QImageSurface, TextCellTakesTheBrushAndGlyphsTheWindowTextColour) {
    const QPalette saved = QGuiApplication::palette();
    QPalette red = saved;
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    QGuiApplication::setPalette(red);
    QImage image = Raster();
    {
        TQImageSurface surface(image);
        ClearBoard(surface);
        surface.SetBrushColor(TColor{0, 0, 250});
        surface.SetFontHeight(-40);
        const auto w = surface.TextWidth("88"), h = surface.TextHeight("88");
        surface.TextOut(100, 100, "88");
        int cell = 0, glyph = 0;
        for (int y = 100; y < 100 + h; ++y)
            for (int x = 100; x < 100 + w; ++x) {
                const TColor c = PixelColour(image, x, y);
                if (c == TColor{0, 0, 250}) ++cell;
                else if (c.r > 150 && c.g == 0) ++glyph;  // full-strength ink; edges blend and count as neither
            }
        EXPECT_GT(cell, w * h / 2);
        EXPECT_GT(glyph, 40);
        EXPECT_EQ(PixelColour(image, static_cast<int>(100 + w + 1), 100), clMoneyGreen) << "nothing beyond the cell";
    }
    QGuiApplication::setPalette(saved);
}

TEST(QImageSurface, TinyRastersKeepTheirFrame) {
    for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 5}}) {
        for (std::int32_t diameter : {INT32_MIN, 0, 36, INT32_MAX}) {
            const QImage image = Draw(TBoardSettings{TTileShape::Hexagons, 5, diameter, TOrientation::LongRow, true}, w, h);
            EXPECT_EQ(image.size(), QSize(w, h));
            ClearBoard(*std::make_unique<TQImageSurface>(const_cast<QImage&>(image)));
            EXPECT_EQ(PixelColour(image, 0, 0), kBlack);
        }
    }
}

// The surface works in device-independent pixels: a raster at twice the resolution holds
// the same board, twice as fine, with outlines still one device pixel wide.
TEST(QImageSurface, HighResolutionRasterDrawsTheSameBoardSharper) {
    QImage image(2 * kW, 2 * kH, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    {
        TQImageSurface surface(image);
        EXPECT_EQ(surface.Width(), kW);
        EXPECT_EQ(surface.Height(), kH);
        DrawBoard(surface, TBoardSettings{});
    }
    EXPECT_EQ(PixelColour(image, 0, 0), kBlack);
    EXPECT_EQ(PixelColour(image, 1, 1), clMoneyGreen);
    EXPECT_EQ(PixelColour(image, 2 * kW - 1, 2 * kH - 1), kBlack);
    for (const auto& tile : LayoutBoard(TBoardSettings{}, kW, kH)) {
        const int cx = 2 * static_cast<int>(tile.x), cy = 2 * static_cast<int>(tile.y);
        EXPECT_EQ(PixelColour(image, cx, cy), clTileFill);
        int step = 0;
        while (step < 60 && PixelColour(image, cx, cy - step) == clTileFill) ++step;
        EXPECT_NEAR(step, 36, 2) << tile;
        int thickness = 0;
        while (PixelColour(image, cx, cy - step - thickness) == kBlack) ++thickness;
        EXPECT_LE(thickness, 2) << tile;
    }
}

// At a fractional ratio the raster is the window's size times the ratio, rounded, so its
// last device pixel may lie partly past the last whole logical pixel: the frame still
// runs along the raster's own edge, with the field right inside it.
TEST(QImageSurface, FrameRunsAlongTheRasterEdgeAtFractionalRatios) {
    for (qreal ratio : {1.25, 1.5, 1.75, 2.25}) {
        for (int w = 1; w <= 24; ++w) {
            const int h = 25 - w;
            QImage image = Raster(qRound(w * ratio), qRound(h * ratio));
            image.setDevicePixelRatio(ratio);
            {
                TQImageSurface surface(image);
                ClearBoard(surface);
            }
            const int dw = image.width(), dh = image.height();
            int wrong = 0;
            std::ostringstream first;
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x) {
                    const bool frame = x == 0 || y == 0 || x == dw - 1 || y == dh - 1;
                    const TColor c = PixelColour(image, x, y);
                    if (c != (frame ? kBlack : clMoneyGreen) && wrong++ < 3) first << " (" << x << "," << y << ") is " << c;
                }
            EXPECT_EQ(wrong, 0) << "ratio " << ratio << ", " << w << "x" << h << " logical, " << dw << "x" << dh
                                << " device:" << first.str();
        }
    }
}

// Above the size at which Qt renders text itself, glyphs are filled from scaled outlines.
// Both ways must agree: a hint just below the switch and one just above look the same.
TEST(QImageSurface, GiantHintGlyphsMatchWhatQtWouldDraw) {
    auto inkMask = [](std::int32_t diameter) {
        TBoardSettings settings{TTileShape::Circles, 0, diameter, TOrientation::LongRow, true};
        return Draw(settings, 1600, 1600);
    };
    const QImage below = inkMask(2 * 4096), above = inkMask(2 * 4096 + 4);
    int inkBelow = 0, inkAbove = 0, differ = 0;
    for (int y = 0; y < 1600; y += 2)
        for (int x = 0; x < 1600; x += 2) {
            const bool a = IsInk(PixelColour(below, x, y)), b = IsInk(PixelColour(above, x, y));
            inkBelow += a, inkAbove += b, differ += a != b;
        }
    EXPECT_GT(inkBelow, 2000);
    EXPECT_GT(inkAbove, 2000);
    EXPECT_LT(differ, inkBelow / 50) << "ink below " << inkBelow << ", above " << inkAbove;
}

}  // namespace
}  // namespace tessaly
