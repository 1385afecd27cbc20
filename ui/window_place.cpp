// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tessaly {

namespace {

// Moves the window's frame to the centre of its screen; returns the frame size it used.
QSize Centre(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QSize frame = window.frameGeometry().size();
    if (screen == nullptr) return frame;
    const QRect area = screen->geometry();
    window.move(area.x() + std::max(0, (area.width() - frame.width()) / 2),
                area.y() + std::max(0, (area.height() - frame.height()) / 2));
    return frame;
}

// A window manager may report the frame only once the window is mapped: at the first
// expose the window is centred again if its frame turned out other than assumed.
class TRecentreOnce final : public QObject {
public:
    TRecentreOnce(QWidget& window, QSize assumedFrame, QObject* parent)
        : QObject(parent), window_(window), assumedFrame_(assumedFrame) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            if (window_.frameGeometry().size() != assumedFrame_) Centre(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QSize assumedFrame_;
};

}  // namespace

void ShowCentred(QWidget& window) {
    // Platforms that know the frame before mapping report it once the native window exists.
    window.winId();
    const QSize assumed = Centre(window);
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(new TRecentreOnce(window, assumed, handle));
    window.show();
}

}  // namespace tessaly
