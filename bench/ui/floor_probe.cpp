// SPDX-License-Identifier: GPL-3.0-or-later
// The least any Qt Widgets window of the same size costs: an empty one, up to its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "ui/window_place.h"

int main(int argc, char** argv) {
    const auto start = tessaly::bench::Clock::now();
    QApplication app(argc, argv);
    tessaly::bench::TFirstPaint probe(start);
    QWidget window;
    window.resize(1206, 732);  // px, the window with its menu bar
    window.installEventFilter(&probe);
    tessaly::ShowCentred(window);
    const int status = app.exec();
    tessaly::bench::Report("floor", probe);
    return status;
}
