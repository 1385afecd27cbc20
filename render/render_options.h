// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geometry/board.h"
#include "render/sheet_layout.h"

namespace tessaly {

enum class TOutputFormat { Png, Svg, Pdf };

// The drawing area for PNG and SVG: at most this many px a side and in all (256 MiB as RGB32).
inline constexpr int kMaxSide = 16384;
inline constexpr long long kMaxPixels = 1LL << 26;

struct TRenderOptions {
    TBoardSettings settings;
    int width = 473, height = 481;  // px, the window's drawing area
    TOutputFormat format = TOutputFormat::Png;
    std::string output;     // the file to write; empty for standard output (PNG)
    TPaper paper = TPaper::A4;
    std::optional<double> tileMm;
    TSheet sheet;           // PDF only: the page and where the board lies on it
};

// How the program ends without drawing: status 0 with the usage for standard output,
// or status 2 with one line for standard error.
struct TCliExit {
    int status;
    std::string message;
};

// args excludes the program name. Everything that makes the exit status 2 is found here.
std::variant<TRenderOptions, TCliExit> ParseRenderOptions(const std::vector<std::string>& args);

const std::string& RenderUsage();

}  // namespace tessaly
