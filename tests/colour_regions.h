// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <set>
#include <vector>

namespace tessaly {

// A connected area (4-neighbours) of one exact colour, as its pixel count and centroid in px.
struct TRegion {
    QRgb color;  // without alpha
    long long pixels;
    double x, y;
};

// Every area of one of the colours, in the order their first pixels come row by row.
std::vector<TRegion> Regions(const QImage& image, const std::set<QRgb>& colors);

}  // namespace tessaly
