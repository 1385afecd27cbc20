// SPDX-License-Identifier: GPL-3.0-or-later
// Labels on a raster, as the PNG writer draws them: nothing else shows beside their letters.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "board_model.h"
#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/game_presets.h"

namespace tessaly {
namespace {

bool Overlap(const TShapeLog::TShape& a, const TShapeLog::TShape& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}

// A pattern mark half under a label's text cell shows its other half beside the letters, as a
// stray dash ("-e1") or dot: every inside label is clear of every mark, at every size.
TEST(GameLabels, NoMarkPeeksFromUnderALabel) {
    for (const char* preset : {"glinski", "hex11", "havannah8"})
        for (int diameter = 20; diameter <= 120; ++diameter) {
            const TGameBoard board = *FindGameBoard(preset, "empty").board;
            TGameDrawing drawing;
            drawing.diameter = diameter;
            drawing.labels = TLabelPlace::Inside;
            const TGameExtent e = GameBoardExtent(board, drawing);
            QImage image(static_cast<int>(e.right - e.left) + 4, static_cast<int>(e.bottom - e.top) + 4,
                         QImage::Format_RGB32);
            TQImageSurface raster(image);
            TShapeLog log(raster);
            DrawGameBoard(log, board, drawing);
            const long double r = diameter / 2;
            for (const TShapeLog::TShape& text : log.shapes) {
                if (text.kind != TShapeLog::TShape::TextCell) continue;
                for (const TShapeLog::TShape& mark : log.shapes) {
                    // Pattern marks, not cells, discs or the players' strips.
                    const bool small = mark.r - mark.l < r / 2 && mark.b - mark.t < r / 2;
                    if (mark.kind == TShapeLog::TShape::TextCell || !small) continue;
                    EXPECT_FALSE(Overlap(text, mark)) << preset << " at " << diameter << " px: \"" << text.text
                                                      << "\" over a mark at " << mark.l << "," << mark.t;
                }
            }
        }
}

}  // namespace
}  // namespace tessaly
