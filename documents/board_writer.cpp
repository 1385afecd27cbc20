// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/board_writer.h"

#include <QCoreApplication>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "formats/compact_pdf.h"
#include "formats/fixed_pdf.h"
#include "formats/png_encode.h"
#include "documents/print_layout.h"
#include "formats/vector_surface.h"

namespace tessaly {

namespace {

// The files' titles, in the language in use.
QString BoardTitle(bool puzzle) {
    // Both titles are spelled out as literals in their own translate calls, which lets Qt's
    // translation tools collect them.
    return puzzle ? QCoreApplication::translate("BoardPages", "Tessaly puzzle sheet")
                  : QCoreApplication::translate("BoardPages", "Tessaly board");
}
QString FieldTitle() { return QCoreApplication::translate("BoardPages", "Tessaly field"); }

}  // namespace

namespace {

// A drawing area of width × height px as SVG, in CSS px, drawn by draw.
std::optional<QString> DrawSvgArea(int width, int height, const QString& title, const QString& description,
                                   const std::function<void(TDrawingSurface&)>& draw, QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(96);  // CSS px, so the file's width and height are the drawing area's px
    svg.setTitle(title);
    if (!description.isEmpty()) svg.setDescription(description);
    // Only the page size is set. Scale and origin keep the map's defaults, because here the
    // drawing area and the page are the same rectangle.
    TDeviceMap map;
    map.pageWidth = width;
    map.pageHeight = height;
    return Paint(svg, device, [&](QPainter& painter) {
        TVectorSurface surface(painter, width, height, map, QGuiApplication::font(), QColor(Qt::black));
        draw(surface);
    });
}

// The title depends on hintMode: with it on, the file is called a puzzle sheet, otherwise a board.
std::optional<QString> DrawSvg(const TBoardJob& options, QIODevice& device) {
    return DrawSvgArea(
        options.width, options.height, BoardTitle(options.settings.hintMode),
        QCoreApplication::translate("BoardPages", "Drawn by tessaly-render"),
        [&](TDrawingSurface& surface) { DrawBoard(surface, options.settings, options.style); }, device);
}

// Plans nothing itself: options.sheet must already hold the planned page, as the bench fills it
// with PlanSheet. The job's width and height play no part here.
std::optional<QString> DrawPdf(const TBoardJob& options, QIODevice& device) {
    const TPageSize page = PageSize(options.paper);
    const TSheet& sheet = options.sheet;
    TDeviceMap map{sheet.scale, sheet.originX, sheet.originY, sheet.pageWidth, sheet.pageHeight, std::nullopt};
    // The area is the page less the margin on all four sides, so the margin comes off twice in
    // each direction.
    map.area =
        QRectF(sheet.margin, sheet.margin, sheet.pageWidth - 2 * sheet.margin, sheet.pageHeight - 2 * sheet.margin);
    // The date is a constant and not the clock, so the time of writing does not make two files of
    // the same board differ.
    const TPdfInfo info{BoardTitle(options.settings.hintMode), QStringLiteral("tessaly-render"),
                        PdfDateSeconds(kFixedPdfDate)};
    return WriteCompactPdf(QSizeF(page.width, page.height), info, kPdfPackLevel, device,
                           [&](QPainter& painter, TCompactPdf&) -> std::optional<QString> {
                               TVectorSurface surface(painter, sheet.fieldWidth, sheet.fieldHeight, map,
                                                      QGuiApplication::font(), QColor(Qt::black));
                               DrawBoard(surface, options.settings, options.style);
                               return std::nullopt;
                           });
}

// The empty field on A4 as it prints: a drawing area's field inside the sheet's margins.
std::optional<QString> DrawFieldPdf(int width, int height, QIODevice& device) {
    QPdfWriter pdf(&device);
    // Has to run before the width and height are read below: they are given in the resolution set
    // here, 72 units an inch, which is also why the margin can be computed in points.
    SetUpPage(pdf, TPaper::A4, FieldTitle());
    const double margin = kSheetMarginMm * kPointsPerMm;
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    return Paint(pdf, device, [&](QPainter& painter) {
        DrawPrintPage(painter, std::nullopt, {}, page.adjusted(margin, margin, -margin, -margin), 72, width, height);
    });
}

QString OutOfMemory(int width, int height) {
    return QStringLiteral("out of memory for %1x%2 px").arg(width).arg(height);
}

// A raster of width × height px drawn by draw; null when there is no memory for it.
QImage DrawRaster(int width, int height, const std::function<void(TDrawingSurface&)>& draw) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    {
        // The inner block ends the surface before the image is returned, so nothing is still
        // painting on it when the caller gets it.
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        draw(surface);
    }
    return image;
}

}  // namespace

void SetUpPage(QPdfWriter& pdf, TPaper paper, const QString& title) {
    pdf.setResolution(72);
    // Any paper other than A4 is set up as Letter.
    pdf.setPageSize(QPageSize(paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    // With no margins the painter's origin is the corner of the paper, and callers keep their own
    // margins, as DrawFieldPdf does.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
}

// Holds the whole picture in memory at once. The result is a null image when that memory cannot be
// had, so callers should test it before use.
QImage RenderRaster(const TBoardSettings& settings, int width, int height, const TDrawStyle& style) {
    return DrawRaster(width, height, [&](TDrawingSurface& surface) { DrawBoard(surface, settings, style); });
}

// The band is filled on request and its bytes go out through the second callback. draw runs once
// for each band and paints the whole picture each time, the surface being told the full height and
// the band's first row, so draw must give the same picture on every call.
std::optional<QString> WriteRasterPng(int width, int height, int bandRows,
                                      const std::function<void(TDrawingSurface&)>& draw, QIODevice& device) {
    QImage band;
    std::optional<QString> failed;
    const bool done = StreamPng(
        width, height,
        [&](int top) -> const QImage* {
            // The last band may be shorter: with height 481 and bandRows 200, the band at row 400
            // has 81 rows.
            const int rows = std::min(bandRows, height - top);
            // The raster is kept from band to band and replaced only when the row count changes.
            // It is not cleared in between, so draw must cover every pixel or parts of the band
            // before would show.
            if (band.height() != rows) band = QImage(width, rows, QImage::Format_RGB32);
            if (band.isNull()) return nullptr;
            TQImageSurface surface(band, height, top, QGuiApplication::font(), QColor(Qt::black));
            draw(surface);
            return &band;
        },
        [&](const char* bytes, std::size_t size) {
            // fromRawData does not copy, so the array is only good while bytes is; it is used up
            // within this call.
            failed = WriteBytes(device, QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)));
            return !failed;
        });
    // A failed write also stops the stream and leaves done false, so this test comes first;
    // otherwise a device error would be reported as lack of memory.
    if (failed) return failed;
    if (!done) return OutOfMemory(width, height);
    return std::nullopt;
}

// The band height comes from the width: 473 px allow 8388608 / 4 / 473 = 4433 rows, so a picture
// of the default 473x481 is drawn in a single band.
std::optional<QString> WritePng(const TBoardJob& options, QIODevice& device) {
    return WriteRasterPng(
        options.width, options.height, PngBandRows(options.width),
        [&](TDrawingSurface& surface) { DrawBoard(surface, options.settings, options.style); }, device);
}

std::optional<QString> WriteImagePng(const QImage& image, QIODevice& device, double dpi) {
    const QByteArray png = EncodePng(image, dpi);
    // An empty result from the encoder is reported as lack of memory.
    if (png.isEmpty()) return OutOfMemory(image.width(), image.height());
    return WriteBytes(device, png);
}

std::optional<QString> WriteSvg(const TBoardJob& options, QIODevice& device) {
    return ThroughBuffer(device, [&](QIODevice& buffer) { return DrawSvg(options, buffer); });
}

std::optional<QString> WritePdf(const TBoardJob& options, QIODevice& device) { return DrawPdf(options, device); }

std::optional<QString> WriteEmptyField(TOutputFormat format, int width, int height, QIODevice& device) {
    switch (format) {
        case TOutputFormat::Png:
            return WriteRasterPng(
                width, height, PngBandRows(width), [](TDrawingSurface& surface) { ClearBoard(surface); }, device);
        case TOutputFormat::Svg:
            return ThroughBuffer(device, [&](QIODevice& buffer) {
                return DrawSvgArea(
                    width, height, FieldTitle(), {}, [](TDrawingSurface& surface) { ClearBoard(surface); }, buffer);
            });
        case TOutputFormat::Pdf:
            // QPdfWriter draws this page, unlike a board's PDF, which goes through
            // WriteCompactPdf; both are given the same fixed date.
            return PdfThroughBuffer(device, kFixedPdfDate,
                                    [&](QIODevice& buffer) { return DrawFieldPdf(width, height, buffer); });
    }
    return QStringLiteral("unknown format");
}

// PNG and SVG take their size from the job's width and height, PDF takes it from the job's sheet.
std::optional<QString> WriteBoardTo(const TBoardJob& job, QIODevice& device) {
    switch (job.format) {
        case TOutputFormat::Png:
            return WritePng(job, device);
        case TOutputFormat::Svg:
            return WriteSvg(job, device);
        case TOutputFormat::Pdf:
            return WritePdf(job, device);
    }
    return QStringLiteral("unknown format");
}

std::optional<QString> WriteBoardFile(const TBoardJob& job, const QByteArray& path) {
    return WriteFileWhole(path, [&](QIODevice& device) { return WriteBoardTo(job, device); });
}

std::optional<QString> WriteBoardFile(const TBoardJob& job, const QString& path) {
    // encodeName turns the text into the bytes the file system uses for names, so both overloads
    // share one path to the file.
    return WriteBoardFile(job, QFile::encodeName(path));
}

}  // namespace tessaly
