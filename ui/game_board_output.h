// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "writers/game_board_writer.h"

class QPrinter;

namespace tessaly {

struct TGameBoardChoice;

inline constexpr int kGamePngDpi = 300;

// The writers' job for the dialog's choices: the cell size on paper, and in a PNG at kGamePngDpi.
TGameBoardJob GameJob(const TGameBoardChoice& choice, TGameFormat format);

// The file at path, whole or not at all. On failure, the system's reason.
std::optional<QString> SaveGameBoardFile(const TGameBoardChoice& choice, TGameFormat format, const QString& path);

// The board on the printer's pages; a printer whose output is a PDF file gets our own PDF,
// whole or not at all. On failure, what went wrong.
std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoardChoice& choice);

// What a printer that is no PDF file gets: the board painted through QPainter onto the
// printer's pages, on its paper (Letter or else A4) upright, as the PDF has it. On failure,
// what went wrong.
std::optional<QString> PaintGameBoardOnPrinter(QPrinter& printer, const TGameBoardChoice& choice);

}  // namespace tessaly
