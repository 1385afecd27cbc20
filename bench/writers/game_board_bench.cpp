// SPDX-License-Identifier: GPL-3.0-or-later
// A 271-cell Havannah board with its outside labels to PDF, against the 91-tile board's PDF
// (hexagons, filling A4) drawn by the same program. Prints the medians and their ratio; exit
// status 1 when the ratio is over 3. Also, for the record: the largest board's DXF and its
// cutting SVG, and the Havannah board as a poster of 30 mm cells.
#include <QBuffer>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <variant>
#include <vector>

#include "documents/board_writer.h"
#include "documents/game_board_writer.h"

namespace {

using namespace tessaly;

constexpr int kRuns = 31;  // the median is reported
constexpr double kBound = 3;

double MedianMs(const std::function<std::optional<QString>(QIODevice&)>& write) {
    std::vector<double> times;
    for (int run = 0; run <= kRuns; ++run) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto start = std::chrono::steady_clock::now();
        if (const auto error = write(buffer)) {
            std::fprintf(stderr, "game_board_bench: %s\n", error->toUtf8().constData());
            std::exit(1);
        }
        // The first run loads fonts and caches, outside the count.
        if (run > 0)
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TBoardJob tiles;
    tiles.settings.sizeIndex = kSizeCount - 1;
    tiles.settings.shape = TTileShape::Hexagons;
    tiles.format = TOutputFormat::Pdf;
    tiles.sheet = std::get<TSheet>(PlanSheet(tiles.settings, tiles.paper, std::nullopt, tiles.style));

    TGameBoardJob havannah;
    havannah.preset = "havannah10";
    havannah.shape = TTileShape::Hexagons;
    havannah.labels = TLabelPlace::Outside;
    havannah.format = TGameFormat::Pdf;

    TGameBoardJob unlabelled = havannah;
    unlabelled.labels = TLabelPlace::None;
    const double tilesMs = MedianMs([&](QIODevice& device) { return WritePdf(tiles, device); });
    const double gameMs = MedianMs([&](QIODevice& device) { return WriteGameBoard(havannah, device); });
    const double unlabelledMs = MedianMs([&](QIODevice& device) { return WriteGameBoard(unlabelled, device); });
    TGameBoardJob dxf;
    dxf.preset = "side:40";
    dxf.labels = TLabelPlace::Inside;
    dxf.format = TGameFormat::Dxf;
    TGameBoardJob cut = dxf;
    cut.format = TGameFormat::Svg;
    cut.cut = true;
    TGameBoardJob poster = havannah;
    poster.cellMm = 30;
    poster.tilePages = true;
    const double dxfMs = MedianMs([&](QIODevice& device) { return WriteGameBoard(dxf, device); });
    const double cutMs = MedianMs([&](QIODevice& device) { return WriteGameBoard(cut, device); });
    const double posterMs = MedianMs([&](QIODevice& device) { return WriteGameBoard(poster, device); });
    const double ratio = gameMs / tilesMs;
    std::printf("91-tile board, PDF:             %8.2f ms (median of %d)\n", tilesMs, kRuns);
    std::printf("havannah10 with labels, PDF:    %8.2f ms (median of %d)\n", gameMs, kRuns);
    std::printf("havannah10 without labels, PDF: %8.2f ms (median of %d)\n", unlabelledMs, kRuns);
    std::printf("side:40 inside labels, DXF:     %8.2f ms (median of %d)\n", dxfMs, kRuns);
    std::printf("side:40 inside labels, cut SVG: %8.2f ms (median of %d)\n", cutMs, kRuns);
    std::printf("havannah10 poster, 30 mm, PDF:  %8.2f ms (median of %d)\n", posterMs, kRuns);
    std::printf("ratio:                          %8.2f (bound %.0f)\n", ratio, kBound);
    return ratio <= kBound ? 0 : 1;
}
