// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace tessaly {

// Keeps one board as settings plus a raster made on demand, and shows it on the widget. ClearBoard
// and DrawBoard fix the size at the first command, store the settings, bring an existing raster up
// to date and ask for a repaint. paintEvent then draws the raster, or paints the empty field in
// strips while there is none. Showing the widget ties FollowRatio to the window's screen changes,
// and paintEvent runs it again before drawing. The widget needs its intended size before the first
// command.
TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {}

QSize TBoardView::sizeHint() const { return rasterSize_.isValid() ? rasterSize_ : QSize(473, 481); }

// Const callers may trigger the making, which is why raster_ is mutable. Sizes are rounded to
// whole device pixels: 473 × 481 at ratio 1.25 gives 591 × 601.
QImage& TBoardView::MadeRaster() const {
    if (raster_.isNull() && rasterSize_.isValid()) {
        raster_ =
            QImage(qRound(rasterSize_.width() * ratio_), qRound(rasterSize_.height() * ratio_), QImage::Format_RGB32);
        raster_.setDevicePixelRatio(ratio_);
        Paint(raster_);
    }
    return raster_;
}

const QImage& TBoardView::raster() const { return MadeRaster(); }

void TBoardView::Paint(QImage& raster) const {
    // The board's colours are fixed, so its text takes black, never the palette's.
    TQImageSurface surface(raster, QGuiApplication::font(), QColor(Qt::black));
    if (settings_)
        tessaly::DrawBoard(surface, *settings_);
    else
        tessaly::ClearBoard(surface);
}

bool TBoardView::PaintFieldInRows(QPainter& painter) const {
    constexpr int kRows = 32;  // logical px a strip
    const int whole = qRound(ratio_);
    // False means nothing was painted and the caller has to draw the raster. A ratio of 1.5 rounds
    // to 2, differs from it and ends here.
    if (settings_ || !raster_.isNull() || whole != ratio_) return false;
    // Strips a whole number of logical rows high land on whole device rows, exactly where the
    // raster's rows would.
    const int width = rasterSize_.width() * whole, height = rasterSize_.height() * whole;
    // An empty area counts as painted, so that the caller does not make a raster for it.
    if (width <= 0 || height <= 0) return true;
    QImage strip(width, std::min(kRows * whole, height), QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio_);
    // At ratio 2 a field 481 px high has 962 device rows: fifteen strips of 64, then one of 2 rows
    // drawn 1 px high. One strip image is reused throughout, and top and rows stay multiples of
    // whole, so the divisions by it are exact.
    for (int top = 0; top < height; top += strip.height()) {
        TQImageSurface surface(strip, height, top, QGuiApplication::font(), QColor(Qt::black));
        tessaly::ClearBoard(surface);
        const int rows = std::min(strip.height(), height - top);
        painter.drawImage(QRectF(0, top / whole, rasterSize_.width(), rows / whole), strip, QRectF(0, 0, width, rows));
    }
    return true;
}

void TBoardView::ClearBoard() {
    if (!rasterSize_.isValid()) {
        rasterSize_ = size();
        ratio_ = devicePixelRatioF();
    }
    settings_.reset();
    // Paint reads settings_, so the reset comes first. Without a raster none is made here, which
    // leaves the field to PaintFieldInRows.
    if (!raster_.isNull()) Paint(raster_);
    update();
    emit boardChanged();
}

void TBoardView::DrawBoard(const TBoardSettings& settings) {
    if (!rasterSize_.isValid()) {
        rasterSize_ = size();
        ratio_ = devicePixelRatioF();
    }
    settings_ = settings;
    // MadeRaster paints what it makes, so calling Paint as well would draw a new raster twice.
    if (raster_.isNull())
        MadeRaster();
    else
        Paint(raster_);
    update();
    emit boardChanged();
}

void TBoardView::FollowRatio() {
    const qreal ratio = devicePixelRatioF();
    if (!rasterSize_.isValid() || ratio_ == ratio) return;
    ratio_ = ratio;
    // The old image is dropped first because MadeRaster only makes one where there is none. If
    // there was none, the new ratio is just remembered.
    if (!raster_.isNull()) {
        raster_ = QImage();
        MadeRaster();
    }
    update();
}

void TBoardView::showEvent(QShowEvent* event) {
    // The top-level's native window exists from its first show on, and may be made anew later.
    if (QWindow* handle = window()->windowHandle(); handle && handle != followed_) {
        // Without this, a window the view has left would still trigger redraws. followed_ turns
        // null by itself when its window is destroyed, and the connection goes with it.
        if (followed_) disconnect(followed_, &QWindow::screenChanged, this, nullptr);
        followed_ = handle;
        connect(handle, &QWindow::screenChanged, this, &TBoardView::FollowRatio);
    }
    QWidget::showEvent(event);
}

void TBoardView::paintEvent(QPaintEvent*) {
    FollowRatio();  // a ratio change that came without a screen change
    if (!rasterSize_.isValid()) return;
    QPainter painter(this);
    if (!PaintFieldInRows(painter)) painter.drawImage(QPointF(0, 0), MadeRaster());
}

}  // namespace tessaly
