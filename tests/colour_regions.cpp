// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_regions.h"

#include <utility>

namespace tessaly {

// Scans the image row by row and flood-fills from each pixel of a wanted colour that no earlier
// area has claimed, summing coordinates on the way so that each area ends as a pixel count and a
// centroid.
std::vector<TRegion> Regions(const QImage& image, const std::set<QRgb>& colors) {
    std::vector<TRegion> regions;
    std::vector<char> seen(static_cast<std::size_t>(image.width()) * image.height(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            // Alpha is masked off here, so an entry of colors matches only if its own alpha bits
            // are zero.
            const QRgb c = image.pixel(x0, y0) & 0xffffff;
            auto& s0 = seen[static_cast<std::size_t>(y0) * image.width() + x0];
            if (s0 || !colors.count(c)) continue;
            s0 = 1;
            TRegion region{c, 0, 0, 0};
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++region.pixels, region.x += x, region.y += y;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
                    auto& s = seen[static_cast<std::size_t>(ny) * image.width() + nx];
                    if (s || (image.pixel(nx, ny) & 0xffffff) != c) continue;
                    // Marked when pushed, not when popped: a pixel reached from several neighbours
                    // would otherwise enter the stack and the sums more than once.
                    s = 1;
                    stack.push_back({nx, ny});
                }
            }
            region.x /= static_cast<double>(region.pixels), region.y /= static_cast<double>(region.pixels);
            regions.push_back(region);
        }
    return regions;
}

}  // namespace tessaly
