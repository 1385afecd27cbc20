// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numbers>
#include <ostream>

#include "puzzle/magic_hexagon.h"
#include "puzzle/tables.h"

namespace tessaly {

namespace {

// A tile pitch at which the layout's rounded offsets stay within 1 px of the true lattice.
constexpr std::int32_t kPitch = 1000;  // px

// Lays out the 19-tile board at the large pitch, so that lines and symmetries are measured on the
// same placements.
std::vector<TTilePlacement> Tiles(TOrientation orientation) {
    TBoardSettings settings;
    settings.sizeIndex = kNineteenTilesIndex;
    settings.diameter = kPitch;
    settings.orientation = orientation;
    return LayoutBoard(settings, 0, 0);
}

// The tile nearest the drawing area's centre, which LayoutBoard put at (0, 0).
int CentreTile(const std::vector<TTilePlacement>& tiles) {
    int best = 0;
    for (int i = 1; i < kMagicCells; ++i)
        if (std::hypot(double(tiles[i].x), double(tiles[i].y)) <
            std::hypot(double(tiles[best].x), double(tiles[best].y)))
            best = i;
    return best;
}

// Works from geometry alone: finds the three neighbour directions, then for each one sorts the
// tiles into parallel lines by their distance across it. Lines come out by direction angle, then
// by offset, with the cells ordered along each line.
TMagicLines DeriveLines(TOrientation orientation) {
    const std::vector<TTilePlacement> tiles = Tiles(orientation);
    assert(tiles.size() == static_cast<std::size_t>(kMagicCells));

    auto distance = [&](int a, int b) {
        return std::hypot(double(tiles[a].x - tiles[b].x), double(tiles[a].y - tiles[b].y));
    };
    const int centre = CentreTile(tiles);

    // The three directions from the centre to its neighbours, each taken once (angle in [0°, 180°)).
    std::vector<std::pair<double, double>> directions;
    for (int i = 0; i < kMagicCells; ++i) {
        const double d = distance(i, centre);
        // Neighbours are one pitch away, give or take 10% for rounding (900 to 1100 px); the next
        // tiles out are about 1732 px away.
        if (i == centre || std::abs(d - kPitch) > kPitch / 10.0) continue;
        const double dx = double(tiles[i].x - tiles[centre].x) / d, dy = double(tiles[i].y - tiles[centre].y) / d;
        const double angle = std::atan2(dy, dx);
        // Neighbours come in opposite pairs, so the half-turn keeps one of each. The small
        // tolerance keeps an angle of 0 and drops its opposite at π.
        if (angle >= -1e-9 && angle < std::numbers::pi - 1e-9) directions.emplace_back(dx, dy);
    }
    std::sort(directions.begin(), directions.end(), [](const auto& a, const auto& b) {
        return std::atan2(a.second, a.first) < std::atan2(b.second, b.first);
    });
    assert(directions.size() == 3);

    TMagicLines lines{};
    int next = 0;
    const double spacing = kPitch * std::sqrt(3.0) / 2;  // between parallel lines
    for (const auto& [ux, uy] : directions) {
        std::map<long, std::vector<std::pair<double, int>>> byOffset;
        for (int i = 0; i < kMagicCells; ++i) {
            const double rx = double(tiles[i].x - tiles[centre].x), ry = double(tiles[i].y - tiles[centre].y);
            // The key is the signed distance across the direction in whole line spacings, rounded
            // so that pixel errors do not split a line; the pair's first number is the distance
            // along it. With direction (1, 0), a tile at (500, 866) from the centre gets key 1 and
            // position 500.
            byOffset[std::lround((rx * -uy + ry * ux) / spacing)].emplace_back(rx * ux + ry * uy, i);
        }
        for (auto& [offset, cells] : byOffset) {
            std::sort(cells.begin(), cells.end());
            // A line of more than five cells would overrun TMagicLine::cells, and a 16th line
            // would overrun lines.
            assert(next < kMagicLines && cells.size() >= 3 && cells.size() <= 5);
            TMagicLine& line = lines[static_cast<std::size_t>(next++)];
            line.length = static_cast<int>(cells.size());
            for (int k = 0; k < line.length; ++k)
                line.cells[static_cast<std::size_t>(k)] = cells[static_cast<std::size_t>(k)].second;
        }
    }
    assert(next == kMagicLines);
    return lines;
}

// The board's twelve symmetries as cell permutations: turns by k × 60° about the centre tile,
// each alone and after the mirror through the centre and cell A. Tiles are matched to the
// nearest centre, since the layout rounds its offsets.
std::array<std::array<int, kMagicCells>, 12> DeriveSymmetries(TOrientation orientation) {
    const std::vector<TTilePlacement> tiles = Tiles(orientation);
    const int centre = CentreTile(tiles);
    const double cx = double(tiles[centre].x), cy = double(tiles[centre].y);
    auto nearest = [&](double x, double y) {
        int best = 0;
        for (int i = 1; i < kMagicCells; ++i)
            if (std::hypot(tiles[i].x - x, tiles[i].y - y) < std::hypot(tiles[best].x - x, tiles[best].y - y)) best = i;
        return best;
    };
    const double axis = std::atan2(tiles[0].y - cy, tiles[0].x - cx);
    std::array<std::array<int, kMagicCells>, 12> symmetries{};
    for (int k = 0; k < 6; ++k)
        for (int mirror = 0; mirror < 2; ++mirror)
            for (int i = 0; i < kMagicCells; ++i) {
                double x = tiles[i].x - cx, y = tiles[i].y - cy;
                if (mirror) {
                    // Reflection in a line at angle a uses the cosine and sine of 2a. With the
                    // axis at 90° they are -1 and 0, and (x, y) becomes (-x, y).
                    const double c = std::cos(2 * axis), s = std::sin(2 * axis);
                    const double mx = c * x + s * y, my = s * x - c * y;
                    x = mx, y = my;
                }
                const double turn = k * std::numbers::pi / 3;
                // Entry [s][i] is the cell that tile i lands on. The mirror comes before the turn,
                // so s = 0 is the identity and s = 3 is the mirror followed by 60°.
                symmetries[2 * k + mirror][i] =
                    nearest(cx + std::cos(turn) * x - std::sin(turn) * y, cy + std::sin(turn) * x + std::cos(turn) * y);
            }
    return symmetries;
}

}  // namespace

const std::array<std::array<int, kMagicCells>, 12>& detail::Symmetries(TOrientation orientation) {
    // Both orientations are derived on the first call and kept until the program ends, so the
    // returned reference stays valid; C++ makes this initialisation thread-safe.
    static const auto longRow = DeriveSymmetries(TOrientation::LongRow);
    static const auto longColumn = DeriveSymmetries(TOrientation::LongColumn);
    return orientation == TOrientation::LongRow ? longRow : longColumn;
}

const TMagicLines& MagicLines(TOrientation orientation) {
    static const TMagicLines longRow = DeriveLines(TOrientation::LongRow);
    static const TMagicLines longColumn = DeriveLines(TOrientation::LongColumn);
    return orientation == TOrientation::LongRow ? longRow : longColumn;
}

std::ostream& operator<<(std::ostream& out, const TMagicLine& line) {
    out << "[";
    // Stops at length: DeriveLines leaves the unused entries at 0, which would print as A.
    for (int k = 0; k < line.length; ++k) out << MagicLetter(line.cells[static_cast<std::size_t>(k)]);
    return out << "]";
}

}  // namespace tessaly
