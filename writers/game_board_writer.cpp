// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/game_board_writer.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "writers/board_writer.h"
#include "writers/compact_pdf.h"
#include "writers/cut_lines.h"
#include "writers/dxf_writer.h"
#include "writers/fixed_pdf.h"
#include "writers/number_text.h"
#include "writers/safe_file.h"
#include "writers/vector_surface.h"

namespace tessaly {

namespace {

// Board px of a cell on paper and in SVG: fine enough that the lattice's whole-px steps are exact.
constexpr std::int32_t kVectorDiameter = 1000;
// Field left on each side of the board's box in the drawn SVG. CutSvg does not use it, as a cut
// sheet brings its own width and height.
constexpr double kSvgBorderMm = 5;
constexpr int kMaxPngSide = 16384;
// 67108864 px, which is 256 MiB at the 4 bytes a pixel of Format_RGB32. This binds before the side
// limit does: an image 16384 px wide may be at most 4096 px high.
constexpr long long kMaxPngPixels = 1LL << 26;
constexpr double kCropFromMm = 2, kCropToMm = 8;  // crop marks run this far outside the content's corners
// The arms of the cross reach 1.6 radii from the centre, so a whole mark spans 8 mm.
constexpr double kMarkRadiusMm = 2.5;

const QString kTitle = QStringLiteral("Tessaly game board");
// A board's page is mostly coordinates: level 1 writes the labelled Havannah board in 0.51 ms
// against 0.61 ms at 4, for a file 3% larger.
constexpr int kGameBoardPackLevel = 1;

// Rounds to a tenth for messages and notes, so 12.34 reads 12.3, and general notation leaves a
// whole 12 without decimals. Layout keeps computing with the unrounded values. SizeNote also
// passes a percentage through it.
std::string Mm(double value) { return NumberText(std::round(value * 10) / 10, std::chars_format::general); }

// Everything a job's files are drawn from.
struct TLayout {
    TGamePlan plan;
    TGameDrawing drawing;
    // The cell size before any shrinking: the job's, or the default or fitted one when the job
    // names none. It stays beside plan.cellMm so that SizeNote can tell both; a PNG has 0 in both.
    double askedCellMm = 0;
    TGameExtent extent;  // board px around the field's centre
    // These and the canvas and step fields below are filled for PDF layouts alone; PNG, SVG and
    // DXF leave them 0.
    double contentWidth = 0, contentHeight = 0;  // mm on a sheet, inside the margins
    double canvasWidth = 0, canvasHeight = 0;  // mm: all sheets' content assembled, overlaps once
    // The content size less the overlap, so neighbouring sheets repeat a strip as wide as the
    // overlap.
    double stepX = 0, stepY = 0;  // mm from one sheet's content to the next's
};

double ExtentWidth(const TGameExtent& e) { return static_cast<double>(e.right - e.left); }
double ExtentHeight(const TGameExtent& e) { return static_cast<double>(e.bottom - e.top); }

// The first sheet covers `content` and each further one adds content - overlap. With content 190
// and overlap 10, a board of 550 gives 540 / 180 = 3 sheets, and one of 551 gives 4. The 1e-9
// keeps rounding noise in an exact fit from adding a sheet. The caller must make sure that overlap
// is less than content, or the divisor is not positive.
int Sheets(double board, double content, double overlap) {
    if (board <= content) return 1;
    return static_cast<int>(std::ceil((board - overlap) / (content - overlap) - 1e-9));
}

// Checks the job and works out every size before anything is drawn; the string alternative is the
// refusal to show the user. PlanGameBoard, WriteGameBoard and PaintGameBoard all start here, so a
// plan that was reported and the output that is drawn follow the same rules. The options are
// checked first, then the board is measured in cells, then each format turns cells into px or mm.
std::variant<TLayout, std::string> Layout(const TGameBoardJob& job) {
    const TBoardLookup lookup = FindGameBoard(job.preset, job.start);
    if (!lookup.board) return lookup.error;
    TLayout layout;
    layout.plan.board = *lookup.board;
    // The orientation has to be replaced before GameBoardExtent measures the board below, since
    // the extent is taken from this copy.
    if (job.orientation) layout.plan.board.orientation = *job.orientation;
    const bool cutting = job.format == TGameFormat::Dxf || job.cut;
    if (job.cut && job.format != TGameFormat::Svg) return "--cut only applies to SVG output";
    if (cutting && job.shape == TTileShape::Circles) return "cutting files cut hexagonal cells: give --shape hexagons";
    // The range is written as a negated "inside" test so that NaN, for which each comparison is
    // false, is refused too. The overlap check below has the same form.
    if (job.cellMm && !(*job.cellMm >= kMinCellMm && *job.cellMm <= kMaxCellMm))
        return "--cell-mm takes " + Mm(kMinCellMm) + " to " + Mm(kMaxCellMm) + " mm, not " + Mm(*job.cellMm);
    if (job.tilePages && job.format != TGameFormat::Pdf) return "--tile-pages only applies to PDF output";
    if (job.tilePages && !job.cellMm) return "--tile-pages needs --cell-mm: the size to print at";
    // Checked for every format, tiled or not, because the step computation at the end uses the
    // overlap even for a single sheet.
    if (!(job.overlapMm >= 0 && job.overlapMm <= kMaxOverlapMm))
        return "--overlap-mm takes 0 to " + Mm(kMaxOverlapMm) + " mm, not " + Mm(job.overlapMm);

    TGameDrawing& drawing = layout.drawing;
    drawing.labels = job.labels;
    drawing.plain = job.plain;
    drawing.shape = job.shape;
    // PNG draws at the px size asked for. The other formats draw at the fixed kVectorDiameter,
    // which DrawBoardAt divides by when it scales to the page, so a layout made for PNG must not
    // be passed to it.
    drawing.diameter = job.format == TGameFormat::Png ? job.cellPx : kVectorDiameter;
    if (job.format == TGameFormat::Png && !(job.cellPx >= kMinCellPx && job.cellPx <= kMaxCellPx))
        return "--diameter takes " + std::to_string(kMinCellPx) + " to " + std::to_string(kMaxCellPx) +
               " px for a game board, not " + std::to_string(job.cellPx);
    // Labels, shape and diameter must all be set by now, as the measured box is that of this
    // drawing.
    layout.extent = GameBoardExtent(layout.plan.board, drawing);
    // The box is expressed in cells, so that a size in mm is one multiplication away: a board 11.5
    // cells wide at 10 mm a cell takes 115 mm.
    const double cellPx = 2.0 * static_cast<double>(TileRadius(drawing.diameter));
    const double widthCells = ExtentWidth(layout.extent) / cellPx, heightCells = ExtentHeight(layout.extent) / cellPx;
    TGamePlan& plan = layout.plan;

    switch (job.format) {
        case TGameFormat::Png: {
            // A quarter cell of field all round.
            const long long border = 2 * (job.cellPx / 4);
            // The drawer centres the grid, not the box, which labels on two sides make lopsided.
            const auto halfX = std::max(-layout.extent.left, layout.extent.right);
            const auto halfY = std::max(-layout.extent.top, layout.extent.bottom);
            // Taking the larger half on each axis and doubling it keeps the grid's centre in the
            // middle of the image and gives an even side. For 40 px cells the border is 2 * 10 =
            // 20; a half width of 200.3 gives 2 * (200 + 10 + 1) = 422 px. A width or height given
            // by the job replaces this and is not compared with the board's size.
            const long long w = job.widthPx ? *job.widthPx : 2 * (std::llround(halfX) + border / 2 + 1);
            const long long h = job.heightPx ? *job.heightPx : 2 * (std::llround(halfY) + border / 2 + 1);
            // The side limits come first, so the product is formed from two numbers of at most
            // 16384 and cannot overflow.
            if (w < 1 || h < 1 || w > kMaxPngSide || h > kMaxPngSide || w * h > kMaxPngPixels)
                return "the board at " + std::to_string(job.cellPx) + " px a cell needs " + std::to_string(w) + "x" +
                       std::to_string(h) + " px, more than 16384 a side or 67108864 in all";
            plan.widthPx = static_cast<int>(w);
            plan.heightPx = static_cast<int>(h);
            layout.askedCellMm = plan.cellMm = 0;
            return layout;
        }
        case TGameFormat::Svg:
        case TGameFormat::Dxf:
            // No paper bounds these formats, so the cell size is taken as asked and the file grows
            // with the board.
            layout.askedCellMm = plan.cellMm = job.cellMm.value_or(kDefaultCellMm);
            plan.boardWidthMm = widthCells * plan.cellMm;
            plan.boardHeightMm = heightCells * plan.cellMm;
            return layout;
        case TGameFormat::Pdf:
            break;
    }

    const TPageSize page = PageSize(job.paper);
    // The page size comes in points; what remains after a margin on both sides is the area a sheet
    // can show of the board.
    layout.contentWidth = page.width / kPointsPerMm - 2 * kGameMarginMm;
    layout.contentHeight = page.height / kPointsPerMm - 2 * kGameMarginMm;
    // A border of field between the board and the frame, as the tile boards have.
    const double fit = std::min((layout.contentWidth - 2 * kBoardBorderMm) / widthCells,
                                (layout.contentHeight - 2 * kBoardBorderMm) / heightCells);
    // Without a size in the job the board is fitted to the page, and since asked and fit are then
    // equal, the shrinking branch below is not taken.
    layout.askedCellMm = job.cellMm.value_or(fit);
    plan.cellMm = layout.askedCellMm;
    if (job.tilePages) {
        // Requiring the content to exceed twice the overlap keeps the divisor in Sheets positive.
        // It also makes each step longer than the overlap, so no strip of the board falls on three
        // sheets of one row or column. The shorter content side decides for both directions.
        if (job.overlapMm * 2 >= std::min(layout.contentWidth, layout.contentHeight))
            return "--overlap-mm " + Mm(job.overlapMm) + " leaves no room on " + std::string(PaperName(job.paper));
        const double w = widthCells * plan.cellMm, h = heightCells * plan.cellMm;
        plan.columns = Sheets(w, layout.contentWidth, job.overlapMm);
        plan.rows = Sheets(h, layout.contentHeight, job.overlapMm);
        // Widened before multiplying, so that large row and column counts do not overflow int and
        // slip under the limit.
        if (static_cast<long long>(plan.rows) * plan.columns > kMaxSheets)
            return "--tile-pages: the board, " + Mm(w) + " x " + Mm(h) + " mm at " + Mm(plan.cellMm) +
                   " mm a cell, needs " + std::to_string(plan.rows) + " x " + std::to_string(plan.columns) +
                   " sheets of " + std::string(PaperName(job.paper)) + ", more than " + std::to_string(kMaxSheets);
    } else if (plan.cellMm > fit) {
        // A single sheet never cuts the board off: a size that does not fit is reduced and the
        // ratio recorded. Asked 15 mm where 12 mm fits gives cells of 12 mm and a scale of 0.8,
        // which SizeNote prints as 80 %.
        plan.cellMm = fit;
        plan.scale = fit / layout.askedCellMm;
    }
    // Computed after the branch above, since that may have changed plan.cellMm.
    plan.boardWidthMm = widthCells * plan.cellMm;
    plan.boardHeightMm = heightCells * plan.cellMm;
    layout.stepX = layout.contentWidth - job.overlapMm;
    layout.stepY = layout.contentHeight - job.overlapMm;
    // The first sheet's content plus one step for each further sheet: with content 190, overlap 10
    // and 3 columns the step is 180 and the canvas 3 * 180 + 10 = 550 mm. It is at least as wide
    // as the board, and the board lies centred on it.
    layout.canvasWidth = plan.columns == 1 ? layout.contentWidth : plan.columns * layout.stepX + job.overlapMm;
    layout.canvasHeight = plan.rows == 1 ? layout.contentHeight : plan.rows * layout.stepY + job.overlapMm;
    return layout;
}

// The even number of board px nearest to `extent` device units at `scale` units a px.
int EvenSide(double extent, double scale) {
    // Rounding half the side and doubling it gives an even number, so the field's centre falls on
    // a whole px. An extent of 100 at scale 0.3 gives 100 / 0.6 = 166.7, rounded to 167, so 334
    // px. The max keeps a tiny extent from giving an empty field.
    return 2 * std::max(1, static_cast<int>(std::lround(extent / (2 * scale))));
}

// The board drawn with its field's centre at (centreX, centreY) device units, field over `area`.
void DrawBoardAt(QPainter& painter, const TLayout& layout, double unitsPerMm, double centreX, double centreY,
                 const QRectF& area, double pageWidth, double pageHeight) {
    // Device units for one board px: a cell is kVectorDiameter px in the drawing and must come out
    // plan.cellMm wide.
    const double scale = layout.plan.cellMm * unitsPerMm / kVectorDiameter;
    // The field is sized from the area to be covered and not from the board, so its background
    // reaches the area's edges to within the rounding to even px.
    const int fieldWidth = EvenSide(area.width(), scale), fieldHeight = EvenSide(area.height(), scale);
    // The board's box, not the field, is what lies centred.
    const double shiftX = -static_cast<double>(layout.extent.left + layout.extent.right) / 2 * scale;
    // The extent is measured from the field's centre, so the box's own centre is (left + right) /
    // 2. With left -3000 and right 5000 that is 1000 px, and at scale 0.03 the field moves 30
    // units to the left to bring the box's middle to centreX.
    const double shiftY = -static_cast<double>(layout.extent.top + layout.extent.bottom) / 2 * scale;
    const TBoardOnPage on = CentredOn(scale, fieldWidth, fieldHeight, centreX + shiftX, centreY + shiftY);
    TDeviceMap map{scale, on.originX, on.originY, pageWidth, pageHeight, area};
    TVectorSurface surface(painter, fieldWidth, fieldHeight, map, QGuiApplication::font(), QColor(Qt::black));
    DrawGameBoard(surface, layout.plan.board, layout.drawing);
}

QFont MarginFont(double sizePt) {
    QFont font = QGuiApplication::font();
    // The painter is already scaled to 72 units an inch, so a pixel size here is a size in points
    // on any device. QFont accepts positive pixel sizes alone, hence the lower bound of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(sizePt))));
    return font;
}

std::string SizeNote(const TLayout& layout) {
    const TGamePlan& plan = layout.plan;
    std::string note = "cells " + Mm(plan.cellMm) + " mm across";
    // The second part appears just for a board shrunk to fit its page, the one case that sets a
    // scale below 1.
    if (plan.scale < 1) note += ", scale " + Mm(plan.scale * 100) + " % of the " + Mm(layout.askedCellMm) + " mm asked";
    return note;
}

// Paints one sheet in points, rows and columns counted from 0. The board is drawn first under a
// clip to the content area, then the margin's marks and note without it. Both halves are wrapped
// in save and restore, so the next sheet finds the painter as this one did.
void PaintSheet(QPainter& painter, const TLayout& layout, const TGameBoardJob& job, int row, int column) {
    const double k = kPointsPerMm;
    const TPageSize page = PageSize(job.paper);
    const double m = kGameMarginMm * k;
    const QRectF content(m, m, layout.contentWidth * k, layout.contentHeight * k);
    const TGamePlan& plan = layout.plan;
    const bool tiled = job.tilePages;

    painter.save();
    painter.setClipRect(content);
    // The whole canvas is placed anew for each sheet, moved left and up by the steps of the sheets
    // before it, and the clip keeps this sheet's window. With a step of 180 mm, column 1 has the
    // canvas begin 180 mm left of its content. As every sheet draws the same canvas, lines meet
    // across the joins.
    const QRectF canvas(m - column * layout.stepX * k, m - row * layout.stepY * k, layout.canvasWidth * k,
                        layout.canvasHeight * k);
    DrawBoardAt(painter, layout, k, canvas.center().x(), canvas.center().y(), canvas, page.width, page.height);
    painter.restore();

    painter.save();
    painter.setPen(QPen(Qt::black, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(MarginFont(9));
    // The strip for the note in the bottom margin, 2 mm clear of the content above it and of the
    // page's edge below.
    const QRectF band(m, page.height - m + 2 * k, content.width(), m - 4 * k);
    std::string note = SizeNote(layout);
    if (tiled) {
        note = SheetLabel(row + 1, column + 1, plan.rows, plan.columns) + "; " + note;
        for (const QPointF corner :
             {content.topLeft(), content.topRight(), content.bottomLeft(), content.bottomRight()}) {
            // The signs point away from the page's middle, so each mark runs outward into the
            // margin and leaves a gap of kCropFromMm at the corner.
            const double sx = corner.x() < page.width / 2 ? -1 : 1, sy = corner.y() < page.height / 2 ? -1 : 1;
            painter.drawLine(QPointF(corner.x() + sx * kCropFromMm * k, corner.y()),
                             QPointF(corner.x() + sx * kCropToMm * k, corner.y()));
            painter.drawLine(QPointF(corner.x(), corner.y() + sy * kCropFromMm * k),
                             QPointF(corner.x(), corner.y() + sy * kCropToMm * k));
        }
        // Each join's mark stands at the middle of its overlap, in the margin: column joins at
        // the top, row joins at the left, the same board point on both sheets.
        auto mark = [&](QPointF c) {
            const double rr = kMarkRadiusMm * k;
            painter.drawEllipse(c, rr, rr);
            painter.drawLine(QPointF(c.x() - 1.6 * rr, c.y()), QPointF(c.x() + 1.6 * rr, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - 1.6 * rr), QPointF(c.x(), c.y() + 1.6 * rr));
        };
        const double half = job.overlapMm / 2 * k;
        // With content 190, overlap 10 and step 180, this mark lies 180 + 5 = 185 mm along the
        // canvas, and the one the sheet to the left draws at its right edge lies at 190 - 5 = 185
        // mm. Laying the two marks over each other therefore aligns the sheets. The outer edges of
        // the assembled board have no neighbour and get no mark.
        if (column > 0) mark({content.left() + half, m / 2});
        if (column + 1 < plan.columns) mark({content.right() - half, m / 2});
        if (row > 0) mark({m / 2, content.top() + half});
        if (row + 1 < plan.rows) mark({m / 2, content.bottom() - half});
        // The map of the sheets, this one filled, at the band's right.
        const double cell = std::min({3 * k, band.height() / plan.rows, 40 * k / plan.columns});
        const QPointF mapOrigin(band.right() - plan.columns * cell, band.top());
        for (int r = 0; r < plan.rows; ++r)
            for (int c = 0; c < plan.columns; ++c) {
                // This changes the painter's brush, so the unfilled circles of the join marks have
                // to be drawn before the map.
                painter.setBrush(r == row && c == column ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
                painter.drawRect(QRectF(mapOrigin.x() + c * cell, mapOrigin.y() + r * cell, cell, cell));
            }
    }
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(note));
    painter.restore();
}

// Every sheet, newPage() before each but the first; the painter's units are dpi px an inch.
std::optional<QString> DrawPages(const TLayout& layout, const TGameBoardJob& job, QPainter& painter, QPointF dpi,
                                 const std::function<bool()>& newPage) {
    painter.save();
    // PaintSheet works in points, and this maps them to the device: at 300 dpi a point becomes 300
    // / 72 = 4.17 units. The two axes are scaled apart because a device may have different
    // resolutions.
    painter.scale(dpi.x() / 72.0, dpi.y() / 72.0);
    for (int row = 0; row < layout.plan.rows; ++row)
        for (int column = 0; column < layout.plan.columns; ++column) {
            // Sheets come out row by row, left to right. When a page cannot be started, the
            // painter's state is restored before returning, as it belongs to the caller.
            if ((row > 0 || column > 0) && !newPage()) {
                painter.restore();
                return QStringLiteral("cannot start a new page");
            }
            PaintSheet(painter, layout, job, row, column);
        }
    painter.restore();
    return std::nullopt;
}

std::optional<QString> DrawPdf(const TLayout& layout, const TGameBoardJob& job, QIODevice& device) {
    const TPageSize page = PageSize(job.paper);
    return WriteCompactPdf(QSizeF(page.width, page.height),
                           {kTitle, QStringLiteral("tessaly-render"), PdfDateSeconds(kFixedPdfDate)},
                           kGameBoardPackLevel, device, [&](QPainter& painter, TCompactPdf& pdf) {
                               // The page is set up in points, hence 72 dpi and a scale of 1 in
                               // DrawPages. The callback reports success each time, so the
                               // new-page error cannot arise on this path.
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
    // QSvgGenerator takes its size in whole units, and rounding up keeps the border from being
    // trimmed: 283.5 pt becomes 284. The board is then centred in the rounded size.
    const int w = static_cast<int>(std::ceil(widthPt)), h = static_cast<int>(std::ceil(heightPt));
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    // At 72 units an inch, with a view box equal to the size, one unit is one point, which keeps
    // the printed cell at plan.cellMm. These properties have to be set before a painter begins on
    // the generator.
    svg.setResolution(72);
    svg.setSize(QSize(w, h));
    svg.setViewBox(QRect(0, 0, w, h));
    svg.setTitle(kTitle);
    svg.setDescription(QString::fromStdString(SizeNote(layout)));
    return Paint(svg, device, [&](QPainter& painter) {
        DrawBoardAt(painter, layout, k, w / 2.0, h / 2.0, QRectF(0, 0, w, h), w, h);
    });
}

// Replaces byte by byte in a single pass, so an ampersand that it has written is not escaped
// again. The bytes of a multi-byte UTF-8 character are all above ASCII and pass through unchanged,
// which keeps glyph pieces intact.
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

// Three decimals of a millimetre, so coordinates are written to the micrometre.
std::string Num(double value) { return NumberText(value, std::chars_format::fixed, 3); }

// The cutting file: one line a distinct edge in the group "cut"; the labels and pieces, text
// and rings, in "engrave".
std::string CutSvg(const TCutSheet& sheet) {
    std::ostringstream out;
    // The width and height in mm equal the view box's numbers, so one user unit is 1 mm and the
    // sheet's coordinates go in as they are. SVG's y runs downward like the sheet's, so nothing is
    // flipped here, unlike in WriteDxf.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(sheet.width) << "mm\" height=\""
        << Num(sheet.height) << "mm\" viewBox=\"0 0 " << Num(sheet.width) << " " << Num(sheet.height) << "\">\n"
        << "<title>Tessaly game board, cutting lines in mm</title>\n"
        << "<g id=\"" << kCutLayer << "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\">\n";
    for (const TSegmentMm& s : sheet.cuts)
        out << "<line x1=\"" << Num(s.a.x) << "\" y1=\"" << Num(s.a.y) << "\" x2=\"" << Num(s.b.x) << "\" y2=\""
            << Num(s.b.y) << "\"/>\n";
    // The group ids are the layer names of the DXF. A text 3.6 mm high below gets the font size
    // 3.6 / 0.72 = 5 and a baseline 1.8 mm under its centre.
    out << "</g>\n<g id=\"" << kEngraveLayer
        << "\" fill=\"#000000\" font-family=\"Liberation Sans, sans-serif\" text-anchor=\"middle\">\n";
    // A capital's height is about 0.72 of the em in Liberation Sans; the baseline sits half of it below the centre.
    for (const TEngraving& e : sheet.engravings)
        out << "<text x=\"" << Num(e.centre.x) << "\" y=\"" << Num(e.centre.y + e.height / 2) << "\" font-size=\""
            << Num(e.height / 0.72) << "\">" << XmlEscaped(e.text) << "</text>\n";
    // Each ring sets its own fill and stroke, because the group's black fill would otherwise turn
    // it into a solid disc over its letter.
    for (const TRingMm& r : sheet.rings)
        out << "<circle cx=\"" << Num(r.centre.x) << "\" cy=\"" << Num(r.centre.y) << "\" r=\"" << Num(r.radius)
            << "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.1\"/>\n";
    out << "</g>\n</svg>\n";
    return out.str();
}

std::optional<QString> DrawPng(const TLayout& layout, QIODevice& device) {
    QImage image(layout.plan.widthPx, layout.plan.heightPx, QImage::Format_RGB32);
    if (image.isNull()) return QStringLiteral("out of memory for %1x%2 px").arg(image.width()).arg(image.height());
    {
        // The inner scope ends the surface before the image is encoded.
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        DrawGameBoard(surface, layout.plan.board, layout.drawing);
    }
    return WriteImagePng(image, device);
}

}  // namespace

// Takes row and column counted from 1, where PaintSheet counts from 0. Row 2, column 3 of 4 rows
// and 5 columns gives "row 2, column 3 of 4 × 5".
std::string SheetLabel(int row, int column, int rows, int columns) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column) + " of " + std::to_string(rows) +
           " \u00d7 " + std::to_string(columns);
}

// Runs the checks and sizes of WriteGameBoard without drawing, so a caller can show the plan or
// the refusal beforehand.
std::variant<TGamePlan, std::string> PlanGameBoard(const TGameBoardJob& job) {
    auto layout = Layout(job);
    if (auto* reason = std::get_if<std::string>(&layout)) return std::move(*reason);
    return std::get<TLayout>(std::move(layout)).plan;
}

// A refused job returns before the device is touched. An empty result means success, otherwise it
// holds the message.
std::optional<QString> WriteGameBoard(const TGameBoardJob& job, QIODevice& device) {
    const auto planned = Layout(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TLayout& layout = std::get<TLayout>(planned);
    switch (job.format) {
        case TGameFormat::Png:
            return DrawPng(layout, device);
        case TGameFormat::Svg:
            if (job.cut)
                return WriteBytes(device, QByteArray::fromStdString(
                                              CutSvg(CutSheet(layout.plan.board, layout.plan.cellMm, job.labels))));
            return ThroughBuffer(device, [&](QIODevice& buffer) { return DrawSvg(layout, buffer); });
        case TGameFormat::Pdf:
            return DrawPdf(layout, job, device);
        case TGameFormat::Dxf:
            return WriteBytes(device, QByteArray::fromStdString(
                                          DxfText(CutSheet(layout.plan.board, layout.plan.cellMm, job.labels))));
    }
    // Reached for a format value that is none of the enumerators, as each case above returns.
    return QStringLiteral("unknown format");
}

// Draws on a device the caller has opened, with a painter already active on it. The job's own
// format is overridden, so paper, fitting and tiling follow the PDF rules, and a job with `cut`
// set is refused. Page sizes come from job.paper and just the resolution from the device, so the
// device must be set to the same paper.
std::optional<QString> PaintGameBoard(const TGameBoardJob& job, QPagedPaintDevice& device, QPainter& painter) {
    TGameBoardJob paged = job;
    paged.format = TGameFormat::Pdf;
    const auto planned = Layout(paged);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    return DrawPages(std::get<TLayout>(planned), paged, painter, QPointF(device.logicalDpiX(), device.logicalDpiY()),
                     [&] { return device.newPage(); });
}

std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QByteArray& path) {
    return WriteFileWhole(path, [&](QIODevice& device) { return WriteGameBoard(job, device); });
}

// Turns the name into the file system's own bytes and hands over to the overload above, which
// takes a path already in that form.
std::optional<QString> WriteGameBoardFile(const TGameBoardJob& job, const QString& path) {
    return WriteGameBoardFile(job, QFile::encodeName(path));
}

}  // namespace tessaly
