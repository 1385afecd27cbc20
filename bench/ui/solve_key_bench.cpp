// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke on the solving board to the end of the repaint it causes, in a window of 4K
// (3840 × 2160 device pixels; QT_SCALE_FACTOR=2 gives a 4K screen at 200 %), offscreen: the key's handling, the model's
// report and the board's paint, without the display's own copy. Prints the median and the slowest decile of each kind
// of key, and of a hint's requests.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "puzzle/puzzle_code.h"
#include "ui/solve_window.h"

namespace {

constexpr int kRounds = 101;

struct TTimes {
    std::vector<double> ms;
    void Report(const char* what) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-34s median %6.2f ms  90th %6.2f ms  (%zu keys)\n", what, ms[ms.size() / 2],
                    ms[ms.size() * 9 / 10], ms.size());
    }
};

template <typename Key>
double Timed(tessaly::TSolveWindow& window, Key key) {
    QElapsedTimer timer;
    timer.start();
    key();
    window.board().repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its game in the settings: never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    tessaly::TSolveWindow window;
    window.StartCode(tessaly::kSixCornerCode);
    // 3840 × 2160 device pixels, at whatever scale QT_SCALE_FACTOR sets.
    const qreal ratio = app.devicePixelRatio();
    window.resize(qRound(3840 / ratio), qRound(2160 / ratio));
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;
    QWidget& board = window.board();
    board.setFocus();
    window.board().repaint();
    std::printf("board %d x %d px at ratio %.2f\n", board.width(), board.height(), board.devicePixelRatioF());

    TTimes select, digit, enter, hint;
    for (int round = 0; round < kRounds; ++round) {
        const char letter = "bcdfghijklmpq"[round % 13];
        select.ms.push_back(Timed(window, [&] { QTest::keyClick(&board, letter); }));
        digit.ms.push_back(Timed(window, [&] { QTest::keyClick(&board, static_cast<char>('1' + round % 9)); }));
        enter.ms.push_back(Timed(window, [&] { QTest::keyClick(&board, Qt::Key_Return); }));
    }
    // Each request of a hint: where to look, the reason with its marks drawn, then written in.
    window.Restart();
    for (int round = 0; round < kRounds; ++round) {
        hint.ms.push_back(Timed(window, [&] { QTest::keyClick(&board, '?'); }));
        if (window.session().Solved()) window.Restart();
    }
    select.Report("a letter: select a cell");
    digit.Report("a digit: typing shows");
    enter.Report("Enter: number placed, sums redone");
    hint.Report("?: a hint's next request");
    return 0;
}
