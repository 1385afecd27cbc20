// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/board.h"
#include "geometry/outline.h"

namespace tessaly {

// The layouts every processor must produce alike: tile placements of all six sizes in both
// orientations over TableDiameters(), each board's tile hexagon, and hexagons of
// TableRadii() at both angles, hashed with FNV-1a 64.
using TLayoutFunction = std::vector<TTilePlacement> (*)(const TBoardSettings&, int, int);
using THexagonFunction = void (*)(std::int64_t, std::int64_t, std::int64_t, int, TPolygon&);

inline constexpr int kTableWidth = 473, kTableHeight = 481;  // the window's drawing area, px

// −3000..3000, 999000..1001000, the 32-bit extremes and a fixed sample of the rest, px.
std::vector<std::int32_t> TableDiameters();
// Hexagon radii of every magnitude up to the int64 extremes, from a fixed sequence, px.
std::vector<std::int64_t> TableRadii();

std::uint64_t LayoutDigest(TLayoutFunction layout = LayoutBoard, THexagonFunction hexagon = MakeHexagon);

// The digest of x86-64's long double layout, which the native suite compares case by case.
inline constexpr std::uint64_t kLayoutDigest = 0xdebe0d4b3ae122bbULL;

}  // namespace tessaly
