// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace tessaly {

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {}

QImage& TBoardView::Raster() {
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
    TQImageSurface surface(Raster(), QGuiApplication::font(), QColor(Qt::black));
    if (settings_) tessaly::DrawBoard(surface, *settings_);
    else tessaly::ClearBoard(surface);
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

bool TBoardView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) FollowRatio();
    return QWidget::event(event);
}

void TBoardView::paintEvent(QPaintEvent*) {
    FollowRatio();  // a ratio change that came without a screen change
    if (raster_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), raster_);
}

}  // namespace tessaly
