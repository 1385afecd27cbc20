// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace tessaly {

// The image's pixels, exactly, as a PNG file: indexed when it has at most 256 colours, as every
// board has, else RGB. Tuned for boards' long runs of one colour, which it packs several times
// faster than QImageWriter does. Alpha is dropped. Empty for a null image or if zlib fails.
QByteArray EncodePng(const QImage& image);

}  // namespace tessaly
