// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jpeg_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include <QColor>
#include <QFile>
#include <QImage>

namespace tessaly {
namespace {

using Bytes = std::vector<unsigned char>;

// Channels are int so that they compare directly with what qRed, qGreen and qBlue return.
// EncodeQuarters narrows them to bytes, so each value has to stay within 0 to 255.
struct TRgb {
    int r, g, b;
};

// pixels holds 1 (grey), 3 (RGB) or 4 (CMYK) bytes a pixel, row after row.
Bytes Encode(int width, int height, J_COLOR_SPACE space, const Bytes& pixels) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error manager must be in place before jpeg_create_compress, which already reports
    // through it. The library's standard handler ends the process on a fatal error, so a wrong
    // argument here stops the whole test program.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself and may move it as it
    // grows. Both variables are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    info.in_color_space = space;
    // jpeg_set_defaults derives the file's colour space from in_color_space, so that field has to
    // be set first. It also installs default quantisation tables, so the quality call has to
    // follow it.
    jpeg_set_defaults(&info);
    // Quality 95 keeps the loss small enough for the tolerances in the tests. TRUE limits the
    // tables to baseline values, and the failure test looks for the baseline frame marker FF C0.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Rows in pixels are packed without padding: 45 RGB pixels take 135 bytes.
    const auto stride = static_cast<std::size_t>(width * info.input_components);
    while (info.next_scanline < info.image_height) {
        // The library's row type is not const, although compression only reads the samples.
        // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
        JSAMPROW row = const_cast<unsigned char*>(pixels.data()) + info.next_scanline * stride;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The copy is taken after finishing, when buffer and size are final, and before the free
    // below. Destroying the compressor does not release this buffer; that is left to the caller.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// Gives every component the same value. Flat(17, 9, 1, 100) is 153 bytes of 100, laid out as
// Encode expects.
Bytes Flat(int width, int height, int components, unsigned char value) {
    return Bytes(static_cast<std::size_t>(width * height * components), value);
}

// Red, green / blue, yellow quarters; an odd width so that rows carry padding.
constexpr int kQuartersWidth = 45, kQuartersHeight = 30;
// The order matters to QuarterAt: upper left, upper right, lower left, lower right.
constexpr TRgb kQuarterColours[4] = {{220, 30, 30}, {30, 200, 60}, {40, 60, 210}, {240, 220, 40}};

// The lower half adds 2 and the right half adds 1, so (36, 7) gives entry 1, green, and (40, 26)
// entry 3, yellow. The borders at 24 and 16 are multiples of 8, so no 8 × 8 brightness block mixes
// two colours.
TRgb QuarterAt(int x, int y) { return kQuarterColours[(y >= 16 ? 2 : 0) + (x >= 24 ? 1 : 0)]; }

Bytes EncodeQuarters() {
    Bytes pixels;
    for (int y = 0; y < kQuartersHeight; ++y) {
        for (int x = 0; x < kQuartersWidth; ++x) {
            const TRgb c = QuarterAt(x, y);
            pixels.insert(pixels.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                         static_cast<unsigned char>(c.b)});
        }
    }
    return Encode(kQuartersWidth, kQuartersHeight, JCS_RGB, pixels);
}

// Offset of the first marker FF code, or bytes.size().
std::size_t FindMarker(const Bytes& bytes, unsigned char code) {
    // Writing i + 1 < size() keeps the look-ahead in range and also copes with an empty vector,
    // where size() - 1 would wrap round. A missing marker yields size(), which makes the ASSERT_LT
    // checks of the caller fail.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == code) return i;
    }
    return bytes.size();
}

// JPEG is lossy, so channels are compared within a tolerance, limits included. The expectations
// are not fatal, so all three channels get reported; callers add a SCOPED_TRACE to tell which
// pixel failed.
void ExpectNear(QRgb pixel, TRgb expected, int tolerance) {
    EXPECT_NEAR(qRed(pixel), expected.r, tolerance);
    EXPECT_NEAR(qGreen(pixel), expected.g, tolerance);
    EXPECT_NEAR(qBlue(pixel), expected.b, tolerance);
}

QImage DecodeQuietly(const Bytes& bytes, std::string& errors) {
    // GoogleTest allows one stderr capture at a time, so it is opened and closed around the single
    // call. The result overwrites errors, which lets a test reuse one string.
    testing::internal::CaptureStderr();
    QImage image = DecodeJpeg(bytes.data(), bytes.size());
    errors = testing::internal::GetCapturedStderr();
    return image;
}

TEST(DecodeJpeg, CommittedBoardPicture) {
    QFile file(":/board19.jpg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    testing::internal::CaptureStderr();
    const QImage image =
        DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    // The capture ends before the first assertion on the image, as a failing ASSERT returns at
    // once and would leave stderr captured.
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(errors, "");
    EXPECT_EQ(image.size(), QSize(324, 279));
    const TRgb ground{216, 245, 217};
    for (const QPoint corner : {QPoint(0, 0), QPoint(323, 0), QPoint(0, 278), QPoint(323, 278)}) {
        // Packs the point into one number: (323, 278) is traced as 323278.
        SCOPED_TRACE(corner.x() * 1000 + corner.y());
        ExpectNear(image.pixel(corner), ground, 6);
    }
    // The middle tile is centred on the picture; 20 px above its centre lies clear of its number.
    ExpectNear(image.pixel(162, 119), {255, 255, 255}, 8);
    // A plain white tile would leave this near 255. Only the dark strokes of a number within the
    // 25 × 19 pixels searched bring it below 60.
    int darkest = 255;
    for (int y = 130; y < 149; ++y) {
        for (int x = 150; x < 175; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    EXPECT_LT(darkest, 60) << "no number drawn on the middle tile";
}

// The window shows the ready-made copy at its designed size and stretches the JPEG only
// at other device pixel ratios: the two must not drift apart when the picture changes
// (make_board_thumbnail writes the copy).
TEST(DecodeJpeg, ReadyMadePictureIsTheStretchedOne) {
    QFile jpeg(":/board19.jpg");
    QFile ready(":/board19-137.rgb32");
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ready.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    const QImage stretched = StretchedPicture(
        DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        QSize(137, 137));
    // The ready-made file is viewed as RGB32 below, so the stretched picture must have that format
    // for the comparison to mean anything.
    ASSERT_EQ(stretched.format(), QImage::Format_RGB32);
    const QByteArray pixels = ready.readAll();
    // 137 × 137 × 4 is 75076 bytes. The check comes before the QImage below, which reads that many
    // bytes straight from the array. A row of 548 bytes is a multiple of 4, so it needs no
    // padding.
    ASSERT_EQ(pixels.size(), 137 * 137 * 4);
    // This QImage borrows the bytes without copying them, so the array must outlive it.
    const QImage shipped(reinterpret_cast<const uchar*>(pixels.constData()), 137, 137, QImage::Format_RGB32);
    // Counting gives one failure with a total instead of up to 18769 separate ones.
    int differing = 0;
    for (int y = 0; y < 137; ++y)
        for (int x = 0; x < 137; ++x) differing += shipped.pixel(x, y) != stretched.pixel(x, y);
    EXPECT_EQ(differing, 0) << "regenerate ui/resources/board19-137.rgb32 with make_board_thumbnail";
    // Not a blank copy either: the middle tile's number is drawn.
    int darkest = 255;
    for (int y = 55; y < 80; ++y)
        for (int x = 55; x < 80; ++x) darkest = std::min(darkest, qGray(shipped.pixel(x, y)));
    EXPECT_LT(darkest, 100);
}

TEST(DecodeJpeg, DecodesWhatWasEncoded) {
    std::string errors;
    const QImage quarters = DecodeQuietly(EncodeQuarters(), errors);
    ASSERT_FALSE(quarters.isNull());
    EXPECT_EQ(errors, "");
    EXPECT_EQ(quarters.size(), QSize(kQuartersWidth, kQuartersHeight));
    // Each point lies well inside its quarter, since colours bleed across the borders when chroma
    // is stored more coarsely than brightness.
    for (const QPoint at : {QPoint(10, 7), QPoint(36, 7), QPoint(10, 23), QPoint(40, 26)}) {
        SCOPED_TRACE(at.x() * 1000 + at.y());
        ExpectNear(quarters.pixel(at), QuarterAt(at.x(), at.y()), 10);
    }

    // A grey picture comes out as RGB with equal channels.
    const QImage grey = DecodeQuietly(Encode(17, 9, JCS_GRAYSCALE, Flat(17, 9, 1, 100)), errors);
    ASSERT_FALSE(grey.isNull());
    EXPECT_EQ(errors, "");
    EXPECT_EQ(grey.size(), QSize(17, 9));
    // 17 × 9 is one pixel more than whole blocks of 8 in both directions, so this last pixel comes
    // from a partly filled block.
    const QRgb pixel = grey.pixel(16, 8);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
    EXPECT_NEAR(qRed(pixel), 100, 2);
}

TEST(DecodeJpeg, LargestSideAccepted) {
    // The counterpart of the too wide and too tall cases below, which go one pixel further. The
    // other side is only 8, so the pictures stay small.
    for (const QSize size : {QSize(kMaxJpegSide, 8), QSize(8, kMaxJpegSide)}) {
        SCOPED_TRACE(size.width());
        std::string errors;
        const QImage image = DecodeQuietly(
            Encode(size.width(), size.height(), JCS_GRAYSCALE, Flat(size.width(), size.height(), 1, 7)), errors);
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(errors, "");
    }
}

TEST(DecodeJpeg, FailuresGiveNullImageAndOneLine) {
    const Bytes good = EncodeQuarters();
    const std::size_t sos = FindMarker(good, 0xDA);
    const std::size_t sof = FindMarker(good, 0xC0);
    // The cuts and patches below index into the file near these two markers. The assertions also
    // stop the test when a marker was not found.
    ASSERT_LT(sos + 20, good.size());
    ASSERT_LT(sof + 9, good.size());
    const auto cut = [&](std::size_t length) { return Bytes(good.begin(), good.begin() + length); };

    Bytes huge = good;  // SOF0 claims 60000 × 60000: refused before any pixel memory is sought
    // After FF C0 come two length bytes and one precision byte, so height sits at offsets 5 and 6
    // and width at 7 and 8, high byte first. EA 60 is 234 × 256 + 96 = 60000.
    huge[sof + 5] = huge[sof + 7] = 0xEA;
    huge[sof + 6] = huge[sof + 8] = 0x60;

    Bytes garbage(300);
    // A fixed pattern, the same in every run. It starts with 11 and 48, so it does not begin with
    // the FF D8 of a JPEG file.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<unsigned char>(i * 37 + 11);
    Bytes garbageAfterSoi = garbage;
    garbageAfterSoi[0] = 0xFF;
    garbageAfterSoi[1] = 0xD8;

    // With nullPointer set, the decoder gets a null pointer but still the size of bytes. That is
    // how a null pointer with size 300 is made.
    struct TCase {
        const char* name;
        Bytes bytes;
        bool nullPointer;
        const char* message;
    };
    const TCase cases[] = {
        {"null pointer, size 0", {}, true, "Empty input"},
        {"null pointer, size 300", garbage, true, "Empty input"},
        {"empty buffer", Bytes{}, false, "Empty input"},
        {"garbage", garbage, false, "Not a JPEG file"},
        {"garbage after SOI", garbageAfterSoi, false, "Corrupt JPEG data"},
        {"cut inside SOI", cut(1), false, "Premature end of JPEG file"},
        {"cut inside header", cut(20), false, "Premature end of JPEG file"},
        {"cut inside SOS", cut(sos + 5), false, "Premature end of JPEG file"},
        {"cut inside scan data", cut((sos + good.size()) / 2), false, "Premature end of JPEG file"},
        {"cut before EOI", cut(good.size() - 2), false, "Premature end of JPEG file"},
        {"absurd dimensions", huge, false, "Maximum supported image dimension is 16384 pixels"},
        {"too wide", Encode(kMaxJpegSide + 1, 8, JCS_GRAYSCALE, Flat(kMaxJpegSide + 1, 8, 1, 7)), false,
         "Maximum supported image dimension is 16384 pixels"},
        {"too tall", Encode(8, kMaxJpegSide + 1, JCS_GRAYSCALE, Flat(8, kMaxJpegSide + 1, 1, 7)), false,
         "Maximum supported image dimension is 16384 pixels"},
        {"CMYK", Encode(16, 16, JCS_CMYK, Flat(16, 16, 4, 90)), false, "Unsupported color conversion request"},
    };
    const std::string prefix = "tessaly: cannot decode picture: ";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        const QImage image = DecodeJpeg(c.nullPointer ? nullptr : c.bytes.data(), c.bytes.size());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(image.isNull());
        // Demands some text between the prefix and the line end. It is fatal because back() below
        // needs a string that is not empty.
        ASSERT_GT(errors.size(), prefix.size() + 1);
        EXPECT_EQ(errors.compare(0, prefix.size(), prefix), 0) << errors;
        // One line feed in all, and that one at the very end, together mean exactly one complete
        // line.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(errors.back(), '\n');
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace tessaly
