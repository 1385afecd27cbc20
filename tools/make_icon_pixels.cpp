// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a window icon's pixels ready to show, as the window's pixmap holds them: raw
// Format_ARGB32_Premultiplied (4 bytes a pixel, little-endian, rows top to bottom), so that
// the program need not load an image reader and decode the PNG on every start. Run by hand
// whenever an icon PNG changes:
//   make_icon_pixels ui/resources/icons/tessaly-48.png ui/resources/icons/tessaly-48.argb32pm
//   make_icon_pixels ui/resources/icons/tessaly-256.png ui/resources/icons/tessaly-256.argb32pm

#include <cstdio>

#include <QFile>
#include <QImage>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon_pixels ICON.png OUT.argb32pm\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "make_icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        if (out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes) != rowBytes) return 1;
    return out.flush() ? 0 : 1;
}
