// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <optional>

#include "render/render_options.h"

namespace tessaly {

// The window's pixels for these settings and drawing area (device pixel ratio 1).
QImage RenderRaster(const TBoardSettings& settings, int width, int height);

// Each writes the whole file to the device; on failure, why.
std::optional<QString> WritePng(const TRenderOptions& options, QIODevice& device);
std::optional<QString> WriteSvg(const TRenderOptions& options, QIODevice& device);
std::optional<QString> WritePdf(const TRenderOptions& options, QIODevice& device);

// Draws what the options ask for into their file, through a temporary file beside it that
// only replaces the target once complete, or onto standard output. Needs a QGuiApplication.
// Status 0, or 1 with one line for standard error.
TCliExit WriteBoard(const TRenderOptions& options);

}  // namespace tessaly
