// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace tessaly {

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {}

QSize TBoardView::sizeHint() const { return rasterSize_.isValid() ? rasterSize_ : QSize(473, 481); }

QImage& TBoardView::MadeRaster() {
    if (raster_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        rasterSize_ = size();
        raster_ = QImage(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
    }
    return raster_;
}

void TBoardView::Paint() {
    // The board's colours are fixed, so its text takes black, never the palette's.
    TQImageSurface surface(MadeRaster(), QGuiApplication::font(), QColor(Qt::black));
    if (settings_)
        tessaly::DrawBoard(surface, *settings_);
    else
        tessaly::ClearBoard(surface);
}

void TBoardView::ClearBoard() {
    settings_.reset();
    Paint();
    update();
    emit boardChanged();
}

void TBoardView::DrawBoard(const TBoardSettings& settings) {
    settings_ = settings;
    Paint();
    update();
    emit boardChanged();
}

void TBoardView::FollowRatio() {
    const qreal ratio = devicePixelRatioF();
    if (raster_.isNull() || raster_.devicePixelRatio() == ratio) return;
    raster_ = QImage(qRound(rasterSize_.width() * ratio), qRound(rasterSize_.height() * ratio), QImage::Format_RGB32);
    raster_.setDevicePixelRatio(ratio);
    Paint();
    update();
}

void TBoardView::showEvent(QShowEvent* event) {
    // The top-level's native window exists from its first show on, and may be made anew later.
    if (QWindow* handle = window()->windowHandle(); handle && handle != followed_) {
        if (followed_) disconnect(followed_, &QWindow::screenChanged, this, nullptr);
        followed_ = handle;
        connect(handle, &QWindow::screenChanged, this, &TBoardView::FollowRatio);
    }
    QWidget::showEvent(event);
}

void TBoardView::paintEvent(QPaintEvent*) {
    FollowRatio();  // a ratio change that came without a screen change
    if (raster_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), raster_);
}

}  // namespace tessaly
