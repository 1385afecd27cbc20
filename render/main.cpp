// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "render/render_options.h"
#include "render/write_output.h"
#include "writers/fonts.h"

namespace {

int Finish(const tessaly::TCliExit& exit) {
    if (!exit.message.empty()) {
        std::FILE* stream = exit.status == 0 ? stdout : stderr;
        std::fputs(exit.message.c_str(), stream);
        if (exit.message.back() != '\n') std::fputc('\n', stream);
    }
    return exit.status;
}

// A closed standard descriptor would be taken by the next file opened (Qt's own, or the
// output): each gets /dev/null read-only, so that writing to it still fails, with EBADF.
void KeepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int placeholder = ::open("/dev/null", O_RDONLY);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    KeepStandardDescriptors();
    // A closed pipe and a file size limit are write errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const auto parsed = tessaly::ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (const auto* exit = std::get_if<tessaly::TCliExit>(&parsed)) return Finish(*exit);
        const auto& options = std::get<tessaly::TRenderOptions>(parsed);
        if (const auto refused = tessaly::RefuseTerminal(options, isatty(STDOUT_FILENO) == 1)) return Finish(*refused);

        // No display is needed, and none is asked for: the files do not depend on the desktop.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;  // Qt is not to read our options as its own
        QGuiApplication app(qtArgc, argv);
        if (const auto missing = tessaly::EnsureFonts(tessaly::TextNeeded(options)))
            return Finish({1, "tessaly-render: " + missing->toStdString()});
        return Finish(tessaly::WriteBoard(options));
    } catch (const std::bad_alloc&) {
        return Finish({1, "tessaly-render: out of memory"});
    }
}
