// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "writers/board_writer.h"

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

// A PNG drawn and written a band at a time is the file of the whole raster, byte for byte,
// whatever the bands' height; and read back, it has the raster's pixels.
TEST(BoardWriter, PngInBandsIsTheWholeRastersFile) {
    struct TCase {
        TBoardSettings settings;
        TDrawStyle style;
        int w, h;
    };
    const TCase cases[] = {
        {{}, {}, 473, 481},
        {{TTileShape::Hexagons, 5, 36, TOrientation::LongRow, true}, {}, 473, 481},
        {{TTileShape::Circles, 2, 700, TOrientation::LongColumn, true}, {true, false}, 900, 1300},
        {{TTileShape::Hexagons, 3, -1000001, TOrientation::LongRow, false}, {false, true}, 64, 300},
    };
    for (const TCase& c : cases) {
        const QImage raster = RenderRaster(c.settings, c.w, c.h, c.style);
        QBuffer whole;
        whole.open(QIODevice::WriteOnly);
        ASSERT_EQ(WriteImagePng(raster, whole), std::nullopt);
        for (const int rows : {1, 13, 100, c.h}) {
            QBuffer banded;
            banded.open(QIODevice::WriteOnly);
            ASSERT_EQ(WriteRasterPng(c.w, c.h, rows, [&](TDrawingSurface& s) { DrawBoard(s, c.settings, c.style); }, banded),
                      std::nullopt);
            EXPECT_TRUE(banded.data() == whole.data()) << c.settings << " in bands of " << rows << " rows";
        }
        TBoardJob job;
        job.format = TOutputFormat::Png, job.settings = c.settings, job.style = c.style, job.width = c.w, job.height = c.h;
        QBuffer written;
        written.open(QIODevice::WriteOnly);
        ASSERT_EQ(WritePng(job, written), std::nullopt);
        QImage read;
        ASSERT_TRUE(read.loadFromData(written.data(), "png"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), raster) << c.settings;
    }
}

}  // namespace
}  // namespace tessaly
