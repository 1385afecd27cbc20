// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointer>
#include <QWindow>
#include <QWidget>
#include <optional>

#include "geometry/board.h"

namespace tessaly {

// The drawing area. Its raster is made at the first ClearBoard, at the widget's size in
// device pixels, and keeps that size in px for good: a later resize shows part of it or
// leaves the rest of the widget unpainted. Only ClearBoard and DrawBoard change what it
// shows; when the window's device pixel ratio changes (it moved to another screen), the
// raster is made again at the new ratio and the last command drawn again on it.
class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    void ClearBoard();
    void DrawBoard(const TBoardSettings& settings);

    // The designed drawing area, 473 × 481 px; the raster's size once made.
    QSize sizeHint() const override;

    // Null until the first ClearBoard or DrawBoard.
    const QImage& raster() const { return raster_; }
    // What the raster shows: the last DrawBoard's settings, or nullopt for the empty field.
    const std::optional<TBoardSettings>& settings() const { return settings_; }

signals:
    // After every ClearBoard and DrawBoard; not when a new ratio only redraws the same board.
    void boardChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The raster, made at the widget's size and ratio if there is none yet.
    QImage& MadeRaster();
    // Draws what settings_ says on the raster.
    void Paint();
    // A new raster at the widget's ratio, with the last command drawn again, if the ratio changed.
    void FollowRatio();

    QImage raster_;
    QSize rasterSize_;  // px, fixed at the first command
    QPointer<QWindow> followed_;  // whose screen changes redraw the raster
    std::optional<TBoardSettings> settings_;
};

}  // namespace tessaly
