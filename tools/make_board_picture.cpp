// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the numbered 19-tile board shown in the window and writes it as a baseline JPEG.
// Run by hand when the picture has to change:
//   make_board_picture ui/resources/board19.jpg

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include "geometry/board.h"
#include "geometry/outline.h"

namespace {

constexpr int kWidth = 324, kHeight = 279;  // px
constexpr int kDiameter = 60;  // px; the board then spans about 300 × 274
constexpr int kQuality = 90;
constexpr QRgb kGround = 0xFFD8F5D9;  // (216, 245, 217)
const char* const kFontFamily = "Liberation Sans";

QImage DrawBoard(const QFont& font) {
    using namespace tessaly;
    TBoardSettings settings;
    settings.shape = TTileShape::Hexagons;
    settings.sizeIndex = 2;
    settings.diameter = kDiameter;
    settings.orientation = TOrientation::LongRow;
    std::vector<TTilePlacement> tiles = LayoutBoard(settings, kWidth, kHeight);
    // Reading order; the layout's own order starts from the long middle line.
    std::sort(tiles.begin(), tiles.end(),
              [](const TTilePlacement& a, const TTilePlacement& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });

    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    picture.fill(kGround);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Width 2 on whole-pixel vertices keeps the vertical sides crisp.
    painter.setPen(QPen(Qt::black, 2));
    painter.setFont(font);

    const std::int64_t r = TileRadius(settings.diameter);
    TPolygon hexagon;
    int number = 1;
    for (const TTilePlacement& tile : tiles) {
        MakeHexagon(tile.x, tile.y, r + kHexagonExtra, tile.angle, hexagon);
        QPolygon outline;
        for (const TPoint& p : hexagon) outline << QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
        painter.setBrush(Qt::white);
        painter.drawPolygon(outline);
        const QRect box(static_cast<int>(tile.x - r), static_cast<int>(tile.y - r), static_cast<int>(2 * r),
                        static_cast<int>(2 * r));
        painter.drawText(box, Qt::AlignCenter, QString::number(number++));
    }
    painter.end();
    return picture;
}

// libjpeg's default error handler prints its message and exits, which suits a tool run by hand.
bool WriteJpeg(QImage& picture, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written) {
        std::perror(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.jpg\n", argc > 0 ? argv[0] : "make_board_picture");
        return 2;
    }
    // Fonts need a QGuiApplication, which needs a platform even where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QFont font(kFontFamily);
    font.setPixelSize(22);
    font.setBold(true);
    // A substituted face would be committed without anyone noticing.
    if (QFontInfo(font).family() != QLatin1String(kFontFamily)) {
        std::fprintf(stderr, "make_board_picture: font %s not found (got %s)\n", kFontFamily,
                     qPrintable(QFontInfo(font).family()));
        return 1;
    }
    QImage picture = DrawBoard(font);
    return WriteJpeg(picture, argv[1]) ? 0 : 1;
}
