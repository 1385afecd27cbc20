// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "geometry/board.h"
#include "documents/board_job.h"

class QMimeData;
class QPrinter;

namespace tessaly {

// The board the drawing area shows: its raster (device pixels, with their ratio), the
// settings of the last command or none for the empty field, and the area's size in px.
struct TShownBoard {
    QImage raster;
    std::optional<TBoardSettings> settings;
    int width = 0, height = 0;  // px, as the writers' drawing area
};

// One line for text/plain: "Tessaly: 19 round tiles, 36 px, long row".
QString BoardDescription(const std::optional<TBoardSettings>& settings);

// image/png (the raster's pixels), Qt image data, image/svg+xml from the SVG writer and text/plain.
std::unique_ptr<QMimeData> BoardMimeData(const TShownBoard& board);

// PNG, SVG and PDF, in the save dialog's order.
QString FileFilter(TOutputFormat format);
std::optional<TOutputFormat> FormatOfFilter(const QString& filter);
// The format a file name asks for by its extension, if it names one of ours.
std::optional<TOutputFormat> FormatOfName(const QString& path);
// path with the format's extension appended unless its extension names one of ours
// ("board.v2" becomes "board.v2.svg").
QString WithExtension(const QString& path, TOutputFormat format);

// What tessaly-render writes for the same board: the drawing area for SVG, an A4 sheet for PDF.
TBoardJob SaveJob(const TBoardSettings& settings, TOutputFormat format, int width, int height);

// The file at path, whole or not at all; PNG is the raster itself. On failure, the system's reason.
std::optional<QString> SaveBoardFile(const TShownBoard& board, TOutputFormat format, const QString& path);

// Draws one page of the board at true size, fitted only when it would not fit, onto the
// printer as it is set up (also the preview's). On failure, what Qt reports.
std::optional<QString> PaintBoardPage(QPrinter& printer, const TShownBoard& board, bool plain);

// PaintBoardPage, except that a printer whose output is a PDF file gets the same page from our
// own PDF writer, whole or not at all as Save writes, with the system's reason on failure.
std::optional<QString> PrintBoardTo(QPrinter& printer, const TShownBoard& board, bool plain);

}  // namespace tessaly
