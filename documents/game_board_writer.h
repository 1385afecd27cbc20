// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geometry/board.h"
#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "documents/board_job.h"
#include "formats/cut_lines.h"

class QPagedPaintDevice;
class QPainter;

namespace tessaly {

enum class TGameFormat { Png, Svg, Pdf, Dxf };

inline constexpr double kMinCellMm = 3;  // smaller cells lose their labels in the printer's dots
inline constexpr double kMaxCellMm = 250;  // a cell still fits across an A4 or letter sheet's content
inline constexpr double kDefaultCellMm = 20;  // SVG and DXF when no size is asked for
inline constexpr double kDefaultOverlapMm = 10;
inline constexpr double kMaxOverlapMm = 50;
inline constexpr int kMaxSheets = 100;
inline constexpr double kGameMarginMm = 12;  // every sheet's margin: crop and registration marks, the label
inline constexpr std::int32_t kMinCellPx = 8, kMaxCellPx = 2000;
inline constexpr int kMinDpi = 72, kMaxDpi = 2400;  // PNG sized in mm
// The outline is about 3 % of a cell on paper, kept within a line a printer or cutter shows.
inline constexpr double kOutlineOfCell = 0.03;
inline constexpr double kMinOutlineMm = 0.1, kMaxOutlineMm = 0.5;
inline constexpr double kHairlineMm = 0.01;  // cutting SVG strokes: laser software reads them as vector lines

// The outline's width on paper for cells cellMm across, in mm.
double OutlineMm(double cellMm);

// One game board as a file or a printout.

struct TGameBoardJob {
    std::string preset = "hex11";  // a name FindGameBoard knows: "abalone", "side:7", "rhombus:5x9"
    std::string start;  // empty: the preset's first
    TLabelPlace labels = TLabelPlace::Outside;
    TTileShape shape = TTileShape::Circles;  // Hexagons: touching hexagonal cells
    std::optional<TOrientation> orientation;  // none: the way the preset's game is drawn
    std::optional<double>
        cellMm;  // across a cell's flats (a round one's diameter) on paper; PDF without it fills the page
    std::int32_t cellPx = 36;  // PNG without cellMm: the cell's diameter in px
    std::optional<int> widthPx, heightPx;  // PNG: the drawing area; none: the board's own extent
    bool plain = false;  // white field and cells, for paper
    bool cut = false;  // SVG: the cutting lines and an engraving group instead of the picture
    TGameFormat format = TGameFormat::Pdf;
    TPaper paper = TPaper::A4;
    bool tilePages = false;  // PDF and printing: the true size over several sheets instead of scaling down
    double overlapMm = kDefaultOverlapMm;
    TInnerEdges inner = TInnerEdges::Score;  // cutting files: what the edges between cells become
    double kerfMm = 0;  // cutting files: the laser's kerf; the rim moves outwards by half of it
    int dpi = 300;  // PNG with cellMm: pixels per inch, written to its pHYs chunk
    bool field = false;  // posters (tilePages): keep the field colour; off saves ink
    std::optional<bool> landscape;  // PDF and posters: the page direction; none: the one with larger cells
};

// How the job lies on paper (PDF, printing) or in its file (PNG, SVG, DXF).
struct TGamePlan {
    TGameBoard board;
    double boardWidthMm = 0, boardHeightMm = 0;  // the whole drawing with its labels, as printed
    double cellMm = 0;  // as printed: the asked size times scale
    double scale = 1;  // printed over asked; 1 at true size
    int rows = 1, columns = 1;  // sheets
    int widthPx = 0, heightPx = 0;  // PNG
    int cellPx = 0;  // PNG
    int dpi = 0;  // PNG sized in mm; 0: a picture without a physical size
    bool landscape = false;  // PDF and printing: the page turned
    bool assemblySheet = false;  // a poster's first page: how its sheets join

    friend bool operator==(const TGamePlan&, const TGamePlan&) = default;
};

std::ostream& operator<<(std::ostream& out, const TGamePlan& plan);

// Everything that can be wrong with a job, as one line; on success its layout.
std::variant<TGamePlan, std::string> PlanGameBoard(const TGameBoardJob& job);

// The whole file onto the device; on failure, why.
std::optional<QString> WriteGameBoard(const TGameBoardJob& job, QIODevice& device);
// Into the file at path, whole or not at all. Needs a QGuiApplication.
std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QByteArray& path);
std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QString& path);

// Every page the PDF would have (one, or one a sheet with --tile-pages) onto an open painter
// of a paged device whose page is job.paper without margins (a QPrinter at full page),
// starting a new page between sheets. On failure, why.
std::optional<QString> PaintGameBoard(const TGameBoardJob& job, QPagedPaintDevice& device, QPainter& painter);

// The sheet label of the tiled printout, 1-based: "row 2, column 3 of 2 × 3".
std::string SheetLabel(int row, int column, int rows, int columns);

// "A4" or "Letter", as people write them.
std::string PaperCaption(TPaper paper);

// The poster's first page's words, one a line: how to print it and how its sheets join.
std::vector<std::string> AssemblyLines(const TGamePlan& plan, double overlapMm, TPaper paper);

}  // namespace tessaly
