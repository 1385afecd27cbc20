// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <optional>

#include "language/language.h"
#include "ui/app_identity.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/platform_start.h"
#include "ui/solve_window.h"
#include "ui/window_place.h"
#include "programs/runtime_folder.h"
#include "formats/safe_file.h"

// Handles the command line, which may end the program with a status before Qt starts, then sets
// language and identity before opening either the solve window or the main form.
int main(int argc, char** argv) {
    tessaly::TLaunch launch;
    if (const auto status = tessaly::HandleCommandLine(argc, argv, launch)) return *status;
    tessaly::EnsureRuntimeFolder();
    // A board being saved when the session ends leaves no temporary beside it.
    tessaly::RemoveTemporariesOnSignals();
    // Lives only across QApplication's constructor: built just before it and destroyed by the
    // reset just after.
    std::optional<tessaly::TPlatformStart> start(std::in_place);
    QApplication app(argc, argv);
    start.reset();
    tessaly::UseLanguage(tessaly::ChosenLanguage(launch.language));
    tessaly::SetAppIdentity();
    if (launch.solve) return tessaly::RunSolveWindow(launch.code);
    tessaly::TForm1 Form1;
    tessaly::ShowCentred(Form1);
    return app.exec();
}
