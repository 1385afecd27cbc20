// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a screenshot of the running window after "Make empty board": the drawing area
// shows a black frame around the money-green field and the default board's 19 cream tiles.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "geometry/board.h"

namespace {

// Where the drawing area sits in the window's client area (under the menu bar), design px at scale 1.
constexpr QRect kDrawingArea(720, 24, 473, 481);

// Counted rather than stopping at the first mismatch, so one run reports each wrong pixel it
// samples.
int failures = 0;

// The colour must match exactly; there is no tolerance for scaling or blending.
void Expect(const QImage& screen, QPoint p, const QColor& want, const char* what) {
    const QColor got = screen.pixelColor(p);
    if (got == want) return;
    ++failures;
    std::fprintf(stderr, "%s at screen (%d, %d): got rgb(%d, %d, %d), want rgb(%d, %d, %d)\n", what, p.x(), p.y(),
                 got.red(), got.green(), got.blue(), want.red(), want.green(), want.blue());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCREENSHOT CLIENT_LEFT CLIENT_TOP\n", argv[0]);
        return 2;
    }
    const QImage screen(QString::fromLocal8Bit(argv[1]));
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QRect area = kDrawingArea.translated(std::atoi(argv[2]), std::atoi(argv[3]));
    if (!screen.rect().contains(area)) {
        std::fprintf(stderr, "the drawing area lies outside the %dx%d screenshot\n", screen.width(), screen.height());
        return 1;
    }

    const QColor black(0, 0, 0), field(192, 220, 192), cream(250, 250, 221);
    for (const QPoint p : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(),
                           QPoint(area.center().x(), area.top()), QPoint(area.left(), area.center().y())})
        Expect(screen, p, black, "frame");
    for (const QPoint p : {area.topLeft() + QPoint(1, 1), area.bottomRight() - QPoint(1, 1),
                           area.topLeft() + QPoint(40, 40), area.bottomRight() - QPoint(40, 40)})
        Expect(screen, p, field, "field");
    const auto tiles = tessaly::LayoutBoard(tessaly::TBoardSettings{}, area.width(), area.height());
    for (const tessaly::TTilePlacement& tile : tiles) {
        const QPoint centre = area.topLeft() + QPoint(static_cast<int>(tile.x), static_cast<int>(tile.y));
        const std::string what = std::string("tile ") + static_cast<char>(tile.letter);
        Expect(screen, centre, cream, what.c_str());
    }
    if (failures == 0)
        std::printf("drawing area at (%d, %d): frame, field and %zu tiles as drawn\n", area.left(), area.top(),
                    tiles.size());
    return failures == 0 ? 0 : 1;
}
