// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/qimage_surface.h"
#include "documents/board_writer.h"
#include "formats/png_encode.h"

namespace tessaly {
namespace {

// A device that takes `room` bytes, as a nearly full disk does, then refuses with the
// system's reason; short writes on the way, as write(2) may make them.
class TFullDevice final : public QIODevice {
public:
    explicit TFullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 n = std::min({size, room_ - taken.size(), qint64{1000}});
        if (n <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        taken.append(data, n);
        return n;
    }

private:
    qint64 room_;
};

std::vector<TBoardJob> Jobs() {
    std::vector<TBoardJob> jobs(3);
    jobs[0].format = TOutputFormat::Png;
    jobs[1].format = TOutputFormat::Svg;
    jobs[2].format = TOutputFormat::Pdf;
    for (TBoardJob& job : jobs) job.settings.hintMode = true;
    jobs[2].sheet = std::get<TSheet>(PlanSheet(jobs[2].settings, TPaper::A4, std::nullopt));
    return jobs;
}

const char* Name(TOutputFormat format) {
    return format == TOutputFormat::Png ? "PNG" : format == TOutputFormat::Svg ? "SVG" : "PDF";
}

TEST(BoardWriter, EveryWriteIsCheckedAndTheDevicesReasonReported) {
    for (const TBoardJob& job : Jobs()) {
        QBuffer whole;
        whole.open(QIODevice::WriteOnly);
        ASSERT_EQ(WriteBoardTo(job, whole), std::nullopt) << Name(job.format);
        const qint64 size = whole.data().size();
        ASSERT_GT(size, 4096) << Name(job.format);

        for (const qint64 room : {qint64{0}, qint64{100}, qint64{4096}, size - 1}) {
            TFullDevice device(room);
            const auto error = WriteBoardTo(job, device);
            ASSERT_TRUE(error) << Name(job.format) << " with room for " << room;
            EXPECT_EQ(*error, QStringLiteral("No space left on device")) << Name(job.format) << " room " << room;
            // Up to the last byte of room, and the file's start (a PDF's dates make its bytes vary).
            EXPECT_EQ(device.taken.size(), room) << Name(job.format);
            EXPECT_EQ(device.taken.left(64), whole.data().left(std::min<qint64>(room, 64))) << Name(job.format);
        }
        TFullDevice roomy(size);
        EXPECT_EQ(WriteBoardTo(job, roomy), std::nullopt) << Name(job.format);
        EXPECT_EQ(roomy.taken.size(), size) << Name(job.format);
    }
}

TEST(BoardWriter, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    QTemporaryDir folder;
    const QString path = folder.filePath("board.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    const auto error = WriteFileWhole(path, [](QIODevice& device) -> std::optional<QString> {
        device.write("partial");
        return QStringLiteral("drawing failed");
    });
    EXPECT_EQ(error, QStringLiteral("drawing failed"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old contents");
    old.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"board.png"});

    ASSERT_EQ(WriteBoardFile(Jobs()[0], path), std::nullopt);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("\x89PNG"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"board.png"});
}

constexpr int kIndexed = 3, kRgb = 2;  // PNG colour types

int ColourType(const QByteArray& png) { return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1; }

using TDraw = std::function<void(TDrawingSurface&)>;

TDraw Board(const TBoardSettings& settings, const TDrawStyle& style = {}) {
    return [=](TDrawingSurface& surface) { DrawBoard(surface, settings, style); };
}

// 300 ellipses in as many colours on a grid: an RGB picture whatever the fonts.
void Confetti(TDrawingSurface& surface) {
    surface.SetBrushColor(clMoneyGreen);
    surface.Field(true);
    for (int i = 0; i < 300; ++i) {
        surface.SetBrushColor({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                               static_cast<std::uint8_t>(30 + i / 256 * 90)});
        const int x = i % 20 * 15, y = i / 20 * 13;
        surface.Ellipse(x + 1, y + 1, x + 5 + i % 10, y + 4 + i % 9);
    }
}

// A PNG drawn and written a band at a time is the file of the whole raster, byte for byte,
// whatever the bands' height; and read back, it has the raster's pixels. An RGB row is
// filtered against the row above, which for a band's first row is the band before's last:
// bands of every height from 1 to 129 rows cut the RGB pictures everywhere, and the puzzle
// sheet's digits too (with the usual fonts their antialiasing on the cream tiles makes 257
// colours, so it is RGB as well).
TEST(BoardWriter, PngInBandsIsTheWholeRastersFile) {
    struct TCase {
        std::string name;
        TDraw draw;
        int w, h;
        bool everyHeight;
        std::optional<int> colourType;  // where the fonts cannot change it
    };
    const TCase cases[] = {
        {"default board", Board({}), 473, 481, false, kIndexed},
        {"91 hexagons, hints", Board({TTileShape::Hexagons, 5, 36, TOrientation::LongRow, true}), 473, 481, false, {}},
        {"plain puzzle sheet, 700 px",
         Board({TTileShape::Circles, 2, 700, TOrientation::LongColumn, true}, {true, false}),
         900,
         1300,
         false,
         {}},
        {"37 touching hexagons, -1000001 px",
         Board({TTileShape::Hexagons, 3, -1000001, TOrientation::LongRow, false}, {false, true}), 64, 300, false,
         kIndexed},
        {"puzzle sheet, 150 px", Board({TTileShape::Circles, 2, 150, TOrientation::LongRow, true}), 770, 770, true, {}},
        {"confetti", Confetti, 300, 195, true, kRgb},
    };
    for (const TCase& c : cases) {
        QImage raster(c.w, c.h, QImage::Format_RGB32);
        {
            TQImageSurface surface(raster);
            c.draw(surface);
        }
        const QByteArray whole = EncodePng(raster);
        ASSERT_FALSE(whole.isEmpty()) << c.name;
        EXPECT_EQ(ColourType(whole), c.colourType.value_or(ColourType(whole))) << c.name;
        std::vector<int> heights{1, 13, 100, c.h};
        if (c.everyHeight)
            for (int rows = 2; rows <= 129; ++rows) heights.push_back(rows);
        for (const int rows : heights) {
            QBuffer banded;
            banded.open(QIODevice::WriteOnly);
            ASSERT_EQ(WriteRasterPng(c.w, c.h, rows, c.draw, banded), std::nullopt);
            EXPECT_TRUE(banded.data() == whole) << c.name << " in bands of " << rows << " rows";
        }
        QImage read;
        ASSERT_TRUE(read.loadFromData(whole, "png")) << c.name;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), raster) << c.name;
    }
}

// The file's IDAT chunks, joined: one zlib stream.
QByteArray ImageData(const QByteArray& png) {
    QByteArray data;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.constData() + at);
        const qsizetype size = qsizetype{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (png.mid(at + 4, 4) == "IDAT") data += png.mid(at + 8, size);
        at += 12 + size;
    }
    return data;
}

// The compressed rows are one zlib stream whose checksum holds (zlib's own inflate checks it),
// of exactly the rows, each behind its filter byte: none for indices, Sub or Up for RGB. Rows
// with runs of every length about the 64 zero bytes from which the checksum takes zeros at
// once, rows like the one above, odd widths, palettes of 1 and 8 bits, the puzzle sheet.
TEST(BoardWriter, PngDataIsOneWholeZlibStreamOfFilteredRows) {
    // Runs of 1 to 29 px, shifted row to row, and every fourth row the one above again.
    auto runs = [](int width, int height, int colours) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int row = y % 4 == 3 ? y - 1 : y;
                const int c = (x / (1 + row % 29) + row * 131) % colours;
                image.setPixel(x, y, qRgb(c % 256, c * 7 % 256, c / 256 * 40));
            }
        return image;
    };
    struct TCase {
        const char* name;
        QImage image;
        std::optional<int> colourType;  // where the fonts cannot change it
    };
    const TCase cases[] = {
        {"257 colours", runs(301, 90, 257), kRgb},
        {"4000 colours", runs(1000, 40, 4000), kRgb},
        {"one pixel", runs(1, 1, 1), kIndexed},
        {"200 colours", runs(333, 60, 200), kIndexed},
        {"puzzle sheet", RenderRaster({TTileShape::Circles, 2, 150, TOrientation::LongRow, true}, 770, 770), {}},
    };
    for (const TCase& c : cases) {
        const QByteArray png = EncodePng(c.image);
        ASSERT_GT(png.size(), 33) << c.name;
        const int type = ColourType(png), bits = static_cast<unsigned char>(png[24]) * (type == kRgb ? 3 : 1);
        EXPECT_EQ(type, c.colourType.value_or(type)) << c.name;
        const QByteArray data = ImageData(png);
        const qsizetype rowBytes = 1 + (qsizetype{c.image.width()} * bits + 7) / 8;
        std::vector<unsigned char> rows(static_cast<std::size_t>(rowBytes * c.image.height() + 1));
        uLongf size = static_cast<uLongf>(rows.size());
        ASSERT_EQ(uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(data.constData()),
                             static_cast<uLong>(data.size())),
                  Z_OK)
            << c.name;
        ASSERT_EQ(static_cast<qsizetype>(size), rowBytes * c.image.height()) << c.name;
        for (int y = 0; y < c.image.height(); ++y) {
            const unsigned filter = rows[static_cast<std::size_t>(y * rowBytes)];
            EXPECT_TRUE(type == kRgb ? filter == 1 || filter == 2 : filter == 0) << c.name << " row " << y;
        }
        QImage read;
        ASSERT_TRUE(read.loadFromData(png, "png")) << c.name;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), c.image) << c.name;
    }
}

}  // namespace
}  // namespace tessaly
