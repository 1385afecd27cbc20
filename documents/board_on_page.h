// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

namespace tessaly {

// Where a board's drawing area lands on a page or a printer's device: board px (x, y) lands
// at (originX + x × scale, originY + y × scale). The sheet and the print layouts share it.
struct TBoardOnPage {
    double scale = 1;  // device units (pt for a PDF) per board px, > 0
    int fieldWidth = 0, fieldHeight = 0;  // board px given to the drawer: even, the board at their middle
    double originX = 0, originY = 0;  // device units

    friend bool operator==(const TBoardOnPage&, const TBoardOnPage&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TBoardOnPage& b) {
        return out << "{scale " << b.scale << ", field " << b.fieldWidth << "x" << b.fieldHeight << " px, origin ("
                   << b.originX << ", " << b.originY << ")}";
    }
};

// A field of fieldWidth × fieldHeight board px (even) at `scale`, its middle at (centreX, centreY).
constexpr TBoardOnPage CentredOn(double scale, int fieldWidth, int fieldHeight, double centreX, double centreY) {
    return {scale, fieldWidth, fieldHeight, centreX - fieldWidth / 2 * scale, centreY - fieldHeight / 2 * scale};
}

}  // namespace tessaly
