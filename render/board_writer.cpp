// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/board_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "render/vector_surface.h"

namespace tessaly {

namespace {

// Turns parsed render options into one picture and puts it in its destination. PNG is painted into
// an in-memory QImage and then encoded, while SVG and PDF pass their paint device to Draw, which
// wraps a painter in a vector surface; DrawBoard does the painting in each case. WriteBoard
// chooses between standard output and a file, calls the writer for the format and turns a returned
// reason into exit status 1 with a message. Throughout, an empty optional means success.
const QString kTitle = QStringLiteral("Tessaly board");
const QString kPuzzleTitle = QStringLiteral("Tessaly puzzle sheet");

// The vector devices' painters fail to begin only when the device cannot be written.
std::optional<QString> Draw(QPaintDevice& device, int width, int height, const TDeviceMap& map,
                            const TBoardSettings& settings) {
    QPainter painter;
    if (!painter.begin(&device)) return QStringLiteral("cannot start drawing");
    {
        // The block destroys the surface before painter.end(), so the surface is gone while its
        // painter is still active.
        TVectorSurface surface(painter, width, height, map);
        DrawBoard(surface, settings);
    }
    if (!painter.end()) return QStringLiteral("cannot finish drawing");
    return std::nullopt;
}

}  // namespace

QImage RenderRaster(const TBoardSettings& settings, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    TQImageSurface surface(image);
    DrawBoard(surface, settings);
    return image;
}

std::optional<QString> WritePng(const TRenderOptions& options, QIODevice& device) {
    const QImage image = RenderRaster(options.settings, options.width, options.height);
    // QImage does not throw when its pixels cannot be allocated: it becomes a null image, which is
    // caught here and reported with the size asked for.
    if (image.isNull()) return QStringLiteral("out of memory for %1x%2 px").arg(options.width).arg(options.height);
    QImageWriter writer(&device, "png");
    if (!writer.write(image)) return writer.errorString();
    return std::nullopt;
}

std::optional<QString> WriteSvg(const TRenderOptions& options, QIODevice& device) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(options.width, options.height));
    // A view box equal to the size makes one drawing unit one px: at 473x481 the box is 0 0 473
    // 481.
    svg.setViewBox(QRect(0, 0, options.width, options.height));
    svg.setResolution(96);  // CSS px, so the file's width and height are the drawing area's px
    svg.setTitle(options.settings.hintMode ? kPuzzleTitle : kTitle);
    svg.setDescription(QStringLiteral("Drawn by tessaly-render"));
    TDeviceMap map;
    map.pageWidth = options.width;
    map.pageHeight = options.height;
    return Draw(svg, options.width, options.height, map, options.settings);
}

std::optional<QString> WritePdf(const TRenderOptions& options, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setResolution(72);  // device units are points; the cosmetic outline is 1 pt wide
    pdf.setPageSize(QPageSize(options.paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    // Any margin here would move the painter's origin in from the paper's corner and shift the
    // planned board with it.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(options.settings.hintMode ? kPuzzleTitle : kTitle);
    pdf.setCreator(QStringLiteral("tessaly-render"));
    const TSheet& sheet = options.sheet;
    TDeviceMap map{sheet.scale, sheet.originX, sheet.originY, sheet.pageWidth, sheet.pageHeight, std::nullopt};
    // The margin comes off twice, once for each side: a page 600 wide with a margin of 40 leaves
    // 520, starting at 40.
    map.area = QRectF(sheet.margin, sheet.margin, sheet.pageWidth - 2 * sheet.margin, sheet.pageHeight - 2 * sheet.margin);
    return Draw(pdf, sheet.fieldWidth, sheet.fieldHeight, map, options.settings);
}

TCliExit WriteBoard(const TRenderOptions& options) {
    const std::string prefix = "tessaly-render: ";
    if (options.output.empty()) {
        // The PNG is completed in memory first, so a failed drawing puts no bytes on standard
        // output.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = WritePng(options, buffer)) return {1, prefix + "cannot draw: " + error->toStdString()};
        const QByteArray& bytes = buffer.data();
        // Cleared so that a nonzero value afterwards belongs to this write; a failure that sets no
        // errno gets the plain "write failed". The flush is part of the test because buffered
        // bytes may meet the full disk or closed pipe only then.
        errno = 0;
        const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                                 static_cast<std::size_t>(bytes.size()) &&
                             std::fflush(stdout) == 0;
        if (!written)
            return {1, prefix + "cannot write standard output: " + (errno ? std::strerror(errno) : "write failed")};
        return {0, ""};
    }

    const QString path = QFile::decodeName(QByteArray::fromStdString(options.output));
    auto failed = [&](const QString& reason) {
        return TCliExit{1, prefix + "cannot write \"" + options.output + "\": " + reason.toStdString()};
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    std::optional<QString> error;
    switch (options.format) {
        case TOutputFormat::Png: error = WritePng(options, file); break;
        case TOutputFormat::Svg: error = WriteSvg(options, file); break;
        case TOutputFormat::Pdf: error = WritePdf(options, file); break;
    }
    if (error) {
        // The file's own error comes first, since it names the cause, such as a full disk, where
        // the writer may know just that writing failed.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : *error;
        file.cancelWriting();
        return failed(reason);
    }
    // QSaveFile remembers a failed write and refuses to commit, so an error the drawing did not
    // report still ends here, with the target untouched.
    if (!file.commit()) return failed(file.errorString());
    return {0, ""};
}

}  // namespace tessaly
