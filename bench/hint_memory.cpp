// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of the puzzle sheet at every kind of diameter. Each diameter is drawn in a
// process of its own, so that its peak resident size is its own; the table shows how much
// each raises the peak over the default diameter of 36.
//   hint_memory             runs the table (re-running itself once per diameter)
//   hint_memory DIAMETER    draws the sheet at DIAMETER and prints the peak in KiB
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace {

using namespace tessaly;

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

int DrawSheets(std::int32_t diameter, int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(473, 481, QImage::Format_RGB32);
    for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
            DrawBoard(surface, TBoardSettings{shape, 2, diameter, orientation, true});
        }
    std::printf("%ld\n", PeakKiB());
    return 0;
}

long PeakOfChild(const char* self, std::int32_t diameter) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], STDOUT_FILENO);
        close(pipefd[0]);
        const std::string arg = std::to_string(diameter);
        execl(self, self, arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipefd[1]);
    char buffer[64] = {};
    const ssize_t n = read(pipefd[0], buffer, sizeof buffer - 1);
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::strtol(buffer, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return DrawSheets(static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10)), argc, argv);

    const std::int32_t diameters[] = {36,     INT32_MIN, -1000001, -8196,   -36,     -1,       0,
                                      1,      60,        2001,     8192,    8196,    65536,    131072,
                                      200001, 2000001,   262144,   1 << 24, 1 << 28, INT32_MAX};
    const long base = PeakOfChild(argv[0], 36);
    std::printf("%12s %12s %12s\n", "diameter", "peak KiB", "over D=36");
    long worst = 0;
    for (std::int32_t d : diameters) {
        const long peak = PeakOfChild(argv[0], d);
        if (peak < 0) {
            std::printf("%12d failed\n", d);
            return 1;
        }
        worst = std::max(worst, peak - base);
        std::printf("%12d %12ld %+12ld\n", d, peak, peak - base);
    }
    std::printf("largest rise over D=36: %ld KiB (goal: at most 10240 KiB)\n", worst);
    return 0;
}
