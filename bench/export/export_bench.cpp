// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, save and print preview against what they must feel as fast as, in one run:
//   copy the default board (PNG, SVG and text) and save it as PDF: each at most 5 × drawing it
//   on the raster; open the print preview of the puzzle sheet: at most 1.5 × opening a
//   preview whose page is one rectangle.
// Prints the median time of each and the ratios; exit status 1 when a ratio is over its bound.
// Run with QT_QPA_PLATFORM=offscreen. TESSALY_BENCH_ROUNDS sets the rounds (default 30).
#include <QApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/form1.h"
#include "ui_TForm1.h"

using namespace tessaly;

namespace {

double MedianMs(int rounds, const std::function<void()>& work) {
    work();  // fonts, caches and plugins load once, outside the count
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[static_cast<std::size_t>(rounds / 2)];
}

// Opens the preview, waits until its page is drawn and shown, and closes it.
void OpenPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
    dialog.show();
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    while (preview->pageCount() < 1) QApplication::processEvents();
    QApplication::processEvents();
    dialog.close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool ok = false;
    int rounds = qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS", &ok);
    if (!ok || rounds < 1) rounds = 30;

    TForm1 window;
    window.show();
    QApplication::processEvents();
    auto& actions = *window.findChild<TBoardActions*>();
    TBoardView& view = *window.form().Image1;
    const TBoardSettings board{};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));

    const double draw = MedianMs(rounds, [&] { view.DrawBoard(board); });
    const double copy = MedianMs(rounds, [&] { actions.CopyBoard(); });
    const double save = MedianMs(rounds, [&] { actions.SaveBoard(pdf, QStringLiteral("PDF document (*.pdf)")); });

    window.form().PuzzleBtn->click();
    QPrinter printer(QPrinter::HighResolution);
    const double rectangle = MedianMs(rounds, [&] {
        OpenPreview(printer, [](QPrinter* p) {
            QPainter painter(p);
            painter.drawRect(QRectF(100, 100, 400, 400));
        });
    });
    const double sheet = MedianMs(
        rounds, [&] { OpenPreview(printer, [&](QPrinter* p) { PrintBoardTo(*p, actions.ShownBoard(), true); }); });

    struct TLine {
        const char* what;
        double ms, base, bound;
    };
    bool within = true;
    std::printf("export_bench: medians of %d rounds\n", rounds);
    std::printf("  draw the default board on the raster   %8.3f ms\n", draw);
    std::printf("  open a preview of one rectangle        %8.3f ms\n", rectangle);
    for (const TLine& line : {TLine{"copy the default board (3 formats)", copy, draw, 5},
                              TLine{"save the default board as PDF", save, draw, 5},
                              TLine{"open the puzzle sheet's print preview", sheet, rectangle, 1.5}}) {
        const double ratio = line.ms / line.base;
        within = within && ratio <= line.bound;
        std::printf("  %-38s %8.3f ms  ratio %5.2f (at most %.1f)%s\n", line.what, line.ms, ratio, line.bound,
                    ratio <= line.bound ? "" : "  OVER");
    }
    return within ? 0 : 1;
}
