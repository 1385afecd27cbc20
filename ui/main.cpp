// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <optional>

#include "ui/app_identity.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/platform_start.h"
#include "ui/window_place.h"

int main(int argc, char** argv) {
    if (const auto status = tessaly::HandleCommandLine(argc, argv)) return *status;
    std::optional<tessaly::TPlatformStart> start(std::in_place);
    QApplication app(argc, argv);
    start.reset();
    tessaly::SetAppIdentity();
    tessaly::TForm1 Form1;
    tessaly::ShowCentred(Form1);
    return app.exec();
}
