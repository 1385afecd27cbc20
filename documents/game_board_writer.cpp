// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/game_board_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "documents/board_writer.h"
#include "formats/compact_pdf.h"
#include "formats/cut_lines.h"
#include "formats/dxf_writer.h"
#include "formats/fixed_pdf.h"
#include "formats/number_text.h"
#include "formats/png_encode.h"
#include "formats/safe_file.h"
#include "formats/vector_surface.h"

namespace tessaly {

namespace {

// Board px of a cell on paper and in SVG: fine enough that the lattice's whole-px steps are exact.
constexpr std::int32_t kVectorDiameter = 1000;
constexpr double kSvgBorderMm = 5;
constexpr int kMaxPngSide = 16384;
// 67108864 pixels, or 256 MiB at the 4 bytes a pixel of Format_RGB32. It is reached before the
// side limit on a square picture: 8192x8192 is just allowed, 16384x16384 is four times too large.
// The refusal in Layout spells both limits out in digits, so change them together.
constexpr long long kMaxPngPixels = 1LL << 26;
constexpr double kCropFromMm = 2, kCropToMm = 8;  // crop marks run this far outside the content's corners
constexpr double kMarkRadiusMm = 2.5;
constexpr double kMarkAlongMm = 8;  // a seam's marks beyond the crossing overlap
constexpr double kLabelInsetMm = 10;  // a sheet's label from the content's corner: clear of the crop marks
constexpr double kHatchStepMm = 2;

QString Title() { return QCoreApplication::translate("GameBoardPages", "Tessaly game board"); }
// A board's page is mostly coordinates: level 1 writes the labelled Havannah board in 0.51 ms
// against 0.61 ms at 4, for a file 3% larger.
constexpr int kGameBoardPackLevel = 1;

// Rounds to a tenth: 27.46 becomes 275 tenths, then 27.5.
std::string Mm(double value) { return NumberText(std::round(value * 10) / 10, std::chars_format::general); }

// Mm's number with the decimal point of the language in use ("27,5" in German): for the pages'
// words, where messages keep Mm's.
QString LocalMm(double value) {
    return QString::fromStdString(Mm(value)).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Everything a job's files are drawn from.
struct TLayout {
    // Holds the answers given to callers. The other members are working values that the drawing
    // functions need.
    TGamePlan plan;
    TGameDrawing drawing;
    // The cell size before any shrinking to the page. It differs from plan.cellMm only when
    // PaperLayout had to reduce the cells, and SizeNote then names both.
    double askedCellMm = 0;
    TGameExtent extent;  // board px around the field's centre
    double pageWidth = 0, pageHeight = 0;  // pt, turned for landscape
    double contentWidth = 0, contentHeight = 0;  // mm on a sheet, inside the margins
    double canvasWidth = 0, canvasHeight = 0;  // mm: all sheets' content assembled, overlaps once
    double stepX = 0, stepY = 0;  // mm from one sheet's content to the next's
};

double ExtentWidth(const TGameExtent& e) { return static_cast<double>(e.right - e.left); }
double ExtentHeight(const TGameExtent& e) { return static_cast<double>(e.bottom - e.top); }

// n sheets cover n × (content - overlap) + overlap. For a board of 500 mm, content 190 and overlap
// 10 that is 490 / 180 = 2.7, so 3 sheets, which cover 550 mm. The small subtraction keeps a
// rounding error from adding a sheet when the board fits exactly. content must be larger than
// overlap, which PaperLayout checks first.
int Sheets(double board, double content, double overlap) {
    if (board <= content) return 1;
    return static_cast<int>(std::ceil((board - overlap) / (content - overlap) - 1e-9));
}

// The PDF's page in one orientation of the board and one direction of the paper.
std::variant<TLayout, std::string> PaperLayout(const TGameBoardJob& job, TLayout layout, TOrientation orientation,
                                               bool landscape) {
    // layout is this call's own copy, so one candidate's changes never reach the next. The extent
    // is measured again below because turning the board changes its width and height.
    layout.plan.board.orientation = orientation;
    layout.plan.landscape = landscape;
    layout.extent = GameBoardExtent(layout.plan.board, layout.drawing);
    // Turns the extent from board px into cells, so that the board's size in mm is simply cells ×
    // cellMm.
    const double cellPx = 2.0 * static_cast<double>(TileRadius(layout.drawing.diameter));
    const double widthCells = ExtentWidth(layout.extent) / cellPx, heightCells = ExtentHeight(layout.extent) / cellPx;
    TGamePlan& plan = layout.plan;
    const TPageSize page = PageSize(job.paper);
    // PageSize gives the upright page; landscape swaps its sides, and the content inside the
    // margins follows from the swapped ones.
    layout.pageWidth = landscape ? page.height : page.width;
    layout.pageHeight = landscape ? page.width : page.height;
    layout.contentWidth = layout.pageWidth / kPointsPerMm - 2 * kGameMarginMm;
    layout.contentHeight = layout.pageHeight / kPointsPerMm - 2 * kGameMarginMm;
    // A border of field between the board and the frame, as the tile boards have.
    const double fit = std::min((layout.contentWidth - 2 * kBoardBorderMm) / widthCells,
                                (layout.contentHeight - 2 * kBoardBorderMm) / heightCells);
    // fit is the largest cell with which the whole board and its border go on one page. A job that
    // names no size gets just that, and so is never counted as scaled down.
    layout.askedCellMm = job.cellMm.value_or(fit);
    plan.cellMm = layout.askedCellMm;
    if (job.tilePages) {
        // With an overlap of half the content or more, the strips on opposite edges of a sheet
        // would meet. Refusing it here also keeps the divisor in Sheets above zero.
        if (job.overlapMm * 2 >= std::min(layout.contentWidth, layout.contentHeight))
            return "--overlap-mm " + Mm(job.overlapMm) + " leaves no room on " + std::string(PaperName(job.paper));
        // A poster keeps the asked cell size and adds sheets instead of shrinking. Its board is
        // measured against the full content, without the border that fit leaves.
        const double w = widthCells * plan.cellMm, h = heightCells * plan.cellMm;
        plan.columns = Sheets(w, layout.contentWidth, job.overlapMm);
        plan.rows = Sheets(h, layout.contentHeight, job.overlapMm);
        // Multiplied as long long, so that the product of two large counts cannot overflow before
        // it is compared.
        if (static_cast<long long>(plan.rows) * plan.columns > kMaxSheets)
            return "--tile-pages: the board, " + Mm(w) + " x " + Mm(h) + " mm at " + Mm(plan.cellMm) +
                   " mm a cell, needs " + std::to_string(plan.rows) + " x " + std::to_string(plan.columns) +
                   " sheets of " + std::string(PaperName(job.paper)) + ", more than " + std::to_string(kMaxSheets);
        // A poster that turns out to need one sheet has nothing to join, so it gets no assembly
        // page.
        plan.assemblySheet = plan.rows * plan.columns > 1;
    } else if (plan.cellMm > fit) {
        // Cells are only ever made smaller, never larger. Asked for 30 mm where 12 fit, the plan
        // holds 12 mm and a scale of 0.4.
        plan.cellMm = fit;
        plan.scale = fit / layout.askedCellMm;
    }
    // Computed after the cell size is final, so a shrunk board reports the size it is printed at.
    plan.boardWidthMm = widthCells * plan.cellMm;
    plan.boardHeightMm = heightCells * plan.cellMm;
    layout.stepX = layout.contentWidth - job.overlapMm;
    layout.stepY = layout.contentHeight - job.overlapMm;
    // Each sheet adds one step and the last also its overlap: 3 columns of 190 mm with 10 mm
    // overlap give 3 × 180 + 10 = 550 mm. This is usually more than the board needs, and the board
    // is centred in it.
    layout.canvasWidth = plan.columns == 1 ? layout.contentWidth : plan.columns * layout.stepX + job.overlapMm;
    layout.canvasHeight = plan.rows == 1 ? layout.contentHeight : plan.rows * layout.stepY + job.overlapMm;
    return layout;
}

// Whether a lies better on paper than b: larger cells, or for a poster fewer sheets.
bool Better(const TLayout& a, const TLayout& b, bool tiled) {
    // The assembly page is not counted. Both comparisons are strict, so on a tie the candidate
    // tried first stays.
    if (tiled) return a.plan.rows * a.plan.columns < b.plan.rows * b.plan.columns;
    // Without the tolerance, two cell sizes that differ only by rounding could turn the page or
    // the board for no gain.
    return a.plan.cellMm > b.plan.cellMm * (1 + 1e-9);
}

// All entry points that plan, write or print a board come through here, so they share the same
// checks and the same numbers. The string alternative is the reason for a refusal, and the first
// check that fails decides it. PNG, SVG and DXF are finished inside the switch; PDF goes on to
// compare pages.
std::variant<TLayout, std::string> Layout(const TGameBoardJob& job) {
    const TBoardLookup lookup = FindGameBoard(job.preset, job.start);
    if (!lookup.board) return lookup.error;
    TLayout layout;
    layout.plan.board = *lookup.board;
    if (job.orientation) layout.plan.board.orientation = *job.orientation;
    if (job.cut && job.format != TGameFormat::Svg) return "--cut only applies to SVG output";
    // The range is written as a negated "inside" test because every comparison with NaN is false:
    // this way NaN is refused too. The overlap and kerf checks do the same.
    if (job.cellMm && !(*job.cellMm >= kMinCellMm && *job.cellMm <= kMaxCellMm))
        return "--cell-mm takes " + Mm(kMinCellMm) + " to " + Mm(kMaxCellMm) + " mm, not " + Mm(*job.cellMm);
    if (job.tilePages && job.format != TGameFormat::Pdf) return "--tile-pages only applies to PDF output";
    if (job.tilePages && !job.cellMm) return "--tile-pages needs --cell-mm: the size to print at";
    if (!(job.overlapMm >= 0 && job.overlapMm <= kMaxOverlapMm))
        return "--overlap-mm takes 0 to " + Mm(kMaxOverlapMm) + " mm, not " + Mm(job.overlapMm);
    if (!(job.kerfMm >= 0 && job.kerfMm <= kMaxKerfMm))
        return "--kerf-mm takes 0 to " + Mm(kMaxKerfMm) + " mm, not " + Mm(job.kerfMm);

    TGameDrawing& drawing = layout.drawing;
    drawing.labels = job.labels;
    // A poster is drawn plain unless the job asks for the field, while a single page is plain only
    // on request.
    drawing.plain = job.plain || (job.tilePages && !job.field);
    drawing.shape = job.shape;
    TGamePlan& plan = layout.plan;
    plan.cellPx = job.cellPx;
    if (job.format == TGameFormat::Png && job.cellMm) {
        if (job.dpi < kMinDpi || job.dpi > kMaxDpi)
            return "--dpi takes " + std::to_string(kMinDpi) + " to " + std::to_string(kMaxDpi) + ", not " +
                   std::to_string(job.dpi);
        plan.dpi = job.dpi;
        // For instance 30 mm at 300 dpi is 30 × 300 / 25.4 = 354.3, so 354 px. The limits are
        // checked on the rounded number, since that is what gets drawn.
        plan.cellPx = static_cast<int>(std::lround(*job.cellMm * job.dpi / kMmAnInch));
        if (plan.cellPx < kMinCellPx || plan.cellPx > kMaxCellPx)
            return "--cell-mm " + Mm(*job.cellMm) + " at " + std::to_string(job.dpi) + " dpi makes " +
                   std::to_string(plan.cellPx) + " px cells; a PNG takes " + std::to_string(kMinCellPx) + " to " +
                   std::to_string(kMaxCellPx);
    } else if (job.format == TGameFormat::Png && !(job.cellPx >= kMinCellPx && job.cellPx <= kMaxCellPx)) {
        return "--diameter takes " + std::to_string(kMinCellPx) + " to " + std::to_string(kMaxCellPx) +
               " px for a game board, not " + std::to_string(job.cellPx);
    }
    // A PNG is laid out at its real cell size in px. The other formats use one fixed fine size and
    // are scaled to mm afterwards, so their extent is meaningful only as a number of cells.
    drawing.diameter = job.format == TGameFormat::Png ? plan.cellPx : kVectorDiameter;
    layout.extent = GameBoardExtent(layout.plan.board, drawing);
    const double cellPx = 2.0 * static_cast<double>(TileRadius(drawing.diameter));
    const double widthCells = ExtentWidth(layout.extent) / cellPx, heightCells = ExtentHeight(layout.extent) / cellPx;

    switch (job.format) {
        case TGameFormat::Png: {
            // A quarter cell of field all round.
            const long long border = 2 * (plan.cellPx / 4);
            // The drawer centres the grid, not the box, which labels on two sides make lopsided.
            const auto halfX = std::max(-layout.extent.left, layout.extent.right);
            // The larger of the two sides counts, because the grid's centre is the picture's
            // centre: an extent from -100 to 140 needs 140 px on both sides.
            const auto halfY = std::max(-layout.extent.top, layout.extent.bottom);
            // Doubling the half keeps the side even, so that the centre falls between two pixels.
            // With 41 px cells the border is 2 × (41 / 4) = 20, and a half width of 200 gives 2 ×
            // (200 + 10 + 1) = 422 px. A width given by the job replaces this one.
            const long long w = job.widthPx ? *job.widthPx : 2 * (std::llround(halfX) + border / 2 + 1);
            const long long h = job.heightPx ? *job.heightPx : 2 * (std::llround(halfY) + border / 2 + 1);
            // Checked while the sides are still long long, before they are narrowed to int. The
            // side limits come before the product, which therefore stays small enough to compute.
            if (w < 1 || h < 1 || w > kMaxPngSide || h > kMaxPngSide || w * h > kMaxPngPixels)
                return "the board at " + std::to_string(plan.cellPx) + " px a cell needs " + std::to_string(w) + "x" +
                       std::to_string(h) + " px, more than 16384 a side or 67108864 in all";
            plan.widthPx = static_cast<int>(w);
            plan.heightPx = static_cast<int>(h);
            // Worked back from the rounded px: 354 px at 300 dpi are 29.97 mm, not the 30 asked.
            // Without a dpi a picture has no physical size, and 0 stands for that.
            layout.askedCellMm = plan.cellMm = plan.dpi ? plan.cellPx * kMmAnInch / plan.dpi : 0;
            // On paper the outline follows the cell as in PDF; a picture in px keeps one px.
            if (plan.dpi)
                drawing.outlinePx =
                    std::max(1, static_cast<int>(std::lround(OutlineMm(plan.cellMm) * plan.dpi / kMmAnInch)));
            return layout;
        }
        case TGameFormat::Svg:
        case TGameFormat::Dxf:
            // These files have no paper to fit on: their size follows from the board, and the
            // asked cell size is used as it is.
            layout.askedCellMm = plan.cellMm = job.cellMm.value_or(kDefaultCellMm);
            plan.boardWidthMm = widthCells * plan.cellMm;
            plan.boardHeightMm = heightCells * plan.cellMm;
            return layout;
        case TGameFormat::Pdf:
            break;
    }

    // The orientations and page directions the job leaves open, the game's own and upright first.
    const TOrientation own = layout.plan.board.orientation;
    // The order matters: Better replaces the best only when strictly better, so on a tie the
    // game's own orientation on an upright page wins.
    std::vector<TOrientation> orientations = {own};
    if (!job.orientation)
        orientations.push_back(own == TOrientation::LongRow ? TOrientation::LongColumn : TOrientation::LongRow);
    // A direction fixed by the job leaves one entry, so with the orientation fixed too only a
    // single candidate is tried.
    std::vector<bool> directions = job.landscape ? std::vector<bool>{*job.landscape} : std::vector<bool>{false, true};
    std::optional<TLayout> best;
    std::string refused;
    for (const TOrientation orientation : orientations)
        for (const bool landscape : directions) {
            auto candidate = PaperLayout(job, layout, orientation, landscape);
            if (auto* reason = std::get_if<std::string>(&candidate)) {
                // Only the first reason is kept. It is reported if no candidate works, and then
                // speaks of the preferred orientation and page direction.
                if (refused.empty()) refused = *reason;
                continue;
            }
            TLayout& made = std::get<TLayout>(candidate);
            // made refers into candidate, which is not used again in this round, so it can be
            // moved from.
            if (!best || Better(made, *best, job.tilePages)) best = std::move(made);
        }
    if (!best) return refused;
    return *std::move(best);
}

// The even number of board px nearest to `extent` device units at `scale` units a px.
int EvenSide(double extent, double scale) {
    // Evenness is what CentredOn needs, as it halves the field in whole px. An extent of 595.3 at
    // scale 0.034 gives lround(8754.4) = 8754, so 17508 px. The result is at least 2.
    return 2 * std::max(1, static_cast<int>(std::lround(extent / (2 * scale))));
}

// The board drawn with its field's centre at (centreX, centreY) device units, field over `area`.
void DrawBoardAt(QPainter& painter, const TLayout& layout, double unitsPerMm, double centreX, double centreY,
                 const QRectF& area, double pageWidth, double pageHeight) {
    // Holds for layouts made at kVectorDiameter only, which a PNG's is not. At 12 mm a cell and 72
    // / 25.4 units a mm this is 34.02 / 1000, about 0.034 units a board px.
    const double scale = layout.plan.cellMm * unitsPerMm / kVectorDiameter;
    const int fieldWidth = EvenSide(area.width(), scale), fieldHeight = EvenSide(area.height(), scale);
    // The board's box, not the field, is what lies centred.
    const double shiftX = -static_cast<double>(layout.extent.left + layout.extent.right) / 2 * scale;
    // The shift moves the middle of the box onto the given centre: an extent from -100 to 140 has
    // its middle at 20, so the board moves back by 20 px. A PNG centres the grid instead.
    const double shiftY = -static_cast<double>(layout.extent.top + layout.extent.bottom) / 2 * scale;
    const TBoardOnPage on = CentredOn(scale, fieldWidth, fieldHeight, centreX + shiftX, centreY + shiftY);
    TDeviceMap map{scale, on.originX, on.originY, pageWidth, pageHeight, area};
    // The pen follows the final cell size in mm, so a board shrunk to its page gets a thinner
    // outline, within the limits of OutlineMm.
    map.penWidth = OutlineMm(layout.plan.cellMm) * unitsPerMm;
    TVectorSurface surface(painter, fieldWidth, fieldHeight, map, QGuiApplication::font(), QColor(Qt::black));
    DrawGameBoard(surface, layout.plan.board, layout.drawing);
}

QFont MarginFont(double sizePt) {
    QFont font = QGuiApplication::font();
    // The painter's units are points on these pages, so a size in px is a size in pt. Qt takes
    // whole px above zero only, hence the rounding and the lower bound.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePt))));
    return font;
}

QString SizeNote(const TLayout& layout) {
    const TGamePlan& plan = layout.plan;
    // True only where PaperLayout shrank the cells to the page. Asked for 30 mm with room for 12,
    // the note reads: cells 12 mm across, scale 40 % of the 30 mm asked.
    if (plan.scale < 1)
        return QCoreApplication::translate("GameBoardPages", "cells %1 mm across, scale %2 % of the %3 mm asked")
            .arg(LocalMm(plan.cellMm), LocalMm(plan.scale * 100), LocalMm(layout.askedCellMm));
    return QCoreApplication::translate("GameBoardPages", "cells %1 mm across").arg(LocalMm(plan.cellMm));
}

// Counts from 1 along each row: with 3 columns, row 1, column 0 is sheet 4. DrawPages prints in
// this order and AssemblyLines computes the same numbers itself, so all three must change
// together.
int SheetNumber(const TGamePlan& plan, int row, int column) { return row * plan.columns + column + 1; }

// Light diagonal hatching over the strip: the glue goes here, and the board still shows.
void Hatch(QPainter& painter, const QRectF& strip) {
    const double k = kPointsPerMm;
    painter.save();
    // Intersecting leaves any clip already set in force, so the hatching cannot spill out of it.
    painter.setClipRect(strip, Qt::IntersectClip);
    painter.setPen(QPen(QColor(180, 180, 180), 0.4));
    // Each line climbs at 45 degrees and so moves right by the strip's height. Starting that far
    // left of the strip covers its upper left corner as well; the clip removes what sticks out.
    for (double d = -strip.height(); d < strip.width(); d += kHatchStepMm * k)
        painter.drawLine(QPointF(strip.left() + d, strip.bottom()),
                         QPointF(strip.left() + d + strip.height(), strip.top()));
    painter.restore();
}

// Text centred on c, turned a quarter anticlockwise for a strip that runs down the page,
// on a white patch so that it reads over the board.
void StripWords(QPainter& painter, QPointF c, bool upright, const QString& text) {
    painter.save();
    // Moving the origin to c before turning makes c the centre of the turn, so the box can be laid
    // around (0, 0) either way.
    painter.translate(c);
    if (upright) painter.rotate(-90);
    // Measured with the painter's current font, so callers set the font before they call this.
    const QRectF box = painter.fontMetrics().boundingRect(text).adjusted(-2, -1, 2, 1);
    const QRectF centred(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.fillRect(centred, Qt::white);
    painter.drawText(centred, Qt::AlignCenter, text);
    painter.restore();
}

void RegistrationMark(QPainter& painter, QPointF c) {
    const double rr = kMarkRadiusMm * kPointsPerMm;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The wider white circle goes first and leaves a light edge around the black one, so the mark
    // shows on dark cells too.
    painter.setPen(QPen(Qt::white, 1.6));
    painter.drawEllipse(c, rr, rr);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawEllipse(c, rr, rr);
    // The arms reach 1.6 × 2.5 = 4 mm from the centre, past the circle, so that they can be lined
    // up with the mark on the other sheet.
    painter.drawLine(QPointF(c.x() - 1.6 * rr, c.y()), QPointF(c.x() + 1.6 * rr, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - 1.6 * rr), QPointF(c.x(), c.y() + 1.6 * rr));
    painter.restore();
}

// Draws one page in points. The board comes first, clipped to the content; the marks, words and
// map come after it, so that they lie on top and may use the margins. A page that is not part of a
// poster gets only the board and its note.
void PaintSheet(QPainter& painter, const TLayout& layout, const TGameBoardJob& job, int row, int column) {
    const double k = kPointsPerMm;
    const double pageWidth = layout.pageWidth, pageHeight = layout.pageHeight;
    const double m = kGameMarginMm * k;
    const QRectF content(m, m, layout.contentWidth * k, layout.contentHeight * k);
    const TGamePlan& plan = layout.plan;
    const bool tiled = job.tilePages;

    painter.save();
    painter.setClipRect(content);
    // The canvas of the whole poster is slid left and up by this sheet's steps, and the content
    // acts as a window onto it. With 190 mm of content and 10 mm of overlap, column 1 shows the
    // canvas from 180 mm on, so the last 10 mm of column 0 appear on both sheets.
    const QRectF canvas(m - column * layout.stepX * k, m - row * layout.stepY * k, layout.canvasWidth * k,
                        layout.canvasHeight * k);
    DrawBoardAt(painter, layout, k, canvas.center().x(), canvas.center().y(), canvas, pageWidth, pageHeight);
    // Drops the clip, which would otherwise cut off everything drawn in the margins below.
    painter.restore();

    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(MarginFont(9));
    // Clear of the crop marks, which run down from the content's corners.
    const QRectF band(m + kLabelInsetMm * k, pageHeight - m + 2 * k, content.width() - 2 * kLabelInsetMm * k,
                      m - 4 * k);
    QString note = SizeNote(layout);
    if (tiled) {
        const int sheets = plan.rows * plan.columns, number = SheetNumber(plan, row, column);
        note = QCoreApplication::translate("GameBoardPages", "sheet %1 of %2, %3; %4")
                   .arg(QString::number(number), QString::number(sheets),
                        QString::fromStdString(SheetLabel(row + 1, column + 1, plan.rows, plan.columns)), note);
        for (const QPointF corner :
             {content.topLeft(), content.topRight(), content.bottomLeft(), content.bottomRight()}) {
            // The signs point away from the content, so the crop marks run outwards into the
            // margins and never touch the board.
            const double sx = corner.x() < pageWidth / 2 ? -1 : 1, sy = corner.y() < pageHeight / 2 ? -1 : 1;
            painter.drawLine(QPointF(corner.x() + sx * kCropFromMm * k, corner.y()),
                             QPointF(corner.x() + sx * kCropToMm * k, corner.y()));
            painter.drawLine(QPointF(corner.x(), corner.y() + sy * kCropFromMm * k),
                             QPointF(corner.x(), corner.y() + sy * kCropToMm * k));
        }
        // A later sheet lies over an earlier one: this sheet's right and bottom overlaps are
        // glue strips under the next sheets, and its left and top edges are trimmed so that
        // its own overlaps lie on theirs.
        const double overlap = job.overlapMm * k, half = overlap / 2;
        // These two strips show again on the next sheet to the right and on the one below. The
        // last column and the last row have no such neighbour, so nothing is marked there.
        const QRectF right(content.right() - overlap, content.top(), overlap, content.height());
        const QRectF bottom(content.left(), content.bottom() - overlap, content.width(), overlap);
        if (overlap > 0) {
            if (column + 1 < plan.columns) Hatch(painter, right);
            if (row + 1 < plan.rows) Hatch(painter, bottom);
        }
        // Set before the words, because StripWords sizes its white patch by the current font.
        painter.setFont(MarginFont(8));
        if (column + 1 < plan.columns)
            StripWords(painter, right.center(), true,
                       QCoreApplication::translate("GameBoardPages", "glue under sheet %1")
                           .arg(SheetNumber(plan, row, column + 1)));
        if (row + 1 < plan.rows)
            StripWords(painter, bottom.center(), false,
                       QCoreApplication::translate("GameBoardPages", "glue under sheet %1")
                           .arg(SheetNumber(plan, row + 1, column)));
        QPen dashed(Qt::black, 0.6, Qt::DashLine);
        if (column > 0) {
            painter.setPen(dashed);
            // The dashed line stops 8 mm short of both ends of the edge.
            painter.drawLine(QPointF(content.left(), content.top() + kCropToMm * k),
                             QPointF(content.left(), content.bottom() - kCropToMm * k));
            painter.setPen(QPen(Qt::black, 0.5));
            // The words stand in the middle of the margin, on the part that is cut away, so they
            // are gone once the sheet is trimmed.
            StripWords(painter, QPointF(m / 2, content.center().y()), true,
                       QCoreApplication::translate("GameBoardPages", "trim along this line"));
        }
        if (row > 0) {
            painter.setPen(dashed);
            painter.drawLine(QPointF(content.left() + kCropToMm * k, content.top()),
                             QPointF(content.right() - kCropToMm * k, content.top()));
            painter.setPen(QPen(Qt::black, 0.5));
            StripWords(painter, QPointF(content.center().x(), m / 2), false,
                       QCoreApplication::translate("GameBoardPages", "trim along this line"));
        }
        // Each seam's marks stand at the middle of its overlap, the same board points on both
        // sheets, far enough along the seam to stay out of the crossing overlaps and the words.
        const double along = (job.overlapMm + kMarkAlongMm) * k;
        // at is the seam's position across, and two marks stand near its ends. With 10 mm of
        // overlap they are 10 + 8 = 18 mm in from the content's edge.
        auto seamMarks = [&](bool vertical, double at) {
            if (vertical) {
                RegistrationMark(painter, {at, content.top() + along});
                RegistrationMark(painter, {at, content.bottom() - along});
            } else {
                RegistrationMark(painter, {content.left() + along, at});
                RegistrationMark(painter, {content.right() - along, at});
            }
        };
        // Left edge plus half here is the same board line as right edge minus half on the sheet
        // before: with 190 mm of content and 10 mm of overlap, 180 + 5 and 190 - 5 are both 185
        // mm. Any change to one of these calls must be matched in its partner, or the marks no
        // longer meet.
        if (column > 0) seamMarks(true, content.left() + half);
        if (column + 1 < plan.columns) seamMarks(true, content.right() - half);
        if (row > 0) seamMarks(false, content.top() + half);
        if (row + 1 < plan.rows) seamMarks(false, content.bottom() - half);
        // The trim lines and strip words have left another pen or font set; the map and the note
        // need the plain ones.
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setFont(MarginFont(9));
        // The map of the sheets, this one filled, at the band's right.
        const double cell = std::min({3 * k, band.height() / plan.rows, 40 * k / plan.columns});
        // The map ends at the band's right edge while the note starts at its left. Its cells are
        // at most 3 mm, and smaller where needed to keep the map within the band's height and 40
        // mm of width: 20 columns get 2 mm each.
        const QPointF mapOrigin(band.right() - plan.columns * cell, band.top());
        for (int r = 0; r < plan.rows; ++r)
            for (int c = 0; c < plan.columns; ++c) {
                painter.setBrush(r == row && c == column ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
                painter.drawRect(QRectF(mapOrigin.x() + c * cell, mapOrigin.y() + r * cell, cell, cell));
            }
    }
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, note);
    painter.restore();
}

// The poster's first page: its words, then the sheets drawn to scale as they overlap, each
// with its number, the glue strips hatched.
void PaintAssembly(QPainter& painter, const TLayout& layout, const TGameBoardJob& job) {
    const double k = kPointsPerMm, m = kGameMarginMm * k;
    const TGamePlan& plan = layout.plan;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    double y = m;
    bool first = true;
    for (const std::string& line : AssemblyLines(plan, job.overlapMm, job.paper)) {
        // The first line is set larger as a heading, which relies on AssemblyLines putting the
        // title first.
        painter.setFont(MarginFont(first ? 16 : 11));
        const QRectF box(m, y, layout.pageWidth - 2 * m, (first ? 22 : 16));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(line));
        // The heading takes 22 + 6 = 28 pt and each line after it 16 + 2 = 18 pt, so every sheet
        // added to the poster pushes the drawing below further down.
        y += box.height() + (first ? 6 : 2);
        first = false;
    }
    y += 10;
    // Every sheet's paper at one scale, its content where it lies on the assembled board.
    const double sheetW = layout.pageWidth, sheetH = layout.pageHeight;
    // Each sheet but the last adds one step, and the last its full paper, margins included.
    const double totalW = (plan.columns - 1) * layout.stepX * k + sheetW;
    const double totalH = (plan.rows - 1) * layout.stepY * k + sheetH;
    const QRectF room(m, y, layout.pageWidth - 2 * m, layout.pageHeight - m - y);
    // One factor for both directions keeps the sheets' proportions; the tighter direction decides
    // it.
    const double scale = std::min(room.width() / totalW, room.height() / totalH);
    const QPointF origin(room.left() + (room.width() - totalW * scale) / 2, room.top());
    // The numbers are about a quarter of a drawn sheet high, held between 8 and 28 so that they
    // stay readable on many small sheets and modest on a few large ones.
    painter.setFont(MarginFont(std::clamp(sheetH * scale / 4, 8.0, 28.0)));
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.columns; ++c) {
            // Neighbours are one content step apart, not one paper width, so the papers overlap by
            // both margins and the content rectangles by just the glue overlap.
            const QRectF paper(origin.x() + c * layout.stepX * k * scale, origin.y() + r * layout.stepY * k * scale,
                               sheetW * scale, sheetH * scale);
            const QRectF inside = paper.adjusted(m * scale, m * scale, -m * scale, -m * scale);
            painter.fillRect(inside, Qt::white);
            painter.drawRect(inside);
            const double overlap = job.overlapMm * k * scale;
            if (c + 1 < plan.columns)
                Hatch(painter, QRectF(inside.right() - overlap, inside.top(), overlap, inside.height()));
            if (r + 1 < plan.rows)
                Hatch(painter, QRectF(inside.left(), inside.bottom() - overlap, inside.width(), overlap));
            painter.drawText(inside, Qt::AlignCenter, QString::number(SheetNumber(plan, r, c)));
        }
    painter.restore();
}

// Every sheet, newPage() before each but the first; the painter's units are dpi px an inch.
std::optional<QString> DrawPages(const TLayout& layout, const TGameBoardJob& job, QPainter& painter, QPointF dpi,
                                 const std::function<bool()>& newPage) {
    painter.save();
    // From here on a unit is a point on any device: a printer of 600 dpi is scaled by 600 / 72 =
    // 8.33, a PDF at 72 by 1. All the painting functions count on this.
    painter.scale(dpi.x() / 72.0, dpi.y() / 72.0);
    bool started = false;
    // The device already stands on its first page, so the first call starts none. After that it
    // reports whether a new page could be had.
    auto next = [&] {
        if (started && !newPage()) return false;
        started = true;
        return true;
    };
    if (layout.plan.assemblySheet) {
        // The result can be ignored: this is the first call, which starts no page and so cannot
        // fail.
        next();
        PaintAssembly(painter, layout, job);
    }
    for (int row = 0; row < layout.plan.rows; ++row)
        for (int column = 0; column < layout.plan.columns; ++column) {
            if (!next()) {
                // Matches the save at the top, so that the caller gets its painter back unscaled
                // on failure too.
                painter.restore();
                return QStringLiteral("cannot start a new page");
            }
            PaintSheet(painter, layout, job, row, column);
        }
    painter.restore();
    return std::nullopt;
}

std::optional<QString> DrawPdf(const TLayout& layout, const TGameBoardJob& job, QIODevice& device) {
    TPdfInfo info{Title(), QStringLiteral("tessaly-render"), PdfDateSeconds(kFixedPdfDate)};
    info.actualSize = true;
    return WriteCompactPdf(QSizeF(layout.pageWidth, layout.pageHeight), info, kGameBoardPackLevel, device,
                           [&](QPainter& painter, TCompactPdf& pdf) {
                               // At 72 dpi the scaling in DrawPages is by 1. NewPage reports
                               // nothing back, so the callback answers true for it.
                               return DrawPages(layout, job, painter, QPointF(72, 72), [&] {
                                   pdf.NewPage();
                                   return true;
                               });
                           });
}

// Device units of 1 pt, as on the PDF page.
std::optional<QString> DrawSvg(const TLayout& layout, QIODevice& device) {
    const double k = kPointsPerMm;
    const double widthPt = (layout.plan.boardWidthMm + 2 * kSvgBorderMm) * k;
    const double heightPt = (layout.plan.boardHeightMm + 2 * kSvgBorderMm) * k;
    // The generator takes whole units, so the page is rounded up: a 100 mm board with its borders
    // is 311.8 pt and gets 312. The board stays centred and its cells keep their exact size; only
    // the border grows a little.
    const int w = static_cast<int>(std::ceil(widthPt)), h = static_cast<int>(std::ceil(heightPt));
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setResolution(72);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setTitle(Title());
    svg.setDescription(SizeNote(layout));
    return Paint(svg, device, [&](QPainter& painter) {
        DrawBoardAt(painter, layout, k, w / 2.0, h / 2.0, QRectF(0, 0, w, h), w, h);
    });
}

// Works byte by byte: the bytes of a longer UTF-8 character never equal these four signs and pass
// unchanged. An apostrophe passes too, so the result must not go into an attribute quoted with
// apostrophes.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Three decimals of a mm are a micrometre; the fixed form keeps exponents out of the file.
std::string Num(double value) { return NumberText(value, std::chars_format::fixed, 3); }

std::string HexColour(TColor c) {
    // Room for the hash sign, six digits and the closing zero, which is exact as long as each
    // channel stays within 0 to 255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string Points(const TOutlineMm& outline) {
    std::string out;
    for (const TPointMm& p : outline) out += (out.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
    return out;
}

// A group Inkscape opens as a layer of that name; laser software reads its stroke colour.
std::string LayerStart(const std::string& name, const std::string& attributes) {
    // Name and attributes go in unescaped, so callers must pass text that is already valid XML.
    // The caller also closes the group.
    return "<g id=\"" + name + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\" " + attributes + ">\n";
}

// The cutting file in mm: the shades filled in the board's colours, the rim on CUT, the inner
// edges on CUT or SCORE, the labels and pieces on ENGRAVE; every stroke a hairline.
std::string CutSvg(const TCutSheet& sheet, TInnerEdges inner) {
    const std::string hairline = "stroke-width=\"" + Num(kHairlineMm) + "\"";
    // The width and height in mm and the viewBox below carry the same numbers, so one unit in the
    // file is one mm and coordinates are written without conversion.
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\""
        << Num(sheet.width) << "mm\" height=\"" << Num(sheet.height) << "mm\" viewBox=\"0 0 " << Num(sheet.width) << " "
        << Num(sheet.height) << "\">\n"
        << "<title>"
        << XmlEscaped(
               QCoreApplication::translate("GameBoardPages", "Tessaly game board, cutting lines in mm").toStdString())
        << "</title>\n";
    // SVG paints in file order, so the shades go first and the lines and labels lie over them.
    for (const TShadeLayer& shade : sheet.shades) {
        const std::string colour = HexColour(shade.colour);
        out << LayerStart(shade.name, "fill=\"" + colour + "\" stroke=\"" + colour + "\" " + hairline);
        for (const TOutlineMm& outline : shade.outlines) out << "<polygon points=\"" << Points(outline) << "\"/>\n";
        for (const TRingMm& c : shade.circles)
            out << "<circle cx=\"" << Num(c.centre.x) << "\" cy=\"" << Num(c.centre.y) << "\" r=\"" << Num(c.radius)
                << "\"/>\n";
        out << "</g>\n";
    }
    // Writes bare shapes without a colour: they take stroke and fill from the group that is open,
    // which is how the same edges can go on SCORE or on CUT.
    auto lines = [&](const std::vector<TSegmentMm>& segments, const std::vector<TRingMm>& circles) {
        for (const TSegmentMm& s : segments)
            out << "<line x1=\"" << Num(s.a.x) << "\" y1=\"" << Num(s.a.y) << "\" x2=\"" << Num(s.b.x) << "\" y2=\""
                << Num(s.b.y) << "\"/>\n";
        for (const TRingMm& c : circles)
            out << "<circle cx=\"" << Num(c.centre.x) << "\" cy=\"" << Num(c.centre.y) << "\" r=\"" << Num(c.radius)
                << "\"/>\n";
    };
    // Inner edges are written at most once: in a layer of their own for Score, with the rim for
    // Cut, and not at all for any other choice.
    if (inner == TInnerEdges::Score) {
        out << LayerStart(kScoreLayer, "fill=\"none\" stroke=\"#0000FF\" " + hairline);
        lines(sheet.inner, sheet.cells);
        out << "</g>\n";
    }
    out << LayerStart(kCutLayer, "fill=\"none\" stroke=\"#FF0000\" " + hairline);
    if (!sheet.rim.empty()) out << "<polygon points=\"" << Points(sheet.rim) << "\"/>\n";
    if (inner == TInnerEdges::Cut) lines(sheet.inner, sheet.cells);
    // The group's black fill is meant for the labels. One with a height of 7.2 mm gets a font size
    // of 7.2 / 0.72 = 10, and its baseline lies 3.6 mm below its centre.
    out << "</g>\n"
        << LayerStart(kEngraveLayer, "fill=\"#000000\" font-family=\"" + std::string(kDxfFontFamily) +
                                         ", sans-serif\" text-anchor=\"middle\"");
    // A capital's height is about 0.72 of the em in DejaVu Sans; the baseline sits half of it below the centre.
    for (const TEngraving& e : sheet.engravings)
        out << "<text x=\"" << Num(e.centre.x) << "\" y=\"" << Num(e.centre.y + e.height / 2) << "\" font-size=\""
            << Num(e.height / 0.72) << "\">" << XmlEscaped(e.text) << "</text>\n";
    // Rings sit in the same group as the text, so each overrides the inherited black fill;
    // otherwise it would be a solid disc.
    for (const TRingMm& r : sheet.rings)
        out << "<circle cx=\"" << Num(r.centre.x) << "\" cy=\"" << Num(r.centre.y) << "\" r=\"" << Num(r.radius)
            << "\" fill=\"none\" stroke=\"#000000\" " << hairline << "/>\n";
    out << "</g>\n</svg>\n";
    return out.str();
}

std::optional<QString> DrawPng(const TLayout& layout, QIODevice& device) {
    // The raster is held whole, not drawn in bands as WriteRasterPng does, so Layout's limit on
    // the pixel count is what bounds the memory here.
    QImage image(layout.plan.widthPx, layout.plan.heightPx, QImage::Format_RGB32);
    if (image.isNull()) return QStringLiteral("out of memory for %1x%2 px").arg(image.width()).arg(image.height());
    {
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        DrawGameBoard(surface, layout.plan.board, layout.drawing);
    }
    // A dpi of 0, for a job given in px, leaves the physical size out of the file.
    return WriteImagePng(image, device, layout.plan.dpi);
}

// Both the cutting SVG and the DXF are made from this, so their geometry is the same. It takes the
// cell size from the plan and the kerf from the job.
TCutSheet CutSheetOf(const TLayout& layout, const TGameBoardJob& job) {
    return CutSheet(layout.plan.board, {layout.plan.cellMm, job.labels, job.shape, job.kerfMm});
}

}  // namespace

// Row and column count from 1 here, so PaintSheet adds 1 to its own. Each arg call fills the
// lowest marker left, so the calls must stay in this order.
std::string SheetLabel(int row, int column, int rows, int columns) {
    return QCoreApplication::translate("GameBoardPages", "row %1, column %2 of %3 \u00d7 %4")
        .arg(row)
        .arg(column)
        .arg(rows)
        .arg(columns)
        .toStdString();
}

std::string PaperCaption(TPaper paper) { return paper == TPaper::A4 ? "A4" : "Letter"; }

// In proportion to the cell between a least and a greatest width. Paper, SVG and a PNG with a dpi
// all take their outline from here, so a board looks alike in each.
double OutlineMm(double cellMm) { return std::clamp(kOutlineOfCell * cellMm, kMinOutlineMm, kMaxOutlineMm); }

// The heading comes first, which PaintAssembly relies on, then the general steps, then one line
// for each sheet after the first, in printing order.
std::vector<std::string> AssemblyLines(const TGamePlan& plan, double overlapMm, TPaper paper) {
    const int sheets = plan.rows * plan.columns;
    const QString paperName = QString::fromStdString(PaperCaption(paper));
    const QString cells = LocalMm(plan.cellMm), width = LocalMm(plan.boardWidthMm),
                  height = LocalMm(plan.boardHeightMm);
    // One row has a sentence of its own, for the singular. It has no marker for the number of
    // rows, so its later markers are numbered one lower and the arguments differ to match.
    const QString layout =
        plan.rows == 1
            ? QCoreApplication::translate(
                  "GameBoardPages", "%1 sheets of %2 in 1 row of %3; cells %4 mm across; the board is %5 \u00d7 %6 mm.")
                  .arg(QString::number(sheets), paperName, QString::number(plan.columns), cells, width, height)
            : QCoreApplication::translate(
                  "GameBoardPages",
                  "%1 sheets of %2 in %3 rows of %4; cells %5 mm across; the board is %6 \u00d7 %7 mm.")
                  .arg(QString::number(sheets), paperName, QString::number(plan.rows), QString::number(plan.columns),
                       cells, width, height);
    std::vector<QString> lines = {
        QCoreApplication::translate("GameBoardPages", "How to join this poster"),
        QCoreApplication::translate("GameBoardPages", "Print at 100 % (actual size), not fit to page."),
        layout,
        QCoreApplication::translate("GameBoardPages",
                                    "The sheets overlap by %1 mm. Each sheet lies over the sheets before it.")
            .arg(LocalMm(overlapMm)),
        QCoreApplication::translate(
            "GameBoardPages", "1. On every sheet but sheet 1, cut off the margin along \"trim along this line\"."),
        QCoreApplication::translate("GameBoardPages", "2. Put glue on the shaded strip marked \"glue under sheet N\"."),
        QCoreApplication::translate("GameBoardPages",
                                    "3. Lay sheet N on it, its marks \u2295 exactly over the same marks below.")};
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.columns; ++c) {
            // Sheet 1 lies under all its neighbours, so there is nothing to say about it.
            if (r == 0 && c == 0) continue;
            const QString sheet = QString::number(r * plan.columns + c + 1);
            // The sheet to the left is one number lower and the one above is one row of numbers
            // lower: with 3 columns, row 1, column 1 is sheet 5, over sheets 4 and 2. In the first
            // column or row the number without a neighbour is computed too, but the branches below
            // do not use it.
            const QString left = QString::number(r * plan.columns + c);
            const QString above = QString::number((r - 1) * plan.columns + c + 1);
            if (c > 0 && r > 0)
                lines.push_back(QCoreApplication::translate(
                                    "GameBoardPages",
                                    "Sheet %1 lies over the right edge of sheet %2 and the bottom edge of sheet %3.")
                                    .arg(sheet, left, above));
            else if (c > 0)
                lines.push_back(
                    QCoreApplication::translate("GameBoardPages", "Sheet %1 lies over the right edge of sheet %2.")
                        .arg(sheet, left));
            else
                lines.push_back(
                    QCoreApplication::translate("GameBoardPages", "Sheet %1 lies over the bottom edge of sheet %2.")
                        .arg(sheet, above));
        }
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

std::ostream& operator<<(std::ostream& out, const TGamePlan& p) {
    return out << p.board.name << " cells " << p.cellMm << " mm, board " << p.boardWidthMm << " x " << p.boardHeightMm
               << " mm, scale " << p.scale << ", " << p.rows << " x " << p.columns << " sheets"
               << (p.landscape ? " landscape" : "") << (p.assemblySheet ? " with assembly sheet" : "") << ", "
               << p.widthPx << "x" << p.heightPx << " px at " << p.cellPx << " px, " << p.dpi << " dpi";
}

// Gives the numbers without drawing, from the same Layout call that the writers make, so a plan
// shown beforehand agrees with the file for the same job.
std::variant<TGamePlan, std::string> PlanGameBoard(const TGameBoardJob& job) {
    auto layout = Layout(job);
    if (auto* reason = std::get_if<std::string>(&layout)) return std::move(*reason);
    return std::get<TLayout>(std::move(layout)).plan;
}

std::optional<QString> WriteGameBoard(const TGameBoardJob& job, QIODevice& device) {
    const auto planned = Layout(job);
    // Returned before the device is touched, so a job refused by Layout leaves nothing in it.
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TLayout& layout = std::get<TLayout>(planned);
    switch (job.format) {
        case TGameFormat::Png:
            return DrawPng(layout, device);
        case TGameFormat::Svg:
            if (job.cut)
                return WriteBytes(device, QByteArray::fromStdString(CutSvg(CutSheetOf(layout, job), job.inner)));
            // This SVG comes from QSvgGenerator and goes through a buffer, while the cutting file
            // above is finished text and is written directly.
            return ThroughBuffer(device, [&](QIODevice& buffer) { return DrawSvg(layout, buffer); });
        case TGameFormat::Pdf:
            return DrawPdf(layout, job, device);
        case TGameFormat::Dxf:
            // A DXF is made from the cut sheet whatever job.cut says; Layout accepts that flag for
            // SVG only.
            return WriteBytes(device, QByteArray::fromStdString(DxfText(CutSheetOf(layout, job), job.inner)));
    }
    return QStringLiteral("unknown format");
}

// The painter must already be active on the device and on its first page, since DrawPages starts
// pages only from the second on. It is scaled during the call and put back afterwards.
std::optional<QString> PaintGameBoard(const TGameBoardJob& job, QPagedPaintDevice& device, QPainter& painter) {
    // A copy, so that the caller's job keeps its own format and direction. As PDF it takes the
    // path with pages and posters, whatever format it named.
    TGameBoardJob paged = job;
    paged.format = TGameFormat::Pdf;
    // The printer's page is turned already; the board takes it as it is.
    paged.landscape = device.pageLayout().orientation() == QPageLayout::Landscape;
    // With the direction fixed, Layout can only choose between the board's orientations. It reads
    // the page size from the job's paper, not from the device, so the two have to agree.
    const auto planned = Layout(paged);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    // The device's logical dpi turns points into its own units, so the sheets come out in the same
    // mm as in the PDF.
    return DrawPages(std::get<TLayout>(planned), paged, painter, QPointF(device.logicalDpiX(), device.logicalDpiY()),
                     [&] { return device.newPage(); });
}

std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QByteArray& path) {
    // The job is planned inside the callback, so a refusal reaches WriteFileWhole as a failed
    // write.
    return WriteFileWhole(path, [&](QIODevice& device) { return WriteGameBoard(job, device); });
}

std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QString& path) {
    return WriteGameBoardFile(job, QFile::encodeName(path));
}

}  // namespace tessaly
