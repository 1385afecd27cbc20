// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <sstream>
#include <string>

namespace tessaly {

// An SVG drawn on a raster of its own size. QSvgRenderer turns antialiasing back on
// for what it draws, so outlines and glyph edges come out blended.
inline QImage RasteriseSvg(const QByteArray& svg, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything left unpainted shows
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

// Empty when `actual` shows exactly `expected`'s colour wherever `expected` is one colour
// within `radius` px; otherwise where and how it does not. Outlines and glyphs may then
// move by up to radius − 1 px and blend, as antialiased or differently rasterised ones
// do, but no fill may change colour, move or go missing.
inline std::string MismatchWhereUniform(const QImage& expected, const QImage& actual, int radius = 2) {
    if (actual.size() != expected.size()) return "the images differ in size";
    const int w = expected.width(), h = expected.height();
    long long bad = 0, uniform = 0;
    std::ostringstream first;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb colour = expected.pixel(x, y);
            bool same = true;
            for (int v = std::max(0, y - radius); same && v <= std::min(h - 1, y + radius); ++v)
                for (int u = std::max(0, x - radius); same && u <= std::min(w - 1, x + radius); ++u)
                    same = expected.pixel(u, v) == colour;
            if (!same) continue;
            ++uniform;
            if (actual.pixel(x, y) == colour) continue;
            if (bad++ < 5)
                first << " (" << x << "," << y << ") #" << std::hex << (colour & 0xffffff) << " vs #"
                      << (actual.pixel(x, y) & 0xffffff) << std::dec;
        }
    if (bad == 0) return {};
    std::ostringstream out;
    out << bad << " of " << uniform << " pixels in uniform areas differ, e.g." << first.str();
    return out.str();
}

// Outlines and glyphs: every channel below half. Blending moves single pixels across that
// line, but an outline or glyph of the wrong size or weight changes how many there are.
inline bool IsInk(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128; }

}  // namespace tessaly
