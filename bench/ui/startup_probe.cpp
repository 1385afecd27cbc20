// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the user sees it: the real window, shown centred, up to its drawing area's first paint.
#include <QApplication>

#include "first_paint.h"
#include "ui/app_identity.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui_TForm1.h"
#include "ui/window_place.h"

int main(int argc, char** argv) {
    const auto start = tessaly::bench::Clock::now();
    if (const auto status = tessaly::HandleCommandLine(argc, argv)) return *status;
    QApplication app(argc, argv);
    tessaly::SetAppIdentity();
    tessaly::bench::TFirstPaint probe(start);
    tessaly::TForm1 Form1;
    Form1.form().Image1->installEventFilter(&probe);
    tessaly::ShowCentred(Form1);
    const int status = app.exec();
    tessaly::bench::Report("startup", probe);
    return status;
}
