// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QPainter>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace tessaly {

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {}

QImage& TBoardView::Raster() {
    if (raster_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        raster_ = QImage(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio);
    }
    return raster_;
}

void TBoardView::ClearBoard() {
    {
        TQImageSurface surface(Raster());
        tessaly::ClearBoard(surface);
    }
    settings_.reset();
    update();
    emit boardChanged();
}

void TBoardView::DrawBoard(const TBoardSettings& settings) {
    {
        TQImageSurface surface(Raster());
        tessaly::DrawBoard(surface, settings);
    }
    settings_ = settings;
    update();
    emit boardChanged();
}

void TBoardView::paintEvent(QPaintEvent*) {
    if (raster_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), raster_);
}

}  // namespace tessaly
