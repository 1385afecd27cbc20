// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include <QImage>

namespace tessaly {

inline constexpr int kMaxJpegSide = 16384;  // px

// Decodes a JPEG held in memory into a Format_RGB888 image of its size.
// Any failure, including every libjpeg warning (a truncated or corrupt stream would
// otherwise come back padded with grey), prints one line to stderr and gives a null
// image. Pictures over kMaxJpegSide pixels a side are refused before any pixel memory
// is allocated.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);

// The window's picture stretched to pixels, as it is shown: Format_RGB32. The resource's
// ready-made copy at the designed size must equal this pixel for pixel.
QImage StretchedPicture(const QImage& picture, QSize pixels);

}  // namespace tessaly
