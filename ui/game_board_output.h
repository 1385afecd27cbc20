// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

#include "geometry/game_presets.h"

class QPrinter;

namespace tessaly {

struct TGameBoardChoice;
enum class TGameFileFormat;

inline constexpr double kMinCellMm = 3, kMaxCellMm = 100;
inline constexpr int kGamePngDpi = 300;

// Width and height of the board with its labels, in cell diameters.
QSizeF GameBoardExtent(const TGameBoard& board, TLabelPlace labels);
// The page a board is drawn on at choice.cellMm per cell, in mm.
QSizeF GameBoardPageMm(const TGameBoard& board, const TGameBoardChoice& choice);

// The file at path, whole or not at all, the board at its cell size (PNG at kGamePngDpi).
// On failure, the system's reason.
std::optional<QString> SaveGameBoardFile(const TGameBoard& board, const TGameBoardChoice& choice,
                                         TGameFileFormat format, const QString& path);

// The board at its cell size on the printer's page; a printer whose output is a PDF file gets
// our own PDF, whole or not at all. On failure, what went wrong.
std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoard& board, const TGameBoardChoice& choice);

}  // namespace tessaly
