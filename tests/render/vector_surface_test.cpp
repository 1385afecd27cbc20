// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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
#include "documents/board_writer.h"
#include "formats/vector_surface.h"

namespace tessaly {
namespace {

// Checks that boards written as SVG or PDF through the vector surface match the same boards
// painted on a raster image. A drawing goes through DrawBoard, usually by way of a TShapeLog that
// records each shape's exact coordinates. The vector output is then turned back into an image.
// That image is compared either with the raster one, with tolerances for antialiasing, or with the
// logged shapes mapped to image pixels. The painter has to end before its file or buffer is read,
// and the PDF pictures need the pdftoppm program.
QImage Raster(const TBoardSettings& settings, int w, int h, std::vector<TShapeLog::TShape>* shapes = nullptr) {
    QImage image(w, h, QImage::Format_RGB32);
    // Magenta marks what the drawing fails to cover: a pixel DrawBoard leaves alone keeps this
    // colour and shows up as a difference from the vector output.
    image.fill(Qt::magenta);
    TQImageSurface surface(image);
    TShapeLog log(surface);
    DrawBoard(log, settings);
    if (shapes) *shapes = log.shapes;
    return image;
}

// Counts ink over the half-open box [l, r) × [t, b). A cell wholly off the image clamps both ends
// to the same border, so the loops do not run and the count is 0. A cell from l = -50 to r = 10
// counts columns 0 to 9.
long long InkIn(const QImage& image, const TShapeLog::TShape& cell) {
    // Cells may lie anywhere in 64 bits; only their part on the image counts.
    auto within = [](long double v, int extent) { return static_cast<int>(std::clamp<long double>(v, 0, extent)); };
    long long ink = 0;
    for (int y = within(cell.t, image.height()); y < within(cell.b, image.height()); ++y)
        for (int x = within(cell.l, image.width()); x < within(cell.r, image.width()); ++x)
            ink += IsInk(image.pixel(x, y));
    return ink;
}

// The sheet is planned for PDF alone; an SVG job keeps its default sheet. std::get throws if
// PlanSheet returns something other than a TSheet, so a board that cannot be planned ends the test
// with an exception.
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
    // The streamed text is evaluated only when the expectation fails, so the error is dereferenced
    // only when there is one. It has to be EXPECT, since the ASSERT macros return without a value
    // and this function returns one.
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
    // The device and resolution must be set before the painter starts, because QSvgGenerator
    // refuses to change them while it is being painted on.
    svg.setOutputDevice(&buffer);
    svg.setResolution(72);  // a resolution other than the raster's must not change the measures
    QPainter painter(&svg);
    TDeviceMap map;
    // Like the resolution, the scale must leave the measures alone: text is measured in board px,
    // before the map to the page applies.
    map.scale = 3;
    map.pageWidth = map.pageHeight = 64;
    TVectorSurface vector(painter, 64, 64, map);
    // The heights cover zero, both signs and very large values. -4096 and -4097 lie on either side
    // of the em where glyphs change from text to filled outlines, so a jump in the measures at
    // that switch would show here.
    for (std::int64_t height :
         {0LL, -1LL, -12LL, -18LL, -4096LL, -4097LL, -100000LL, -(1LL << 30), 1LL, 14LL, 5000LL, 1LL << 30}) {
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
    // Besides ordinary boards, the cases take in negative, zero and extreme diameters, strips 3 px
    // high or wide, and a single pixel, where the drawing has to be clipped or degenerates.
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
        // The same run gives both the reference image and the cells, so the ink counts below look
        // at exactly the boxes the raster text was drawn in.
        const QImage expected = Raster(c.settings, c.w, c.h, &shapes);
        const QImage actual = RasteriseSvg(Svg(c.settings, c.w, c.h), c.w, c.h);
        ASSERT_FALSE(actual.isNull()) << what;
        EXPECT_EQ(MismatchWhereUniform(expected, actual), "") << what;
        // Digits of the wrong size or weight hide among blended glyph edges, but not from a count of their ink.
        for (const auto& cell : shapes) {
            if (cell.kind != TShapeLog::TShape::TextCell) continue;
            const long long want = InkIn(expected, cell);
            // The margin is a fifth of the raster's ink plus 3 px, in whole numbers: 40 px of ink
            // allow a difference of 11. The constant keeps tiny or empty cells from failing over a
            // stray antialiased pixel.
            EXPECT_LE(std::llabs(InkIn(actual, cell) - want), want / 5 + 3)
                << what << " cell at " << cell.l << "," << cell.t;
        }
        // Where no tile reaches the border, the frame lies on the outermost pixels, as in the window.
        std::vector<QPoint> border;
        for (int x = 0; x < c.w; ++x) border.insert(border.end(), {QPoint(x, 0), QPoint(x, c.h - 1)});
        for (int y = 0; y < c.h; ++y) border.insert(border.end(), {QPoint(0, y), QPoint(c.w - 1, y)});
        // The raster decides whether the check applies: it runs only if the whole border is pure
        // black there. Corners are listed twice, and the 1×1 image lists its one pixel four times,
        // which does no harm. The SVG needs only a grey below 64, since its frame may be
        // antialiased.
        if (std::all_of(border.begin(), border.end(), [&](QPoint p) { return expected.pixel(p) == qRgb(0, 0, 0); })) {
            for (const QPoint p : border)
                ASSERT_LT(qGray(actual.pixel(p)), 64) << what << " at " << p.x() << "," << p.y();
        }
    }
}

// Every number in the file, attributes and path data alike.
std::vector<double> Numbers(const QByteArray& svg) {
    // A sign starts a new number, so path data without separators still splits: \"10-5\" gives 10
    // and -5, and \"1-2.5e1\" gives 1 and -25. The second alternative takes fractions without a
    // leading digit, such as \".5\". Being static, the expression is compiled once for the many
    // calls.
    static const QRegularExpression number(QStringLiteral(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    std::vector<double> out;
    auto it = number.globalMatch(QString::fromUtf8(svg));
    while (it.hasNext()) out.push_back(it.next().captured(0).toDouble());
    return out;
}

TEST(VectorSurface, ExtremeDiametersGiveSmallFilesOfSaneCoordinates) {
    constexpr int kW = 473, kH = 481;
    constexpr qsizetype kMaxBytes = 256 * 1024;
    // The list holds both ends of the int range, where negating or adding to a diameter in 32 bits
    // would overflow, the values around zero, and sizes whose outlines run far past the page.
    for (std::int32_t diameter : {INT_MIN, INT_MIN + 1, -1000000000, -70000, -8193, -9, -8, -2, -1, 0, 1, 2, 3000, 5000,
                                  8191, 70001, 1000000000, INT_MAX - 1, INT_MAX})
        for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (auto [size, hints] : {std::pair{0, false}, std::pair{2, true}, std::pair{5, false}}) {
                const TBoardSettings settings{shape, size, diameter, TOrientation::LongRow, hints};
                const std::string what = Describe(settings, kW, kH);

                const QByteArray svg = Svg(settings, kW, kH);
                EXPECT_LT(svg.size(), kMaxBytes) << what;
                EXPECT_TRUE(QSvgRenderer(svg).isValid()) << what;
                // Numbers() matches digits only, so a coordinate written as a word would slip past
                // the range check below; it is looked for here.
                EXPECT_FALSE(svg.contains("nan") || svg.contains("inf")) << what;
                // The limit is 2 × (473 + 481) + 8192 = 10100, so shapes must be clipped near the
                // page instead of being written with coordinates in the millions. ASSERT stops at
                // the first bad number, which avoids thousands of messages for one broken file.
                for (double v : Numbers(svg)) ASSERT_LE(std::fabs(v), 2 * (kW + kH) + 8192) << what;

                QBuffer pdf;
                pdf.open(QIODevice::WriteOnly);
                const auto error = WritePdf(Options(settings, kW, kH, TOutputFormat::Pdf), pdf);
                EXPECT_FALSE(error) << what;
                EXPECT_LT(pdf.data().size(), kMaxBytes) << what;
                EXPECT_TRUE(pdf.data().startsWith("%PDF-")) << what;
                // The end marker shows that the document was finished, not cut off part way.
                // Trimming allows for the line break that may follow it.
                EXPECT_TRUE(pdf.data().trimmed().endsWith("%%EOF")) << what;
            }
}

TEST(VectorSurface, ShapesOffThePageAreLeftOut) {
    // The board of 91 tiles at D = 40 is 880 px wide; a 20 × 20 page sees only its middle.
    for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons}) {
        const TBoardSettings settings{shape, 5, 40, TOrientation::LongRow, false};
        const QByteArray svg = Svg(settings, 20, 20);
        // Half the box of a tile: D / 2 = 20 for a circle, and kHexagonExtra more for a hexagon.
        // It has to agree with the box the surface uses to drop shapes, or the counts differ for
        // tiles at the page's edge.
        const std::int64_t reach = shape == TTileShape::Circles ? 20 : 20 + kHexagonExtra;
        int touching = 0;
        // Each comparison result adds 0 or 1. Touching counts as reaching: a circle centred at x =
        // -20 ends exactly at 0 and is included, while one at -21 is not.
        for (const TTilePlacement& t : LayoutBoard(settings, 20, 20))
            touching += t.x + reach >= 0 && t.x - reach <= 20 && t.y + reach >= 0 && t.y - reach <= 20;
        // Makes sure the case is worth testing: at least 82 of the 91 tiles must be off the page,
        // so a surface that wrote them all could not pass the count below.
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
    // A null rectangle united with a pixel gives just that pixel, so no special first step is
    // needed. An image without ink returns the null rectangle, which isEmpty() reports.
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
    // Only 4000 is below the switch to outlines, so it must come first: its ink box becomes the
    // reference for the others.
    for (std::int64_t em : {4000LL, 4097LL, 50000LL, 1LL << 30}) {
        QSvgGenerator svg;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(kPage, kPage));
        svg.setViewBox(QRect(0, 0, kPage, kPage));
        svg.setResolution(96);
        {
            // The inner block ends the painting. QSvgGenerator writes its document when the
            // painter finishes, so reading the buffer before the closing brace would find no
            // complete file. The surface is declared after the painter and so goes first.
            QPainter painter(&svg);
            TDeviceMap map;
            // Brings each em to 200 px on the page: an em of 4000 gets a scale of 0.05, and one of
            // 50000 gets 0.004.
            map.scale = kEmOnPage / static_cast<double>(em);
            map.pageWidth = map.pageHeight = kPage;
            TVectorSurface surface(painter, kPage, kPage, map);
            surface.SetFontHeight(-em);
            surface.SetBrushColor(clTileFill);
            const std::int64_t w = surface.TextWidth("10"), h = surface.TextHeight("10");
            // The page's middle in board px, where the text is placed: 200 / 0.05 = 4000 for an em
            // of 4000. The measured width and height are halved to centre the text on it, so wrong
            // measures for outlined glyphs would shift the ink as well.
            const auto middle = static_cast<std::int64_t>(kPage / 2 / map.scale);
            surface.TextOut(middle - w / 2, middle - h / 2, "10");
        }
        const QRect ink = InkBox(RasteriseSvg(buffer.data(), kPage, kPage));
        ASSERT_FALSE(ink.isEmpty()) << em;
        // Position is taken from the page's centre and everything is divided by the em: ink
        // starting at pixel 100 gives (100 - 200) / 200 = -0.5.
        const QRectF relative((ink.left() - kPage / 2) / kEmOnPage, (ink.top() - kPage / 2) / kEmOnPage,
                              ink.width() / kEmOnPage, ink.height() / kEmOnPage);
        if (!reference) reference = relative;
        // The first em is compared with itself and passes. For the others 0.02 em is 4 px on the
        // page, enough for differences in rounding and hinting but not for a wrong font size.
        for (auto [got, want] : {std::pair{relative.left(), reference->left()},
                                 {relative.top(), reference->top()},
                                 {relative.width(), reference->width()},
                                 {relative.height(), reference->height()}})
            EXPECT_NEAR(got, want, 0.02) << em;
    }
}

// A board drawn on a vector device and rasterised, with the exact shapes it was given.
// Image px = origin + board px × scale; pixel (i, j) covers [i, i + 1) × [j, j + 1).
struct TPicture {
    QImage image;
    // In board px, in drawing order. OutlineMismatch relies on that order to tell which tile
    // covers which.
    std::vector<TShapeLog::TShape> shapes;
    // SvgPicture keeps these defaults, as one board px is one image px there; PdfPicture takes
    // them from the sheet.
    double scale = 1, originX = 0, originY = 0;
    std::optional<QRectF> area;  // the field's box in image px, when mapped to one
    std::string what;
};

std::string Describe(const TBoardSettings& s, const TDrawStyle& style, const char* device) {
    std::ostringstream out;
    out << device << " " << s << (style.plain ? " plain" : "") << (style.touching ? " touching" : "");
    return out.str();
}

// As WriteSvg draws, but through a shape log; `surfaceOf` makes the surface, so that a test can
// also make it as other callers do.
TPicture SvgPicture(const TBoardSettings& settings, int w, int h, const TDrawStyle& style = {}) {
    TPicture picture;
    picture.what = Describe(settings, style, "SVG");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setResolution(96);
    {
        QPainter painter(&svg);
        TDeviceMap map;
        map.pageWidth = w;
        map.pageHeight = h;
        TVectorSurface surface(painter, w, h, map);
        TShapeLog log(surface);
        DrawBoard(log, settings, style);
        // The shapes have to be taken before the block ends, since the log dies with it.
        picture.shapes = std::move(log.shapes);
    }
    picture.image = RasteriseSvg(buffer.data(), w, h);
    return picture;
}

// As WritePdf draws on A4, rasterised by poppler at 72 dpi, so that image px are points.
TPicture PdfPicture(const TBoardSettings& settings, const TDrawStyle& style = {}) {
    TPicture picture;
    picture.what = Describe(settings, style, "PDF");
    const TSheet sheet = std::get<TSheet>(PlanSheet(settings, TPaper::A4, std::nullopt));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("board.pdf"));
    {
        QPdfWriter pdf(file);
        // At 72 dpi one device unit is one point, so the sheet's measures go into the map
        // unchanged. Together with zero margins, which put the painter's origin on the corner of
        // the paper, this must be set before the painter starts.
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        TDeviceMap map{sheet.scale, sheet.originX, sheet.originY, sheet.pageWidth, sheet.pageHeight, std::nullopt};
        // The page less the margin on every side: the field fills this box whatever the
        // proportions of the board, so the frame is expected along it and not along the scaled
        // board.
        map.area =
            QRectF(sheet.margin, sheet.margin, sheet.pageWidth - 2 * sheet.margin, sheet.pageHeight - 2 * sheet.margin);
        TVectorSurface surface(painter, sheet.fieldWidth, sheet.fieldHeight, map);
        TShapeLog log(surface);
        DrawBoard(log, settings, style);
        picture.shapes = std::move(log.shapes);
        picture.area = map.area;
    }
    // A name without an extension: pdftoppm adds \".png\", and with -singlefile no page number,
    // which gives the name loaded below.
    const QString out = dir.filePath(QStringLiteral("page"));
    // Runs only after the block above has ended the painter and closed the PDF, and waits for the
    // program to exit. If it cannot be started, execute() returns a negative code.
    const int code = QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), file, out});
    EXPECT_EQ(code, 0) << "pdftoppm (poppler-utils) must be installed";
    // The image is loaded while the temporary directory still exists. If the file is missing it
    // stays null through the conversion, and callers report that instead of comparing pixels.
    picture.image = QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    picture.scale = sheet.scale;
    picture.originX = sheet.originX;
    picture.originY = sheet.originY;
    return picture;
}

// Projects p onto the line through a and b and clamps the foot to the segment. For a = (0, 0), b =
// (2, 0), p = (3, 4), s is 6 / 4, cut to 1, so the distance runs to b and is about 4.12. A segment
// of no length takes s = 0 and measures to a, which avoids dividing by zero.
long double SegmentDistance(TPointF p, TPointF a, TPointF b) {
    const long double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const long double s = len2 > 0 ? std::clamp<long double>(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0, 1) : 0;
    return std::hypot(p.x - (a.x + s * dx), p.y - (a.y + s * dy));
}

// A tile in image px: a circle (centre, radius) or a polygon.
struct TOutline {
    // Selects which members count: a circle uses centre and radius and leaves points empty; a
    // polygon uses points alone. The callers fill the struct by position, so the order of the
    // members matters.
    bool circle;
    TPointF centre;
    long double radius;
    TPolygonF points;

    // Unsigned, so a point 3 px inside and one 3 px outside give the same value. The remainder in
    // the index joins the last corner to the first. A polygon without points returns the huge
    // starting value, which reads as far from everything.
    long double Distance(TPointF p) const {  // from the outline
        if (circle) return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius);
        long double d = 1e30L;
        for (std::size_t i = 0; i < points.size(); ++i)
            d = std::min(d, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
        return d;
    }
    bool Inside(TPointF p) const {
        if (circle) return std::hypot(p.x - centre.x, p.y - centre.y) < radius;
        bool inside = false;
        // Counts the edges crossed by a ray from p to the right; an odd number means inside. For
        // the square from (0, 0) to (10, 10) and p = (4, 5) only the right edge counts. Comparing
        // with > on both ends lets a corner level with p count for just one of two edges passing
        // through it, and skips horizontal edges, which would divide by zero.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            if ((points[i].y > p.y) != (points[j].y > p.y) &&
                p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x)
                inside = !inside;
        return inside;
    }
    // Points along the outline, `step` image px apart.
    std::vector<TPointF> Along(long double step) const {
        std::vector<TPointF> out;
        if (circle) {
            // Rounding up and adding one keeps the spacing just under the step and n at least 1. A
            // radius of 10 at step 0.25 gives 252 + 1 = 253 points. The last k stays short of a
            // full turn, so the first point is not repeated.
            const int n = static_cast<int>(std::ceil(2 * std::numbers::pi_v<long double> * radius / step)) + 1;
            for (int k = 0; k < n; ++k) {
                const long double t = 2 * std::numbers::pi_v<long double> * k / n;
                out.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
            }
            return out;
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPointF a = points[i], b = points[(i + 1) % points.size()];
            // A 10 px edge at step 0.25 gets 41 points. The end point is left out because the next
            // edge starts with it, and an edge of no length still yields its one corner.
            const int n = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)) + 1;
            for (int k = 0; k < n; ++k) out.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
        }
        return out;
    }
};

int Grey(QRgb p) { return qGray(p); }

// For every tile, ink within 1 px of its exact outline all along it (where no later tile
// covers it, if overlapping is allowed), and nowhere ink farther than 1 px from every exact
// outline, text cells aside. Empty when both hold.
std::string OutlineMismatch(const TPicture& picture, bool allowCovered) {
    const QImage& image = picture.image;
    if (image.isNull()) return "no image";
    auto map = [&](long double x, long double y) {
        return TPointF{picture.originX + x * picture.scale, picture.originY + y * picture.scale};
    };
    // Kept in drawing order, because the covering test below treats a higher index as painted on
    // top.
    std::vector<TOutline> tiles;
    std::vector<TBox> cells;
    TBox frame{0, 0, 0, 0};
    bool framed = false;
    for (const auto& s : picture.shapes) {
        if (s.kind == TShapeLog::TShape::Circle) {
            tiles.push_back({true, map((s.l + s.r) / 2, (s.t + s.b) / 2), (s.r - s.l) / 2 * picture.scale, {}});
        } else if (s.kind == TShapeLog::TShape::Polygon) {
            TOutline o{false, {}, 0, {}};
            for (const TPointF& p : s.points) o.points.push_back(map(p.x, p.y));
            tiles.push_back(std::move(o));
        } else if (s.kind == TShapeLog::TShape::TextCell) {
            const TPointF a = map(s.l, s.t), b = map(s.r, s.b);
            // One extra pixel round each cell keeps glyph edges that spill over from being taken
            // for stray ink. Outline points in the same boxes are skipped too, as the cell may
            // have painted over them.
            cells.push_back(TBox{a.x, a.y, b.x, b.y}.Grown(1));
        } else if (s.kind == TShapeLog::TShape::Field && s.framed) {
            framed = true;
            // The expected frame is the middle line of its stroke. In a mapped area that is half
            // an image px inside the box; otherwise it is half a board px inside the field, so a
            // 473 px wide field at scale 1 has it from 0.5 to 472.5.
            if (picture.area) {
                frame = {picture.area->left() + 0.5, picture.area->top() + 0.5, picture.area->right() - 0.5,
                         picture.area->bottom() - 0.5};
            } else {
                const TPointF a = map(0, 0), b = map(s.r, s.b);
                frame = TBox{a.x, a.y, b.x, b.y}.Grown(-picture.scale / 2);
            }
        }
    }
    auto inCell = [&](TPointF p) {
        return std::any_of(cells.begin(), cells.end(), [&](const TBox& c) { return c.Contains(p); });
    };
    auto frameDistance = [&](TPointF p) {
        // Without a frame everything is far from it, so dark pixels along the border are not
        // excused.
        if (!framed) return 1e30L;
        const TPolygonF r{
            {frame.left, frame.top}, {frame.right, frame.top}, {frame.right, frame.bottom}, {frame.left, frame.bottom}};
        return TOutline{false, {}, 0, r}.Distance(p);
    };
    // The 1.5 px border also protects the pixel reads below: a pixel whose centre is within 1 px
    // of an accepted point has its centre at least 0.5 px inside the image, so it exists.
    const TBox onImage = TBox{0, 0, 1.0L * image.width(), 1.0L * image.height()}.Grown(-1.5);
    std::ostringstream out;
    long long missing = 0, stray = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (const TPointF p : tiles[i].Along(0.25)) {
            if (!onImage.Contains(p) || inCell(p)) continue;
            // Only later tiles can hide this one. With allowCovered false the check is skipped,
            // and a tile that overlaps its neighbour's outline shows up as missing ink.
            if (allowCovered && std::any_of(tiles.begin() + static_cast<std::ptrdiff_t>(i) + 1, tiles.end(),
                                            [&](const TOutline& later) { return later.Inside(p); }))
                continue;
            bool ink = false;
            // The window of ±2 px is larger than needed; the distance test picks the pixel centres
            // within 1 px and comes before the pixel is read, so indices off the image are never
            // looked up. Both loops stop at the first ink.
            for (int y = static_cast<int>(p.y) - 2; y <= static_cast<int>(p.y) + 2 && !ink; ++y)
                for (int x = static_cast<int>(p.x) - 2; x <= static_cast<int>(p.x) + 2 && !ink; ++x)
                    ink = std::hypot(x + 0.5L - p.x, y + 0.5L - p.y) <= 1 && Grey(image.pixel(x, y)) < 160;
            // The counter rises only when ink is missing, and it goes on past the three points
            // that are described, so the summary has the full number.
            if (!ink && missing++ < 3) out << " no ink near tile " << i << "'s outline at " << p << ";";
        }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Stricter than the 160 used above: a grey from 100 to 159 is enough to show an
            // outline but is not held against the drawing as stray, which leaves room for
            // antialiased edges.
            if (Grey(image.pixel(x, y)) >= 100) continue;
            const TPointF p{x + 0.5L, y + 0.5L};
            if (inCell(p) || frameDistance(p) <= 1) continue;
            // Covered tiles count as well here, so this check does not depend on drawing order.
            const bool nearOutline =
                std::any_of(tiles.begin(), tiles.end(), [&](const TOutline& t) { return t.Distance(p) <= 1; });
            if (!nearOutline && stray++ < 3) out << " ink at (" << x << "," << y << ") far from every outline;";
        }
    if (!missing && !stray) return {};
    std::ostringstream summary;
    summary << missing << " outline points without ink, " << stray << " stray ink pixels:" << out.str();
    return summary.str();
}

// Outlines are where the exact shapes are, to 1 px, in both kinds of file and at every kind of tile.
TEST(VectorSurface, OutlinesLieOnTheExactShapes) {
    const std::vector<TBoardSettings> boards = {
        {},
        {TTileShape::Hexagons, 2, 36, TOrientation::LongRow, false},
        {TTileShape::Hexagons, 3, 50, TOrientation::LongColumn, true},
        {TTileShape::Circles, 5, 40, TOrientation::LongColumn, true},
        {TTileShape::Hexagons, 4, -44, TOrientation::LongRow, false},
        {TTileShape::Circles, 1, 5000, TOrientation::LongRow, false},
        {TTileShape::Hexagons, 1, 9000, TOrientation::LongColumn, false},
    };
    for (const TBoardSettings& settings : boards)
        for (bool plain : {false, true}) {
            const TDrawStyle style{plain, false};
            const TPicture svg = SvgPicture(settings, 800, 600, style);
            // Tiles may overlap in this style, so the parts of an outline under a later tile are
            // not required to show.
            EXPECT_EQ(OutlineMismatch(svg, true), "") << svg.what;
            if (settings.diameter > 1000) continue;  // the sheet scales any board to the page
            const TPicture pdf = PdfPicture(settings, style);
            EXPECT_EQ(OutlineMismatch(pdf, true), "") << pdf.what;
        }
}

// Touching hexagons share their edges: no overlap, so every outline shows along its whole
// length, and no field between neighbours, at D = 36 (whole-pixel corners would be off by
// up to half a board px, several points on paper) and others.
TEST(VectorSurface, TouchingHexagonsShareTheirEdges) {
    for (const TBoardSettings& settings : std::vector<TBoardSettings>{
             {TTileShape::Hexagons, 2, 36, TOrientation::LongRow, false},
             {TTileShape::Hexagons, 5, 36, TOrientation::LongColumn, false},
             {TTileShape::Hexagons, 3, 51, TOrientation::LongRow, true},
         })
        for (bool plain : {false, true}) {
            const TDrawStyle style{plain, true};
            for (const TPicture& picture : {SvgPicture(settings, 800, 600, style), PdfPicture(settings, style)}) {
                ASSERT_FALSE(picture.image.isNull()) << picture.what;
                // Nothing may be hidden when tiles only touch, so each outline has to show along
                // its whole length.
                EXPECT_EQ(OutlineMismatch(picture, false), "") << picture.what;
                // Along every shared edge, the pixels there hold outline and tile only, no field.
                std::vector<TOutline> tiles;
                for (const auto& s : picture.shapes) {
                    if (s.kind != TShapeLog::TShape::Polygon) continue;
                    TOutline o{false, {}, 0, {}};
                    for (const TPointF& p : s.points)
                        o.points.push_back(
                            {picture.originX + p.x * picture.scale, picture.originY + p.y * picture.scale});
                    tiles.push_back(std::move(o));
                }
                // Only polygons were collected, so this also proves that each tile was drawn as
                // one and none was left out.
                ASSERT_EQ(tiles.size(), static_cast<std::size_t>(TileCount(settings.sizeIndex)));
                int sharedEdges = 0, green = 0;
                for (std::size_t i = 0; i < tiles.size(); ++i)
                    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                        std::vector<TPointF> shared;
                        for (const TPointF& p : tiles[i].points)
                            for (const TPointF& q : tiles[j].points)
                                if (std::hypot(p.x - q.x, p.y - q.y) < 1e-6L) shared.push_back(p);
                        // Two tiles with exactly two corners in common are neighbours along an
                        // edge. The corners must agree to a millionth of a pixel, so rounding them
                        // separately for each tile would lose edges and fail the count below.
                        if (shared.size() != 2) continue;
                        ++sharedEdges;
                        // Nineteen points at steps of a twentieth of the edge, leaving out both
                        // corners, where a third tile or the field may meet.
                        for (int k = 1; k < 20; ++k) {
                            const TPointF p{shared[0].x + (shared[1].x - shared[0].x) * k / 20,
                                            shared[0].y + (shared[1].y - shared[0].y) * k / 20};
                            const QRgb c = picture.image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
                            // The field is the green part of the picture, so a pixel counts when
                            // its green exceeds its red by more than 8. Greys and the tile colour
                            // stay below that, and a slight tint from blending is allowed.
                            green += qGreen(c) - qRed(c) > 8;
                        }
                    }
                // A hexagonal board with r rings round its middle tile has 9r² + 3r neighbouring
                // pairs: 36 + 6 = 42 for r = 2, 81 + 9 = 90 for r = 3 and 225 + 15 = 240 for r =
                // 5.
                EXPECT_EQ(sharedEdges, settings.sizeIndex == 2   ? 42
                                       : settings.sizeIndex == 3 ? 90
                                                                 : 240)
                    << picture.what;
                EXPECT_EQ(green, 0) << picture.what << ": field shows between neighbours";
            }
        }
}

// Relative luminance after the sRGB curve, 0 for black to 1 for white.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Dark values follow a straight line and the rest a power curve, so the result is not
        // proportional to the channel: a grey of 40 gives about 0.02, not 0.16.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// A dark desktop palette must not reach the files: the digits stay black on cream.
TEST(VectorSurface, HintsStayBlackUnderADarkPalette) {
    // The palette is shared by the whole application, so it is kept here and put back at the end,
    // or later tests would draw under the dark one.
    const QPalette saved = QGuiApplication::palette();
    QPalette dark(QColor(40, 40, 40));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, QColor(250, 250, 221));
    QGuiApplication::setPalette(dark);
    for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
        for (bool plain : {false, true}) {
            const TBoardSettings settings{shape, 2, 36, TOrientation::LongRow, true};
            for (const TPicture& picture :
                 {SvgPicture(settings, 473, 481, {plain, false}), PdfPicture(settings, {plain, false})}) {
                ASSERT_FALSE(picture.image.isNull()) << picture.what;
                int digits = 0;
                for (const auto& cell : picture.shapes) {
                    // A cell holding a single space has no ink to measure, so it is left out of
                    // the contrast check and of the digit count.
                    if (cell.kind != TShapeLog::TShape::TextCell || cell.text == " ") continue;
                    ++digits;
                    double darkest = 1;
                    // Unlike InkIn, this does not clamp the cell to the image, so the board chosen
                    // above has to fit the page with all its text cells.
                    const auto l = static_cast<int>(picture.originX + cell.l * picture.scale),
                               r = static_cast<int>(picture.originX + cell.r * picture.scale);
                    const auto t = static_cast<int>(picture.originY + cell.t * picture.scale),
                               b = static_cast<int>(picture.originY + cell.b * picture.scale);
                    for (int y = t; y < b; ++y)
                        for (int x = l; x < r; ++x) darkest = std::min(darkest, Luminance(picture.image.pixel(x, y)));
                    const double fill = Luminance(qRgb(cell.fill.r, cell.fill.g, cell.fill.b));
                    // The contrast ratio of the tile fill to the darkest pixel in the cell. Black
                    // on white gives 1.05 / 0.05 = 21, and on white a darkest luminance of 0.1
                    // gives exactly 7. Light digits from the palette would stay far below.
                    EXPECT_GE((fill + 0.05) / (darkest + 0.05), 7) << picture.what << " digit " << cell.text;
                }
                EXPECT_EQ(digits, 6) << picture.what;
            }
            // The writers' own entry point too.
            const QImage file = RasteriseSvg(Svg(settings, 473, 481), 473, 481);
            long long black = 0;
            for (int y = 0; y < 481; ++y)
                for (int x = 0; x < 473; ++x) black += Luminance(file.pixel(x, y)) < 0.01;
            EXPECT_GT(black, 6 * 20);
        }
    QGuiApplication::setPalette(saved);
}

// Paper: a white field without a frame, white tiles, black outlines and digits.
TEST(VectorSurface, PlainStyleIsBlackOnWhite) {
    for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
        for (bool touching : {false, true}) {
            const TBoardSettings settings{shape, 2, 36, TOrientation::LongRow, true};
            for (const TPicture& picture :
                 {SvgPicture(settings, 473, 481, {true, touching}), PdfPicture(settings, {true, touching})}) {
                ASSERT_FALSE(picture.image.isNull()) << picture.what;
                for (int y = 0; y < picture.image.height(); ++y)
                    for (int x = 0; x < picture.image.width(); ++x) {
                        const QRgb c = picture.image.pixel(x, y);
                        // Antialiased edges blend black into white: greys only.
                        ASSERT_TRUE(std::abs(qRed(c) - qGreen(c)) <= 2 && std::abs(qGreen(c) - qBlue(c)) <= 2)
                            << picture.what << " at " << x << "," << y << ": #" << std::hex << (c & 0xffffff);
                    }
                // The mask drops the alpha byte, so only the colour is compared.
                EXPECT_EQ(picture.image.pixel(1, 1) & 0xffffff, 0xffffffu) << picture.what << ": no frame, no field";
                // The style draws no frame to excuse dark pixels, so any that lie away from the
                // tiles and digits count as stray.
                EXPECT_EQ(OutlineMismatch(picture, true), "") << picture.what;
            }
        }
}

TEST(VectorSurface, SvgSizeIsTheDrawingAreaInCssPixels) {
    for (auto [w, h] : {std::pair{473, 481}, std::pair{1, 1}, std::pair{2000, 3}}) {
        const QString svg = QString::fromUtf8(Svg(TBoardSettings{}, w, h));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral(R"(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")")).match(svg);
        ASSERT_TRUE(size.hasMatch()) << svg.left(300).toStdString();
        // One CSS pixel is 1/96 inch, and an inch is 25.4 mm, so a width of 473 px must be written
        // as about 125.15 mm. The viewBox checked below stays in pixels, which makes one user unit
        // one pixel.
        EXPECT_NEAR(size.captured(1).toDouble(), w * 25.4 / 96, 0.01);
        EXPECT_NEAR(size.captured(2).toDouble(), h * 25.4 / 96, 0.01);
        EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(w).arg(h)));
    }
}

}  // namespace
}  // namespace tessaly
