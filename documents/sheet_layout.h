// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "drawing/board_drawer.h"
#include "geometry/board.h"
#include "geometry/board_words.h"
#include "documents/board_on_page.h"

namespace tessaly {

enum class TPaper { A4, Letter, A5 };

inline constexpr std::array<TWord<TPaper>, 3> kPaperWords{
    {{TPaper::A4, "a4"}, {TPaper::Letter, "letter"}, {TPaper::A5, "a5"}}};

// A portrait page as Qt's PDF writer makes it, so that sheet, workbook and file agree to the point.
struct TPageSize {
    double width, height;  // pt
    friend bool operator==(const TPageSize&, const TPageSize&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TPageSize& page) {
        return out << page.width << " x " << page.height << " pt";
    }
};
constexpr TPageSize PageSize(TPaper paper) {
    switch (paper) {
        case TPaper::Letter:
            return {612, 792};
        case TPaper::A5:
            return {420, 595};
        case TPaper::A4:
            break;
    }
    return {595, 842};
}

inline constexpr double kPointsPerMm = 72 / 25.4;
inline constexpr double kSheetMarginMm = 15;
// Outlines, the field's frame among them, are one pt wide on paper.
inline constexpr double kSheetOutlineWidth = 1;  // pt
// Field left between the board and its frame, so that the outer tiles do not merge with it.
inline constexpr double kBoardBorderMm = 5;
// The field's sides stay within int, with room to spare, however small the scale gets.
inline constexpr int kMaxFieldPx = 1 << 30;

// One portrait page in PDF points (y downward), and how the board's pixels sit on it. The
// drawing area stands for the area inside the margins, where its field is drawn, and its
// middle (fieldWidth / 2, fieldHeight / 2), where the board is centred, lies at the page's middle.
struct TSheet : TBoardOnPage {
    double pageWidth = 0, pageHeight = 0;  // pt, as the PDF writer makes the page
    double margin = 0;  // pt on every side

    friend bool operator==(const TSheet&, const TSheet&) = default;
};

// How far the board's tiles, outlines excluded, reach from the layout centre on each axis,
// drawn in that style: touching hexagons reach 2r/√3 from their lattice centres, the
// screen's r + 4 from their layout centres.
struct TBoardReach {
    double x = 0, y = 0;  // board px
};
TBoardReach BoardReach(const TBoardSettings& settings, const TDrawStyle& style = {});

// The board is centred on the page. Without tileMm it is scaled to fill the area inside the
// margins, the field's frame and the board's border of field; with it every tile is tileMm across (centre to centre of
// neighbours, 2 × radius px), if the board then fits there.
// On failure: the one-line reason, without the program's name.
std::variant<TSheet, std::string> PlanSheet(const TBoardSettings& settings, TPaper paper, std::optional<double> tileMm,
                                            const TDrawStyle& style = {});

constexpr std::string_view PaperName(TPaper paper) { return WordOf(kPaperWords, paper); }

}  // namespace tessaly
