// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the window makes for Save and Print of a game board.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <variant>

#include "writers/board_writer.h"
#include "writers/game_board_writer.h"

namespace tessaly {
namespace {

int Pages(const QByteArray& pdf) {
    static const QRegularExpression kPage(QStringLiteral(R"(/Type\s*/Page[^s])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(kPage));
}

TGameBoardJob Tiled() {
    TGameBoardJob job;
    job.preset = "havannah10";
    job.shape = TTileShape::Hexagons;
    job.cellMm = 30;
    job.tilePages = true;
    job.landscape = false;  // as the device below is set up
    return job;
}

// Printing paints the sheets the PDF holds, one a page, in the same order.
TEST(GameBoardPrint, PaintsEverySheetOnItsOwnPage) {
    const TGameBoardJob job = Tiled();
    const auto plan = PlanGameBoard(job);
    ASSERT_TRUE(std::holds_alternative<TGamePlan>(plan)) << std::get<std::string>(plan);
    const TGamePlan& p = std::get<TGamePlan>(plan);
    EXPECT_GT(p.rows * p.columns, 1);
    EXPECT_TRUE(p.assemblySheet);
    EXPECT_DOUBLE_EQ(p.scale, 1);

    QByteArray printed;
    {
        QBuffer buffer(&printed);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter device(&buffer);
        SetUpPage(device, job.paper, QStringLiteral("print"));
        QPainter painter(&device);
        EXPECT_FALSE(PaintGameBoard(job, device, painter));
    }
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WriteGameBoard(job, buffer));
    // The sheets after the page that says how to join them.
    EXPECT_EQ(Pages(printed), p.rows * p.columns + 1);
    EXPECT_EQ(Pages(written), p.rows * p.columns + 1);
}

// A job the parser would refuse is refused here too, the same reason, nothing written.
TEST(GameBoardPrint, RefusedJobsWriteNothing) {
    TGameBoardJob job = Tiled();
    job.preset = "side:40";
    job.cellMm = 100;
    const auto plan = PlanGameBoard(job);
    ASSERT_TRUE(std::holds_alternative<std::string>(plan));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const auto error = WriteGameBoard(job, buffer);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->toStdString(), std::get<std::string>(plan));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(SheetLabel(2, 3, 2, 3), "row 2, column 3 of 2 \u00d7 3");
}

}  // namespace
}  // namespace tessaly
