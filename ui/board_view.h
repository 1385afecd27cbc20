// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointer>
#include <QWindow>
#include <QWidget>
#include <optional>

#include "geometry/board.h"

class QPainter;

namespace tessaly {

// The drawing area. Its raster's size is fixed at the first ClearBoard, the widget's size in
// device pixels, and kept in px for good: a later resize shows part of it or leaves the rest
// of the widget unpainted. Only ClearBoard and DrawBoard change what it shows; when the
// window's device pixel ratio changes (it moved to another screen), the raster is made again
// at the new ratio and the last command drawn again on it. The empty field at a whole ratio
// is painted straight onto the widget, a few rows at a time, and its raster made only when
// asked for: the window's first paint needs no raster of its own.
class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    void ClearBoard();
    void DrawBoard(const TBoardSettings& settings);

    // The designed drawing area, 473 × 481 px; the raster's size once made.
    QSize sizeHint() const override;

    // Null until the first ClearBoard or DrawBoard.
    const QImage& raster() const;
    // What the raster shows: the last DrawBoard's settings, or nullopt for the empty field.
    const std::optional<TBoardSettings>& settings() const { return settings_; }

signals:
    // After every ClearBoard and DrawBoard; not when a new ratio only redraws the same board.
    void boardChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The raster at rasterSize_ and ratio_, with what settings_ says drawn on it, if there is
    // none yet; null before the first command.
    QImage& MadeRaster() const;
    // Draws what settings_ says on the raster.
    void Paint(QImage& raster) const;
    // The empty field without a raster, where the ratio is whole.
    bool PaintFieldInRows(QPainter& painter) const;
    // The raster at the widget's ratio, with the last command drawn again, if the ratio changed.
    void FollowRatio();

    mutable QImage raster_;  // made at the first DrawBoard, or when asked for
    QSize rasterSize_;  // px, fixed at the first command
    qreal ratio_ = 1;  // the raster's device pixel ratio, once there was a command
    QPointer<QWindow> followed_;  // whose screen changes redraw the raster
    std::optional<TBoardSettings> settings_;
};

}  // namespace tessaly
