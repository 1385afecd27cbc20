// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the scalable icon to the square PNGs the window and the package carry:
//   make_icon_png ICON.svg SIZE OUT.png
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

// Takes an SVG path, a size and an output path, draws the image onto a transparent square canvas
// and writes it as a PNG; bad arguments return 2, and a failed read or write returns 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon_png ICON.svg SIZE OUT.png\n");
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || size < 16 || size > 1024) {
        std::fprintf(stderr, "make_icon_png: SIZE must be 16 to 1024 pixels\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope destroys the painter before the image is written, because QPainter's
        // destructor is what ends painting on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[3]), "png");
    writer.setCompression(9);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_icon_png: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
