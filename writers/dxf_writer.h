// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "writers/cut_lines.h"

namespace tessaly {

inline constexpr const char* kCutLayer = "CUT";
inline constexpr const char* kEngraveLayer = "ENGRAVE";

// The sheet as AutoCAD R12 ASCII DXF in millimetres, y upward from the sheet's bottom-left
// corner: one LINE on layer CUT for each cut; on layer ENGRAVE one centred TEXT for each
// engraving (a character beyond ASCII as \U+XXXX, as R12 text has no UTF-8; control and
// malformed bytes as '?') and one CIRCLE for each ring. Numbers are written the same in every
// locale. Returns whether the stream took it all.
bool WriteDxf(const TCutSheet& sheet, std::ostream& out);

std::string DxfText(const TCutSheet& sheet);

}  // namespace tessaly
