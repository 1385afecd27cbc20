// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/workbook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QImage>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/board_drawer.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/solve_session.h"
#include "writers/board_writer.h"
#include "writers/compact_pdf.h"
#include "writers/fixed_pdf.h"
#include "writers/fonts.h"
#include "writers/number_text.h"
#include "writers/png_encode.h"
#include "writers/vector_surface.h"

namespace tessaly {

namespace {

// Boards are laid out at this diameter and scaled onto the page, so that whole board px are
// far finer than the printer's dots.
constexpr std::int32_t kBoardDiameter = 1000;  // px
constexpr double kMargin = 10 * kPointsPerMm;  // pt: narrower than a sheet's, for six boards of 14 mm tiles
constexpr double kTitleHeight = 24;  // pt: the title and the lines for name and date
constexpr double kRuleHeight = 48;  // pt: three lines of 12 pt, and the diagram beside them
constexpr double kDiagramWidth = 56;  // pt
constexpr double kFooterHeight = 14;  // pt: one line of 9 pt
constexpr double kGap = 2.5 * kPointsPerMm;  // pt between boards and text
// DrawPuzzleLabel fills this height exactly: the title's box covers the first 18 pt and the sum
// runs from 17 to 28. Change the two together, or the sum runs into the board.
constexpr double kLabelAbove = 28;  // pt: the number, stars and sum above a board
// GridLayout gives the label 4 pt less than this, so text 62 pt wide keeps clear of the board's
// box.
constexpr double kLabelBeside = 66;  // pt: the same beside it, one below the other
constexpr double kCodeHeight = 9;  // pt: a board's code below it, 7 pt
constexpr double kAnswerTitleHeight = 30;  // pt
constexpr double kAnswerLabelHeight = 14;  // pt
// FitPitch takes this off each half of the box, so a board's outermost lines stay inside the box
// as well as its tiles.
constexpr double kOutlineReach = 1;  // pt: an outline's half width, and some

// Fitting, drawing and placing the numbers all start from these settings. If one of them used
// other settings, the numbers would drift off their tiles or the board would outgrow its box.
TBoardSettings BoardSettings(const TWorkbookJob& job) {
    return {job.shape, kNineteenTilesIndex, kBoardDiameter, job.book.orientation, false};
}

// Handed to BoardReach and DrawBoard alike, because the reach measured for one style need not hold
// for another.
constexpr TDrawStyle kPaperStyle{.plain = true, .touching = true};

// Fixed notation, because the cover's options must read back: --tile-mm takes no exponent.
std::string Decimal(double value) { return NumberText(value, std::chars_format::fixed); }

// The largest pitch (pt) at which the board fits inside box, outlines included.
double FitPitch(const TWorkbookJob& job, const QRectF& box) {
    // The reach is taken from the board's middle, in board px, so it is set against half the box.
    // The tighter direction decides. With a box of 200 by 300 pt and a reach of 2500 px both ways,
    // the scale is (100 - 1) / 2500 = 0.0396 pt per px, and the pitch 0.0396 × 1000 = 39.6 pt.
    const TBoardReach reach = BoardReach(BoardSettings(job), kPaperStyle);
    const double scale =
        std::min((box.width() / 2 - kOutlineReach) / reach.x, (box.height() / 2 - kOutlineReach) / reach.y);
    return scale * kBoardDiameter;
}

// The painter's units are pt on every device: the font's size is made so at the device's dpi.
QFont Font(const QPainter& painter, double points, bool bold = false) {
    // Needs an active painter, since the size depends on its device. At 144 dpi a 12 pt font is
    // asked for as 12 × 72 / 144 = 6 pt, which Qt makes 12 px, that is 12 painter units; the
    // page's own scale then enlarges it with everything else. Metrics must be taken with the same
    // device, or widths come out in another unit.
    QFont font(QString::fromLatin1(kWorkbookFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points * 72 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

QString Number(int value) { return QString::number(value); }
// The length is passed along because a string_view need not end in a zero byte.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
// The short name where room is short (answer labels, the cover's counts), the sheet's label in full elsewhere.
QString Level(TLevel level) { return Latin1(LevelName(level)); }
QString LevelInFull(TLevel level) { return Latin1(LevelLabel(level)); }

// How a book's many texts reach their device: on the book's own PDF the solutions' lines and
// the boards' numbers go out without Qt's layout, and what is the same on many pages is drawn
// once. What repeats from page to page in the same place: the solution pages' key board, and the
// empty boards in each place of the puzzle and answer pages.
constexpr int kKeyBoardForm = 0;
// Keys from 1 up to 99 are free for answer boards before they would meet the puzzle boards' keys.
// Two different drawings under one key would show the first of them in both places.
constexpr int kAnswerBoardForms = 1;  // + the board's place on its page
// PlanWorkbook lets through at most six boards a page, so these keys run from 100 to 105.
constexpr int kPuzzleBoardForms = 100;  // + the board's place on its page

// The drawing functions take this by const reference and don't know which device they serve. A
// drawing handed to repeat has to depend on its key alone: whatever differs from page to page,
// such as a puzzle's numbers, must be drawn outside it.
struct TBookOutput {
    std::function<void(const QFont&, QPointF, const QString&)> line;  // at a baseline, in black
    std::function<void(int key, const std::function<void()>&)> repeat;  // the same drawing each time for key
    bool numbersByLine = false;  // the boards' numbers through line, centred as Qt centres them
    // The numbers' widths, pt, by font size, weight and text: Qt lays each out anew.
    mutable std::map<std::tuple<double, bool, QString>, double> numberWidths;
};

// The plain way out for devices without shortcuts: repeat ignores its key and draws anew each
// time. The line function keeps a reference to the painter, which must outlive the result, and
// sets only the font, so callers set the black pen beforehand.
TBookOutput PainterOutput(QPainter& painter) {
    return {[&painter](const QFont& font, QPointF at, const QString& text) {
                painter.setFont(font);
                painter.drawText(at, text);
            },
            [](int, const std::function<void()>& draw) { draw(); },
            false,
            {}};
}

// One board of the book in box, scaled to pitch, with numbers written at its tiles' centres:
// those in bold in bold, the others regular.
using TCellTexts = std::array<QString, kMagicCells>;

// Tests whether a cell holds a value, not the value itself, so a given 0 is written as "0". Cells
// without one keep an empty text, which DrawBookBoard takes as nothing to write.
TCellTexts Texts(const TCellValues& values) {
    TCellTexts out;
    for (std::size_t cell = 0; cell < out.size(); ++cell)
        if (values[cell]) out[cell] = Number(*values[cell]);
    return out;
}

// Draws the empty board first and the numbers over it. Only the board goes through repeat, as it
// is the same on each page in that place while the numbers change. Texts and bold are both indexed
// by cell, tile A being cell 0. A caller already inside repeat passes no form, so that one
// repeated drawing does not open another.
void DrawBookBoard(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, const QRectF& box,
                   double pitch, const TBookOutput& out, const TCellTexts& texts, const TCellValues& bold = {},
                   std::optional<int> form = std::nullopt) {
    const TBoardSettings settings = BoardSettings(job);
    const double scale = pitch / kBoardDiameter;  // pt per board px
    // The field is rounded up to an even number of board px, so that it covers the box and its
    // middle falls on a whole px. A box 100.1 pt wide at 0.04 pt per px is 2502.5 px; half of it,
    // 1251.25, rounds up to 1252, and the field is 2504 px wide.
    const TBoardOnPage on =
        CentredOn(scale, 2 * static_cast<int>(std::ceil(box.width() / scale / 2)),
                  2 * static_cast<int>(std::ceil(box.height() / scale / 2)), box.center().x(), box.center().y());
    TDeviceMap map;
    map.scale = scale;
    map.originX = on.originX;
    map.originY = on.originY;
    map.pageWidth = layout.pageWidth;
    map.pageHeight = layout.pageHeight;
    // The rounded field is up to two board px larger than the box, so the box itself is given for
    // the rectangle over the whole field.
    map.area = box;
    // A fresh surface for each call, alive only while the board is drawn. It works on the caller's
    // painter, so pen, brush and font cannot be relied on afterwards and are set again below.
    const auto board = [&] {
        TVectorSurface surface(painter, on.fieldWidth, on.fieldHeight, map, Font(painter, 12), QColor(Qt::black));
        DrawBoard(surface, settings, kPaperStyle);
    };
    if (form)
        out.repeat(*form, board);
    else
        board();
    // The size follows the tile: at a pitch of 40 pt the numbers are 14.4 pt high. Puzzle and
    // answer boards have different pitches, which is why the size is part of the key for stored
    // widths.
    const double size = 0.36 * pitch;  // pt
    const QFont regular = Font(painter, size), heavy = Font(painter, size, true);
    const QFontMetricsF regularMetrics(regular, painter.device()), heavyMetrics(heavy, painter.device());
    painter.setPen(Qt::black);
    const bool lattice = job.shape == TTileShape::Hexagons;
    // The same settings and field size as the surface above, so the tiles come back in the
    // coordinates they were drawn in and the map's origin and scale turn both into the same
    // points.
    for (const TTilePlacement& tile : LayoutBoard(settings, on.fieldWidth, on.fieldHeight)) {
        const auto cell = static_cast<std::size_t>(tile.letter - 'A');
        if (texts[cell].isEmpty()) continue;
        // Hexagons take their centre from the lattice in fractions of a px; the other shapes use
        // the tile's whole px.
        const TPointF centre = lattice ? LatticeCentre(settings, on.fieldWidth, on.fieldHeight, tile)
                                       : TPointF{static_cast<long double>(tile.x), static_cast<long double>(tile.y)};
        const QPointF at(map.originX + static_cast<double>(centre.x) * scale,
                         map.originY + static_cast<double>(centre.y) * scale);
        const QFont& font = bold[cell] ? heavy : regular;
        if (out.numbersByLine) {
            const QFontMetricsF& metrics = bold[cell] ? heavyMetrics : regularMetrics;
            // The weight is part of the key because the same number is wider in bold. Comparing a
            // double for equality works here, as the size is computed the same way from the same
            // pitch each time.
            const auto key = std::make_tuple(size, bold[cell].has_value(), texts[cell]);
            auto width = out.numberWidths.find(key);
            if (width == out.numberWidths.end())
                width = out.numberWidths.emplace(key, metrics.horizontalAdvance(texts[cell])).first;
            // Puts the middle of the text's height on the tile's centre. With an ascent of 13 pt
            // and a descent of 3 the baseline lies (13 - 3) / 2 = 5 pt below the centre, so the
            // text reaches 8 pt up and 8 pt down.
            out.line(font, at + QPointF(-width->second / 2, (metrics.ascent() - metrics.descent()) / 2), texts[cell]);
            continue;
        }
        painter.setFont(font);
        painter.drawText(QRectF(at.x() - pitch / 2, at.y() - pitch / 2, pitch, pitch), Qt::AlignCenter, texts[cell]);
    }
}

// Filled five-pointed stars from left, their middles on the line y.
void DrawStars(QPainter& painter, QPointF left, double size, int count) {
    // Ten corners, 36 degrees apart from the top, alternate between the outer and the inner
    // radius. The top point is 0.5 of the size above the middle, but the lowest points only 0.5 ×
    // cos 36° = 0.405 below it; moving the star down by 0.05 centres its height on the line.
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double radius = (k % 2 == 0 ? 0.5 : 0.2) * size, angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        star << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 0.05 * size);
    }
    // The callers go on writing text after the stars, so the pen taken away here and the black
    // brush must not outlast this function.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Stars stand 1.1 sizes apart, the first half a step from left: at 12 pt their middles are
    // 6.6, 19.8 and 33 pt along. A count of 0 draws nothing.
    for (int i = 0; i < count; ++i) painter.drawPolygon(star.translated(left + QPointF((i + 0.5) * size * 1.1, 0)));
    painter.restore();
}

// A miniature board with one line of each direction drawn through its middle tile.
void DrawDirections(QPainter& painter, const TWorkbookJob& job, const QRectF& box) {
    // Circles whatever the job's tile shape, but in the job's orientation, so the lines run the
    // way they do on the page's boards.
    const TBoardSettings settings{TTileShape::Circles, kNineteenTilesIndex, kBoardDiameter, job.book.orientation,
                                  false};
    const TBoardReach reach = BoardReach(settings, kPaperStyle);
    const double scale = std::min(box.width() / 2 / reach.x, box.height() / 2 / reach.y);  // pt per board px
    const double radius = kBoardDiameter * scale / 2;
    // A field of 0 by 0 puts the board's middle at the origin, so a tile's position serves as its
    // offset from the middle of the box.
    const auto tiles = LayoutBoard(settings, 0, 0);
    std::vector<QPointF> centres;
    for (const TTilePlacement& t : tiles) centres.push_back(box.center() + QPointF(t.x, t.y) * scale);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 0.5));
    for (const QPointF& c : centres) painter.drawEllipse(c, radius * 0.92, radius * 0.92);
    // The directions from the middle to its neighbours, one of each pair of opposites.
    const QPointF middle = box.center();
    // Neighbours are found by distance: touching tiles of this radius have centres two radii
    // apart, give or take a tenth of a radius. That leaves out the middle tile itself and those of
    // the outer ring.
    std::vector<QPointF> directions;
    for (const QPointF& c : centres) {
        const QPointF d = c - middle;
        if (std::abs(std::hypot(d.x(), d.y()) - 2 * radius) > 0.1 * radius) continue;
        // Parallel offsets have a cross product of about 0, so the opposite of a direction already
        // held is dropped. Neighbours 60 degrees apart give 4 × sin 60° = 3.46 squared radii, far
        // above the limit of 0.1, so the six neighbours leave three directions.
        if (std::none_of(directions.begin(), directions.end(),
                         [&](QPointF o) { return std::abs(o.x() * d.y() - o.y() * d.x()) < 0.1 * radius * radius; }))
            directions.push_back(d);
    }
    // A style for each direction, so that the three lines can be told apart in black and white.
    const std::array<Qt::PenStyle, 3> styles{Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    for (std::size_t i = 0; i < directions.size() && i < styles.size(); ++i) {
        painter.setPen(QPen(Qt::black, 1.6, styles[i], Qt::RoundCap));
        // An offset is two radii long, so 2.45 of them reach 4.9 radii to each side. The outer
        // tile's centre is 4 radii away and its circle drawn to 4.92, so the line crosses all five
        // tiles and ends just inside the last.
        painter.drawLine(middle - directions[i] * 2.45, middle + directions[i] * 2.45);
    }
    painter.restore();
}

QString PageLine(const QString& kind, int page, int pages) {
    return QStringLiteral("%1 %2 of %3").arg(kind).arg(page).arg(pages);
}

// Both texts share one box at the bottom margin, one set left and the other right, so they would
// overlap if together they were wider than the page. An empty text leaves its side blank.
void DrawFooter(QPainter& painter, const TWorkbookLayout& layout, const QString& left, const QString& right) {
    const QRectF box(kMargin, layout.pageHeight - kMargin - kFooterHeight, layout.pageWidth - 2 * kMargin,
                     kFooterHeight);
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 9));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, left);
    painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, right);
}

// The page's label and the JSON both take the code from here, so the two agree.
std::string CodeOf(const TMagicPuzzle& puzzle) { return PuzzleCode(puzzle.lowest, puzzle.givens); }

// Writes into the rectangle that GridLayout made for the label. When the label is above, that
// rectangle is the whole inner cell, board included, so the text has to stay in the strips
// reserved at its top and bottom.
void DrawPuzzleLabel(QPainter& painter, const TWorkbookJob& job, const QRectF& box, const TMagicPuzzle& puzzle) {
    // The layout doesn't record which arrangement it chose; the width tells. A label beside the
    // board is 62 pt wide, under the limit of 66 × 1.5 = 99 pt. Changing the label's width in
    // GridLayout or this limit calls for a look at the other.
    const bool beside = box.width() < kLabelBeside * 1.5;
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 14, true));
    const QString title = QStringLiteral("Puzzle %1").arg(puzzle.number);
    const QString sum = QString::fromStdString(WorkbookSum(puzzle.lowest, job.book.mixed));
    const QString code = QStringLiteral("Code %1").arg(QString::fromStdString(CodeOf(puzzle)));
    // Measured while the bold title font is still set, since the stars follow the title on its
    // line. In the smaller font set below, the width would come out too short.
    const double titleWidth = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(title);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(Font(painter, 10));
    if (beside) {
        // In the narrow column the parts stand one below the other: title to 18 pt, stars around
        // 27, the sum from 36 on. The code is set from the bottom edge upwards and may break
        // inside a word, as the column can be too narrow for it.
        DrawStars(painter, QPointF(box.left(), box.top() + 27), 11, puzzle.stars);
        painter.drawText(QRectF(box.left(), box.top() + 36, box.width(), 40),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, sum);
        painter.setFont(Font(painter, 7));
        painter.drawText(QRectF(box.left(), box.bottom() - 40, box.width(), 40),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWrapAnywhere, code);
        return;
    }
    DrawStars(painter, QPointF(box.left() + titleWidth + 8, box.top() + 9), 12, puzzle.stars);
    painter.drawText(QRectF(box.left(), box.top() + 17, box.width(), 11), Qt::AlignLeft | Qt::AlignVCenter, sum);
    painter.setFont(Font(painter, 7));
    painter.drawText(QRectF(box.left(), box.bottom() - kCodeHeight, box.width(), kCodeHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, code);
}

// Draws the puzzles from first on, up to as many as the page has boards; the last page may have
// fewer. At least one must remain, since puzzles[first] is read for the rule.
void DrawPuzzlePage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const std::vector<TMagicPuzzle>& puzzles, std::size_t first, const TBookOutput& out) {
    const double width = layout.pageWidth - 2 * kMargin;
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 18, true));
    painter.drawText(QRectF(kMargin, kMargin, width, kTitleHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Magic hexagons"));
    painter.setFont(Font(painter, 11));
    // The lines to write on lie 18 pt below the margin. Name and Date stand 3 pt higher, so that
    // their letters don't touch the lines.
    const double lineY = kMargin + kTitleHeight - 6;  // pt: the baseline written on
    const double nameX = kMargin + width * 0.36, dateX = kMargin + width * 0.74;
    painter.drawText(QPointF(nameX, lineY - 3), QStringLiteral("Name"));
    painter.drawText(QPointF(dateX, lineY - 3), QStringLiteral("Date"));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(nameX + 34, lineY), QPointF(dateX - 10, lineY));
    painter.drawLine(QPointF(dateX + 30, lineY), QPointF(kMargin + width, lineY));
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 12));
    const std::size_t last = std::min(puzzles.size(), first + layout.boards.size());
    // Only the puzzles on this page are compared. If they share a lowest number the rule names the
    // numbers and the sum; if not, it refers to those beside each puzzle. One page of a mixed book
    // can thus carry the exact rule while the next does not.
    const bool oneRange = std::all_of(puzzles.begin() + static_cast<std::ptrdiff_t>(first),
                                      puzzles.begin() + static_cast<std::ptrdiff_t>(last),
                                      [&](const TMagicPuzzle& p) { return p.lowest == puzzles[first].lowest; });
    painter.drawText(
        layout.rule, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        QString::fromStdString(WorkbookRule(oneRange ? std::optional(puzzles[first].lowest) : std::nullopt)));
    DrawDirections(painter, job, layout.diagram);
    for (std::size_t i = 0; i < layout.boards.size() && first + i < puzzles.size(); ++i) {
        DrawPuzzleLabel(painter, job, layout.labels[i], puzzles[first + i]);
        // No bold cells here: the givens are the only numbers on a puzzle board, so nothing needs
        // setting apart.
        DrawBookBoard(painter, job, layout, layout.boards[i], layout.pitch, out, Texts(puzzles[first + i].givens), {},
                      kPuzzleBoardForms + static_cast<int>(i));
    }
}

// The same walk as for puzzle pages, but over the answer grid, which has its own size and pitch.
// The full answer is written on each board, with the puzzle's givens as the cells in bold.
void DrawAnswerPage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const std::vector<TMagicPuzzle>& puzzles, std::size_t first, const TBookOutput& out) {
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 20, true));
    painter.drawText(QRectF(kMargin, kMargin, layout.pageWidth - 2 * kMargin, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Answers"));
    for (std::size_t i = 0; i < layout.answerBoards.size() && first + i < puzzles.size(); ++i) {
        const TMagicPuzzle& puzzle = puzzles[first + i];
        const QRectF& board = layout.answerBoards[i];
        painter.setPen(Qt::black);
        painter.setFont(Font(painter, 10, true));
        const QString label = QStringLiteral("%1 %2").arg(puzzle.number).arg(Level(puzzle.level));
        // The label goes into the strip that PlanWorkbook leaves free above each answer board.
        // Both use kAnswerLabelHeight, which keeps the text off the board.
        const QRectF line(board.left(), board.top() - kAnswerLabelHeight, board.width(), kAnswerLabelHeight);
        const double wide = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(label);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, label);
        DrawStars(painter, QPointF(line.left() + wide + 5, line.center().y()), 9, puzzle.stars);
        // DrawBookBoard's helpers take optional values, so the complete answer is copied into that
        // form with each cell set.
        TCellValues values;
        for (int cell = 0; cell < kMagicCells; ++cell)
            values[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
        DrawBookBoard(painter, job, layout, board, layout.answerPitch, out, Texts(values), puzzle.givens,
                      kAnswerBoardForms + static_cast<int>(i));
    }
}

// Sets its text from the top down, with y as the running position that each paragraph moves on.
// Nothing here starts a second page, so what is added has to fit on the one. A solutionPage of 0
// means that the book has no worked solutions, and the line about them is left out.
void DrawCover(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
               const std::vector<TMagicPuzzle>& puzzles, const TBookPages& pages, int solutionPage) {
    const double width = layout.pageWidth - 2 * kMargin;
    double y = kMargin;
    // Measured with the same box and wrapping as it is drawn with, so y moves by the height really
    // used, however many lines the text takes. The box is a whole page high, to leave the wrapping
    // bound by the width alone.
    const auto paragraph = [&](const QString& text, double points, bool bold, double after) {
        painter.setFont(Font(painter, points, bold));
        const QRectF box(kMargin, y, width, layout.pageHeight);
        const QRectF used = QFontMetricsF(painter.font(), painter.device()).boundingRect(box, Qt::TextWordWrap, text);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        y += used.height() + after;
    };
    painter.setPen(Qt::black);
    paragraph(QStringLiteral("Magic hexagon puzzles"), 24, true, 4);
    paragraph(QStringLiteral("For the teacher: keep this page"), 12, false, 18);
    // An ordered map, so the counts are listed in the order of the levels, whatever order the
    // puzzles come in. Levels without a puzzle don't appear.
    std::map<TLevel, int> levels;
    for (const TMagicPuzzle& puzzle : puzzles) ++levels[puzzle.level];
    QStringList levelText;
    for (const auto& [level, count] : levels) levelText << QStringLiteral("%1 %2").arg(count).arg(Level(level));
    // Puzzle pages have a count of their own, given beside the book's page numbers. With a cover
    // and 12 puzzles at 4 a page this reads "puzzle pages 1 to 3 (pages 2 to 4)".
    paragraph(QStringLiteral("%1 puzzles, %2 a page, on puzzle pages 1 to %3 (pages %4 to %5).")
                  .arg(puzzles.size())
                  .arg(job.perPage)
                  .arg(pages.puzzle)
                  .arg(pages.cover + 1)
                  .arg(pages.cover + pages.puzzle),
              12, false, 6);
    paragraph(QStringLiteral("Levels: %1.").arg(levelText.join(QStringLiteral(", "))), 12, false, 6);
    std::map<int, int> ranges;  // puzzles by their lowest number
    for (const TMagicPuzzle& puzzle : puzzles) ++ranges[puzzle.lowest];
    for (const auto& [lowest, count] : ranges) {
        paragraph(QStringLiteral("%1 to %2 (%3 %4): every line adds up to %5. %6")
                      .arg(lowest)
                      .arg(lowest + kMagicValues - 1)
                      .arg(count)
                      .arg(count == 1 ? QStringLiteral("puzzle") : QStringLiteral("puzzles"))
                      .arg(MagicLineSum(lowest).value_or(0))
                      .arg(QString::fromStdString(RangeNote(lowest))),
                  12, false, 6);
    }
    if (job.answers)
        paragraph(QStringLiteral("Answers from page %1: the given numbers in bold.").arg(pages.FirstAnswer()), 12,
                  false, 6);
    if (solutionPage > 0) paragraph(QStringLiteral("Worked solutions from page %1.").arg(solutionPage), 12, false, 6);
    y += 12;
    paragraph(QStringLiteral("To make this book again:"), 12, true, 4);
    // Broken between options only: Qt would break "--per-page" at its hyphen.
    painter.setFont(Font(painter, 10));
    const QFontMetricsF metrics(painter.font(), painter.device());
    QString line = QStringLiteral("tessaly-render");
    for (const QString& word : QString::fromStdString(WorkbookOptions(job) + " -o book.pdf").split(' ')) {
        // Measures the line with the next option added before taking it. A word wider than the
        // page would still get a line to itself, as there is no break within a word; following
        // lines are indented by four blanks.
        if (metrics.horizontalAdvance(line + ' ' + word) > width) {
            painter.drawText(QPointF(kMargin, y + metrics.ascent()), line);
            y += metrics.lineSpacing();
            line = QStringLiteral("    ") + word;
        } else {
            line += ' ' + word;
        }
    }
    // The loop draws a line only when the next one begins, so the last is still to be drawn here.
    painter.drawText(QPointF(kMargin, y + metrics.ascent()), line);
}

// A solution's lines as they are set: a heading, then one paragraph a step.
struct TSolutionBlock {
    QStringList lines;  // as broken to the page's width
    bool heading = false;
    double height = 0;  // pt
    int puzzle = 0;  // index
};

constexpr double kSolutionTop = 94;  // pt: the page's title and the key of letters
constexpr double kKeyWidth = 92;  // pt
constexpr double kStepIndent = 14;  // pt

// A word's width in one font, measured once: the steps repeat their words, and laying out each
// sentence whole costs the book most of its time.
class TWordWidths {
public:
    explicit TWordWidths(const QFontMetricsF& metrics)
        : metrics_(metrics), blank_(metrics.horizontalAdvance(QLatin1Char(' '))) {}
    double Blank() const { return blank_; }  // pt
    double Of(QStringView word) {  // pt
        // A view of the word for the lookup, so a word already known costs no new string. Only a
        // new word is copied, into the map's own key, so the text it came from may go away.
        const std::u16string_view key(reinterpret_cast<const char16_t*>(word.utf16()),
                                      static_cast<std::size_t>(word.size()));
        if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
        return widths_.emplace(std::u16string(key), metrics_.horizontalAdvance(word.toString())).first->second;
    }

private:
    // is_transparent, here and in std::equal_to<>, lets the map be searched with a view although
    // its keys are strings.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
    };
    const QFontMetricsF& metrics_;
    double blank_;
    std::unordered_map<std::u16string, double, THash, std::equal_to<>> widths_;
};

// Greedy lines within width, broken at blanks only.
QStringList WrapWords(QStringView text, double width, TWordWidths& widths) {
    QStringList lines;
    QString line;
    double used = 0;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = text.indexOf(QLatin1Char(' '), from);
        if (to < 0) to = text.size();
        const QStringView word = text.sliced(from, to - from);
        from = to + 1;
        if (word.isEmpty()) continue;
        const double wide = widths.Of(word);
        // With a width of 100, a blank of 3 and words of 40, 50 and 20, the first two take 40 + 3
        // + 50 = 93; the third would make 116, so it begins a new line. An empty line takes any
        // word, so the loop moves on even when a word is too wide.
        if (!line.isEmpty() && used + widths.Blank() + wide > width) {
            lines << line;
            line.clear();
            used = 0;
        }
        if (!line.isEmpty()) {
            used += widths.Blank();
            line += QLatin1Char(' ');
        }
        used += wide;
        line += word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The solutions' blocks per page: a puzzle whose solution fits on a page is not split; one that
// does not continues on the next page under its heading again.
std::vector<std::vector<TSolutionBlock>> PlanSolutions(QPainter& painter, const TWorkbookLayout& layout,
                                                       const std::vector<TMagicPuzzle>& puzzles) {
    const double width = layout.pageWidth - 2 * kMargin;
    // What is left between the place where DrawSolutionPage starts its blocks and the footer. A
    // change to that page's top or bottom has to be made here too.
    const double room = layout.pageHeight - 2 * kMargin - kSolutionTop - kFooterHeight - kGap;
    // The two fonts must match those in DrawSolutionPage, which spaces its lines by its own
    // metrics but moves on by the heights fixed here.
    const QFontMetricsF headingMetrics(Font(painter, 12, true), painter.device());
    const QFontMetricsF stepMetrics(Font(painter, 10.5), painter.device());
    TWordWidths widths(stepMetrics);
    std::vector<std::vector<TSolutionBlock>> pages(1);
    double used = 0;
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        const TMagicPuzzle& puzzle = puzzles[p];
        std::vector<TSolutionBlock> blocks;
        const QString heading = QStringLiteral("Puzzle %1, %2").arg(puzzle.number).arg(LevelInFull(puzzle.level));
        blocks.push_back({{heading}, true, headingMetrics.height() + 6, static_cast<int>(p)});
        int step = 0;
        for (const TWorkedStep& worked : WorkedSolution(puzzle)) {
            const QString text = QStringLiteral("%1. %2").arg(++step).arg(QString::fromStdString(worked.sentence));
            QStringList lines = WrapWords(text, width - kStepIndent, widths);
            // Taken before the lines are moved into the block, which leaves the list without its
            // contents.
            const double height = static_cast<double>(lines.size()) * stepMetrics.lineSpacing() + 2;
            blocks.push_back({std::move(lines), false, height, static_cast<int>(p)});
        }
        // The 8 pt is the gap between puzzles, which DrawSolutionPage puts before each heading but
        // a page's first.
        double whole = 8;
        for (const TSolutionBlock& b : blocks) whole += b.height;
        // With 640 pt of room and 500 used, a solution of 200 pt starts a new page. One of 700 pt
        // would not fit there either, so it starts right here and is split below. A page with
        // nothing on it yet is not left behind empty.
        if (used > 0 && used + whole > room && whole <= room) {
            pages.emplace_back();
            used = 0;
        }
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            // A heading also asks for the height of the puzzle's last block, so it isn't put into
            // a space that holds little more than itself. On an empty page a block is placed
            // whatever its height, or a very tall one would open pages without end.
            if (used > 0 && used + blocks[b].height + (b == 0 ? blocks.back().height : 0) > room) {
                pages.emplace_back();
                used = 0;
                if (b > 0) {
                    // A copy of the first heading, so the original stays as it is and a solution
                    // over three pages says "continued" once in each heading, not twice in the
                    // last.
                    TSolutionBlock again = blocks.front();
                    again.lines.front() += QStringLiteral(", continued");
                    pages.back().push_back(again);
                    used += again.height;
                }
            }
            pages.back().push_back(blocks[b]);
            used += blocks[b].height;
        }
        used += 8;
    }
    return pages;
}

// Sets the blocks in the order and with the heights that PlanSolutions gave them, without checking
// the page's end again.
void DrawSolutionPage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                      const std::vector<TSolutionBlock>& blocks, const TBookOutput& out) {
    const double width = layout.pageWidth - 2 * kMargin;
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 20, true));
    painter.drawText(QRectF(kMargin, kMargin, width, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Worked solutions"));
    // The steps name tiles by letter: a key board of the letters at the top right.
    painter.setFont(Font(painter, 9));
    painter.drawText(QRectF(kMargin, kMargin, width - kKeyWidth - kGap, 28), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("The tiles' letters:"));
    TCellTexts letters;
    for (int cell = 0; cell < kMagicCells; ++cell) letters[static_cast<std::size_t>(cell)] = QChar(MagicLetter(cell));
    // The square starts 4 pt above the margin and ends 88 pt below it, which keeps it clear of the
    // blocks that begin at 94.
    const QRectF key(kMargin + width - kKeyWidth, kMargin - 4, kKeyWidth, kKeyWidth);
    // The letters never change and the board has the same place on each solution page, so the
    // whole of it, letters included, goes under one key. DrawBookBoard gets no form here because
    // this call is already the repeated one.
    out.repeat(kKeyBoardForm, [&] { DrawBookBoard(painter, job, layout, key, FitPitch(job, key), out, letters); });
    double y = kMargin + kSolutionTop;
    int last = -1;
    const QFont heading = Font(painter, 12, true), step = Font(painter, 10.5);
    const QFontMetricsF headingMetrics(heading, painter.device()), stepMetrics(step, painter.device());
    for (const TSolutionBlock& b : blocks) {
        // No gap before the first heading on a page: last is still -1 there, just as the planner
        // begins a page with nothing used.
        if (b.heading && last >= 0) y += 8;
        const QFont& font = b.heading ? heading : step;
        const QFontMetricsF& metrics = b.heading ? headingMetrics : stepMetrics;
        const double indent = b.heading ? 0 : kStepIndent;
        for (qsizetype i = 0; i < b.lines.size(); ++i)
            out.line(font,
                     QPointF(kMargin + indent, y + metrics.ascent() + static_cast<double>(i) * metrics.lineSpacing()),
                     b.lines[i]);
        y += b.height;
        last = b.puzzle;
    }
}

// Every page of the book, nextPage() before each one.
template <typename TNextPage>
void DrawBook(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
              const std::vector<TMagicPuzzle>& puzzles, TNextPage nextPage, const TBookOutput& out) {
    const int count = static_cast<int>(puzzles.size());
    const TBookPages pages = WorkbookPages(job, count);
    // Planned before the first page, since the total in the footers and the cover's reference to
    // the solutions depend on it.
    const auto solutions =
        job.solutions ? PlanSolutions(painter, layout, puzzles) : std::vector<std::vector<TSolutionBlock>>{};
    const int total = WorkbookPageCount(job, count) + static_cast<int>(solutions.size());
    int page = 0;
    // Reads page when it is called. The increment in nextPage(page++) has happened by then, so the
    // first page, index 0, is printed as 1.
    const auto bookPage = [&] { return PageLine(QStringLiteral("Page"), page, total); };
    if (pages.cover > 0) {
        nextPage(page++);
        DrawCover(painter, job, layout, puzzles, pages, solutions.empty() ? 0 : WorkbookPageCount(job, count) + 1);
        DrawFooter(painter, layout, bookPage(), {});
    }
    for (int sheet = 0; sheet < pages.puzzle; ++sheet) {
        nextPage(page++);
        // The last sheet may be only partly filled: 10 puzzles at 4 a page start at 0, 4 and 8,
        // and the third sheet has two.
        const std::size_t first = static_cast<std::size_t>(sheet * job.perPage);
        DrawPuzzlePage(painter, job, layout, puzzles, first, out);
        // The page holding the answer to the sheet's first puzzle; those of its later puzzles can
        // run on to the page after. Puzzle pages carry their own count instead of the book's.
        const QString answers =
            job.answers ? QStringLiteral("Answers on page %1").arg(AnswerPageOf(job, count, static_cast<int>(first)))
                        : QString();
        DrawFooter(painter, layout, answers, PageLine(QStringLiteral("Puzzle page"), sheet + 1, pages.puzzle));
    }
    for (int sheet = 0; sheet < pages.answer; ++sheet) {
        nextPage(page++);
        DrawAnswerPage(painter, job, layout, puzzles, static_cast<std::size_t>(sheet) * layout.answerBoards.size(),
                       out);
        DrawFooter(painter, layout, bookPage(), PageLine(QStringLiteral("Answer page"), sheet + 1, pages.answer));
    }
    for (std::size_t sheet = 0; sheet < solutions.size(); ++sheet) {
        nextPage(page++);
        DrawSolutionPage(painter, job, layout, solutions[sheet], out);
        DrawFooter(
            painter, layout, bookPage(),
            PageLine(QStringLiteral("Solution page"), static_cast<int>(sheet) + 1, static_cast<int>(solutions.size())));
    }
}

// Every page onto a device whose page is already the job's paper, newPage() between pages.
template <typename TNewPage>
void DrawPages(QPainter& painter, const QPaintDevice& device, const TWorkbookJob& job, const TWorkbookLayout& layout,
               const std::vector<TMagicPuzzle>& puzzles, TNewPage newPage, const TBookOutput& out) {
    // Taken from the width and used both ways, so the device's page must have the proportions of
    // the layout's and no margins of its own.
    const double scale = device.width() / layout.pageWidth;  // device px per pt
    DrawBook(
        painter, job, layout, puzzles,
        [&](int page) {
            // A device begins with its first page open, so a new one is asked for only from the
            // second on. The transform is reset before scaling, or the scale would multiply from
            // page to page.
            if (page > 0) newPage();
            painter.resetTransform();
            painter.scale(scale, scale);
        },
        out);
}

std::optional<QString> DrawOnPaged(const TWorkbookJob& job, const TWorkbookLayout& layout,
                                   const std::vector<TMagicPuzzle>& puzzles, QPagedPaintDevice& device) {
    // Set before the painter begins, so the first page already has the job's paper and the
    // device's width covers all of it. The margins are 0 because the layout keeps its own.
    device.setPageSize(QPageSize(job.paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) return QStringLiteral("cannot start drawing");
    DrawPages(
        painter, device, job, layout, puzzles, [&] { device.newPage(); }, PainterOutput(painter));
    if (!painter.end()) return QStringLiteral("cannot finish drawing");
    return std::nullopt;
}

// A book's date when SOURCE_DATE_EPOCH gives none: a seed drawn from the clock is the time the
// book was first made, in ns; any other seed dates nothing.
std::int64_t BookDate(const TWorkbookJob& job) {
    // Whole seconds from a seed in ns. A small seed such as 42 gives 0 and falls back to the fixed
    // date. A book made from a puzzle code does so too, whatever its seed says.
    const std::uint64_t seconds = job.book.seed / 1000000000u;
    constexpr std::uint64_t kYear2000 = 946684800, kYear3000 = 32503680000;
    return job.code.empty() && seconds >= kYear2000 && seconds < kYear3000 ? static_cast<std::int64_t>(seconds)
                                                                           : kFixedPdfDate;
}

// The PDF in memory, then onto the device.
std::optional<QString> WritePdfBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                    QIODevice& device) {
    // Planned before anything goes to the device, so a job that cannot be laid out returns its
    // reason with nothing written.
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
    const TPageSize page = PageSize(job.paper);
    return WriteCompactPdf(
        QSizeF(page.width, page.height),
        {QStringLiteral("Magic hexagon puzzles"), QStringLiteral("tessaly-render"), PdfDateSeconds(BookDate(job))},
        kPdfPackLevel, device, [&](QPainter& painter, TCompactPdf& pdf) -> std::optional<QString> {
            // Lines handed to the PDF directly don't pass through the painter, so its current
            // transform goes with them to turn pt into the page's units. The function keeps
            // references to painter and pdf, so it is good only within this call.
            const TBookOutput out{[&](const QFont& font, QPointF at, const QString& text) {
                                      pdf.DrawLine(painter.transform(), at, font, text, Qt::black);
                                  },
                                  [&](int key, const std::function<void()>& draw) { pdf.Repeat(key, draw); },
                                  true,
                                  {}};
            DrawPages(
                painter, pdf, job, layout, puzzles, [&] { pdf.NewPage(); }, out);
            return std::nullopt;
        });
}

constexpr double kPngScale = 2;  // px per pt: 144 dpi

// The pages one below the other, as PNG or SVG.
std::optional<QString> WriteStackedBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                        QIODevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
    // These formats hold the cover, puzzles and answers only. With solutions switched off in the
    // copy, DrawBook's pages match the height computed from WorkbookPageCount, which doesn't count
    // solution pages.
    TWorkbookJob stacked = job;
    stacked.solutions = false;
    const int pages = WorkbookPageCount(stacked, static_cast<int>(puzzles.size()));
    const double scale = job.format == TWorkbookFormat::Png ? kPngScale : 1;
    // Rounded up once over the whole stack, not page by page, so the last page isn't cut and no
    // gaps gather between pages.
    const QSize size(static_cast<int>(std::ceil(layout.pageWidth * scale)),
                     static_cast<int>(std::ceil(layout.pageHeight * pages * scale)));
    const auto draw = [&](QPaintDevice& target) -> std::optional<QString> {
        QPainter painter;
        if (!painter.begin(&target)) return QStringLiteral("cannot start drawing");
        painter.setRenderHint(QPainter::Antialiasing);
        // A new QImage holds undefined pixels, so the whole area is painted white before the first
        // page.
        painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
        DrawBook(
            painter, stacked, layout, puzzles,
            [&](int page) {
                painter.resetTransform();
                painter.scale(scale, scale);
                // Comes after the scale, so the shift is in pt: page 2 starts at 2 × pageHeight
                // whatever the format's scale.
                painter.translate(0, page * layout.pageHeight);
            },
            PainterOutput(painter));
        // Ended explicitly, not left to the destructor, so that a failure can be returned.
        if (!painter.end()) return QStringLiteral("cannot finish drawing");
        return std::nullopt;
    };
    if (job.format == TWorkbookFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        // Qt gives a null image when it can't allocate one of this size. Checked here, so the
        // message can name the size instead of the painter merely failing to begin.
        if (image.isNull())
            return QStringLiteral("out of memory for a %1 by %2 image").arg(size.width()).arg(size.height());
        // The dpi has to be set before drawing, because Font divides by it: 2 × 72 / 0.0254 is
        // 5669 dots a metre, that is 144 dpi.
        image.setDotsPerMeterX(static_cast<int>(std::lround(scale * 72 / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        if (const auto error = draw(image)) return error;
        return WriteBytes(device, EncodePng(image));
    }
    return ThroughBuffer(device, [&](QIODevice& buffer) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(72);  // one SVG unit a pt
        svg.setTitle(QStringLiteral("Magic hexagon puzzle"));
        return draw(svg);
    });
}

// Cells without a value are left out, not written as null, so an object of givens holds only the
// given tiles.
QJsonObject ByLetter(const TCellValues& values) {
    QJsonObject out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (const auto& value = values[static_cast<std::size_t>(cell)]) out.insert(QString(QChar('A' + cell)), *value);
    return out;
}

}  // namespace

// With a lowest number the text names the range and its sum: for 1, the numbers 1 to 19 and 38,
// since their total of 190 is shared among five parallel lines. Without one it points to what
// WorkbookSum puts beside each puzzle.
std::string WorkbookRule(std::optional<int> lowest) {
    constexpr std::string_view kLines = " There are 15 lines: 5 across, 5 one way slanted and 5 the other.";
    if (!lowest)
        return "Write each of the 19 numbers named beside a puzzle once, one in each tile, so that every line of "
               "tiles from edge to edge adds up to the sum named there." +
               std::string(kLines);
    const int sum = MagicLineSum(*lowest).value_or(0);
    return "Write each of the numbers " + std::to_string(*lowest) + " to " +
           std::to_string(*lowest + kMagicValues - 1) +
           " once, one in each tile, so that every line of tiles from edge to edge adds up to " + std::to_string(sum) +
           "." + std::string(kLines);
}

// The numbers are named only in a mixed book, where the rule at the top of the page may not give
// them.
std::string WorkbookSum(int lowest, bool withNumbers) {
    const std::string sum = "Every line adds up to " + std::to_string(MagicLineSum(lowest).value_or(0)) + ".";
    if (!withNumbers) return sum;
    return "Numbers " + std::to_string(lowest) + " to " + std::to_string(lowest + kMagicValues - 1) + ". " + sum;
}

std::string RangeNote(int lowest) {
    constexpr int kImages = 12;  // a magic hexagon turned six ways, and each mirrored
    const int boards = CountArrangements(lowest).boards;
    const std::string range =
        "the numbers " + std::to_string(lowest) + " to " + std::to_string(lowest + kMagicValues - 1);
    if (boards == 1)
        return "With " + range + " there is only one magic hexagon, seen in " + std::to_string(kImages) +
               " images (turned and mirrored): every puzzle has it as its answer.";
    return "With " + range + " there are " + std::to_string(boards) + " different magic hexagons, each seen in " +
           std::to_string(kImages) + " images (turned and mirrored). A class challenge: how many can you find?";
}

// Builds the options that the cover prints for making the book again, so a job setting that
// changes the book belongs here too. A puzzle code takes the place of count, level, numbers and
// seed. The cover is mentioned only when it was set explicitly, not when it follows from the
// number of puzzles.
std::string WorkbookOptions(const TWorkbookJob& job) {
    std::string out = job.code.empty()
                          ? "--puzzles " + std::to_string(job.book.count) + " --level " +
                                (job.book.climb ? std::string(kClimbWord) : std::string(LevelName(job.book.level))) +
                                " --numbers " +
                                (job.book.mixed ? std::string(kMixedWord) : std::to_string(job.book.lowest)) +
                                " --seed " + std::to_string(job.book.seed)
                          : "--puzzle-code " + job.code;
    out += " --shape " + std::string(WordOf(kShapeWords, job.shape)) + " --orientation " +
           std::string(WordOf(kOrientationWords, job.book.orientation)) + " --paper " +
           std::string(PaperName(job.paper));
    if (job.tileMm) out += " --tile-mm " + Decimal(*job.tileMm);
    if (job.perPage != 1) out += " --per-page " + std::to_string(job.perPage);
    if (!job.answers) out += " --no-answers";
    if (job.solutions) out += " --solutions";
    if (job.cover) out += *job.cover ? " --cover" : " --no-cover";
    return out;
}

// An explicit choice wins either way; left open, a cover comes only with more than kCoverAbove
// puzzles.
bool HasCover(const TWorkbookJob& job, int puzzles) { return job.cover.value_or(puzzles > kCoverAbove); }

TBookPages WorkbookPages(const TWorkbookJob& job, int puzzles) {
    constexpr int kAnswersPerPage = kAnswerColumns * kAnswerRows;
    // Keeps the division below from failing when this is called for a job whose perPage was not
    // checked.
    const int perPage = std::max(1, job.perPage);
    // Pages are rounded up: 10 puzzles at 4 a page need (10 + 3) / 4 = 3. No puzzles give no
    // puzzle or answer pages.
    return {HasCover(job, puzzles) ? 1 : 0, (puzzles + perPage - 1) / perPage,
            job.answers ? (puzzles + kAnswersPerPage - 1) / kAnswersPerPage : 0};
}

// Without the worked solutions, whose number depends on measured text; DrawBook adds them. They
// come last, so the first of them is this count plus one.
int WorkbookPageCount(const TWorkbookJob& job, int puzzles) {
    const TBookPages pages = WorkbookPages(job, puzzles);
    return pages.cover + pages.puzzle + pages.answer;
}

// The index counts puzzles from 0. Dividing by the answer grid's size relies on PlanWorkbook
// making exactly that many answer boards a page.
int AnswerPageOf(const TWorkbookJob& job, int puzzles, int index) {
    return WorkbookPages(job, puzzles).FirstAnswer() + index / (kAnswerColumns * kAnswerRows);
}

namespace {

// A puzzle page's boards in a grid of columns × rows, each with its label above or beside it.
TWorkbookLayout GridLayout(const TWorkbookJob& job, const QRectF& area, int columns, int rows, bool beside) {
    TWorkbookLayout layout;
    const double cellWidth = area.width() / columns, cellHeight = area.height() / rows;
    double pitch = std::numeric_limits<double>::infinity();
    for (int i = 0; i < job.perPage; ++i) {
        const QRectF cell(area.left() + (i % columns) * cellWidth, area.top() + (i / columns) * cellHeight, cellWidth,
                          cellHeight);
        const QRectF inner = cell.adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
        const QRectF board =
            beside ? inner.adjusted(kLabelBeside, 0, 0, 0) : inner.adjusted(0, kLabelAbove, 0, -kCodeHeight);
        const QRectF label = beside ? QRectF(inner.topLeft(), QSizeF(kLabelBeside - 4, inner.height())) : inner;
        layout.boards.push_back(board);
        layout.labels.push_back(label);
        pitch = std::min(pitch, FitPitch(job, board));
    }
    layout.pitch = pitch;
    return layout;
}

}  // namespace

// Returns either the layout or a message for the user. It needs no device and no puzzles, so the
// same job gives the same layout for each format.
std::variant<TWorkbookLayout, std::string> PlanWorkbook(const TWorkbookJob& job) {
    const double pageWidth = PageSize(job.paper).width, pageHeight = PageSize(job.paper).height;
    const double width = pageWidth - 2 * kMargin;
    const double bottom = pageHeight - kMargin - kFooterHeight - kGap / 2;
    const double ruleTop = kMargin + kTitleHeight;
    const QRectF area(QPointF(kMargin, ruleTop + kRuleHeight + kGap / 2), QPointF(kMargin + width, bottom));
    if (std::find(kPerPageChoices.begin(), kPerPageChoices.end(), job.perPage) == kPerPageChoices.end())
        return "--per-page takes 1, 2, 4 or 6, not " + std::to_string(job.perPage);

    // The grid and the labels' place that give the largest tiles.
    TWorkbookLayout layout;
    for (int columns = 1; columns <= job.perPage; ++columns) {
        // Rounded up so that each puzzle has a cell. Grids with an empty column are then passed
        // over: 4 puzzles in 3 columns need 2 rows, but 2 columns of 2 already hold them, so the
        // third would only make the tiles smaller.
        const int rows = (job.perPage + columns - 1) / columns;
        if ((columns - 1) * rows >= job.perPage || columns * (rows - 1) >= job.perPage) continue;
        // Two boards sit as they are long: wide ones one above the other, tall ones side by side.
        if (job.perPage == 2 && (columns == 2) != (job.book.orientation == TOrientation::LongColumn)) continue;
        for (const bool beside : {false, true}) {
            TWorkbookLayout candidate = GridLayout(job, area, columns, rows, beside);
            // Replaces the layout only for a real gain, beyond rounding. On a tie the earlier
            // candidate stays, which means fewer columns and the label above the board.
            if (candidate.pitch > layout.pitch * (1 + 1e-9)) layout = std::move(candidate);
        }
    }
    // Set after the search, because taking a better candidate replaces the whole layout and would
    // wipe these out.
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    layout.rule = QRectF(kMargin, ruleTop, width - kDiagramWidth - kGap, kRuleHeight);
    layout.diagram = QRectF(kMargin + width - kDiagramWidth, ruleTop, kDiagramWidth, kRuleHeight);
    // Kept aside, as the pitch is about to be replaced by the size asked for and the two are
    // compared below.
    const double fit = layout.pitch;
    if (job.tileMm) {
        // Only the pitch changes: the boxes stay as the grid made them, and the boards are centred
        // in them at the smaller size.
        layout.pitch = *job.tileMm * kPointsPerMm;
        // pt per board px, as the boards are drawn; the board's area in those px must fit an int.
        const double scale = layout.pitch / kBoardDiameter;
        const double side = std::max(area.width(), area.height());
        // isnormal turns away a scale of 0 or one so small that it has lost precision, before it
        // is divided by.
        if (!std::isnormal(scale) || side / scale > kMaxFieldPx)
            return "--tile-mm " + NumberText(*job.tileMm, std::chars_format::general) + " is too small to draw";
        // The tiny allowance lets through a size equal to the largest, which may differ in its
        // last digits after the conversion from mm.
        if (layout.pitch > fit * (1 + 1e-12)) {
            // Rounded down to a tenth of a mm so that the size suggested really fits: 14.37
            // becomes 14.3, where rounding up would offer one that is refused again.
            const double largest = std::floor(fit / kPointsPerMm * 10) / 10;
            return "--tile-mm " + Decimal(*job.tileMm) + " does not fit on " + std::string(PaperName(job.paper)) +
                   (job.perPage == 1 ? std::string() : " at " + std::to_string(job.perPage) + " puzzles a page") +
                   " below the title and the rule; the largest that fits is " + Decimal(largest);
        }
    }

    const double top = kMargin + kAnswerTitleHeight;
    // Answer boards have a fixed grid, whatever perPage and tileMm say. The label's height comes
    // off the top of each cell, where DrawAnswerPage writes it.
    const double cellWidth = width / kAnswerColumns, cellHeight = (bottom - top) / kAnswerRows;
    for (int row = 0; row < kAnswerRows; ++row)
        for (int column = 0; column < kAnswerColumns; ++column)
            layout.answerBoards.emplace_back(kMargin + column * cellWidth + kGap / 2,
                                             top + row * cellHeight + kAnswerLabelHeight, cellWidth - kGap,
                                             cellHeight - kAnswerLabelHeight - kGap / 2);
    // The boxes are all of one size, so the first one's pitch serves for each.
    layout.answerPitch = FitPitch(job, layout.answerBoards.front());
    return layout;
}

QByteArray WorkbookJson(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    QJsonArray list;
    for (const TMagicPuzzle& puzzle : puzzles) {
        TCellValues answer;
        for (int cell = 0; cell < kMagicCells; ++cell)
            answer[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
        list.append(QJsonObject{{"number", puzzle.number},
                                {"level", Latin1(LevelName(puzzle.level))},
                                {"stars", puzzle.stars},
                                {"rule", QString::fromStdString(puzzle.rule)},
                                {"steps", puzzle.steps},
                                {"givens", ByLetter(puzzle.givens)},
                                {"code", QString::fromStdString(CodeOf(puzzle))},
                                {"answer", ByLetter(answer)}});
        // In a mixed book the range differs from puzzle to puzzle, so each entry names its own.
        // The last entry is taken out as a copy, so it has to be put back with replace for the
        // change to count.
        if (job.book.mixed) {
            QJsonObject last = list.last().toObject();
            last.insert("numbers", QJsonArray{puzzle.lowest, puzzle.lowest + kMagicValues - 1});
            last.insert("line_sum", MagicLineSum(puzzle.lowest).value_or(0));
            list.replace(list.size() - 1, last);
        }
    }
    QJsonObject book{
        {"seed", QString::number(job.book.seed)},
        {"orientation", Latin1(WordOf(kOrientationWords, job.book.orientation))},
        {"puzzles", list},
    };
    if (job.book.mixed) {
        book.insert("numbers", Latin1(kMixedWord));
    } else {
        book.insert("numbers", QJsonArray{job.book.lowest, job.book.lowest + kMagicValues - 1});
        book.insert("line_sum", MagicLineSum(job.book.lowest).value_or(0));
    }
    return QJsonDocument(book).toJson(QJsonDocument::Indented);
}

// The one place that chooses by format. The puzzles are taken as given and are expected to have
// been made for this job, whose settings supply the layout and the cover's options.
std::optional<QString> WriteWorkbookTo(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                       QIODevice& device) {
    switch (job.format) {
        case TWorkbookFormat::Json:
            return WriteBytes(device, WorkbookJson(job, puzzles));
        case TWorkbookFormat::Pdf:
            return WritePdfBook(job, puzzles, device);
        case TWorkbookFormat::Png:
        case TWorkbookFormat::Svg:
            return WriteStackedBook(job, puzzles, device);
    }
    // Reached only if the format holds a value outside the enumeration; the switch has no default.
    return QStringLiteral("unknown format");
}

// Page counts and the cover come from the list of one puzzle, not from the job's count. The pages
// are drawn on the caller's device, whose paper size and margins are changed on the way.
std::optional<QString> PaintPuzzlePages(const TWorkbookJob& job, const TMagicPuzzle& puzzle,
                                        QPagedPaintDevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    return DrawOnPaged(job, std::get<TWorkbookLayout>(planned), {puzzle}, device);
}

std::optional<QString> WritePuzzlePdf(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QIODevice& device) {
    return WritePdfBook(job, {puzzle}, device);
}

// Makes a book of one puzzle from the job's code. The rest of the writing relies on the job
// matching its puzzle, so a copy of the job is filled from what the code says; a code that can't
// be read returns its reason before anything is written.
std::optional<QString> WriteCodeBook(const TWorkbookJob& job, QIODevice& device) {
    const auto read = ReadPuzzleCode(job.code);
    if (const auto* reason = std::get_if<std::string>(&read)) return QString::fromStdString(*reason);
    const TCodedPuzzle& coded = std::get<TCodedPuzzle>(read);
    TWorkbookJob one = job;
    // Written anew from the puzzle as read, so the cover's options show the code in the form that
    // PuzzleCode gives it, however it was typed.
    one.code = PuzzleCode(coded);
    one.book.lowest = coded.lowest;
    one.book.count = 1;
    const TMagicPuzzle puzzle = BookPuzzle(coded, 1, job.book.orientation);
    // Known only once the puzzle is built, so it is set last.
    one.book.level = puzzle.level;
    return WriteWorkbookTo(one, {puzzle}, device);
}

}  // namespace tessaly
