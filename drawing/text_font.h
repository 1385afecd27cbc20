// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QString>
#include <cstdint>

#include "drawing/clip.h"

namespace tessaly {

// A font of the size that SetFontHeight asks for, measured as every surface measures it.
struct TTextFont {
    QFont font;  // at most kReferenceEm px
    QFontMetrics metrics;
    qreal scale;  // board px per px of font
    qreal ascent;  // board px
    qreal height;  // board px: ascent + descent
    bool drawGlyphs;  // false above the reference size: glyphs are then filled as scaled outlines
};

// height as TDrawingSurface::SetFontHeight takes it; metrics as on `device`.
TTextFont MeasureFont(const QFont& base, std::int64_t height, QPaintDevice* device);
std::int64_t TextWidthOf(const TTextFont& font, const QString& text);

// Giant glyphs: the reference font's outlines scaled by toDevice (device units per px of
// font) with the baseline's start at `baseline`, flattened near the box only and cut at it.
QPainterPath GiantGlyphs(const TTextFont& font, const QString& text, TPointF baseline, long double toDevice,
                         const TBox& box);

}  // namespace tessaly
