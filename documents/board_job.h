// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "drawing/board_drawer.h"
#include "geometry/board.h"
#include "documents/sheet_layout.h"

namespace tessaly {

enum class TOutputFormat { Png, Svg, Pdf };

// "png", "svg" or "pdf".
const char* Extension(TOutputFormat format);
// The format a file name asks for by its extension, in any case, if it names one of ours.
std::optional<TOutputFormat> FormatOf(std::string_view path);

// One board as a file: what is drawn, and how it lies in the file.
struct TBoardJob {
    TBoardSettings settings;
    TDrawStyle style;
    int width = 473, height = 481;  // px: the drawing area of PNG and SVG, the window's by default
    TOutputFormat format = TOutputFormat::Png;
    TPaper paper = TPaper::A4;
    std::optional<double> tileMm;
    TSheet sheet;  // PDF only: the page and where the board lies on it
};

}  // namespace tessaly
