// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/board.h"
#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {

struct TPointMm {
    double x, y;  // mm from the sheet's top-left corner, y downward

    friend bool operator==(const TPointMm&, const TPointMm&) = default;
};

struct TSegmentMm {
    TPointMm a, b;

    friend bool operator==(const TSegmentMm&, const TSegmentMm&) = default;
};

// A label to engrave, centred on `centre`.
struct TEngraving {
    std::string text;
    TPointMm centre;
    double height;  // mm, of a capital letter

    friend bool operator==(const TEngraving&, const TEngraving&) = default;
};

// What a cutter needs for one board: each distinct cell edge once (GridEdgeCount of them, a
// shared edge a single cut) and the labels to engrave.
struct TCutSheet {
    double width = 0, height = 0;  // mm; every cut and label lies inside, half a cell from the border
    std::vector<TSegmentMm> cuts;
    std::vector<TEngraving> engravings;

    friend bool operator==(const TCutSheet&, const TCutSheet&) = default;
};

inline constexpr double kInsideLabelHeight = 0.25;   // of the cell size
inline constexpr double kOutsideLabelHeight = 0.35;  // of the cell size

// Cells cellMm across their flats (neighbours' centres cellMm apart) on the exact lattice, in
// the orientation given. cellMm must be positive and finite; otherwise the sheet is empty.
TCutSheet CutSheet(const TGrid& grid, TOrientation orientation, double cellMm);

// The board's cells, in its own orientation, with its labels: each cell's name in its centre
// (Inside), or the line names where its edge labels stand (Outside).
TCutSheet CutSheet(const TGameBoard& board, double cellMm, TLabelPlace labels);

std::ostream& operator<<(std::ostream& out, const TPointMm& point);
std::ostream& operator<<(std::ostream& out, const TSegmentMm& segment);
std::ostream& operator<<(std::ostream& out, const TEngraving& engraving);

}  // namespace tessaly
