// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's description in the language in use (context "BoardWords"), for a screen
// reader: "19 round tiles, 36 pixels across, long row", "Empty field".
#pragma once

#include <QString>
#include <optional>

#include "drawing/board_words.h"

namespace tessaly {

// nullopt is the empty field.
QString SpokenBoard(const std::optional<TBoardFacts>& facts);

}  // namespace tessaly
