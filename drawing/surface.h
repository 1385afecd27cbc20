// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "drawing/clip.h"
#include "geometry/outline.h"

namespace tessaly {

struct TColor {
    std::uint8_t r, g, b;

    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clMoneyGreen{192, 220, 192};  // the field behind every board
inline constexpr TColor clTileFill{250, 250, 221};  // pale cream inside every tile
inline constexpr TColor clInk{0, 0, 0};  // outlines and hint digits, on every surface
inline constexpr TColor clPaper{255, 255, 255};  // field and tiles of the plain style

// The raster operations the board drawer needs. The pen is one pixel wide in the ink the
// surface was made with (black for boards); text is drawn in the same ink in the surface's
// face, of which only the height is ever set. Coordinates are drawing-area px and may lie
// anywhere in 64 bits.
class TDrawingSurface {
public:
    virtual ~TDrawingSurface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Following fills and text cells are painted solid in this colour.
    virtual void SetBrushColor(TColor color) = 0;
    // The whole drawing area in the brush colour; framed, inside a one-pixel outline along its edge.
    virtual void Field(bool framed) = 0;
    // Filled and outlined; right and bottom lie just outside the outline.
    virtual void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
    // The ellipse inscribed in the box; a box given right-to-left or bottom-to-top is the same ellipse.
    virtual void Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
    // The closed polygon through every point, filled and outlined.
    virtual void Polygon(const TPolygon& points) = 0;
    // The same with sub-pixel vertices. Vector surfaces keep them; rasters round them to
    // their device pixels, and surfaces that cannot do better round them to whole px.
    virtual void FinePolygon(const TPolygonF& points);
    // −h: an em height of h px; 0: the face's default size; +h: a cell (ascent + descent) of h px.
    virtual void SetFontHeight(std::int64_t height) = 0;
    virtual std::int64_t TextWidth(const std::string& text) = 0;
    virtual std::int64_t TextHeight(const std::string& text) = 0;
    // The text's cell has its top-left corner at (x, y) and is painted in the brush colour.
    virtual void TextOut(std::int64_t x, std::int64_t y, const std::string& text) = 0;
};

std::ostream& operator<<(std::ostream& out, const TColor& color);

}  // namespace tessaly
