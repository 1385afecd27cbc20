// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "render/write_output.h"
#include "render/render_options.h"

namespace {

int Finish(const tessaly::TCliExit& exit) {
    if (!exit.message.empty()) {
        std::FILE* stream = exit.status == 0 ? stdout : stderr;
        std::fputs(exit.message.c_str(), stream);
        if (exit.message.back() != '\n') std::fputc('\n', stream);
    }
    return exit.status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = tessaly::ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* exit = std::get_if<tessaly::TCliExit>(&parsed)) return Finish(*exit);
    const auto& options = std::get<tessaly::TRenderOptions>(parsed);
    if (const auto refused = tessaly::RefuseTerminal(options, isatty(STDOUT_FILENO) == 1)) return Finish(*refused);

    // Fonts need a platform, and this program must run where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;  // Qt is not to read our options as its own
    QGuiApplication app(qtArgc, argv);
    return Finish(tessaly::WriteBoard(options));
}
