// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <numbers>
#include <cmath>
#include <cstring>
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

// The board on a fresh raster of w × h px at `ratio`, with the exact shapes it was drawn from.
struct TLoggedDrawing {
    QImage image;
    std::vector<TShapeLog::TShape> shapes;
};
TLoggedDrawing DrawLogged(const TBoardSettings& settings, const TDrawStyle& style, int w, int h, qreal ratio = 1) {
    TLoggedDrawing drawn{Raster(qRound(w * ratio), qRound(h * ratio)), {}};
    drawn.image.setDevicePixelRatio(ratio);
    {
        TQImageSurface surface(drawn.image);  // as other callers make it, with the application's font
        TShapeLog log(surface);
        DrawBoard(log, settings, style);
        drawn.shapes = std::move(log.shapes);
    }
    return drawn;
}

bool IsInk(TColor c) { return c.r + c.g + c.b < 3 * 160; }

// Every device pixel on a grid of `step` against the exact shapes: a pixel may take another
// colour only where an exact outline passes within 1 device px of its centre.
struct TModelCheck {
    int wrong = 0, checked = 0, inside = 0;
    std::string first;
};
TModelCheck CheckAgainstShapes(const QImage& image, const std::vector<TShapeLog::TShape>& shapes, int step = 1,
                               int offset = 0) {
    TModelCheck result;
    std::ostringstream first;
    const double ratio = image.devicePixelRatio();
    for (int y = offset % step; y < image.height(); y += step)
        for (int x = (offset * 3) % step; x < image.width(); x += step) {
            const auto expected = ExpectedOnDevice(shapes, x, y, ratio, image.width(), image.height(), 1);
            if (!expected) continue;
            ++result.checked;
            result.inside += expected->colour == clTileFill;
            const TColor actual = PixelColour(image, x, y);
            if (!expected->Accepts(actual) && result.wrong++ < 3)
                first << " (" << x << "," << y << ") is " << actual << " not " << *expected;
        }
    result.first = first.str();
    return result;
}

// Relative luminance after the sRGB curve, 0 for black to 1 for white.
double Luminance(TColor c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The contrast of the darkest pixel in each text cell against the cell's colour, lowest first.
std::vector<double> HintContrasts(const QImage& image, const std::vector<TShapeLog::TShape>& shapes) {
    std::vector<double> contrasts;
    const double ratio = image.devicePixelRatio();
    for (const auto& cell : shapes) {
        if (cell.kind != TShapeLog::TShape::TextCell || cell.text == " ") continue;
        auto within = [](long double v, int extent) { return static_cast<int>(std::clamp<long double>(v, 0, extent)); };
        const int l = within(cell.l * ratio, image.width()), r = within(cell.r * ratio, image.width());
        const int t = within(cell.t * ratio, image.height()), b = within(cell.b * ratio, image.height());
        if (l >= r || t >= b) continue;
        double darkest = 1;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) darkest = std::min(darkest, Luminance(PixelColour(image, x, y)));
        contrasts.push_back((Luminance(cell.fill) + 0.05) / (darkest + 0.05));
    }
    std::sort(contrasts.begin(), contrasts.end());
    return contrasts;
}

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
                            ink +=
                                IsInk(PixelColour(image, static_cast<int>(tile.x) + dx, static_cast<int>(tile.y) + dy));
                const bool corner = HintLabel(tile.letter) != " ";
                if (corner)
                    EXPECT_GT(ink, 10) << settings << " " << tile;
                else
                    EXPECT_EQ(ink, 0) << settings << " " << tile;
            }
        }
    }
}

// Every sampled pixel away from outlines and text cells must have the colour the exact
// shapes give it, whatever the diameter: huge shapes far off the raster included.
TEST(QImageSurface, ExtremeSettingsDrawWhatTheExactShapesShow) {
    const std::int32_t diameters[] = {INT32_MIN, -1000001, -36, -1, 0, 1, 36, 60, 2001, 200001, 2000001, INT32_MAX};
    int sample = 0;
    for (qreal ratio : {1.0, 1.25, 2.0})
        for (std::int32_t diameter : diameters)
            for (int k = 0; k < kSizeCount; ++k)
                for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
                    for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                        for (bool hints : {false, true})
                            for (bool touching : {false, true}) {
                                // Scaled rasters and touching hexagons on fewer boards, to keep the time.
                                if ((ratio != 1 || touching) && (k % 2 == 1 || orientation == TOrientation::LongColumn))
                                    continue;
                                if (touching && shape == TTileShape::Circles) continue;
                                const TBoardSettings settings{shape, k, diameter, orientation, hints};
                                auto [image, shapes] = DrawLogged(settings, TDrawStyle{false, touching}, kW, kH, ratio);
                                // A grid of 5 px, shifted each time so the whole raster gets sampled across cases.
                                const int step = qRound(5 * ratio);
                                const TModelCheck check = CheckAgainstShapes(image, shapes, step, sample++ % step);
                                EXPECT_EQ(check.wrong, 0) << settings << (touching ? " touching" : "") << " ratio "
                                                          << ratio << ":" << check.first;
                                EXPECT_GT(check.checked, 1000) << settings;
                            }
}

// Laid out boards rarely put the outline of a huge tile across the raster, so cross it on
// purpose: circles and hexagons of every scale, on both sides of each size at which the
// surface changes its way of drawing, whose edge runs through the raster at several slopes
// and sub-pixel offsets, at the usual device pixel ratios, each checked against the exact shape.
TEST(QImageSurface, HugeOutlinesCrossingTheRasterAreExact) {
    constexpr int kSide = 181;  // px
    // Device px: around kDirectRadius (2048) and kSafeReach (4096), then ever larger.
    const long double radii[] = {2000, 2047, 2049, 3000, 4095, 4097, 1e5, 3e7, 1e9, 4.2e9};
    // Where the edge crosses, and the direction (degrees, clockwise on screen) from there to the centre.
    struct Crossing {
        long double x, y;
        int towardsCentre;
    };
    const Crossing crossings[] = {{90, 50, 90}, {90.3L, 130, 270}, {30, 90.6L, 0}, {150, 90, 180},
                                  {45, 50, 60}, {130, 140, 210},   {5.5L, 5, 30},  {170, 10.2L, 150}};
    for (qreal ratio : {1.0, 1.25, 2.0})
        for (long double deviceRadius : radii)
            for (const Crossing& c : crossings)
                for (bool hexagon : {false, true}) {
                    const auto R = static_cast<std::int64_t>(deviceRadius / ratio);
                    // A hexagon's side faces the crossing: its centre lies one apothem away.
                    const long double reach = hexagon ? R * std::sqrt(3.0L) / 2 : R;
                    const long double phi = c.towardsCentre * std::numbers::pi_v<long double> / 180;
                    const auto cx = static_cast<std::int64_t>(std::llround(c.x + std::cos(phi) * reach));
                    const auto cy = static_cast<std::int64_t>(std::llround(c.y + std::sin(phi) * reach));
                    const int angle = (c.towardsCentre + 150) % 60;
                    QImage image = Raster(qRound(kSide * ratio), qRound(kSide * ratio));
                    image.setDevicePixelRatio(ratio);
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
                    const TModelCheck check = CheckAgainstShapes(image, shapes);
                    EXPECT_EQ(check.wrong, 0) << (hexagon ? "hexagon" : "circle") << " R " << R << " centre " << cx
                                              << "," << cy << " ratio " << ratio << ":" << check.first;
                    EXPECT_GT(check.inside, 100)
                        << "the shape must reach into the raster: R " << R << " at " << c.x << "," << c.y;
                }
}

// Device pixels inside the frame that differ from their point reflection through (cx, cy);
// the first of them in `first`. (An even raster's frame has no pixel centre in its middle.)
long long Asymmetry(const QImage& image, int cx, int cy, std::string& first) {
    long long differ = 0;
    for (int y = std::max(1, 2 * cy - image.height() + 2); y <= std::min(image.height() - 2, 2 * cy - 1); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* mirror = reinterpret_cast<const QRgb*>(image.constScanLine(2 * cy - y));
        for (int x = std::max(1, 2 * cx - image.width() + 2); x <= std::min(image.width() - 2, 2 * cx - 1); ++x)
            if (row[x] != mirror[2 * cx - x] && differ++ == 0) {
                std::ostringstream out;
                out << " first at (" << x << "," << y << ") #" << std::hex << (row[x] & 0xffffff) << " vs #"
                    << (mirror[2 * cx - x] & 0xffffff);
                first = out.str();
            }
    }
    return differ;
}

// A board centred on a pixel is its own point reflection, on both sides of every size at
// which the surface changes its way of drawing. Wide, low rasters let a centred tile's
// sides run through the raster while its box reaches far beyond it.
TEST(QImageSurface, CentredBoardsEqualTheirPointReflection) {
    struct TCase {
        TTileShape shape;
        int sizeIndex;
        std::vector<std::int32_t> diameters;
        qreal ratio;
        int w, h;  // px, so that the centre (w div 2, h div 2) lands on a whole device pixel
    };
    const TCase cases[] = {
        // Circles around a semi-axis of kDirectRadius = 2048 device px.
        {TTileShape::Circles, 0, {4094, 4096, 4098, 4100}, 1, 4201, 61},
        {TTileShape::Circles, 0, {3274, 3276, 3278, 3280}, 1.25, 3361, 49},
        {TTileShape::Circles, 0, {2046, 2048, 2050, 2052}, 2, 2101, 31},
        // Hexagons (radius r + 4) whose box lies just within or just beyond kSafeReach = 4096
        // device px, where the vector surface starts to cut them.
        {TTileShape::Hexagons, 0, {8244, 8246, 8300}, 1, 8001, 61},
        {TTileShape::Hexagons, 0, {6592, 6594, 6650}, 1.25, 6401, 49},
        {TTileShape::Hexagons, 0, {4118, 4120, 4160}, 2, 4001, 31},
        // Single tiles of every size, and at ratio 1 whole boards of circles. Elsewhere
        // neighbours' outlines, centred on edges that touch or overlap, cover each other in
        // layout order, which no reflection keeps.
        {TTileShape::Circles, 2, {36, 60, 2000001, INT32_MAX}, 1, 201, 201},
        {TTileShape::Circles, 0, {36, 61, 2000001}, 1.25, 201, 201},
        {TTileShape::Circles, 0, {36, 61, 2000001}, 2, 201, 201},
        {TTileShape::Hexagons, 0, {36, 61, 2000001, INT32_MAX}, 1, 201, 201},
        {TTileShape::Hexagons, 0, {36, 61, 2000001}, 1.25, 201, 201},
        {TTileShape::Hexagons, 0, {36, 61, 2000001}, 2, 201, 201},
    };
    for (const TCase& c : cases)
        for (std::int32_t diameter : c.diameters) {
            const TBoardSettings settings{c.shape, c.sizeIndex, diameter, TOrientation::LongRow, false};
            QImage image = Raster(qRound(c.w * c.ratio), qRound(c.h * c.ratio));
            image.setDevicePixelRatio(c.ratio);
            {
                TQImageSurface surface(image);
                DrawBoard(surface, settings);
            }
            const double cx = c.w / 2 * c.ratio, cy = c.h / 2 * c.ratio;
            ASSERT_EQ(cx, std::floor(cx));
            ASSERT_EQ(cy, std::floor(cy));
            std::string first;
            EXPECT_EQ(Asymmetry(image, static_cast<int>(cx), static_cast<int>(cy), first), 0)
                << settings << " ratio " << c.ratio << " on " << c.w << "x" << c.h << first;
        }
}

// Drawn a band at a time on strip surfaces, as PNG files are, a picture has exactly the pixels
// of the whole raster: bands of one row, of a few rows that end inside tiles, outlines and hint
// digits, and of more rows than the picture has.
TEST(QImageSurface, BandsGiveTheWholeRastersPixels) {
    struct TCase {
        TBoardSettings settings;
        TDrawStyle style;
        int w, h;
    };
    const TCase cases[] = {
        {{}, {}, kW, kH},
        {{TTileShape::Hexagons, 5, 36, TOrientation::LongRow, false}, {}, kW, kH},
        {{TTileShape::Circles, 2, 36, TOrientation::LongColumn, true}, {}, kW, kH},
        {{TTileShape::Hexagons, 2, 60, TOrientation::LongRow, true}, {true, false}, 301, 257},
        {{TTileShape::Hexagons, 3, 48, TOrientation::LongColumn, false}, {false, true}, 333, 350},
        {{TTileShape::Circles, 5, -1000001, TOrientation::LongRow, false}, {}, 120, 97},
        {{TTileShape::Hexagons, 0, 2000001, TOrientation::LongRow, true}, {}, 200, 150},
        {{TTileShape::Circles, 2, 200001, TOrientation::LongRow, true}, {}, 260, 300},
        // Its digits as giant glyphs, filled antialiased by Qt.
        {{TTileShape::Circles, 0, 2 * 4096 + 4, TOrientation::LongRow, true}, {}, 900, 900},
        {{TTileShape::Circles, 2, 1, TOrientation::LongRow, true}, {}, 5, 3},
        // Digits of about 120 px, which Qt fills as outlines rather than from its glyph cache.
        {{TTileShape::Hexagons, 1, 242, TOrientation::LongColumn, true}, {}, 242, 1024},
    };
    for (const TCase& c : cases) {
        QImage whole = Raster(c.w, c.h);
        {
            TQImageSurface surface(whole);
            DrawBoard(surface, c.settings, c.style);
        }
        for (const int rows : {1, 2, 5, 7, 64, c.h + 5}) {
            QImage stitched = Raster(c.w, c.h);
            for (int top = 0; top < c.h; top += rows) {
                QImage band = Raster(c.w, std::min(rows, c.h - top));
                {
                    TQImageSurface surface(band, c.h, top, QGuiApplication::font(), QColor(Qt::black));
                    DrawBoard(surface, c.settings, c.style);
                }
                for (int y = 0; y < band.height(); ++y)
                    std::copy_n(band.constScanLine(y), band.bytesPerLine(), stitched.scanLine(top + y));
            }
            int differ = 0, firstRow = -1;
            for (int y = 0; y < c.h; ++y)
                if (std::memcmp(whole.constScanLine(y), stitched.constScanLine(y),
                                static_cast<std::size_t>(whole.bytesPerLine())) != 0) {
                    ++differ;
                    if (firstRow < 0) firstRow = y;
                }
            EXPECT_EQ(differ, 0) << c.settings << " on " << c.w << "x" << c.h << " in bands of " << rows
                                 << " rows; first row that differs: " << firstRow;
        }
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

TEST(QImageSurface, TextCellTakesTheBrushAndGlyphsTheSurfaceInk) {
    QImage image = Raster();
    {
        TQImageSurface surface(image, QGuiApplication::font(), QColor(200, 0, 0));
        ClearBoard(surface);
        surface.SetBrushColor(TColor{0, 0, 250});
        surface.SetFontHeight(-40);
        const auto w = surface.TextWidth("88"), h = surface.TextHeight("88");
        surface.TextOut(100, 100, "88");
        int cell = 0, glyph = 0;
        for (int y = 100; y < 100 + h; ++y)
            for (int x = 100; x < 100 + w; ++x) {
                const TColor c = PixelColour(image, x, y);
                if (c == TColor{0, 0, 250})
                    ++cell;
                else if (c.r > 150 && c.g == 0)
                    ++glyph;  // full-strength ink; edges blend and count as neither
            }
        EXPECT_GT(cell, w * h / 2);
        EXPECT_GT(glyph, 40);
        EXPECT_EQ(PixelColour(image, static_cast<int>(100 + w + 1), 100), clMoneyGreen) << "nothing beyond the cell";
    }
    EXPECT_EQ(PixelColour(image, 0, 0), (TColor{200, 0, 0})) << "outlines take the same ink";
}

// A dark desktop palette (light text on dark windows) must not reach the board: its colours
// are fixed, so the digits stay black on cream, here measured as contrast on the pixels.
TEST(QImageSurface, HintsStayBlackUnderADarkPalette) {
    const QPalette saved = QGuiApplication::palette();
    QPalette dark(QColor(40, 40, 40));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(250, 250, 221));
    QGuiApplication::setPalette(dark);
    for (qreal ratio : {1.0, 2.0})
        for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (std::int32_t diameter : {36, 60, 8200}) {
                // Glyphs above an em of 4096 px are filled outlines: a one-tile board shows one.
                const bool giant = diameter > 8192;
                if (giant && ratio != 1) continue;
                const TBoardSettings settings{shape, giant ? 0 : 2, diameter, TOrientation::LongRow, true};
                const int w = giant ? 1600 : kW, h = giant ? 1600 : kH;
                auto [image, shapes] = DrawLogged(settings, TDrawStyle{}, w, h, ratio);
                const std::vector<double> contrasts = HintContrasts(image, shapes);
                ASSERT_EQ(contrasts.size(), settings.sizeIndex ? 6u : 1u) << settings;
                EXPECT_GE(contrasts.front(), 7) << settings << " ratio " << ratio;
            }
    QGuiApplication::setPalette(saved);
}

// Paper: white field without a frame, white tiles, black outlines and digits, on every kind of
// tile; touching hexagons are rounded to device pixels but stay within the 1 px band.
TEST(QImageSurface, PlainStyleIsBlackOnWhite) {
    for (qreal ratio : {1.0, 1.25})
        for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (bool touching : {false, true})
                for (bool hints : {false, true}) {
                    const TBoardSettings settings{shape, 3, 40, TOrientation::LongColumn, hints};
                    auto [image, shapes] = DrawLogged(settings, TDrawStyle{true, touching}, kW, kH, ratio);
                    const std::string what = [&] {
                        std::ostringstream out;
                        out << settings << (touching ? " touching" : "") << " ratio " << ratio;
                        return out.str();
                    }();
                    const TModelCheck check = CheckAgainstShapes(image, shapes);
                    EXPECT_EQ(check.wrong, 0) << what << ":" << check.first;
                    EXPECT_EQ(PixelColour(image, 0, 0), clPaper) << what << ": no frame";
                    int grey = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x) {
                            const TColor c = PixelColour(image, x, y);
                            if (c == clPaper || c == clInk) continue;
                            ASSERT_TRUE(hints && c.r == c.g && c.g == c.b)
                                << what << " at " << x << "," << y << ": " << c;
                            ++grey;  // the digits' blended edges
                        }
                    if (!hints) {
                        EXPECT_EQ(grey, 0);
                    }
                }
}

TEST(QImageSurface, TinyRastersShowWhatTheExactShapesShow) {
    for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 5}})
        for (std::int32_t diameter : {INT32_MIN, 0, 1, 36, INT32_MAX})
            for (auto shape : {TTileShape::Circles, TTileShape::Hexagons}) {
                const TBoardSettings settings{shape, 5, diameter, TOrientation::LongRow, false};
                auto [image, shapes] = DrawLogged(settings, TDrawStyle{}, w, h);
                ASSERT_EQ(image.size(), QSize(w, h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) EXPECT_NE(image.pixel(x, y), QColor(Qt::magenta).rgb()) << settings;
                const TModelCheck check = CheckAgainstShapes(image, shapes);
                EXPECT_EQ(check.wrong, 0) << settings << " " << w << "x" << h << ":" << check.first;
                // Circles of D = 1 are single pixels at the centre: the corner keeps the frame.
                if (diameter == 1 && shape == TTileShape::Circles) {
                    EXPECT_EQ(PixelColour(image, 0, 0), kBlack) << settings << " " << w << "x" << h;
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
                    if (c != (frame ? kBlack : clMoneyGreen) && wrong++ < 3)
                        first << " (" << x << "," << y << ") is " << c;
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
