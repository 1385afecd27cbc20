// SPDX-License-Identifier: GPL-3.0-or-later
// The calls the window makes for Save and Print of a game board.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <variant>

#include "documents/board_writer.h"
#include "documents/game_board_writer.h"
#include "formats/png_encode.h"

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

QByteArray Written(const TGameBoardJob& job) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const auto error = WriteGameBoard(job, buffer);
    EXPECT_FALSE(error) << error->toStdString();
    return bytes;
}

TGamePlan Plan(const TGameBoardJob& job) {
    const auto plan = PlanGameBoard(job);
    if (const auto* reason = std::get_if<std::string>(&plan)) ADD_FAILURE() << *reason;
    return std::get<TGamePlan>(plan);
}

// Every preset on both papers takes the orientation and page direction with the largest cells,
// the game's own way and upright where they tie; the job can still insist on either.
TEST(GameBoardFit, EveryPresetTakesItsLargestCells) {
    std::vector<std::string> presets = GamePresetNames();
    presets.insert(presets.end(), {"side:40", "rhombus:3x11", "rhombus:11x3"});
    for (const std::string& preset : presets)
        for (const TPaper paper : {TPaper::A4, TPaper::Letter}) {
            TGameBoardJob job;
            job.preset = preset;
            job.paper = paper;
            const TGamePlan chosen = Plan(job);
            const TOrientation own = FindGameBoard(preset).board->orientation;
            double best = 0;
            for (const TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                for (const bool landscape : {false, true}) {
                    TGameBoardJob forced = job;
                    forced.orientation = orientation;
                    forced.landscape = landscape;
                    const TGamePlan plan = Plan(forced);
                    EXPECT_EQ(plan.board.orientation, orientation);
                    EXPECT_EQ(plan.landscape, landscape);
                    best = std::max(best, plan.cellMm);
                    const bool tie = std::abs(plan.cellMm - chosen.cellMm) < 1e-9 * plan.cellMm;
                    if (tie && orientation == own && !landscape) {
                        EXPECT_EQ(chosen.board.orientation, own) << preset << " ties: the game's own way";
                        EXPECT_FALSE(chosen.landscape) << preset << " ties: upright";
                    }
                }
            EXPECT_NEAR(chosen.cellMm, best, 1e-9 * best) << preset << " on " << PaperName(paper);
        }
    // Hex 11 on A4: 10.3 mm cells in rows upright, 15.5 mm as the page allows.
    TGameBoardJob hex;
    hex.preset = "hex11";
    EXPECT_NEAR(Plan(hex).cellMm, 15.5, 0.05);
    hex.orientation = TOrientation::LongRow;
    hex.landscape = false;
    EXPECT_NEAR(Plan(hex).cellMm, 10.3, 0.05);
}

// The outline is 3 % of the cell on paper, kept within 0.1 to 0.5 mm, in the SVG picture and
// the PDF alike; the cutting SVG's strokes are hairlines whatever the cell.
TEST(GameBoardFit, OutlinesFollowTheCell) {
    struct TCase {
        double cellMm, outlineMm;
    };
    for (const TCase c : {TCase{3, 0.1}, TCase{5, 0.15}, TCase{10, 0.3}, TCase{16, 0.48}, TCase{30, 0.5}}) {
        EXPECT_DOUBLE_EQ(OutlineMm(c.cellMm), c.outlineMm);
        TGameBoardJob job;
        job.preset = "side:3";
        job.format = TGameFormat::Svg;
        job.cellMm = c.cellMm;
        const QString svg = QString::fromUtf8(Written(job));
        static const QRegularExpression kStroke(QStringLiteral(R"re(stroke-width="([\d.]+)")re"));
        std::map<QString, int> widths;
        for (auto it = kStroke.globalMatch(svg); it.hasNext();) ++widths[it.next().captured(1)];
        ASSERT_FALSE(widths.empty());
        const auto most = std::max_element(widths.begin(), widths.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_NEAR(most->first.toDouble(), c.outlineMm * 72 / 25.4, 0.01) << c.cellMm << " mm cells";
        job.cut = true;
        const QString cut = QString::fromUtf8(Written(job));
        for (auto it = kStroke.globalMatch(cut); it.hasNext();) EXPECT_EQ(it.next().captured(1), "0.010");
    }
    // side:40 filling A4: cells of about 2.5 mm, outlines of 0.1 mm, no black mesh.
    TGameBoardJob big;
    big.preset = "side:40";
    const TGamePlan plan = Plan(big);
    EXPECT_LT(plan.cellMm, 3.5);
    EXPECT_DOUBLE_EQ(OutlineMm(plan.cellMm), 0.1);
}

// The pHYs chunk of a PNG: pixels a metre across and down, or none.
std::optional<std::pair<std::uint32_t, std::uint32_t>> Physical(const QByteArray& png) {
    const auto at = png.indexOf("pHYs");
    if (at < 0 || at > png.indexOf("IDAT")) return std::nullopt;
    auto word = [&](qsizetype i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(png[i + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(png[i + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(png[i + 3]));
    };
    if (png[at + 12] != 1) return std::nullopt;
    return std::pair{word(at + 4), word(at + 8)};
}

// A PNG sized in mm has its cells that many mm across at its dpi, and says so in its pHYs;
// one sized in px has no physical size to give.
TEST(GameBoardFit, PngsSizedInMmKnowTheirSize) {
    struct TCase {
        double cellMm;
        int dpi;
        int cellPx;
        std::uint32_t perMetre;
    };
    for (const TCase c : {TCase{10, 300, 118, 11811}, TCase{20, 96, 76, 3780}, TCase{3, 600, 71, 23622}}) {
        TGameBoardJob job;
        job.preset = "hex11";
        job.format = TGameFormat::Png;
        job.cellMm = c.cellMm;
        job.dpi = c.dpi;
        const TGamePlan plan = Plan(job);
        EXPECT_EQ(plan.cellPx, c.cellPx);
        EXPECT_EQ(plan.dpi, c.dpi);
        QImage image;
        const QByteArray png = Written(job);
        ASSERT_TRUE(image.loadFromData(png, "png"));
        EXPECT_EQ(image.width(), plan.widthPx);
        EXPECT_EQ(Physical(png), (std::pair{c.perMetre, c.perMetre}));
        EXPECT_EQ(image.dotsPerMeterX(), static_cast<int>(c.perMetre)) << "Qt reads it back";
        // The outline between cells on the row through the middle cell's centre: 3 % of the
        // cell, 0.1 mm at least, in px at the dpi.
        const int outlinePx = static_cast<int>(std::lround(OutlineMm(plan.cellMm) * c.dpi / 25.4));
        std::map<int, int> runs;
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, image.height() / 2)) < 40) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
        ASSERT_FALSE(runs.empty());
        const int most = std::max_element(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
                             return a.second < b.second;
                         })->first;
        EXPECT_NEAR(most, outlinePx, 1) << c.cellMm << " mm at " << c.dpi << " dpi";
        EXPECT_GE(most * 25.4 / c.dpi, 0.1 - 25.4 / c.dpi) << "not thinner than 0.1 mm";
    }
    TGameBoardJob px;
    px.preset = "hex11";
    px.format = TGameFormat::Png;
    EXPECT_EQ(Physical(Written(px)), std::nullopt);
    for (const int dpi : {71, 2401}) {
        TGameBoardJob bad = px;
        bad.cellMm = 10;
        bad.dpi = dpi;
        EXPECT_TRUE(std::holds_alternative<std::string>(PlanGameBoard(bad))) << dpi;
    }
    TGameBoardJob huge = px;
    huge.cellMm = 250;
    huge.dpi = 300;
    const auto refused = PlanGameBoard(huge);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("2953 px"), std::string::npos) << std::get<std::string>(refused);
}

}  // namespace
}  // namespace tessaly
