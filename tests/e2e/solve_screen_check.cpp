// SPDX-License-Identifier: GPL-3.0-or-later
// Compares two screenshots of the solving window, before and after a number was typed into
// the cell left of the centre (B of the six-corner sheet): the new ink must be the player's
// blue, one number's size, where that cell lies in the window.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s BEFORE AFTER WINDOW_LEFT WINDOW_TOP WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const QImage before(QString::fromLocal8Bit(argv[1])), after(QString::fromLocal8Bit(argv[2]));
    if (before.isNull() || after.isNull() || before.size() != after.size()) {
        std::fprintf(stderr, "cannot read two screenshots of one size\n");
        return 2;
    }
    const QRect window(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    QRect ink;
    int count = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            // The player's numbers are blue; the selection's edge is blue too, but it did not move.
            if (a == b || b.blue() < b.red() + 60) continue;
            ++count;
            ink |= QRect(x, y, 1, 1);
        }
    }
    std::fprintf(stderr, "new blue ink: %d px in %dx%d+%d+%d\n", count, ink.width(), ink.height(), ink.x(), ink.y());
    const QPoint centre = ink.center() - window.topLeft();
    const bool ok = count >= 40 && ink.width() < window.width() / 8 && ink.height() < window.height() / 10 &&
                    centre.x() > window.width() / 4 && centre.x() < window.width() / 2 &&
                    centre.y() > window.height() / 3 && centre.y() < window.height() * 2 / 3;
    return ok ? 0 : 1;
}
