// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "geometry/outline.h"

namespace tessaly {

struct TColor {
    std::uint8_t r, g, b;

    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clMoneyGreen{192, 220, 192};  // the field behind every board
inline constexpr TColor clTileFill{250, 250, 221};    // pale cream inside every tile

// The raster operations the board drawer needs. The pen is always black and one
// pixel wide; the font keeps the surface's default face and colour, only its height
// is ever set. Coordinates are drawing-area px and may lie anywhere in 64 bits.
class TDrawingSurface {
public:
    virtual ~TDrawingSurface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Following fills and text cells are painted solid in this colour.
    virtual void SetBrushColor(TColor color) = 0;
    // Filled and outlined; right and bottom lie just outside the outline.
    virtual void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
    // The ellipse inscribed in the box; a box given right-to-left or bottom-to-top is the same ellipse.
    virtual void Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
    // The closed polygon through every point, filled and outlined.
    virtual void Polygon(const TPolygon& points) = 0;
    // −h: an em height of h px; 0: the face's default size; +h: a cell (ascent + descent) of h px.
    virtual void SetFontHeight(std::int64_t height) = 0;
    virtual std::int64_t TextWidth(const std::string& text) = 0;
    virtual std::int64_t TextHeight(const std::string& text) = 0;
    // The text's cell has its top-left corner at (x, y) and is painted in the brush colour.
    virtual void TextOut(std::int64_t x, std::int64_t y, const std::string& text) = 0;
};

std::ostream& operator<<(std::ostream& out, const TColor& color);

}  // namespace tessaly
