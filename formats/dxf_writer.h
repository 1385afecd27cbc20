// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "formats/cut_lines.h"

namespace tessaly {

inline constexpr const char* kCutLayer = "CUT";  // red, #FF0000
inline constexpr const char* kScoreLayer = "SCORE";  // blue, #0000FF
inline constexpr const char* kEngraveLayer = "ENGRAVE";  // black
// The text style of every engraving: a face with the chess glyphs U+2654..U+265F.
inline constexpr const char* kDxfTextStyle = "TESSALY";
inline constexpr const char* kDxfFontFile = "DejaVuSans.ttf";
inline constexpr const char* kDxfFontFamily = "DejaVu Sans";

// The sheet as AutoCAD R2000 (AC1015) ASCII DXF in millimetres ($INSUNITS 4, $MEASUREMENT 1),
// y upward from the sheet's bottom-left corner: the rim as a closed LWPOLYLINE on CUT; the
// inner edges as LINEs and round cells as CIRCLEs on CUT, SCORE or nowhere as `inner` says;
// each shade layer's outlines as closed LWPOLYLINEs and CIRCLEs; on ENGRAVE one centred TEXT
// for each engraving (a character beyond ASCII as \U+XXXX; control and malformed bytes as
// '?') and one CIRCLE for each ring. Numbers are written the same in every locale. Returns
// whether the stream took it all.
bool WriteDxf(const TCutSheet& sheet, TInnerEdges inner, std::ostream& out);

std::string DxfText(const TCutSheet& sheet, TInnerEdges inner = TInnerEdges::Score);

}  // namespace tessaly
