// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "drawing/surface.h"

namespace tessaly {

// Passes every call on to another surface and keeps the shapes and text cells it drew,
// so that a test can work out what the exact shapes put under any pixel.
class TShapeLog : public TDrawingSurface {
public:
    explicit TShapeLog(TDrawingSurface& inner) : inner_(inner) {}

    struct TShape {
        enum Kind { Field, Frame, Circle, Polygon, TextCell } kind;
        long double l, t, r, b;  // bounding box (normalised)
        TPolygonF points;  // polygons only
        TColor fill;
        bool framed = true;  // Field only
        std::string text = {};  // text cells only
    };
    std::vector<TShape> shapes;

    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    void SetBrushColor(TColor c) override;
    void Field(bool framed) override;
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override;
    void Ellipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override;
    void Polygon(const TPolygon& points) override;
    void FinePolygon(const TPolygonF& points) override;
    void SetFontHeight(std::int64_t h) override { inner_.SetFontHeight(h); }
    std::int64_t TextWidth(const std::string& text) override { return lastWidth_ = inner_.TextWidth(text); }
    std::int64_t TextHeight(const std::string& text) override { return lastHeight_ = inner_.TextHeight(text); }
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    void AddPolygon(TPolygonF points);

    TDrawingSurface& inner_;
    TColor brush_{255, 255, 255};
    std::int64_t lastWidth_ = 0, lastHeight_ = 0;
};

// What the exact shapes put under the pixel (px, py): a colour, or inside a text cell a
// blend of the cell's colour with black ink, or nothing known within `tolerance` px of an outline.
struct TExpected {
    TColor colour;
    bool text;  // glyphs may darken the cell colour towards black here

    bool Accepts(TColor actual) const;
};
std::optional<TExpected> ExpectedColour(const std::vector<TShapeLog::TShape>& shapes, int px, int py,
                                        long double tolerance = 2);
// The same for device pixel (dx, dy) of a raster of deviceWidth × deviceHeight at `ratio`
// device px per px; the field's frame runs along the raster's own edge. tolerance: device px.
std::optional<TExpected> ExpectedOnDevice(const std::vector<TShapeLog::TShape>& shapes, int dx, int dy, double ratio,
                                          int deviceWidth, int deviceHeight, long double tolerance = 1);
std::ostream& operator<<(std::ostream& out, const TExpected& expected);

TColor PixelColour(const QImage& image, int x, int y);

}  // namespace tessaly
