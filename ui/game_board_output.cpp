// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_board_output.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "ui/game_board_dialog.h"

namespace tessaly {

namespace {

constexpr double kMmAnInch = 25.4;

// The PDF job on the printer's paper: Letter, or else A4.
TGameBoardJob PrinterJob(const QPrinter& printer, const TGameBoardChoice& choice) {
    TGameBoardJob job = GameJob(choice, TGameFormat::Pdf);
    job.paper = printer.pageLayout().pageSize().id() == QPageSize::Letter ? TPaper::Letter : TPaper::A4;
    return job;
}

}  // namespace

TGameBoardJob GameJob(const TGameBoardChoice& choice, TGameFormat format) {
    TGameBoardJob job;
    job.preset = choice.BoardName().toStdString();
    job.start = choice.start.toStdString();
    job.labels = choice.labels;
    job.shape = choice.circles ? TTileShape::Circles : TTileShape::Hexagons;
    job.orientation = choice.orientation;
    job.cellMm = choice.cellMm;
    // A PNG at kGamePngDpi, or at fewer dpi where its cells would pass kMaxCellPx: its pHYs
    // keeps it at its size on paper either way.
    job.dpi = std::clamp(static_cast<int>(kMaxCellPx * kMmAnInch / choice.cellMm), kMinDpi, kGamePngDpi);
    job.cellPx = std::clamp(std::int32_t(std::lround(choice.cellMm / kMmAnInch * job.dpi)), kMinCellPx, kMaxCellPx);
    job.plain = choice.plain;
    job.format = format;
    return job;
}

std::optional<QString> SaveGameBoardFile(const TGameBoardChoice& choice, TGameFormat format, const QString& path) {
    return WriteGameBoardFile(GameJob(choice, format), path);
}

std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoardChoice& choice) {
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        const auto error = WriteGameBoardFile(PrinterJob(printer, choice), file);
        if (!error) return std::nullopt;
        return QStringLiteral("The board could not be printed to \"%1\": %2")
            .arg(QDir::toNativeSeparators(file), *error);
    }
    if (!printer.isValid()) return QStringLiteral("The printer \"%1\" is not available.").arg(printer.printerName());
    return PaintGameBoardOnPrinter(printer, choice);
}

std::optional<QString> PaintGameBoardOnPrinter(QPrinter& printer, const TGameBoardChoice& choice) {
    const TGameBoardJob job = PrinterJob(printer, choice);
    printer.setPageSize(QPageSize(job.paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4));
    // The page turned the way the PDF has it, which the board then takes.
    const auto plan = PlanGameBoard(job);
    if (const auto* reason = std::get_if<std::string>(&plan)) return QString::fromStdString(*reason);
    printer.setPageOrientation(std::get<TGamePlan>(plan).landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer \"%1\" could not start printing.").arg(printer.printerName());
    const auto error = PaintGameBoard(job, printer, painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reported an error while printing.").arg(printer.printerName());
    if (error) return *error;
    return std::nullopt;
}

}  // namespace tessaly
