// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "documents/game_board_writer.h"

class QPrinter;

namespace tessaly {

struct TGameBoardChoice;

inline constexpr int kGamePngDpi = 300;

// The writers' job for the dialog's choices: the cell size on paper, and in a PNG at kGamePngDpi.
TGameBoardJob GameJob(const TGameBoardChoice& choice, TGameFormat format);

// What the cells come to on paper, in the window's words: "On A4, upright: cells 15.5 mm
// across.", that they shrink and how many sheets a poster needs ("30 mm cells need 3 × 3 A4
// sheets"), or why the board cannot be made.
struct TPaperNote {
    QString text;
    bool shrinks = false;  // the board prints smaller than asked: a poster keeps it true

    friend bool operator==(const TPaperNote&, const TPaperNote&) = default;
};
TPaperNote PaperNote(const TGameBoardChoice& choice);

// A writer's reason, which names its command-line options, in the window's words.
QString WindowWords(const std::string& reason, const TGameBoardChoice& choice);

// The file at path, whole or not at all. On failure, the system's reason.
std::optional<QString> SaveGameBoardFile(const TGameBoardChoice& choice, TGameFormat format, const QString& path);

// The board on the printer's pages; a printer whose output is a PDF file gets our own PDF,
// whole or not at all. On failure, what went wrong.
std::optional<QString> PrintGameBoardTo(QPrinter& printer, const TGameBoardChoice& choice);

// What a printer that is no PDF file gets: the board painted through QPainter onto the
// printer's pages, on its paper (Letter or else A4) turned as the PDF has it. On failure,
// what went wrong.
std::optional<QString> PaintGameBoardOnPrinter(QPrinter& printer, const TGameBoardChoice& choice);

}  // namespace tessaly
