// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_board_output.h"

#include <QCoreApplication>
#include <QLocale>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "ui/game_board_dialog.h"

namespace tessaly {

namespace {

// Turns the dialog's choices into a writer's job and carries that job out as a saved file, a
// printed board or a note on the cell size. GameJob builds the job, and PlanGameBoard then gives
// either a plan or a reason for refusing, which WindowWords rewords for the window. Saving and
// printing both plan before they write or paint, so a refusal is reported before any output
// starts. Printing goes through PrinterJob, which swaps the chosen paper for the printer's.
constexpr double kMmAnInch = 25.4;

// The PDF job on the printer's paper: Letter, or else A4.
TGameBoardJob PrinterJob(const QPrinter& printer, const TGameBoardChoice& choice) {
    // Works on a copy because choice.paper is meant for saved PDFs. Asking GameJob for the Pdf
    // format also keeps the poster option, which it drops for other formats.
    TGameBoardChoice onPrinter = choice;
    onPrinter.paper = printer.pageLayout().pageSize().id() == QPageSize::Letter ? TPaper::Letter : TPaper::A4;
    return GameJob(onPrinter, TGameFormat::Pdf);
}

// 12.3, 30: a tenth of a mm at most.
// In the language's form: "27,5" in German.
QString Mm(double value) {
    // Rounding first keeps one decimal: 15.46 becomes 154.6, then 155, then "15.5".
    // QString::number writes a point whatever the locale, so the replacement has one known
    // character to look for.
    return QString::number(std::round(value * 10) / 10).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Paper(TPaper paper) { return QString::fromStdString(PaperCaption(paper)); }

// "3 × 3 A4 sheets", "2 × 3 A4 sheets (2 rows of 3)".
QString Sheets(const TGamePlan& plan, TPaper paper) {
    QString text = QCoreApplication::translate("GameBoard", "%1 × %2 %3 sheets")
                       .arg(plan.rows)
                       .arg(plan.columns)
                       .arg(Paper(paper));
    // Rows and columns can only be mixed up when they differ, so 3 × 3 needs no explanation and 2
    // × 3 does.
    if (plan.rows != plan.columns)
        text += QCoreApplication::translate("GameBoard", " (%1 rows of %2)").arg(plan.rows).arg(plan.columns);
    return text;
}

}  // namespace

TPaperNote PaperNote(const TGameBoardChoice& choice) {
    // Not const: the shrinking case below plans the same job a second time as a poster.
    TGameBoardJob job = GameJob(choice, TGameFormat::Pdf);
    const auto planned = PlanGameBoard(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return {WindowWords(*reason, choice), false};
    const TGamePlan& plan = std::get<TGamePlan>(planned);
    // Taken from the plan because choice.landscape may be empty, which leaves the direction to the
    // planner.
    const QString direction = plan.landscape ? QCoreApplication::translate("GameBoard", "turned")
                                             : QCoreApplication::translate("GameBoard", "upright");
    if (choice.poster) {
        // A poster that comes to a single sheet has nothing to join, so the note leaves out the
        // sheet count and the joining page.
        if (plan.rows * plan.columns == 1)
            return {QCoreApplication::translate("GameBoard", "%1 mm cells fit on one %2 sheet, %3.")
                        .arg(Mm(choice.cellMm), Paper(choice.paper), direction),
                    false};
        return {QCoreApplication::translate("GameBoard",
                                            "%1 mm cells need %2, %3, and a first page that shows how to join them.")
                    .arg(Mm(choice.cellMm), Sheets(plan, choice.paper), direction),
                false};
    }
    // At a scale of 1 or more nothing shrinks. The note gives the plan's cell size, which may
    // differ from the one asked for.
    if (plan.scale >= 1)
        return {QCoreApplication::translate("GameBoard", "On %1, %2: cells %3 mm across.")
                    .arg(Paper(choice.paper), direction, Mm(plan.cellMm)),
                false};
    QString text = QCoreApplication::translate(
                       "GameBoard", "%1 mm cells do not fit on one %2 sheet: the board shrinks to %3 mm cells.")
                       .arg(Mm(choice.cellMm), Paper(choice.paper), Mm(plan.cellMm));
    // If the poster is refused too, its sentence is left out, but the note still reports that the
    // board shrinks.
    job.tilePages = true;
    const auto poster = PlanGameBoard(job);
    if (const auto* sheets = std::get_if<TGamePlan>(&poster))
        text += QLatin1Char(' ') + QCoreApplication::translate("GameBoard", "As a poster, %1 mm cells need %2.")
                                       .arg(Mm(choice.cellMm), Sheets(*sheets, choice.paper));
    return {text, true};
}

// Recognises a reason by how its text begins, so these prefixes must stay in step with the
// writers' wording. A reason that matches none is passed on unchanged, or replaced by the general
// sentence if it contains "--".
QString WindowWords(const std::string& reason, const TGameBoardChoice& choice) {
    const QString said = QString::fromStdString(reason);
    if (said.startsWith(QLatin1String("--tile-pages: the board")))
        return QCoreApplication::translate(
                   "GameBoard", "A poster with %1 mm cells would need more than %2 sheets. Choose smaller cells.")
            .arg(Mm(choice.cellMm))
            .arg(kMaxSheets);
    if (said.startsWith(QLatin1String("the board at ")))
        return QCoreApplication::translate("GameBoard",
                                           "A picture with %1 mm cells is too large for a PNG file. Choose smaller "
                                           "cells, or save it as PDF or SVG.")
            .arg(Mm(choice.cellMm));
    if (said.startsWith(QLatin1String("--cell-mm")))
        return QCoreApplication::translate("GameBoard", "The cell size must be %1 to %2 mm.")
            .arg(Mm(kMinCellMm), Mm(kMaxCellMm));
    if (said.startsWith(QLatin1String("--kerf-mm")))
        return QCoreApplication::translate("GameBoard", "The laser's kerf must be 0 to %1 mm.").arg(Mm(kMaxKerfMm));
    // Whatever else the writer refuses, without its options' names.
    if (!said.contains(QLatin1String("--"))) return said;
    return QCoreApplication::translate("GameBoard", "The board cannot be made with these choices.");
}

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
    // 10 mm cells at 300 dpi give 10 / 25.4 * 300 = 118.1, so 118 pixels before the limits apply.
    job.cellPx = std::clamp(std::int32_t(std::lround(choice.cellMm / kMmAnInch * job.dpi)), kMinCellPx, kMaxCellPx);
    job.plain = choice.plain;
    job.format = format;
    job.paper = choice.paper;
    job.landscape = choice.landscape;
    // The choice keeps its poster and cut settings whatever the format, so each is passed on only
    // to the format that uses it. A PNG saved with poster ticked is still one picture.
    job.tilePages = choice.poster && format == TGameFormat::Pdf;
    job.cut = choice.cut && format == TGameFormat::Svg;
    job.inner = choice.inner;
    job.kerfMm = choice.kerfMm;
    return job;
}

std::optional<QString> SaveGameBoardFile(const TGameBoardChoice& choice, TGameFormat format, const QString& path) {
    const TGameBoardJob job = GameJob(choice, format);
    // The job's own faults in the window's words; the file system's as the system gives them.
    if (const auto planned = PlanGameBoard(job); const auto* reason = std::get_if<std::string>(&planned))
        return WindowWords(*reason, choice);
    return WriteGameBoardFile(job, path);
}

std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoardChoice& choice) {
    const QString file = printer.outputFileName();
    if (const auto planned = PlanGameBoard(PrinterJob(printer, choice));
        const auto* reason = std::get_if<std::string>(&planned))
        return WindowWords(*reason, choice);
    // Handled before the isValid check, so a PDF file is written without asking whether the
    // printer is available. A PDF printer with no file name goes on to be painted.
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
    // Size, direction, full page and resolution are all set before begin, which starts the print
    // job with them.
    printer.setPageSize(QPageSize(job.paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4));
    // The page turned the way the PDF has it, which the board then takes.
    const auto plan = PlanGameBoard(job);
    if (const auto* reason = std::get_if<std::string>(&plan)) return WindowWords(*reason, choice);
    printer.setPageOrientation(std::get<TGamePlan>(plan).landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Puts the origin at the sheet's corner instead of the printable area's.
    printer.setFullPage(true);
    // At 72 dpi one unit is one point, so an upright A4 page is about 595 by 842 units.
    printer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer \"%1\" could not start printing.").arg(printer.printerName());
    const auto error = PaintGameBoard(job, printer, painter);
    // Ends the job even when painting failed, and a printer error is reported ahead of the
    // painter's own.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reported an error while printing.").arg(printer.printerName());
    if (error) return *error;
    return std::nullopt;
}

}  // namespace tessaly
