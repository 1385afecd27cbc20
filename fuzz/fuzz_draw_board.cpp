// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one board per input on a QImage the way the window does, then checks that the
// whole raster was painted and, without hints, that its edge and middle lines hold
// nothing but frame, field and tile colours. Where the board is centred on a device pixel
// and cannot overlap itself in drawing order (one tile, or circles at ratio 1), the raster
// inside the frame must also equal its own point reflection through that pixel. At ratio 1
// the board drawn again in bands on strip surfaces, as PNG files are, must give the same pixels.
//
// Input layout (missing bytes read as 0):
//   byte 0     bits 0-2 size index (mod 6), bit 3 hexagons, bit 4 long column, bit 5 hints,
//              bits 6-7 device pixel ratio: 1, 1.25, 2, 1
//   bytes 1-2  width code, bytes 3-4 height code (little-endian, see Extent)
//   byte 5     diameter mode (mod 5), followed by that mode's bytes (see Diameter)
//   next byte  rows a band, 32 + 8 × the byte (a few dozen bands at most, for speed)
#include <QColor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/board.h"
#include "geometry/outline.h"

namespace {

using tessaly::TBoardSettings;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kMaxRaster = 2000;  // device px per side
constexpr QRgb kUnpainted = 0xFFFF00FF;  // magenta: no drawing ever uses it

class TReader {
public:
    TReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
    std::uint32_t Long() { return static_cast<std::uint32_t>(Word()) | static_cast<std::uint32_t>(Word()) << 16; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Logical px from 1 to limit, mostly small so that runs stay fast, sometimes anything.
int Extent(std::uint16_t code, int limit) {
    static constexpr std::array<int, 10> kCommon = {1, 2, 3, 640, 480, 800, 600, 1024, 768, 1600};
    const int rest = code >> 2;
    int extent = 0;
    switch (code & 3) {
        case 0:
            extent = 1 + rest % 16;
            break;
        case 1:
            extent = 1 + rest % 256;
            break;
        case 2:
            extent = 1 + rest % limit;
            break;
        default:
            extent = kCommon[static_cast<std::size_t>(rest) % kCommon.size()];
            break;
    }
    return std::min(extent, limit);
}

// Biased toward the values where arithmetic or the surface changes its way of drawing:
// the 32-bit limits, powers of two, the surface's size thresholds and the raster's size.
std::int32_t Diameter(TReader& in, int width, int height, int sizeIndex) {
    static constexpr std::array<std::int32_t, 22> kSpecial = {
        0,        1,    -1,   2,    -2,   3,    36,   -36,    kMin,   kMax,    kMin + 1,
        kMax - 1, 4095, 4096, 4097, 8191, 8192, 8193, 131071, 131072, 1 << 30, -(1 << 30)};
    switch (in.Byte() % 5) {
        case 0:
            return static_cast<std::int32_t>(in.Long());
        case 1:
            return static_cast<std::int8_t>(in.Byte());
        case 2:
            return kSpecial[in.Byte() % kSpecial.size()];
        case 3: {
            const std::uint8_t b = in.Byte();
            const std::int64_t power = std::int64_t{1} << (b & 31);
            const std::int64_t value = ((b & 32) ? -power : power) + ((b >> 6) & 3) - 1;
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMin, kMax));
        }
        default: {
            const std::uint8_t b = in.Byte();
            const int across = 2 * sizeIndex + 1;
            const std::array<std::int64_t, 8> bases = {
                width,     height,    std::min(width, height), std::max(width, height), width / across, height / across,
                2 * width, 2 * height};
            const std::int64_t value = bases[b & 7] + static_cast<std::int8_t>(in.Byte());
            return static_cast<std::int32_t>((b & 8) ? -value : value);
        }
    }
}

QRgb OfColour(tessaly::TColor c) { return static_cast<QRgb>(c.r << 16 | c.g << 8 | c.b); }

bool IsPlain(QRgb pixel) {
    const QRgb rgb = pixel & 0xFFFFFF;
    return rgb == 0 || rgb == OfColour(tessaly::clMoneyGreen) || rgb == OfColour(tessaly::clTileFill);
}

[[noreturn]] void Fail(const char* what, int x, int y, QRgb pixel, const TBoardSettings& s, const QImage& image) {
    std::fprintf(stderr, "%s at device pixel (%d, %d): #%06x\n", what, x, y, pixel & 0xFFFFFF);
    std::fprintf(stderr, "board: %s, size %d, D %d, %s%s; image %dx%d at ratio %g\n",
                 s.shape == tessaly::TTileShape::Circles ? "circles" : "hexagons", s.sizeIndex, s.diameter,
                 s.orientation == tessaly::TOrientation::LongRow ? "long row" : "long column",
                 s.hintMode ? ", hints" : "", image.width(), image.height(), image.devicePixelRatio());
    std::abort();
}

// A centred board is its own point reflection: a shape drawn half a pixel off is not.
void CheckReflection(const QImage& image, const TBoardSettings& settings, int width, int height) {
    const qreal ratio = image.devicePixelRatio();
    const qreal cx = width / 2 * ratio, cy = height / 2 * ratio;
    if (cx != std::floor(cx) || cy != std::floor(cy) || settings.hintMode) return;
    if (settings.sizeIndex != 0 && !(settings.shape == tessaly::TTileShape::Circles && ratio == 1)) return;
    if (settings.shape == tessaly::TTileShape::Hexagons) {
        // Only a hexagon whose whole-pixel corners are themselves symmetric can be: at a
        // coordinate of exactly half a pixel they may round the same way on both sides.
        tessaly::TPolygon corners;
        const std::int64_t r = tessaly::TileRadius(settings.diameter) + tessaly::kHexagonExtra;
        const int angle = settings.orientation == tessaly::TOrientation::LongRow ? 30 : 0;
        tessaly::MakeHexagon(width / 2, height / 2, r, angle, corners);
        for (std::size_t i = 0; i < 3; ++i)
            if (corners[i].x + corners[i + 3].x != 2 * (width / 2) ||
                corners[i].y + corners[i + 3].y != 2 * (height / 2))
                return;
    }
    const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
    // Pixels inside the frame whose mirror is inside it too.
    for (int y = std::max(1, 2 * y0 - image.height() + 2); y <= std::min(image.height() - 2, 2 * y0 - 1); ++y)
        for (int x = std::max(1, 2 * x0 - image.width() + 2); x <= std::min(image.width() - 2, 2 * x0 - 1); ++x)
            if (image.pixel(x, y) != image.pixel(2 * x0 - x, 2 * y0 - y))
                Fail("pixel unlike its point reflection", x, y, image.pixel(x, y), settings, image);
}

// Qt shades an antialiased digit on a strip, now and then, a level or so apart from the same
// digit on the whole raster, depending on what it drew before (its glyph caches, even within an
// input): between two shades of ink that is the one difference allowed, kShadeSlack a channel.
constexpr int kShadeSlack = 4;  // of 255
bool ShadesAlike(QRgb a, QRgb b) {
    if (IsPlain(a) || IsPlain(b)) return false;
    return std::abs(qRed(a) - qRed(b)) <= kShadeSlack && std::abs(qGreen(a) - qGreen(b)) <= kShadeSlack &&
           std::abs(qBlue(a) - qBlue(b)) <= kShadeSlack;
}

// Band by band on strip surfaces of `rows` rows, the pixels of the whole raster.
void CheckBands(const QImage& image, const TBoardSettings& settings, int rows) {
    const int h = image.height();
    for (int top = 0; top < h; top += rows) {
        QImage band(image.width(), std::min(rows, h - top), QImage::Format_RGB32);
        band.fill(kUnpainted);
        {
            tessaly::TQImageSurface surface(band, h, top, QGuiApplication::font(), QColor(Qt::black));
            tessaly::DrawBoard(surface, settings);
        }
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                if (const QRgb got = band.pixel(x, y), want = image.pixel(x, top + y);
                    got != want && !ShadesAlike(got, want))
                    Fail("band pixel unlike the whole raster's", x, top + y, got, settings, image);
    }
}

void Check(const QImage& image, const TBoardSettings& settings) {
    const int w = image.width(), h = image.height();
    auto check = [&](int x, int y, bool edge) {
        const QRgb pixel = image.pixel(x, y);
        if (pixel == kUnpainted) Fail("unpainted pixel", x, y, pixel, settings, image);
        if (settings.hintMode) return;  // glyphs are antialiased: any shade may show
        if (!IsPlain(pixel)) Fail("colour that no board has", x, y, pixel, settings, image);
        // On the frame only the frame itself or a tile drawn over it can show, never the field.
        if (edge && (pixel & 0xFFFFFF) == OfColour(tessaly::clMoneyGreen))
            Fail("field on the frame", x, y, pixel, settings, image);
    };
    for (int x = 0; x < w; ++x) check(x, 0, true), check(x, h - 1, true), check(x, h / 2, false);
    for (int y = 0; y < h; ++y) check(0, y, true), check(w - 1, y, true), check(w / 2, y, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps argc by reference and may edit argv, so it gets arguments of its own.
    static int argc = 1;
    static char name[] = "fuzz_draw_board";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

// Qt keeps glyphs in caches that outlive an input, and a digit's shading can depend on what they
// hold: a change to the font database empties them, so that each input draws as in a fresh
// process and a crash file replays alone. The font itself is never drawn with.
void ForgetGlyphs() {
    static int id = -1;
    if (id >= 0) QFontDatabase::removeApplicationFont(id);
    id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf"));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ForgetGlyphs();
    TReader in(data, size);
    const std::uint8_t flags = in.Byte();
    static constexpr std::array<qreal, 4> kRatios = {1, 1.25, 2, 1};
    const qreal ratio = kRatios[flags >> 6];
    // The window's raster is its logical size times the ratio, rounded; it stays within kMaxRaster.
    const int limit = static_cast<int>(kMaxRaster / ratio);
    const int width = Extent(in.Word(), limit);
    const int height = Extent(in.Word(), limit);

    TBoardSettings settings;
    settings.sizeIndex = (flags & 7) % tessaly::kSizeCount;
    settings.shape = (flags & 8) ? tessaly::TTileShape::Hexagons : tessaly::TTileShape::Circles;
    settings.orientation = (flags & 16) ? tessaly::TOrientation::LongColumn : tessaly::TOrientation::LongRow;
    settings.hintMode = (flags & 32) != 0;
    settings.diameter = Diameter(in, width, height, settings.sizeIndex);

    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUnpainted);
    {
        tessaly::TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        tessaly::DrawBoard(surface, settings);
    }
    Check(image, settings);
    CheckReflection(image, settings, width, height);
    if (ratio == 1) CheckBands(image, settings, 32 + 8 * in.Byte());
    return 0;
}
