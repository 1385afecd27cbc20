// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace tessaly::bench {

using Clock = std::chrono::steady_clock;

// Quits the application as soon as the watched widget has painted once.
class TFirstPaint final : public QObject {
public:
    explicit TFirstPaint(Clock::time_point start) : start_(start) {}

    double Milliseconds() const { return std::chrono::duration<double, std::milli>(painted_ - start_).count(); }
    // Wall-clock time of the paint, for timing from the moment the process was launched.
    long long PaintedEpochNs() const {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(paintedWall_.time_since_epoch()).count();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit once the paint itself has run, not before it.
            QTimer::singleShot(0, this, [this] {
                painted_ = Clock::now();
                paintedWall_ = std::chrono::system_clock::now();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Clock::time_point start_;
    Clock::time_point painted_{};
    std::chrono::system_clock::time_point paintedWall_{};
    bool seen_ = false;
};

// One line for the script: time from main entry to the first paint, when that was, and peak RSS.
inline void Report(const char* name, const TFirstPaint& probe) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s first_paint_ms=%.2f painted_epoch_ns=%lld max_rss_kb=%ld\n", name, probe.Milliseconds(),
                probe.PaintedEpochNs(), usage.ru_maxrss);
}

}  // namespace tessaly::bench
