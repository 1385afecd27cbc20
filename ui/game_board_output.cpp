// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_board_output.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>

#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "ui/game_board_dialog.h"
#include "writers/board_writer.h"
#include "writers/cut_lines.h"
#include "writers/dxf_writer.h"
#include "writers/safe_file.h"
#include "writers/vector_surface.h"

namespace tessaly {

namespace {

constexpr double kMmPerInch = 25.4, kPointsPerInch = 72, kCssDpi = 96;
constexpr std::int32_t kVectorDiameter = 120;  // board px per cell in SVG and PDF, before scaling

TGameDrawing Drawing(const TGameBoardChoice& choice, std::int32_t diameter) {
    TGameDrawing drawing;
    drawing.diameter = diameter;
    drawing.labels = choice.labels;
    drawing.plain = choice.plain;
    return drawing;
}

QSize AreaPx(const TGameBoard& board, TLabelPlace labels, std::int32_t diameter) {
    const QSizeF extent = GameBoardExtent(board, labels) * diameter;
    return QSize(int(std::ceil(extent.width())), int(std::ceil(extent.height())));
}

// The board filling a page of pageMm at scale device units per board px.
std::optional<QString> PaintVector(QPaintDevice& device, QIODevice& output, const TGameBoard& board,
                                   const TGameBoardChoice& choice, double scale) {
    const QSize area = AreaPx(board, choice.labels, kVectorDiameter);
    TDeviceMap map;
    map.scale = scale;
    map.pageWidth = area.width() * scale;
    map.pageHeight = area.height() * scale;
    return Paint(device, output, [&](QPainter& painter) {
        TVectorSurface surface(painter, area.width(), area.height(), map, QGuiApplication::font(), QColor(Qt::black));
        DrawGameBoard(surface, board, Drawing(choice, kVectorDiameter));
    });
}

double PointsPerBoardPx(const TGameBoardChoice& choice) {
    return choice.cellMm / kMmPerInch * kPointsPerInch / kVectorDiameter;
}

std::optional<QString> WritePdf(const TGameBoard& board, const TGameBoardChoice& choice, QIODevice& device) {
    QPdfWriter pdf(&device);
    const QSizeF page = GameBoardPageMm(board, choice);
    pdf.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(int(kPointsPerInch));
    pdf.setTitle(GameBoardDescription(board));
    pdf.setCreator(QStringLiteral("tessaly"));
    return PaintVector(pdf, device, board, choice, PointsPerBoardPx(choice));
}

std::optional<QString> DrawGame(const TGameBoard& board, const TGameBoardChoice& choice, TGameFileFormat format,
                                QIODevice& device) {
    switch (format) {
        case TGameFileFormat::Png: {
            const auto diameter = std::int32_t(std::lround(choice.cellMm / kMmPerInch * kGamePngDpi));
            const QSize area = AreaPx(board, choice.labels, diameter);
            QImage image(area, QImage::Format_RGB32);
            if (image.isNull()) return QStringLiteral("out of memory for %1x%2 px").arg(area.width()).arg(area.height());
            {
                TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
                DrawGameBoard(surface, board, Drawing(choice, diameter));
            }
            image.setDotsPerMeterX(int(std::lround(kGamePngDpi / kMmPerInch * 1000)));
            image.setDotsPerMeterY(image.dotsPerMeterX());
            return WriteImagePng(image, device);
        }
        case TGameFileFormat::Svg: {
            const double scale = choice.cellMm / kMmPerInch * kCssDpi / kVectorDiameter;
            const QSize area = AreaPx(board, choice.labels, kVectorDiameter);
            const QSize page(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)));
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(page);
            svg.setViewBox(QRect(QPoint(0, 0), page));
            svg.setResolution(int(kCssDpi));
            svg.setTitle(GameBoardDescription(board));
            return PaintVector(svg, device, board, choice, scale);
        }
        case TGameFileFormat::Pdf: return WritePdf(board, choice, device);
        case TGameFileFormat::Dxf: {
            const std::string text = DxfText(CutSheet(board, choice.cellMm, choice.labels));
            return WriteBytes(device, QByteArray::fromStdString(text));
        }
    }
    return QStringLiteral("unknown format");
}

// QSvgGenerator and QPdfWriter drop the device's write errors: they draw into memory first.
std::optional<QString> WriteGame(const TGameBoard& board, const TGameBoardChoice& choice, TGameFileFormat format,
                                 QIODevice& device) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = DrawGame(board, choice, format, buffer)) return error;
    }
    return WriteBytes(device, bytes);
}

}  // namespace

QSizeF GameBoardExtent(const TGameBoard& board, TLabelPlace labels) {
    constexpr std::int32_t kProbe = 1000;
    const auto cells = LayoutGrid(board.grid, kProbe, board.orientation, 0, 0);
    if (cells.empty()) return {1, 1};
    const auto [minX, maxX] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.y < b.y; });
    // A hexagon's corners reach 1/√3 of a diameter past its centre; outside labels take about
    // one cell more on each side.
    const double rim = 1.2 + (labels == TLabelPlace::Outside ? 2.0 : 0.0);
    return {double(maxX->x - minX->x) / kProbe + rim, double(maxY->y - minY->y) / kProbe + rim};
}

QSizeF GameBoardPageMm(const TGameBoard& board, const TGameBoardChoice& choice) {
    return GameBoardExtent(board, choice.labels) * choice.cellMm;
}

std::optional<QString> SaveGameBoardFile(const TGameBoard& board, const TGameBoardChoice& choice,
                                         TGameFileFormat format, const QString& path) {
    return WriteFileWhole(path, [&](QIODevice& device) { return WriteGame(board, choice, format, device); });
}

std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoard& board, const TGameBoardChoice& choice) {
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        const auto error = WriteFileWhole(
            file, [&](QIODevice& device) { return WriteGame(board, choice, TGameFileFormat::Pdf, device); });
        if (!error) return std::nullopt;
        return QStringLiteral("The board could not be printed to \"%1\": %2").arg(QDir::toNativeSeparators(file), *error);
    }
    if (!printer.isValid()) return QStringLiteral("The printer \"%1\" is not available.").arg(printer.printerName());
    printer.setResolution(int(kPointsPerInch));
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The printer \"%1\" could not start printing.").arg(printer.printerName());
    const QSize area = AreaPx(board, choice.labels, kVectorDiameter);
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    // True size, made smaller only when it would not fit the page.
    const double scale = std::min({PointsPerBoardPx(choice), page.width() / area.width(), page.height() / area.height()});
    TDeviceMap map;
    map.scale = scale;
    map.originX = (page.width() - area.width() * scale) / 2;
    map.originY = (page.height() - area.height() * scale) / 2;
    map.pageWidth = page.width();
    map.pageHeight = page.height();
    {
        TVectorSurface surface(painter, area.width(), area.height(), map, QGuiApplication::font(), QColor(Qt::black));
        DrawGameBoard(surface, board, Drawing(choice, kVectorDiameter));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" reported an error while printing.").arg(printer.printerName());
    return std::nullopt;
}

}  // namespace tessaly
