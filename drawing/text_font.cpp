// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/text_font.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

// Sizes a font for a signed height, measures text in it and turns text too large for glyph drawing
// into clipped outlines. Up to kReferenceEm the font itself carries the size. Above it the font
// stays at kReferenceEm, scale holds the rest and drawGlyphs is false, which tells TextWidthOf to
// multiply by scale and callers to fill the path from GiantGlyphs instead of drawing text.
TTextFont MeasureFont(const QFont& base, std::int64_t height, QPaintDevice* device) {
    QFont font = base;
    long double em = 0;  // px; 0 keeps the face's default size
    if (height < 0) {
        em = -static_cast<long double>(height);
    } else if (height > 0) {
        QFont reference = font;
        reference.setPixelSize(kReferenceEm);
        // A cell grows in proportion to its em, so one measurement at the reference size gives the
        // ratio. If the reference cell is 1.25 times its em, a height of 100 needs an em of 80.
        em = static_cast<long double>(height) * kReferenceEm / QFontMetricsF(reference, device).height();
    }
    if (em <= kReferenceEm) {
        // QFont refuses a pixel size of 0, so an em of 0.4 becomes 1.
        if (em > 0) font.setPixelSize(std::max(1, static_cast<int>(std::llround(em))));
        const QFontMetrics metrics(font, device);
        return {font, metrics, 1, static_cast<qreal>(metrics.ascent()), static_cast<qreal>(metrics.height()), true};
    }
    // QFont gives up at 65535 px, and huge glyphs overflow rasterizers: measure the reference, scaled.
    font.setPixelSize(kReferenceEm);
    const QFontMetrics metrics(font, device);
    const long double scale = em / kReferenceEm;
    return {font,
            metrics,
            static_cast<qreal>(scale),
            static_cast<qreal>(metrics.ascent() * scale),
            static_cast<qreal>(std::llround(metrics.height() * scale)),
            false};
}

std::int64_t TextWidthOf(const TTextFont& f, const QString& text) {
    const int width = f.metrics.horizontalAdvance(text);
    return f.drawGlyphs ? width : std::llround(width * static_cast<long double>(f.scale));
}

QPainterPath GiantGlyphs(const TTextFont& f, const QString& text, TPointF baseline, long double toDevice,
                         const TBox& box) {
    QPainterPath outline;
    outline.addText(0, 0, f.font, text);
    auto place = [&](const QPainterPath::Element& e) {
        return TPointF{baseline.x + e.x * toDevice, baseline.y + e.y * toDevice};
    };
    QPainterPath visible;
    visible.setFillRule(outline.fillRule());
    TPolygonF contour;
    auto close = [&] {
        // Fewer than three corners enclose no area, before the cut as well as after it.
        if (contour.size() >= 3) {
            const TPolygonF cut = ClipToBox(std::move(contour), box);
            if (cut.size() >= 3) {
                QPolygonF poly;
                poly.reserve(static_cast<qsizetype>(cut.size()));
                for (const TPointF& p : cut) poly.append(QPointF(static_cast<qreal>(p.x), static_cast<qreal>(p.y)));
                visible.addPolygon(poly);
                visible.closeSubpath();
            }
        }
        contour.clear();
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element& e = outline.elementAt(i);
        if (e.isMoveTo()) {
            close();
            contour.push_back(place(e));
        } else if (e.isLineTo()) {
            contour.push_back(place(e));
        } else if (e.isCurveTo() && i + 2 < outline.elementCount() && !contour.empty()) {
            FlattenCubic(contour.back(), place(e), place(outline.elementAt(i + 1)), place(outline.elementAt(i + 2)),
                         box, contour);
            // A curve takes three elements, the first control point and two data elements, so the
            // loop skips the latter two.
            i += 2;
        }
    }
    close();
    return visible;
}

}  // namespace tessaly
