// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "geometry/board.h"

namespace tessaly {

// The drawing area. Its raster is made at the first ClearBoard, at the widget's size in
// device pixels, and keeps that size for good: a later resize shows part of it or leaves
// the rest of the widget unpainted. Only ClearBoard and DrawBoard change it.
class TBoardView : public QWidget {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* parent = nullptr);

    void ClearBoard();
    void DrawBoard(const TBoardSettings& settings);

    // Null until the first ClearBoard or DrawBoard.
    const QImage& raster() const { return raster_; }
    // What the raster shows: the last DrawBoard's settings, or nullopt for the empty field.
    const std::optional<TBoardSettings>& settings() const { return settings_; }

signals:
    // After every ClearBoard and DrawBoard.
    void boardChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage& Raster();

    QImage raster_;
    std::optional<TBoardSettings> settings_;
};

}  // namespace tessaly
