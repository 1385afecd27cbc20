// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace tessaly {

// A picture's rows a band at a time: band(top) gives an image as wide as the picture that holds
// its rows from top on (as many as the image is high, at least one), good until the next call;
// null when there is no memory for it. Bands are asked for from the top, and may be asked for
// twice over.
using TPngBands = std::function<const QImage*(int top)>;
// Takes each piece of the file in order; false stops the writing.
using TPngSink = std::function<bool(const char* bytes, std::size_t size)>;

// The picture's pixels, exactly, as a PNG file: indexed when it has at most 256 colours, as every
// board has, else RGB. Tuned for boards' long runs of one colour, which it packs several times
// faster than QImageWriter does. Alpha is dropped. Holds a band and a few rows at a time, so the
// picture's size is limited by time and the file's size only. False when a band or zlib failed
// or the sink refused. A positive dpi goes into a pHYs chunk, so that printing and drawing
// programs take the picture at its physical size.
bool StreamPng(int width, int height, const TPngBands& band, const TPngSink& sink, double dpi = 0);

// The image as StreamPng writes it; empty for a null image or on failure.
QByteArray EncodePng(const QImage& image, double dpi = 0);

inline constexpr double kMmAnInch = 25.4;
// Pixels a metre as pHYs stores them, rounded; 11811 at 300 dpi.
std::uint32_t PixelsPerMetre(double dpi);

}  // namespace tessaly
