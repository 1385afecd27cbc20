// SPDX-License-Identifier: GPL-3.0-or-later
// The solving window as `tessaly --solve CODE` opens it, up to its board's first paint.
#include <QApplication>

#include "first_paint.h"
#include "ui/app_identity.h"
#include "ui/command_line.h"
#include "ui/solve_window.h"
#include "ui/window_place.h"

int main(int argc, char** argv) {
    const auto start = tessaly::bench::Clock::now();
    tessaly::TLaunch launch;
    if (const auto status = tessaly::HandleCommandLine(argc, argv, launch)) return *status;
    QApplication app(argc, argv);
    tessaly::SetAppIdentity();
    tessaly::bench::TFirstPaint probe(start);
    tessaly::TSolveWindow window;
    window.Open(launch.code);
    window.board().installEventFilter(&probe);
    tessaly::ShowCentred(window);
    const int status = app.exec();
    tessaly::bench::Report("solve", probe);
    return status;
}
