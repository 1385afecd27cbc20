// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <sstream>

#include "board_model.h"
#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/outline.h"
#include "image_match.h"
#include "writers/board_writer.h"
#include "writers/vector_surface.h"

namespace tessaly {
namespace {

QImage Raster(const TBoardSettings& settings, int w, int h, std::vector<TShapeLog::TShape>* shapes = nullptr) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    TQImageSurface surface(image);
    TShapeLog log(surface);
    DrawBoard(log, settings);
    if (shapes) *shapes = log.shapes;
    return image;
}

long long InkIn(const QImage& image, const TShapeLog::TShape& cell) {
    // Cells may lie anywhere in 64 bits; only their part on the image counts.
    auto within = [](long double v, int extent) { return static_cast<int>(std::clamp<long double>(v, 0, extent)); };
    long long ink = 0;
    for (int y = within(cell.t, image.height()); y < within(cell.b, image.height()); ++y)
        for (int x = within(cell.l, image.width()); x < within(cell.r, image.width()); ++x) ink += IsInk(image.pixel(x, y));
    return ink;
}

TBoardJob Options(const TBoardSettings& settings, int w, int h, TOutputFormat format) {
    TBoardJob options;
    options.settings = settings;
    options.width = w;
    options.height = h;
    options.format = format;
    if (format == TOutputFormat::Pdf) options.sheet = std::get<TSheet>(PlanSheet(settings, TPaper::A4, std::nullopt));
    return options;
}

QByteArray Svg(const TBoardSettings& settings, int w, int h) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto error = WriteSvg(Options(settings, w, h, TOutputFormat::Svg), buffer);
    EXPECT_FALSE(error) << error->toStdString();
    return buffer.data();
}

std::string Describe(const TBoardSettings& s, int w, int h) {
    std::ostringstream out;
    out << s << " " << w << "x" << h;
    return out.str();
}

TEST(VectorSurface, TextIsMeasuredAsTheRasterMeasuresIt) {
    QImage image(64, 64, QImage::Format_RGB32);
    TQImageSurface raster(image);
    QSvgGenerator svg;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    svg.setOutputDevice(&buffer);
    svg.setResolution(72);  // a resolution other than the raster's must not change the measures
    QPainter painter(&svg);
    TDeviceMap map;
    map.scale = 3;
    map.pageWidth = map.pageHeight = 64;
    TVectorSurface vector(painter, 64, 64, map);
    for (std::int64_t height : {0LL, -1LL, -12LL, -18LL, -4096LL, -4097LL, -100000LL, -(1LL << 30), 1LL, 14LL, 5000LL,
                                1LL << 30}) {
        raster.SetFontHeight(height);
        vector.SetFontHeight(height);
        for (const std::string text : {"10", "18", " ", "3"}) {
            EXPECT_EQ(vector.TextWidth(text), raster.TextWidth(text)) << height << " '" << text << "'";
            EXPECT_EQ(vector.TextHeight(text), raster.TextHeight(text)) << height << " '" << text << "'";
        }
    }
}

TEST(VectorSurface, SvgShowsWhatTheWindowShows) {
    struct TCase {
        TBoardSettings settings;
        int w, h;
    };
    const std::vector<TCase> cases = {
        {{}, 473, 481},
        {{TTileShape::Hexagons, 2, 36, TOrientation::LongRow, false}, 473, 481},
        {{TTileShape::Circles, 5, 40, TOrientation::LongColumn, false}, 473, 481},
        {{TTileShape::Circles, 2, 36, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Hexagons, 2, 36, TOrientation::LongColumn, true}, 473, 481},
        {{TTileShape::Hexagons, 3, -36, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Circles, 2, 0, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Hexagons, 1, 1, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Circles, 1, 5000, TOrientation::LongRow, false}, 473, 481},
        {{TTileShape::Circles, 2, 400, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Hexagons, 2, 100000, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Circles, 5, INT_MAX, TOrientation::LongColumn, false}, 473, 481},
        {{TTileShape::Hexagons, 2, INT_MIN, TOrientation::LongRow, true}, 473, 481},
        {{TTileShape::Circles, 5, 10, TOrientation::LongRow, false}, 2000, 3},
        {{TTileShape::Hexagons, 5, 10, TOrientation::LongColumn, false}, 3, 2000},
        {{}, 1, 1},
        {{TTileShape::Hexagons, 4, 50, TOrientation::LongRow, true}, 800, 600},
    };
    for (const TCase& c : cases) {
        const std::string what = Describe(c.settings, c.w, c.h);
        std::vector<TShapeLog::TShape> shapes;
        const QImage expected = Raster(c.settings, c.w, c.h, &shapes);
        const QImage actual = RasteriseSvg(Svg(c.settings, c.w, c.h), c.w, c.h);
        ASSERT_FALSE(actual.isNull()) << what;
        EXPECT_EQ(MismatchWhereUniform(expected, actual), "") << what;
        // Digits of the wrong size or weight hide among blended glyph edges, but not from a count of their ink.
        for (const auto& cell : shapes) {
            if (cell.kind != TShapeLog::TShape::TextCell) continue;
            const long long want = InkIn(expected, cell);
            EXPECT_LE(std::llabs(InkIn(actual, cell) - want), want / 5 + 3) << what << " cell at " << cell.l << "," << cell.t;
        }
        // Where no tile reaches the border, the frame lies on the outermost pixels, as in the window.
        std::vector<QPoint> border;
        for (int x = 0; x < c.w; ++x) border.insert(border.end(), {QPoint(x, 0), QPoint(x, c.h - 1)});
        for (int y = 0; y < c.h; ++y) border.insert(border.end(), {QPoint(0, y), QPoint(c.w - 1, y)});
        if (std::all_of(border.begin(), border.end(), [&](QPoint p) { return expected.pixel(p) == qRgb(0, 0, 0); })) {
            for (const QPoint p : border) ASSERT_LT(qGray(actual.pixel(p)), 64) << what << " at " << p.x() << "," << p.y();
        }
    }
}

// Every number in the file, attributes and path data alike.
std::vector<double> Numbers(const QByteArray& svg) {
    static const QRegularExpression number(QStringLiteral(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    std::vector<double> out;
    auto it = number.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) out.push_back(it.next().captured(0).toDouble());
    return out;
}

TEST(VectorSurface, ExtremeDiametersGiveSmallFilesOfSaneCoordinates) {
    constexpr int kW = 473, kH = 481;
    constexpr qsizetype kMaxBytes = 256 * 1024;
    for (std::int32_t diameter : {INT_MIN, INT_MIN + 1, -1000000000, -70000, -8193, -9, -8, -2, -1, 0, 1, 2, 3000,
                                  5000, 8191, 70001, 1000000000, INT_MAX - 1, INT_MAX})
        for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (auto [size, hints] : {std::pair{0, false}, std::pair{2, true}, std::pair{5, false}}) {
                const TBoardSettings settings{shape, size, diameter, TOrientation::LongRow, hints};
                const std::string what = Describe(settings, kW, kH);

                const QByteArray svg = Svg(settings, kW, kH);
                EXPECT_LT(svg.size(), kMaxBytes) << what;
                EXPECT_TRUE(QSvgRenderer(svg).isValid()) << what;
                EXPECT_FALSE(svg.contains("nan") || svg.contains("inf")) << what;
                for (double v : Numbers(svg)) ASSERT_LE(std::fabs(v), 2 * (kW + kH) + 8192) << what;

                QBuffer pdf;
                pdf.open(QIODevice::WriteOnly);
                const auto error = WritePdf(Options(settings, kW, kH, TOutputFormat::Pdf), pdf);
                EXPECT_FALSE(error) << what;
                EXPECT_LT(pdf.data().size(), kMaxBytes) << what;
                EXPECT_TRUE(pdf.data().startsWith("%PDF-")) << what;
                EXPECT_TRUE(pdf.data().trimmed().endsWith("%%EOF")) << what;
            }
}

TEST(VectorSurface, ShapesOffThePageAreLeftOut) {
    // The board of 91 tiles at D = 40 is 880 px wide; a 20 × 20 page sees only its middle.
    for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons}) {
        const TBoardSettings settings{shape, 5, 40, TOrientation::LongRow, false};
        const QByteArray svg = Svg(settings, 20, 20);
        const std::int64_t reach = shape == TTileShape::Circles ? 20 : 20 + kHexagonExtra;
        int touching = 0;
        for (const TTilePlacement& t : LayoutBoard(settings, 20, 20))
            touching += t.x + reach >= 0 && t.x - reach <= 20 && t.y + reach >= 0 && t.y - reach <= 20;
        EXPECT_LT(touching, 10);
        // The frame, and the tiles whose box reaches the page.
        EXPECT_EQ(svg.count("<path") + svg.count("<polygon") + svg.count("<circle") + svg.count("<ellipse"),
                  1 + touching)
            << settings;
        EXPECT_EQ(MismatchWhereUniform(Raster(settings, 20, 20), RasteriseSvg(svg, 20, 20)), "") << settings;
    }
}

// Where ink shows, in device px.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(VectorSurface, GiantTextKeepsItsShape) {
    // Above an em of 4096 board px glyphs are filled outlines; scaled down to the same size
    // on the page they must look as the glyphs drawn as text do.
    constexpr int kPage = 400;
    constexpr double kEmOnPage = 200;
    std::optional<QRectF> reference;  // ink box over em on the page, for the smallest em
    for (std::int64_t em : {4000LL, 4097LL, 50000LL, 1LL << 30}) {
        QSvgGenerator svg;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(kPage, kPage));
        svg.setViewBox(QRect(0, 0, kPage, kPage));
        svg.setResolution(96);
        {
            QPainter painter(&svg);
            TDeviceMap map;
            map.scale = kEmOnPage / static_cast<double>(em);
            map.pageWidth = map.pageHeight = kPage;
            TVectorSurface surface(painter, kPage, kPage, map);
            surface.SetFontHeight(-em);
            surface.SetBrushColor(clTileFill);
            const std::int64_t w = surface.TextWidth("10"), h = surface.TextHeight("10");
            const auto middle = static_cast<std::int64_t>(kPage / 2 / map.scale);
            surface.TextOut(middle - w / 2, middle - h / 2, "10");
        }
        const QRect ink = InkBox(RasteriseSvg(buffer.data(), kPage, kPage));
        ASSERT_FALSE(ink.isEmpty()) << em;
        const QRectF relative((ink.left() - kPage / 2) / kEmOnPage, (ink.top() - kPage / 2) / kEmOnPage,
                              ink.width() / kEmOnPage, ink.height() / kEmOnPage);
        if (!reference) reference = relative;
        for (auto [got, want] : {std::pair{relative.left(), reference->left()}, {relative.top(), reference->top()},
                                 {relative.width(), reference->width()}, {relative.height(), reference->height()}})
            EXPECT_NEAR(got, want, 0.02) << em;
    }
}

TEST(VectorSurface, SvgSizeIsTheDrawingAreaInCssPixels) {
    for (auto [w, h] : {std::pair{473, 481}, std::pair{1, 1}, std::pair{2000, 3}}) {
        const QString svg = QString::fromUtf8(Svg(TBoardSettings{}, w, h));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral(R"(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")")).match(svg);
        ASSERT_TRUE(size.hasMatch()) << svg.left(300).toStdString();
        EXPECT_NEAR(size.captured(1).toDouble(), w * 25.4 / 96, 0.01);
        EXPECT_NEAR(size.captured(2).toDouble(), h * 25.4 / 96, 0.01);
        EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(w).arg(h)));
    }
}

}  // namespace
}  // namespace tessaly
