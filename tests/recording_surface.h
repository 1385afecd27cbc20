// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/surface.h"

namespace tessaly {

// Records every surface call as text. Text metrics are fixed and deliberately odd
// (9 px a character, cell 21 px high at any font height) so that centring by div shows.
class TRecordingSurface : public TDrawingSurface {
public:
    // The size is only reported back through Width and Height; coordinates outside it are recorded
    // unclipped.
    TRecordingSurface(int width, int height) : width_(width), height_(height) {}

    // Grows in call order and is not cleared here. Width and Height leave no entry, but text
    // measurements do, so measuring once more changes the record.
    std::vector<std::string> calls;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The casts make the channels print as numbers; an 8-bit channel would be streamed as a
    // character, 65 as "A".
    void SetBrushColor(TColor c) override { Log("SetBrushColor", int(c.r), int(c.g), int(c.b)); }
    void Field(bool framed) override { Log("Field", framed ? "framed" : "unframed"); }
    void Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        Log("Rectangle", l, t, r, b);
    }
    void Ellipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) override {
        Log("Ellipse", l, t, r, b);
    }
    // Points are parted by spaces and coordinates by commas, as in "Polygon(0,0 4,0 4,3)"; no
    // points give "Polygon()".
    void Polygon(const TPolygon& points) override {
        std::ostringstream out;
        out << "Polygon(";
        for (std::size_t i = 0; i < points.size(); ++i) out << (i ? " " : "") << points[i].x << "," << points[i].y;
        calls.push_back(out.str() + ")");
    }
    // Sub-pixel vertices in 1/256 px, so that the calls read exactly.
    void FinePolygon(const TPolygonF& points) override {
        // A vertex at 1.5,-0.25 is written as 384,-64; llround takes halves away from zero.
        std::ostringstream out;
        out << "FinePolygon(";
        for (std::size_t i = 0; i < points.size(); ++i)
            out << (i ? " " : "") << std::llround(points[i].x * 256) << "," << std::llround(points[i].y * 256);
        calls.push_back(out.str() + ")");
    }
    void SetFontHeight(std::int64_t h) override { Log("SetFontHeight", h); }
    // Counts bytes, so a UTF-8 character of two bytes adds 18.
    std::int64_t TextWidth(const std::string& text) override {
        Log("TextWidth", Quote(text));
        return 9 * static_cast<std::int64_t>(text.size());
    }
    std::int64_t TextHeight(const std::string& text) override {
        Log("TextHeight", Quote(text));
        return 21;
    }
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override {
        Log("TextOut", x, y, Quote(text));
    }

private:
    // Quotes inside the text are not escaped.
    static std::string Quote(const std::string& s) { return "\"" + s + "\""; }
    // The comma fold runs left to right, and sep is empty only for the first argument:
    // Log("TextOut", 3, 4) gives "TextOut(3, 4)".
    template <typename... Args>
    void Log(const char* name, const Args&... args) {
        std::ostringstream out;
        out << name << "(";
        const char* sep = "";
        ((out << sep << args, sep = ", "), ...);
        calls.push_back(out.str() + ")");
    }

    int width_, height_;
};

}  // namespace tessaly
