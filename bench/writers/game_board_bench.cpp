// SPDX-License-Identifier: GPL-3.0-or-later
// A 271-cell Havannah board with its outside labels to PDF, against the 91-tile board's PDF
// (hexagons, filling A4) drawn by the same program. Prints the medians and their ratio; exit
// status 1 when the ratio is over 3. Also prints what a line of the labelled board's characters
// adds to an empty A4 PDF from QPdfWriter (Qt embedding the font's subset of those glyphs): the
// part of the Havannah PDF that no drawing of the board can shed while it has its text; and the
// Havannah board's cells alone, drawn as the writer draws them but with no text on the page.
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <variant>
#include <vector>

#include "drawing/game_drawer.h"
#include "geometry/game_presets.h"
#include "writers/board_on_page.h"
#include "writers/board_writer.h"
#include "writers/game_board_writer.h"
#include "writers/vector_surface.h"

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
        if (run > 0) times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// An empty A4 page, or one with a line in the application's face at 9 px holding every
// character of the labelled board: its size note and its labels 1..19 and a..s.
std::optional<QString> WriteQtPdf(QIODevice& device, bool text) {
    QPdfWriter pdf(&device);
    SetUpPage(pdf, TPaper::A4, QStringLiteral("probe"));
    QPainter painter(&pdf);
    if (text) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(QPointF(34, 820), QStringLiteral("cells 10 mm across 0123456789 abcdefghijklmnopqrs"));
    }
    if (!painter.end()) return QStringLiteral("cannot finish the probe PDF");
    return std::nullopt;
}

// The board's hexagons filling an A4 page inside 12 mm margins, through the vector surface the
// writer uses: no labels, no size note, so no font.
std::optional<QString> WriteCellsOnly(QIODevice& device, const TGameBoard& board) {
    constexpr double kPageWidth = 595.276, kPageHeight = 841.89, kMargin = 34.016;  // pt
    QPdfWriter pdf(&device);
    SetUpPage(pdf, TPaper::A4, QStringLiteral("probe"));
    QPainter painter(&pdf);
    TGameDrawing drawing;
    drawing.diameter = 1000;
    drawing.labels = TLabelPlace::None;
    drawing.shape = TTileShape::Hexagons;
    const TGameExtent e = GameBoardExtent(board, drawing);
    const double scale = std::min((kPageWidth - 2 * kMargin) / static_cast<double>(e.right - e.left),
                                  (kPageHeight - 2 * kMargin) / static_cast<double>(e.bottom - e.top));
    const int width = 2 * static_cast<int>((kPageWidth - 2 * kMargin) / scale / 2);
    const int height = 2 * static_cast<int>((kPageHeight - 2 * kMargin) / scale / 2);
    const TBoardOnPage on = CentredOn(scale, width, height, kPageWidth / 2, kPageHeight / 2);
    TVectorSurface surface(painter, width, height, {scale, on.originX, on.originY, kPageWidth, kPageHeight, std::nullopt});
    DrawGameBoard(surface, board, drawing);
    if (!painter.end()) return QStringLiteral("cannot finish the probe PDF");
    return std::nullopt;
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
    const double emptyMs = MedianMs([](QIODevice& device) { return WriteQtPdf(device, false); });
    const double textMs = MedianMs([](QIODevice& device) { return WriteQtPdf(device, true); });
    const TGameBoard board = *FindGameBoard("havannah10").board;
    const double cellsMs = MedianMs([&](QIODevice& device) { return WriteCellsOnly(device, board); });
    const double ratio = gameMs / tilesMs;
    std::printf("91-tile board, PDF:             %8.2f ms (median of %d)\n", tilesMs, kRuns);
    std::printf("havannah10 with labels, PDF:    %8.2f ms (median of %d)\n", gameMs, kRuns);
    std::printf("havannah10 without labels, PDF: %8.2f ms (median of %d)\n", unlabelledMs, kRuns);
    std::printf("ratio:                          %8.2f (bound %.0f)\n", ratio, kBound);
    std::printf("Qt PDF, the board's characters: %8.2f ms over the empty page's %.2f ms\n", textMs - emptyMs, emptyMs);
    std::printf("havannah10 with labels less it: %8.2f (ratio to the 91-tile board)\n", (gameMs - (textMs - emptyMs)) / tilesMs);
    std::printf("havannah10 cells alone, no text:%8.2f ms, %.2f (ratio to the 91-tile board)\n", cellsMs, cellsMs / tilesMs);
    return ratio <= kBound ? 0 : 1;
}
