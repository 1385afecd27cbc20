// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window's picture ready to show at its designed size, 137 × 137 px, as raw
// Format_RGB32 pixels (4 bytes a pixel, little-endian, rows top to bottom), so that the
// window need not decode and stretch the JPEG on every start. Run by hand whenever
// board19.jpg changes:
//   make_board_thumbnail ui/resources/board19.jpg ui/resources/board19-137.rgb32

#include <cstdio>

#include <QFile>
#include <QImage>

#include "ui/jpeg_decode.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_board_thumbnail PICTURE.jpg OUT.rgb32\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_board_thumbnail: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const QImage picture = tessaly::DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                               static_cast<std::size_t>(bytes.size()));
    if (picture.isNull()) return 1;
    const QImage stretched = tessaly::StretchedPicture(picture, QSize(137, 137));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_board_thumbnail: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < stretched.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(stretched.constScanLine(y));
        if (out.write(row, qsizetype(stretched.width()) * 4) != qsizetype(stretched.width()) * 4) return 1;
    }
    return out.flush() ? 0 : 1;
}
