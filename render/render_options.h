// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "documents/board_job.h"
#include "programs/command_text.h"
#include "documents/game_board_writer.h"
#include "documents/workbook.h"

namespace tessaly {

// The drawing area for PNG and SVG: at most this many px a side and in all (256 MiB as RGB32).
inline constexpr int kMaxSide = 16384;
inline constexpr long long kMaxPixels = 1LL << 26;

struct TRenderOptions : TBoardJob {
    std::string output;  // the file to write; empty for standard output (PNG)
    std::optional<TWorkbookJob> workbook;  // --puzzles: a book of puzzles instead of one board
    std::optional<TGameBoardJob> game;  // --board: a game's board instead
    std::string answersFile;  // set: the workbook's teacher's file, while output takes the pupils' book
    std::optional<std::string> language;  // --language, as given and accepted by LanguageNamed
};

// How the program ends: status 0 with the usage or version for standard output (or nothing),
// or status 1 or 2 with one line for standard error.
struct TCliExit {
    int status;
    std::string message;
};

// args excludes the program name. Everything that makes the exit status 2 is found here.
std::variant<TRenderOptions, TCliExit> ParseRenderOptions(const std::vector<std::string>& args);

// Limits of the options that other layers leave open (sets, dpi and kerf are the writers').
inline constexpr std::size_t kMaxSolveUrl = 200;  // bytes: with a code it still fits a small QR code
inline constexpr std::size_t kMaxTitle = 200;  // bytes: a line across a page

// Every option, in the usage's order.
std::span<const TCliOption> RenderCliOptions();

// Every line at most kUsageColumns characters long.
std::string RenderUsage();  // in the language in use

// "tessaly-render <version>" and the licence, two lines.
const std::string& RenderVersion();

}  // namespace tessaly
