// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>
#include <iosfwd>
#include <optional>

#include "drawing/board_drawer.h"
#include "geometry/board.h"
#include "documents/board_on_page.h"

class QIODevice;
class QPageLayout;
class QPainter;

namespace tessaly {

// On paper one design px is 1/96 inch, so a 36 px tile is 9.525 mm across.
inline constexpr double kDesignDpi = 96;
// Field left around the board's tiles on paper, about 5 mm, at true size however the board is scaled.
inline constexpr int kPrintBorderPx = 19;  // design px
inline constexpr double kCaptionPt = 9;  // the caption's font size
// The caption's band below the board: its line and the gap above it.
inline constexpr double kCaptionBandPt = 2 * kCaptionPt;

// How a board lies on a printed page, in the painter's device units. The field is the
// board's extent plus a border, centred on the printable area; the board is at true size
// unless that would not fit, and then scaled down, proportions kept, with a caption below.
struct TPrintLayout : TBoardOnPage {
    QRectF field;  // the field's box; may be wider than fieldWidth × scale for giant boards
    std::optional<double> scaledTo;  // the fraction of true size, when scaled down
    QRectF caption;  // where the caption goes when scaled

    friend bool operator==(const TPrintLayout&, const TPrintLayout&) = default;
};

std::ostream& operator<<(std::ostream& out, const TPrintLayout& layout);

// printable: the printable area in device units; dotsPerInch: the device's units per inch.
TPrintLayout PlanPrint(const TBoardSettings& settings, const QRectF& printable, double dotsPerInch);
// The empty field of a drawing area of width × height px, before any board.
TPrintLayout PlanPrintField(int width, int height, const QRectF& printable, double dotsPerInch);

// "Scaled to 87 %": the fraction rounded down, so that the page never claims more than it shows.
QString ScaleCaption(double fraction);

// Draws one page: the board through the vector surface, or without settings the empty field
// of a drawing area of emptyWidth × emptyHeight px, and the caption when scaled. The painter
// is active on its device.
void DrawPrintPage(QPainter& painter, const std::optional<TBoardSettings>& settings, const TDrawStyle& style,
                   const QRectF& printable, double dotsPerInch, int emptyWidth = 473, int emptyHeight = 481);

// The same page as a PDF of one page laid out as page (its size, orientation and margins:
// the printable area is what they leave), as printing to a file makes it. On failure, why.
std::optional<QString> WritePrintPdf(QIODevice& device, const QPageLayout& page, const QString& title,
                                     const std::optional<TBoardSettings>& settings, const TDrawStyle& style,
                                     int emptyWidth = 473, int emptyHeight = 481);

}  // namespace tessaly
