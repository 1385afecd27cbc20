// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "drawing/surface.h"
#include "formats/device_write.h"
#include "documents/board_job.h"
#include "formats/safe_file.h"

class QPainter;
class QPdfWriter;

namespace tessaly {

// A page of paper without margins whose device units are points, so that a cosmetic
// outline is 1 pt wide.
void SetUpPage(QPdfWriter& pdf, TPaper paper, const QString& title);

// The window's pixels for these settings and drawing area (device pixel ratio 1).
QImage RenderRaster(const TBoardSettings& settings, int width, int height, const TDrawStyle& style = {});

// Each writes the whole file to the device; on failure, why.
std::optional<QString> WritePng(const TBoardJob& job, QIODevice& device);
std::optional<QString> WriteSvg(const TBoardJob& job, QIODevice& device);
std::optional<QString> WritePdf(const TBoardJob& job, QIODevice& device);
std::optional<QString> WriteBoardTo(const TBoardJob& job, QIODevice& device);
// The empty field the window shows before its first board, for a width × height px drawing
// area: PNG and SVG of that area, PDF on A4 as it prints.
std::optional<QString> WriteEmptyField(TOutputFormat format, int width, int height, QIODevice& device);

// A PNG is drawn and written this many bytes of raster at a time.
inline constexpr int kPngBandBytes = 8 << 20;  // bytes
// Rows of a band `width` px wide: as many as kPngBandBytes hold, at least one.
constexpr int PngBandRows(int width) { return width <= 0 ? 1 : std::max(1, kPngBandBytes / 4 / width); }
// The width × height picture that draw paints, drawn bandRows rows at a time on strip surfaces
// and written to the device as PNG as it goes: the pixels of one whole raster, in the memory of a
// band. On failure, why.
std::optional<QString> WriteRasterPng(int width, int height, int bandRows,
                                      const std::function<void(TDrawingSurface&)>& draw, QIODevice& device);

// The image's exact pixels as PNG; a positive dpi is written into it as its physical size.
std::optional<QString> WriteImagePng(const QImage& image, QIODevice& device, double dpi = 0);

// The job's board into the file at path, whole or not at all. Needs a QGuiApplication.
std::optional<QString> WriteBoardFile(const TBoardJob& job, const QString& path);
std::optional<QString> WriteBoardFile(const TBoardJob& job, const QByteArray& path);

}  // namespace tessaly
