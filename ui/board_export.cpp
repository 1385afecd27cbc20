// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/board_drawer.h"
#include "drawing/board_words.h"
#include "formats/png_encode.h"
#include "documents/board_writer.h"
#include "documents/print_layout.h"
#include "documents/sheet_layout.h"

namespace tessaly {

namespace {

// The window's logical pixels are 1/96 inch, as Qt counts them; a raster of device pixels has
// its ratio more of them an inch.
constexpr double kWindowDpi = 96;

// The density passed on grows with the raster, so the picture keeps its size in inches: 946 pixels
// at ratio 2 go out at 192 dpi and measure as much as 473 pixels at 96 dpi. A null raster is
// refused with a reason before the encoder sees it.
std::optional<QString> WriteRasterPng(const QImage& raster, QIODevice& device) {
    if (raster.isNull()) return QCoreApplication::translate("BoardExport", "nothing is drawn yet");
    return WriteImagePng(raster, device, kWindowDpi * raster.devicePixelRatio());
}

}  // namespace

QString BoardDescription(const std::optional<TBoardSettings>& settings) {
    return QString::fromStdString(BoardLine(settings));
}

// Each form of the board is added on its own. An image/png or image/svg+xml that could not be made
// is left out without a message, while the image data and the text are set in every case, so the
// caller gets an object even if both encoders fail.
std::unique_ptr<QMimeData> BoardMimeData(const TShownBoard& board) {
    auto data = std::make_unique<QMimeData>();
    const QByteArray png = EncodePng(board.raster, kWindowDpi * board.raster.devicePixelRatio());
    if (!png.isEmpty()) data->setData(QStringLiteral("image/png"), png);
    data->setImageData(board.raster);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    // An empty field has no settings to make a job from, so a separate writer draws the blank area
    // at the same size.
    const auto failed = board.settings
                            ? WriteSvg(SaveJob(*board.settings, TOutputFormat::Svg, board.width, board.height), svg)
                            : WriteEmptyField(TOutputFormat::Svg, board.width, board.height, svg);
    if (!failed) data->setData(QStringLiteral("image/svg+xml"), svg.data());
    data->setText(BoardDescription(board.settings));
    return data;
}

// These texts serve as keys too: FormatOfFilter finds a format by comparing with them, so two
// formats must not share a text in any translation.
QString FileFilter(TOutputFormat format) {
    switch (format) {
        case TOutputFormat::Png:
            return QCoreApplication::translate("BoardExport", "PNG image (*.png)");
        case TOutputFormat::Svg:
            return QCoreApplication::translate("BoardExport", "SVG drawing (*.svg)");
        case TOutputFormat::Pdf:
            return QCoreApplication::translate("BoardExport", "PDF document (*.pdf)");
    }
    return {};
}

// The whole translated text has to match. "*.svg" alone gives nullopt, and so does a filter kept
// from a session in a language that words it differently.
std::optional<TOutputFormat> FormatOfFilter(const QString& filter) {
    for (const TOutputFormat format : {TOutputFormat::Png, TOutputFormat::Svg, TOutputFormat::Pdf})
        if (filter == FileFilter(format)) return format;
    return std::nullopt;
}

// Only the last part of the path counts, so a folder called "old.png" does not make
// "old.png/board" a PNG.
std::optional<TOutputFormat> FormatOfName(const QString& path) {
    return FormatOf(QFile::encodeName(QFileInfo(path).fileName()).toStdString());
}

QString WithExtension(const QString& path, TOutputFormat format) {
    const QString name = QFileInfo(path).fileName();
    // A path that ends in a folder has no name to extend and stays as it is. An extension of ours
    // also stays when it differs from format: "board.png" with Svg remains "board.png".
    if (name.isEmpty() || FormatOfName(path)) return path;
    // A name that already ends in a dot gets no second one: "board." becomes "board.svg".
    const QString dot = name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return path + dot + QLatin1String(Extension(format));
}

TBoardJob SaveJob(const TBoardSettings& settings, TOutputFormat format, int width, int height) {
    TBoardJob job;
    job.settings = settings;
    job.format = format;
    job.width = width;
    job.height = height;
    // Only a PDF has a page to lay out; the other formats leave job.sheet as TBoardJob sets it up.
    if (format == TOutputFormat::Pdf) {
        // Every 32-bit board fits an A4 sheet when no tile size is asked for.
        auto sheet = PlanSheet(settings, job.paper, std::nullopt);
        if (const auto* planned = std::get_if<TSheet>(&sheet)) job.sheet = *planned;
    }
    return job;
}

std::optional<QString> SaveBoardFile(const TShownBoard& board, TOutputFormat format, const QString& path) {
    // PNG is settled before the settings are looked at, because the raster already shows either a
    // board or the empty field. The other two formats are drawn anew and need to know which it is.
    if (format == TOutputFormat::Png)
        return WriteFileWhole(path, [&](QIODevice& device) { return WriteRasterPng(board.raster, device); });
    if (!board.settings)
        return WriteFileWhole(
            path, [&](QIODevice& device) { return WriteEmptyField(format, board.width, board.height, device); });
    return WriteBoardFile(SaveJob(*board.settings, format, board.width, board.height), path);
}

std::optional<QString> PaintBoardPage(QPrinter& printer, const TShownBoard& board, bool plain) {
    if (!printer.isValid())
        return QCoreApplication::translate("BoardExport", "The printer \"%1\" is not available.")
            .arg(printer.printerName());
    // Device units are points, as in the PDF writer: the outlines' cosmetic pen is 1 pt wide.
    printer.setResolution(72);
    // The resolution is set before begin because Qt does not promise that a later change takes
    // effect.
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("BoardExport", "The printer \"%1\" could not start printing.")
            .arg(printer.printerName());
    // Unless the printer is in full-page mode, Qt puts the painter's origin at the corner of the
    // printable area. The rectangle therefore starts at 0,0 and takes only the size from pageRect.
    const QRectF printable(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    TDrawStyle style;
    style.plain = plain;
    DrawPrintPage(painter, board.settings, style, printable, printer.resolution(), board.width, board.height);
    // Some errors show only once the page is handed over, so the printer's state is read after
    // end, which the order of the two tests ensures.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate("BoardExport", "The printer \"%1\" reported an error while printing.")
            .arg(printer.printerName());
    return std::nullopt;
}

std::optional<QString> PrintBoardTo(QPrinter& printer, const TShownBoard& board, bool plain) {
    const QString file = printer.outputFileName();
    // The PDF writer needs a file to write to. A PDF printer without a file name is painted on
    // through Qt, like a real printer.
    if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) return PaintBoardPage(printer, board, plain);
    TDrawStyle style;
    style.plain = plain;
    // The missing settings are tested first, since the second test reads hintMode from them.
    const QString title = !board.settings            ? QCoreApplication::translate("BoardPages", "Tessaly field")
                          : board.settings->hintMode ? QCoreApplication::translate("BoardPages", "Tessaly puzzle sheet")
                                                     : QCoreApplication::translate("BoardPages", "Tessaly board");
    // The printer is only asked for its page layout here. No painter is started on it, so Qt does
    // not open the output file that WriteFileWhole writes.
    const auto error = WriteFileWhole(file, [&](QIODevice& device) {
        return WritePrintPdf(device, printer.pageLayout(), title, board.settings, style, board.width, board.height);
    });
    if (!error) return std::nullopt;
    // Both texts go into one arg call, which fills the places at once. With two calls, a file
    // named "a%2.pdf" would have the reason put into its name.
    return QCoreApplication::translate("BoardExport", "The board could not be printed to \"%1\": %2")
        .arg(QDir::toNativeSeparators(file), *error);
}

}  // namespace tessaly
