// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/workbook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "drawing/board_drawer.h"
#include "language/language.h"
#include "language/refusal_words.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/teaching.h"
#include "puzzle/teaching_words.h"
#include "documents/board_writer.h"
#include "documents/book_text.h"
#include "formats/compact_pdf.h"
#include "formats/fixed_pdf.h"
#include "formats/fonts.h"
#include "formats/number_text.h"
#include "formats/png_encode.h"
#include "documents/qr_code.h"
#include "formats/vector_surface.h"

namespace tessaly {

namespace {

// Boards are laid out at this diameter and scaled onto the page, so that whole board px are
// far finer than the printer's dots.
constexpr std::int32_t kBoardDiameter = 1000;  // px
// At 72 / 25.4 pt per mm this is about 22.7 pt, which leaves about 549.6 pt of an A4 page's 595 pt
// between the margins. The key table's rows and the solutions' page breaks are reckoned from it
// too.
constexpr double kMargin = 8 * kPointsPerMm;  // pt: narrower than a sheet's, for six boards of 14 mm tiles
constexpr double kHeadingRow = 20;  // pt: the heading, and the lines for name and date beside it
constexpr double kNameRow = 17;  // pt: the lines for name and date below a long heading
constexpr double kHeadingPoints = 18, kSmallestHeading = 10;  // pt
constexpr double kRulePoints = 11, kRuleLeading = 13;  // pt
constexpr double kDiagramWidth = 58;  // pt: over 20 mm, so that a pupil sees the lines
constexpr double kFooterHeight = 11;  // pt: one line of 9 pt
constexpr double kFooterPoints = 9;  // pt
constexpr double kGap = 2 * kPointsPerMm;  // pt between boards and text
constexpr double kPuzzleTitleRow = 17;  // pt: "Puzzle 3" in 14 pt bold
constexpr double kSumPoints = 10, kSumLeading = 11.5;  // pt
// The text in it is 4 pt narrower, 50 pt. GridLayout widens the column where a QR code's side plus
// 4 pt needs more.
constexpr double kLabelBeside = 54;  // pt: the label's column beside a board
constexpr double kStarRow = 13;  // pt: the stars below the title in a column
constexpr double kCodePoints = 7, kCodeLeading = 8.5;  // pt
constexpr int kCodeItemsPlanned = 10;  // givens a code is given room for; a longer one is set smaller
constexpr double kAnswerTitleHeight = 30;  // pt
constexpr double kAnswerLabelHeight = 14;  // pt
// BoardReach leaves outlines out, so FitPitch takes this off on each side of the board.
constexpr double kOutlineReach = 1;  // pt: an outline's half width, and some
// Without --tile-mm PlanWorkbook stops searching once a layout reaches this pitch. It is a goal,
// not a limit: a smaller pitch is still used when no place does better.
constexpr double kMinPitch = kWorkbookMinTileMm * kPointsPerMm;  // pt

// Named so that lupdate collects what it is called with; the renderer plans pages before its
// application exists, which Translate allows for.
QString translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) {
    return Translate(context, source, disambiguation, n);
}

// Planning and drawing both take their settings from here, so a pitch is fitted to the very board
// that is drawn. The size on paper comes in later as pitch / kBoardDiameter: tiles 40 pt apart
// give 0.04 pt per board px.
TBoardSettings BoardSettings(const TWorkbookJob& job) {
    return {job.shape, kNineteenTilesIndex, kBoardDiameter, job.book.orientation, false};
}

// Goes to BoardReach as well as to DrawBoard. Touching hexagons reach differently from the
// screen's, so measuring in one style and drawing in another would make boards miss their boxes.
constexpr TDrawStyle kPaperStyle{.plain = true, .touching = true};

// Fixed notation, because the cover's options must read back: --tile-mm takes no exponent.
std::string Decimal(double value) { return NumberText(value, std::chars_format::fixed); }

// PageSize gives upright pages; lying down, the sides are swapped, so A4 is 842 by 595 pt. The
// planner, the page counts and the PDF writer all take the page from here and so agree on how much
// it holds.
TPageSize BookPage(const TWorkbookJob& job) {
    const TPageSize page = PageSize(job.paper);
    return job.landscape ? TPageSize{page.height, page.width} : page;
}

// The largest pitch (pt) at which the board fits inside box, outlines included.
double FitPitch(const TWorkbookJob& job, const QRectF& box) {
    const TBoardReach reach = BoardReach(BoardSettings(job), kPaperStyle);
    // The tighter axis decides. A box 202 pt wide around a reach of 2500 px gives (101 - 1) / 2500
    // = 0.04 pt per px, a pitch of 40 pt.
    const double scale =
        std::min((box.width() / 2 - kOutlineReach) / reach.x, (box.height() / 2 - kOutlineReach) / reach.y);
    // A box smaller than the outlines would give a negative scale; callers get a pitch of 0
    // instead.
    return std::max(0.0, scale * kBoardDiameter);
}

// The painter's units are pt on every device: the font's size is made so at the device's dpi.
QFont Font(const QPainter& painter, double points, bool bold = false) {
    QFont font(QString::fromLatin1(kWorkbookFamily));
    font.setStyleHint(QFont::SansSerif);
    // A font of p points measures p * dpi / 72 device units, so the division cancels the
    // resolution: 12 pt at 144 dpi asks for 6 points, which come out as 12 units. The painter's
    // transform then scales those units like the rest of the page.
    font.setPointSizeF(points * 72 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

QString Number(int value) { return QString::fromStdString(SignedText(value)); }
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
QString Utf8(const std::string& text) { return QString::fromStdString(text); }
// The short name where room is short (answer labels, the cover's counts), the sheet's label in full elsewhere.
QString Level(TLevel level) { return LevelWord(level); }
QString LevelInFull(TLevel level) { return LevelLabelWord(level); }
// Sets count from 0, as a puzzle's index divided by the set's size does, so the last one is
// job.sets - 1.
QString SetName(int set) { return translate("Workbook", "Set %1").arg(QChar(SetLetter(set))); }
QString Heading(const TWorkbookJob& job) {
    return job.title.empty() ? translate("Workbook", "Magic hexagons") : QString::fromStdString(job.title);
}
QString BookName() { return translate("Workbook", "Magic hexagon puzzles"); }

// How a book's many texts reach their device: on the book's own PDF the lines and the boards'
// numbers go out without Qt's layout, and what is the same on many pages is drawn once. What
// repeats from page to page in the same place: the solution pages' key board, the puzzle
// pages' diagram, and the empty boards in each place of the puzzle and answer pages.
constexpr int kKeyBoardForm = 0;
// The ranges of keys must stay apart, or one drawing would be shown in place of another: twelve
// answer boards take 1 to 12, six puzzle boards 100 to 105 and their spare boards 200 to 205.
constexpr int kAnswerBoardForms = 1;  // + the board's place on its page
constexpr int kPuzzleBoardForms = 100;  // + the board's place on its page
constexpr int kScratchBoardForms = 200;  // + the board's place on its page
constexpr int kDiagramForm = 300;

// The drawing functions send their text and their repeated parts through this, so the same code
// serves Qt's devices and the book's own PDF. Whatever goes to repeat under one key must not
// depend on the page, which is why a board's changing numbers are written after it.
struct TBookOutput {
    std::function<void(const QFont&, QPointF, const QString&)> line;  // at a baseline, in black, never clipped
    std::function<void(int key, const std::function<void()>&)> repeat;  // the same drawing each time for key
    bool numbersByLine = false;  // the boards' numbers through line, centred as Qt centres them
    // The numbers' widths, pt, by font size, weight and text: Qt lays each out anew.
    mutable std::map<std::tuple<double, bool, QString>, double> numberWidths;
};

// Keeps a reference to the painter, which must outlive the result. Nothing is shared between pages
// here: repeat runs its drawing at once, and Qt centres the boards' numbers.
TBookOutput PainterOutput(QPainter& painter) {
    return {[&painter](const QFont& font, QPointF at, const QString& text) {
                painter.setFont(font);
                painter.drawText(at, text);
            },
            [](int, const std::function<void()>& draw) { draw(); },
            false,
            {}};
}

// A line of text whose left end is at (x, baseline).
void Line(QPainter& painter, const TBookOutput& out, double points, bool bold, QPointF at, const QString& text) {
    // An empty text is dropped here, such as the left part of a puzzle page's footer in a book
    // without answers.
    if (!text.isEmpty()) out.line(Font(painter, points, bold), at, text);
}
// The same with its right end at x.
void LineToRight(QPainter& painter, const TBookOutput& out, double points, bool bold, QPointF at, const QString& text) {
    // The width is measured with the device's own metrics, so that the right end is exact at that
    // device's resolution.
    const QFont font = Font(painter, points, bold);
    Line(painter, out, points, bold, at - QPointF(QFontMetricsF(font, painter.device()).horizontalAdvance(text), 0),
         text);
}

// One board of the book in box, scaled to pitch, with numbers written at its tiles' centres:
// those in bold in bold, the others regular.
using TCellTexts = std::array<QString, kMagicCells>;

// A cell without a number keeps an empty string, by which DrawBookBoard knows to leave its tile
// blank.
TCellTexts Texts(const TCellValues& values) {
    TCellTexts out;
    for (std::size_t cell = 0; cell < out.size(); ++cell)
        if (values[cell]) out[cell] = Number(*values[cell]);
    return out;
}

// Draws the empty board first and the numbers over it. Of bold it reads which cells have a value,
// not the values; answer pages pass the givens there. The pitch must be above zero, because the
// box is divided by the scale it gives.
void DrawBookBoard(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, const QRectF& box,
                   double pitch, const TBookOutput& out, const TCellTexts& texts, const TCellValues& bold = {},
                   std::optional<int> form = std::nullopt) {
    const TBoardSettings settings = BoardSettings(job);
    const double scale = pitch / kBoardDiameter;  // pt per board px
    // The field is an even number of board px, so that its middle is whole: a box 200 pt wide at
    // 0.04 pt per px takes 2 * ceil(200 / 0.04 / 2) = 5000. PlanWorkbook refuses a --tile-mm so
    // small that these sides would not fit an int.
    const TBoardOnPage on =
        CentredOn(scale, 2 * static_cast<int>(std::ceil(box.width() / scale / 2)),
                  2 * static_cast<int>(std::ceil(box.height() / scale / 2)), box.center().x(), box.center().y());
    TDeviceMap map;
    map.scale = scale;
    map.originX = on.originX;
    map.originY = on.originY;
    map.pageWidth = layout.pageWidth;
    map.pageHeight = layout.pageHeight;
    map.area = box;
    const auto board = [&] {
        TVectorSurface surface(painter, on.fieldWidth, on.fieldHeight, map, Font(painter, 12), QColor(Qt::black));
        DrawBoard(surface, settings, kPaperStyle);
    };
    // One key must mean the same box and pitch on each page. That holds because both come from the
    // book's single layout.
    if (form)
        out.repeat(*form, board);
    else
        board();
    // The numbers grow with the tiles: at a pitch of 40 pt they are set in 14.4 pt.
    const double size = 0.36 * pitch;  // pt
    const QFont regular = Font(painter, size), heavy = Font(painter, size, true);
    const QFontMetricsF regularMetrics(regular, painter.device()), heavyMetrics(heavy, painter.device());
    painter.setPen(Qt::black);
    const bool lattice = job.shape == TTileShape::Hexagons;
    for (const TTilePlacement& tile : LayoutBoard(settings, on.fieldWidth, on.fieldHeight)) {
        // Tiles are lettered from A, and a letter's distance from A is the cell's index in texts
        // and bold.
        const auto cell = static_cast<std::size_t>(tile.letter - 'A');
        if (texts[cell].isEmpty()) continue;
        // Touching hexagons are drawn round their lattice centres, so a number placed at tile.x
        // and tile.y could sit off the middle; the circles are drawn round those two.
        const TPointF centre = lattice ? LatticeCentre(settings, on.fieldWidth, on.fieldHeight, tile)
                                       : TPointF{static_cast<long double>(tile.x), static_cast<long double>(tile.y)};
        const QPointF at(map.originX + static_cast<double>(centre.x) * scale,
                         map.originY + static_cast<double>(centre.y) * scale);
        const QFont& font = bold[cell] ? heavy : regular;
        if (out.numbersByLine) {
            const QFontMetricsF& metrics = bold[cell] ? heavyMetrics : regularMetrics;
            // The same few numbers come back on board after board, so each is measured once per
            // size and weight. The cache is mutable because the output is passed as const.
            const auto key = std::make_tuple(size, bold[cell].has_value(), texts[cell]);
            auto width = out.numberWidths.find(key);
            if (width == out.numberWidths.end())
                width = out.numberWidths.emplace(key, metrics.horizontalAdvance(texts[cell])).first;
            // Centres the text by hand: half its width to the left, and the baseline half of
            // ascent minus descent below the middle. With an ascent of 10 and a descent of 3 that
            // is 3.5 down, and the text's box reaches 6.5 either way.
            out.line(font, at + QPointF(-width->second / 2, (metrics.ascent() - metrics.descent()) / 2), texts[cell]);
            continue;
        }
        // The box is one pitch square round the tile's centre. Without TextDontClip a number wider
        // than that would be cut at its edges.
        painter.setFont(font);
        painter.drawText(QRectF(at.x() - pitch / 2, at.y() - pitch / 2, pitch, pitch),
                         Qt::AlignCenter | Qt::TextDontClip, texts[cell]);
    }
}

// Filled five-pointed stars from left, their middles on the line y.
void DrawStars(QPainter& painter, QPointF left, double size, int count) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        // Ten corners, 36 degrees apart from straight up, take turns between radii of 0.5 and 0.2
        // of the size. The lowest points reach just 0.5 * sin 54° = 0.40 down against 0.5 up, so
        // the star is moved down by 0.05 to stand evenly on the line.
        const double radius = (k % 2 == 0 ? 0.5 : 0.2) * size, angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        star << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 0.05 * size);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < count; ++i) painter.drawPolygon(star.translated(left + QPointF((i + 0.5) * size * 1.1, 0)));
    painter.restore();
}
// Room for five stars however many a puzzle has, so that the text after them starts at the same
// distance: 5 * 10 * 1.1 = 55 pt for stars of 10 pt. The step of 1.1 must match DrawStars.
constexpr double StarsWidth(double size) { return 5 * size * 1.1; }

// A miniature board of the book's tiles, in its shape and orientation, with one line of each
// direction drawn through its middle tile, each in its own pattern.
void DrawDirections(QPainter& painter, const TWorkbookJob& job, const QRectF& box) {
    const TBoardSettings settings = BoardSettings(job);
    const TBoardReach reach = BoardReach(settings, kPaperStyle);
    const double scale = std::min(box.width() / 2 / reach.x, box.height() / 2 / reach.y);  // pt per board px
    const double pitch = kBoardDiameter * scale;  // pt
    const std::int64_t radius = TileRadius(kBoardDiameter);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(110, 110, 110), 0.5));
    std::vector<QPointF> centres;
    // Laid out for a field of 0 by 0, the board has its middle at the origin, so adding the box's
    // centre puts each tile in place.
    for (const TTilePlacement& t : LayoutBoard(settings, 0, 0)) {
        const TPointF c = job.shape == TTileShape::Hexagons
                              ? LatticeCentre(settings, 0, 0, t)
                              : TPointF{static_cast<long double>(t.x), static_cast<long double>(t.y)};
        const QPointF at = box.center() + QPointF(static_cast<double>(c.x), static_cast<double>(c.y)) * scale;
        centres.push_back(at);
        if (job.shape == TTileShape::Hexagons) {
            QPolygonF hexagon;
            for (const TPointF& p : TouchingHexagon(c, radius, t.angle))
                hexagon << box.center() + QPointF(static_cast<double>(p.x), static_cast<double>(p.y)) * scale;
            painter.drawPolygon(hexagon);
        } else {
            painter.drawEllipse(at, pitch / 2 * 0.92, pitch / 2 * 0.92);
        }
    }
    // The directions from the middle to its neighbours, one of each pair of opposites.
    const QPointF middle = box.center();
    std::vector<QPointF> directions;
    for (const QPointF& c : centres) {
        const QPointF d = c - middle;
        // Neighbours are told by their distance of one pitch, with a tenth of slack for whole-px
        // layouts. The middle tile, at 0, and the outer ring, at 1.7 pitches or more, drop out.
        if (std::abs(std::hypot(d.x(), d.y()) - pitch) > 0.1 * pitch) continue;
        // The cross product of two directions is near 0 along one line and about 0.87 pitch² at 60
        // degrees. Opposite neighbours therefore count once, and the six leave three directions.
        if (std::none_of(directions.begin(), directions.end(),
                         [&](QPointF o) { return std::abs(o.x() * d.y() - o.y() * d.x()) < 0.1 * pitch * pitch; }))
            directions.push_back(d);
    }
    // Solid, dashed and dotted, so that the three stay apart printed in grey.
    const std::array<QPen, 3> pens{QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap),
                                   QPen(Qt::black, 1.4, Qt::DashLine, Qt::FlatCap),
                                   QPen(Qt::black, 1.6, Qt::DotLine, Qt::RoundCap)};
    for (std::size_t i = 0; i < directions.size() && i < pens.size(); ++i) {
        painter.setPen(pens[i]);
        // The outermost tiles on such a line have their centres two pitches from the middle, so
        // 2.3 runs a little past them.
        painter.drawLine(middle - directions[i] * 2.3, middle + directions[i] * 2.3);
    }
    painter.restore();
}

// pattern: "Page %1 of %2", and the like.
QString PageLine(const QString& pattern, int page, int pages) { return pattern.arg(page).arg(pages); }

// The footer's three parts, the middle one (the book's title on pages without a heading of it)
// set smaller where it would meet the others.
void DrawFooter(QPainter& painter, const TBookOutput& out, const TWorkbookLayout& layout, const QString& left,
                const QString& right, const QString& middle = {}) {
    const double baseline = layout.pageHeight - kMargin - 2;
    const double width = layout.pageWidth - 2 * kMargin;
    Line(painter, out, kFooterPoints, false, QPointF(kMargin, baseline), left);
    LineToRight(painter, out, kFooterPoints, false, QPointF(layout.pageWidth - kMargin, baseline), right);
    if (middle.isEmpty()) return;
    // The wider outer part is kept clear on both sides, so that the middle one can stand at the
    // page's centre. With parts of 80 and 50 pt on an upright A4 page, 549.6 - 2 * 92 leaves about
    // 365 pt.
    const double side = std::max(TextWidth(left, kFooterPoints), TextWidth(right, kFooterPoints)) + 12;
    const double room = width - 2 * side;
    const double size = FittingSize(middle, room, kFooterPoints, 4);
    Line(painter, out, size, false, QPointF(layout.pageWidth / 2 - TextWidth(middle, size) / 2, baseline), middle);
}

// Made from the range and the givens, not from the number or the level. Labels, QR codes, the key
// table and the JSON all take the code from here, so a pupil's code can be looked up in the
// teacher's key.
std::string CodeOf(const TMagicPuzzle& puzzle) { return PuzzleCode(puzzle.lowest, puzzle.givens); }

// Lines broken after the code's commas within width, at the code's size or smaller where
// more lines than fit in height would be needed.
std::pair<QStringList, double> CodeLines(const QString& code, double width, double height,
                                         double points = kCodePoints) {
    // Tries 7, 6, 5, 4 and 3 pt in turn for a label's code. The width is checked too, because one
    // item between commas can be wider than a narrow column. The loop ends at 3 pt whether or not
    // the lines fit, and callers must draw at the size returned.
    for (double size = points;; size -= 1) {
        const QStringList lines = WrapText(code, width, size, false, TBreakAt::Commas);
        const double leading = kCodeLeading * size / kCodePoints;
        bool fits = static_cast<double>(lines.size()) * leading <= height + 0.01;
        for (const QString& l : lines) fits = fits && TextWidth(l, size) <= width + 0.01;
        if (fits || size <= 3) return {lines, size};
    }
}

// GridLayout plans the title's row with this size and DrawPuzzleLabel draws by it. If the two
// parted, a sum planned beside the title could be pushed below it, towards the board.
constexpr double kBandStar = 10;  // pt: a star's size beside the title
// The room the title and its stars take in a band, and a blank after them, pt.
double TitleRowWidth(const QString& title) { return TextWidth(title, 14, true) + 6 + StarsWidth(kBandStar) + 8; }

// Where a puzzle's label sits in its place: the text's box, and whether it is a column beside
// the board (title, stars and sum one below the other) or a band above it.
struct TLabelPlace {
    QRectF text;
    bool beside = false;
};

// Tells the label's kind from the boxes alone: in a column the board starts to the right of its
// place and level with its top, while a band pushes the board down. The 1 pt of slack absorbs
// rounding.
TLabelPlace LabelOf(const TWorkbookLayout& layout, std::size_t slot) {
    const QRectF& place = layout.labels[slot];
    const QRectF& board = layout.boards[slot];
    // layout.qr is empty for a job without a solveUrl, and a band's text then has the whole width.
    const double qrRoom = slot < layout.qr.size() ? layout.qr[slot].width() + kGap : 0;
    if (board.left() > place.left() + 1 && board.top() < place.top() + 1)
        return {QRectF(place.left(), place.top(), board.left() - place.left() - 4, place.height()), true};
    return {QRectF(place.left(), place.top(), place.width() - qrRoom, board.top() - place.top()), false};
}

void DrawPuzzleLabel(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, std::size_t slot,
                     const TMagicPuzzle& puzzle, const TBookOutput& out) {
    const TLabelPlace place = LabelOf(layout, slot);
    const QRectF& box = place.text;
    const QString title = translate("Workbook", "Puzzle %1").arg(puzzle.number);
    Line(painter, out, FittingSize(title, box.width(), 14, 8, true), true, QPointF(box.left(), box.top() + 13), title);
    double y = box.top() + kPuzzleTitleRow;
    if (place.beside) {
        // Five stars with their gaps take 5.5 sizes, so a 5.6th of the width keeps them inside a
        // narrow column: 50 pt gives stars of 8.9 pt.
        DrawStars(painter, QPointF(box.left(), y + 5), std::min(11.0, box.width() / 5.6), puzzle.stars);
        y += kStarRow;
    } else {
        DrawStars(painter, QPointF(box.left() + TextWidth(title, 14, true) + 6, box.top() + 8), kBandStar,
                  puzzle.stars);
    }
    const QString sum = Utf8(WorkbookSum(puzzle.lowest, job.book.mixed));
    // The sum joins the title's line where it fits after the stars and otherwise wraps below it.
    // GridLayout uses the same measure to decide how high the band must be.
    const double afterStars = TitleRowWidth(title);
    if (!place.beside && afterStars + TextWidth(sum, kSumPoints) <= box.width()) {
        Line(painter, out, kSumPoints, false, QPointF(box.left() + afterStars, box.top() + 12), sum);
    } else {
        for (const QString& line : WrapText(sum, box.width(), kSumPoints)) {
            Line(painter, out, kSumPoints, false, QPointF(box.left(), y + 9), line);
            y += kSumLeading;
        }
    }
    const QRectF& code = layout.codes[slot];
    const auto [lines, size] =
        CodeLines(translate("Workbook", "Code %1").arg(Utf8(CodeOf(puzzle))), code.width(), code.height());
    // Where CodeLines chose a smaller size the lines close up by the same factor: 6 pt gives 8.5 *
    // 6 / 7 = 7.3 pt.
    const double leading = kCodeLeading * size / kCodePoints;
    // A band's code stands under the board's middle; a column's at the column's foot.
    double baseline =
        place.beside ? code.bottom() - leading * static_cast<double>(lines.size() - 1) - 2 : code.top() + size;
    for (const QString& line : lines) {
        const double x = place.beside ? code.left() : code.center().x() - TextWidth(line, size) / 2;
        Line(painter, out, size, false, QPointF(x, baseline), line);
        baseline += leading;
    }
    // The code follows a #, so a browser keeps it as the address's fragment and does not send it
    // to the server. EncodeQr gives nothing for a text too long for any QR code, and the label is
    // then printed without one.
    if (slot < layout.qr.size() && !job.solveUrl.empty())
        if (const auto qr = EncodeQr(job.solveUrl + "#" + CodeOf(puzzle))) DrawQr(painter, *qr, layout.qr[slot]);
}

// The heading of a puzzle page, with its set, and the lines for name and date.
void DrawHeading(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, int set,
                 const TBookOutput& out) {
    const QRectF& heading = layout.heading;
    const double baseline = heading.top() + heading.height() * 0.72;
    const QString text = Heading(job);
    Line(painter, out, layout.headingPoints, true, QPointF(heading.left(), baseline), text);
    if (job.sets > 1)
        Line(painter, out, layout.headingPoints, true,
             QPointF(heading.left() + TextWidth(text, layout.headingPoints, true) + 12, baseline), SetName(set));
    const QRectF& name = layout.nameLine;
    const double lineY = name.bottom() - 4;  // pt: the baseline written on
    // The name gets the first 60 % of the row and the date the rest. The 34 and 30 pt below are
    // set aside for the two words in front of the rules to write on.
    const double dateX = name.left() + name.width() * 0.6;
    Line(painter, out, 11, false, QPointF(name.left(), lineY - 3), translate("Workbook", "Name"));
    Line(painter, out, 11, false, QPointF(dateX, lineY - 3), translate("Workbook", "Date"));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(name.left() + 34, lineY), QPointF(dateX - 10, lineY));
    painter.drawLine(QPointF(dateX + 30, lineY), QPointF(name.right(), lineY));
    // The painter keeps its pen from one call to the next, so the thin pen is put back before the
    // page goes on.
    painter.setPen(Qt::black);
}

// The rule's texts a page may carry, for planning their room: the range's, and without one
// (mixed ranges on one page) the general one.
std::vector<std::string> RuleTexts(const TWorkbookJob& job) {
    std::vector<std::string> out;
    if (!job.book.mixed) return {WorkbookRule(job.book.lowest, job.book.orientation)};
    // In a mixed book a page's rule depends on which puzzles happen to share the page.
    // PlanWorkbook therefore keeps room for the longest of these texts.
    out.push_back(WorkbookRule(std::nullopt, job.book.orientation));
    for (int lowest : kMagicRanges) out.push_back(WorkbookRule(lowest, job.book.orientation));
    return out;
}

// "How to start:" in bold, and beside it each level's text, wrapped with a hanging indent.
QString StartLabel() { return translate("Workbook", "How to start:"); }
constexpr double kStartLabelGap = 5;  // pt

// Measured in bold, as DrawStart sets the label. The lines begin at this indent, and StartLines
// takes the same amount off the width they are wrapped to.
double StartIndent(double points) { return TextWidth(StartLabel(), points, true) + kStartLabelGap; }

std::vector<QStringList> StartLines(const std::vector<QString>& texts, double width, double points) {
    std::vector<QStringList> out;
    for (const QString& text : texts) out.push_back(WrapText(text, width - StartIndent(points), points));
    return out;
}

int LineCount(const std::vector<QStringList>& lines) {
    int count = 0;
    for (const QStringList& l : lines) count += static_cast<int>(l.size());
    return count;
}

// At the rule's size, or smaller where a page's levels need more lines than were planned.
void DrawStart(QPainter& painter, const TBookOutput& out, const QRectF& box, const std::vector<QString>& texts) {
    if (texts.empty() || box.isEmpty()) return;
    double points = kRulePoints;
    std::vector<QStringList> lines = StartLines(texts, box.width(), points);
    // Goes down a point at a time and wraps anew, since smaller text may need fewer lines. Four
    // lines take 52 pt at 11 pt; in a box 44 pt high they end at 9 pt, where 4 * 13 * 9 / 11 =
    // 42.5 pt fits. One line in the footer's 11 pt comes to 9 pt the same way.
    while (points > 5 && LineCount(lines) * kRuleLeading * points / kRulePoints > box.height() + 0.01)
        lines = StartLines(texts, box.width(), --points);
    const double leading = kRuleLeading * points / kRulePoints;
    double y = box.top() + points;
    Line(painter, out, points, true, QPointF(box.left(), y), StartLabel());
    for (const QStringList& text : lines)
        for (const QString& line : text) {
            Line(painter, out, points, false, QPointF(box.left() + StartIndent(points), y), line);
            y += leading;
        }
}

// Draws the puzzles from first up to, but not including, last. There must be at least one, because
// puzzles[first] decides the rule; DrawBook's page count leaves no page empty.
void DrawPuzzlePage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const std::vector<TMagicPuzzle>& puzzles, std::size_t first, std::size_t last, int set,
                    const TBookOutput& out) {
    painter.setPen(Qt::black);
    DrawHeading(painter, job, layout, set, out);
    // Looked at page by page: even in a mixed book a page whose puzzles share a range names its
    // numbers and sum, and other pages point to the sum beside each puzzle.
    const bool oneRange = std::all_of(puzzles.begin() + static_cast<std::ptrdiff_t>(first),
                                      puzzles.begin() + static_cast<std::ptrdiff_t>(last),
                                      [&](const TMagicPuzzle& p) { return p.lowest == puzzles[first].lowest; });
    const QString rule =
        Utf8(WorkbookRule(oneRange ? std::optional(puzzles[first].lowest) : std::nullopt, job.book.orientation));
    double y = layout.rule.top() + kRulePoints;
    for (const QString& line : WrapText(rule, layout.rule.width(), kRulePoints)) {
        Line(painter, out, kRulePoints, false, QPointF(layout.rule.left(), y), line);
        y += kRuleLeading;
    }
    out.repeat(kDiagramForm, [&] { DrawDirections(painter, job, layout.diagram); });
    DrawStart(painter, out, layout.start, StartTexts(puzzles, first, last));
    // The last page of a set may have fewer puzzles than places; the places left over stay blank.
    for (std::size_t i = 0; i < layout.boards.size() && first + i < last; ++i) {
        DrawPuzzleLabel(painter, job, layout, i, puzzles[first + i], out);
        DrawBookBoard(painter, job, layout, layout.boards[i], layout.pitch, out, Texts(puzzles[first + i].givens), {},
                      kPuzzleBoardForms + static_cast<int>(i));
        if (i < layout.scratch.size()) {
            const QRectF& scratch = layout.scratch[i];
            DrawBookBoard(painter, job, layout, scratch, layout.pitch, out, {}, {},
                          kScratchBoardForms + static_cast<int>(i));
            // The caption stands in the row that GridLayout keeps free below the spare board.
            const QString caption = translate("Workbook", "Rough work");
            Line(painter, out, kCodePoints, false,
                 QPointF(scratch.center().x() - TextWidth(caption, kCodePoints) / 2, scratch.bottom() + kCodePoints),
                 caption);
        }
    }
}

// A heading across the top of a teacher's page, with the set it is about.
void DrawPageTitle(QPainter& painter, const TBookOutput& out, const QString& text, std::optional<int> set) {
    const QString whole =
        set ? translate("Workbook", "%1, %2", "a page's title and its set").arg(text, SetName(*set)) : text;
    Line(painter, out, 20, true, QPointF(kMargin, kMargin + 21), whole);
}

// Here last is the end of the set, not of the page. The number of answer places stops the loop,
// and DrawBook moves first on by that many for the next page.
void DrawAnswerPage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const std::vector<TMagicPuzzle>& puzzles, std::size_t first, std::size_t last, int set,
                    const TBookOutput& out) {
    painter.setPen(Qt::black);
    DrawPageTitle(painter, out, translate("Workbook", "Answers"), job.sets > 1 ? std::optional(set) : std::nullopt);
    for (std::size_t i = 0; i < layout.answerBoards.size() && first + i < last; ++i) {
        const TMagicPuzzle& puzzle = puzzles[first + i];
        const QRectF& board = layout.answerBoards[i];
        const QString label = translate("Workbook", "%1 %2", "an answer's label: the puzzle's number and level")
                                  .arg(puzzle.number)
                                  .arg(Level(puzzle.level));
        const double baseline = board.top() - kAnswerLabelHeight / 2 + 3.5;
        Line(painter, out, 10, true, QPointF(board.left(), baseline), label);
        DrawStars(painter, QPointF(board.left() + TextWidth(label, 10, true) + 5, baseline - 3.5), 9, puzzle.stars);
        // The full answer is turned into optional cells for Texts, and the givens go in as bold,
        // so the teacher sees which numbers the pupil was given.
        TCellValues values;
        for (int cell = 0; cell < kMagicCells; ++cell)
            values[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
        DrawBookBoard(painter, job, layout, board, layout.answerPitch, out, Texts(values), puzzle.givens,
                      kAnswerBoardForms + static_cast<int>(i));
    }
}

// The key table: a row a puzzle, its answer by letter in three lines.
constexpr double kKeyPoints = 8, kKeyLeading = 9.5;  // pt
// Three lines of seven have room for 21 cells; with 19 tiles the last line holds five.
constexpr int kKeyLines = 3;
constexpr double kKeyRow = kKeyLines * kKeyLeading + 4;  // pt
constexpr double kKeyTop = 58;  // pt: the page's title and the table's head
constexpr std::array<double, 4> kKeyColumns{34, 26, 48, 26};  // pt: puzzle, set, level, stars

// An upright A4 page has 842 - 45.4 - 58 - 11 - 5.7, about 722 pt, which is room for 22 rows of
// 32.5 pt. WorkbookPages calls this with a layout that has just its page size filled in, so it
// must not read other fields.
int KeyRowsPerPage(const TWorkbookLayout& layout) {
    const double room = layout.pageHeight - 2 * kMargin - kKeyTop - kFooterHeight - kGap;
    return std::max(1, static_cast<int>(room / kKeyRow));
}

// The widths of the code and answer columns, pt: the answer takes what seven of its widest items need.
std::pair<double, double> KeyFlexColumns(const TWorkbookLayout& layout) {
    double fixed = 0;
    for (double w : kKeyColumns) fixed += w;
    const double answer =
        TextWidth(QStringLiteral("M\u221219 M\u221219 M\u221219 M\u221219 M\u221219 M\u221219 M\u221219"), kKeyPoints) +
        6;
    // The code column takes what is left, so on a narrow page it is the one that shrinks;
    // CodeLines then breaks the codes into more lines or sets them smaller.
    const double code = layout.pageWidth - 2 * kMargin - fixed - answer;
    return {code, answer};
}

void DrawKeyPage(QPainter& painter, const TWorkbookLayout& layout, const std::vector<TMagicPuzzle>& puzzles,
                 std::size_t first, int perSet, const TBookOutput& out) {
    painter.setPen(Qt::black);
    DrawPageTitle(painter, out, translate("Workbook", "Answer key"), std::nullopt);
    const auto [codeWidth, answerWidth] = KeyFlexColumns(layout);
    std::array<double, 6> x{};
    x[0] = kMargin;
    // Each column starts where the one before it ends. The first four have fixed widths, and the
    // code's width is added separately below to find where the answers start.
    for (std::size_t c = 1; c < 5; ++c) x[c] = x[c - 1] + kKeyColumns[c - 1];
    x[5] = x[4] + codeWidth;
    const std::array<QString, 6> heads{
        translate("Workbook", "Puzzle", "key table"), translate("Workbook", "Set", "key table"),
        translate("Workbook", "Level", "key table"),  translate("Workbook", "Stars", "key table"),
        translate("Workbook", "Code", "key table"),   translate("Workbook", "Answer", "key table")};
    const double headY = kMargin + kKeyTop - 8;
    // A language's longer heads are set smaller rather than run into the next column.
    for (std::size_t c = 0; c < heads.size(); ++c) {
        const double room = c < kKeyColumns.size() ? kKeyColumns[c] - 2 : c == 4 ? codeWidth : answerWidth;
        Line(painter, out, FittingSize(heads[c], room, kKeyPoints, 5, true), true, QPointF(x[c], headY), heads[c]);
    }
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(kMargin, headY + 3), QPointF(layout.pageWidth - kMargin, headY + 3));
    const int rows = KeyRowsPerPage(layout);
    double top = kMargin + kKeyTop;
    for (std::size_t i = first; i < puzzles.size() && i < first + static_cast<std::size_t>(rows); ++i) {
        const TMagicPuzzle& puzzle = puzzles[i];
        const double baseline = top + kKeyPoints;
        // Rows are numbered through the whole book, so the set is worked out for each: with 10
        // puzzles a set, index 23 gives 2, the third set.
        const int set = static_cast<int>(i) / perSet;
        Line(painter, out, kKeyPoints, false, QPointF(x[0], baseline), QString::number(puzzle.number));
        Line(painter, out, kKeyPoints, false, QPointF(x[1], baseline), QString(QChar(SetLetter(set))));
        Line(painter, out, kKeyPoints, false, QPointF(x[2], baseline), Level(puzzle.level));
        Line(painter, out, kKeyPoints, false, QPointF(x[3], baseline), QString::number(puzzle.stars));
        const auto [code, size] = CodeLines(Utf8(CodeOf(puzzle)), codeWidth - 6, kKeyLines * kKeyLeading, kKeyPoints);
        for (qsizetype l = 0; l < code.size(); ++l)
            Line(painter, out, size, false,
                 QPointF(x[4], baseline + static_cast<double>(l) * kKeyLeading * size / kCodePoints), code[l]);
        // The lines hold cells 0 to 6, 7 to 13 and 14 to 18; std::min stops the last one at the
        // last cell.
        for (int l = 0; l < kKeyLines; ++l) {
            QStringList items;
            for (int cell = l * 7; cell < std::min(kMagicCells, (l + 1) * 7); ++cell)
                items << QChar(MagicLetter(cell)) + Number(puzzle.answer[static_cast<std::size_t>(cell)]);
            Line(painter, out, kKeyPoints, false, QPointF(x[5], baseline + l * kKeyLeading), items.join(' '));
        }
        top += kKeyRow;
        painter.setPen(QPen(QColor(170, 170, 170), 0.4));
        painter.drawLine(QPointF(kMargin, top - 2), QPointF(layout.pageWidth - kMargin, top - 2));
    }
    painter.setPen(Qt::black);
}

// Paragraphs set from the top of a page within width, at a size that lets them all fit in height.
struct TParagraph {
    QString text;
    double points = 12;  // at the full size
    bool bold = false;
    double after = 6;  // pt at the full size
    TBreakAt breakAt = TBreakAt::Blanks;
};

// Whole pt, as the PDF sets its text.
double Scaled(double points, double scale) { return std::max(1.0, std::floor(points * scale)); }

double ParagraphsHeight(const std::vector<TParagraph>& paragraphs, double width, double scale) {
    double height = 0;
    for (const TParagraph& p : paragraphs) {
        // Measured at the rounded size the text will be drawn in: 12 pt at a scale of 0.95 is 11
        // pt, not 11.4. With the unrounded size the lines could break elsewhere than they do in
        // DrawParagraphs.
        const double size = Scaled(p.points, scale);
        height +=
            static_cast<double>(WrapText(p.text, width, size, p.bold, p.breakAt).size()) * size * 1.2 + p.after * scale;
    }
    return height;
}

void DrawParagraphs(QPainter& painter, const TBookOutput& out, const std::vector<TParagraph>& paragraphs,
                    const QRectF& box) {
    // Everything shrinks together in steps of 0.05, down to about 0.4, and is wrapped anew at each
    // step, so that headings and text keep their proportions.
    double scale = 1;
    while (scale > 0.4 && ParagraphsHeight(paragraphs, box.width(), scale) > box.height()) scale -= 0.05;
    double y = box.top();
    for (const TParagraph& p : paragraphs) {
        const double size = Scaled(p.points, scale);
        for (const QString& line : WrapText(p.text, box.width(), size, p.bold, p.breakAt)) {
            Line(painter, out, size, p.bold, QPointF(box.left(), y + size * 0.95), line);
            y += size * 1.2;
        }
        y += p.after * scale;
    }
}

// Where the teacher's copy has its parts, 1-based pages, 0 for none.
struct TTeacherPages {
    // DrawBook works these out before it draws the first page, because the cover points forward to
    // parts that come after it.
    int firstAnswer = 0, firstSolution = 0, firstKey = 0;
};

// Collects the whole page as paragraphs before setting any of them, since the size of the first
// depends on how much follows.
void DrawCover(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
               const std::vector<TMagicPuzzle>& puzzles, const TBookPages& pages, const TTeacherPages& where,
               const TBookOutput& out) {
    std::vector<TParagraph> paragraphs;
    paragraphs.push_back({job.title.empty() ? BookName() : Heading(job), 24, true, 4});
    if (!job.title.empty()) paragraphs.push_back({BookName(), 14, true, 2});
    paragraphs.push_back({translate("Workbook", "For the teacher: keep this page"), 12, false, 16});
    const int perSet =
        job.sets > 1 ? (static_cast<int>(puzzles.size()) + job.sets - 1) / job.sets : static_cast<int>(puzzles.size());
    // A std::map sorts by key, so the levels are listed in the order of their enum values whatever
    // order the puzzles come in. The ranges below are sorted by their lowest number the same way.
    std::map<TLevel, int> levels;
    for (const TMagicPuzzle& puzzle : puzzles) ++levels[puzzle.level];
    QStringList levelText;
    for (const auto& [level, count] : levels)
        levelText << translate("Workbook", "%1 %2", "the cover's count of a level: how many, the level")
                         .arg(count)
                         .arg(Level(level));
    const int puzzleCount = static_cast<int>(puzzles.size());
    if (job.part == TBookPart::Teacher) {
        // A teacher's file has no puzzle pages, so pages.puzzle is 0 there. The number is worked
        // out from a copy of the job set to the pupils' part, the book this sentence speaks of.
        TWorkbookJob pupils = job;
        pupils.part = TBookPart::Pupils;
        paragraphs.push_back({translate("Workbook", "%n puzzles, %1 a page, in the pupils' book of %2 puzzle pages.",
                                        nullptr, puzzleCount)
                                  .arg(job.perPage)
                                  .arg(WorkbookPages(pupils, puzzleCount).puzzle),
                              12, false, 6});
    } else {
        // The puzzle pages follow the cover directly, as this kind of book has no key: after one
        // cover page, 5 puzzle pages are the book's pages 2 to 6.
        paragraphs.push_back({translate("Workbook", "%n puzzles, %1 a page, on puzzle pages 1 to %2 (pages %3 to %4).",
                                        nullptr, puzzleCount)
                                  .arg(job.perPage)
                                  .arg(pages.puzzle)
                                  .arg(pages.cover + 1)
                                  .arg(pages.cover + pages.puzzle),
                              12, false, 6});
    }
    if (job.sets > 1)
        paragraphs.push_back({translate("Workbook",
                                        "%1 sets, %2 to %3, of %n puzzles each, all different: give each table "
                                        "its own set, so that neighbours cannot copy. Each set has its own "
                                        "pages, and every page names its set.",
                                        nullptr, perSet)
                                  .arg(job.sets)
                                  .arg(SetName(0))
                                  .arg(SetName(job.sets - 1)),
                              12, false, 6});
    paragraphs.push_back(
        {translate("Workbook", "Levels: %1.").arg(levelText.join(translate("Workbook", ", ", "between the levels"))),
         12, false, 6});
    std::map<int, int> ranges;  // puzzles by their lowest number
    for (const TMagicPuzzle& puzzle : puzzles) ++ranges[puzzle.lowest];
    // A range of 19 numbers from 1 ends at 1 + 19 - 1 = 19, and its lines add up to 38. A single
    // puzzle has a text of its own, which takes no count.
    for (const auto& [lowest, count] : ranges)
        paragraphs.push_back(
            {(count == 1 ? translate("Workbook", "%1 to %2 (1 puzzle): every line adds up to %3. %4")
                         : translate("Workbook", "%1 to %2 (%n puzzles): every line adds up to %3. %4", nullptr, count))
                 .arg(Number(lowest))
                 .arg(Number(lowest + kMagicValues - 1))
                 .arg(Number(MagicLineSum(lowest).value_or(0)))
                 .arg(Utf8(RangeNote(lowest))),
             12, false, 6});
    QStringList variety;
    for (int lowest : kMagicRanges) {
        const int boards = CountArrangements(lowest).boards;
        variety << translate("Workbook", "%1 to %2: %3", "a range and how many magic hexagons it has")
                       .arg(Number(lowest), Number(lowest + kMagicValues - 1))
                       .arg(boards);
    }
    paragraphs.push_back({translate("Workbook",
                                    "Magic hexagons in each range: %1. The ranges with many give a class "
                                    "puzzles whose answers differ; mixed ranges give the most variety.")
                              .arg(variety.join(translate("Workbook", ", ", "between the ranges"))),
                          12, false, 6});
    // A page number of 0 means that the book lacks the part, and its sentence is left out.
    if (where.firstKey > 0)
        paragraphs.push_back(
            {translate("Workbook", "The answer key from page %1: every puzzle's code and its answer by letter.")
                 .arg(where.firstKey),
             12, false, 6});
    if (where.firstAnswer > 0)
        paragraphs.push_back(
            {translate("Workbook", "Answers from page %1: the given numbers in bold.").arg(where.firstAnswer), 12,
             false, 6});
    if (where.firstSolution > 0)
        paragraphs.push_back(
            {translate("Workbook", "Worked solutions from page %1.").arg(where.firstSolution), 12, false, 6});
    paragraphs.push_back({translate("Workbook", "To make this book again:"), 12, true, 4});
    paragraphs.push_back(
        {QStringLiteral("tessaly-render ") + Utf8(WorkbookOptions(job) + " -o book.pdf"), 10, false, 0});
    // Broken between options only: a blank never falls inside one.
    DrawParagraphs(painter, out, paragraphs,
                   QRectF(kMargin, kMargin, layout.pageWidth - 2 * kMargin,
                          layout.pageHeight - 2 * kMargin - kFooterHeight - kGap));
}

// A solution's lines as they are set: a heading, then one paragraph a step.
struct TSolutionBlock {
    // PlanSolutions breaks the lines and DrawSolutionPage sets them as they are, so both must use
    // the same fonts: 12 pt bold for headings and 10.5 pt for steps.
    QStringList lines;  // as broken to the page's width
    QString number;  // a step's, hanging to the left of its lines
    bool heading = false;
    double height = 0;  // pt
    int puzzle = 0;  // index
};

// The key of letters starts 4 pt above the margin's edge and is 92 pt high. It ends 88 pt below
// that edge, clear of the first heading at 94.
constexpr double kSolutionTop = 94;  // pt: the page's title and the key of letters
constexpr double kKeyWidth = 92;  // pt
constexpr double kStepIndent = 20;  // pt: a step's lines, right of its number

// A word's width in one font, measured once: the steps repeat their words, and laying out each
// sentence whole costs the book most of its time.
class TWordWidths {
public:
    // Keeps a reference to the metrics, which must outlive this object; PlanSolutions declares
    // them first for that reason.
    explicit TWordWidths(const QFontMetricsF& metrics)
        : metrics_(metrics), blank_(metrics.horizontalAdvance(QLatin1Char(' '))) {}
    double Blank() const { return blank_; }  // pt
    double Of(QStringView word) {  // pt
        // A view of the word's own UTF-16 units, so a known word is found without copying it. A
        // string is made once, when the word is new.
        const std::u16string_view key(reinterpret_cast<const char16_t*>(word.utf16()),
                                      static_cast<std::size_t>(word.size()));
        if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
        return widths_.emplace(std::u16string(key), metrics_.horizontalAdvance(word.toString())).first->second;
    }

private:
    // With is_transparent here and std::equal_to<> below, find takes the view itself; without
    // both, each lookup would have to build a std::u16string first.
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
        // A line is closed only when it holds something, so a word wider than the page gets a line
        // of its own, uncut, and no empty line arises. Blanks in a row count as one, because the
        // empty words between them are skipped.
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

}  // namespace

// Gives one text for each level among the puzzles from first to last. PlannedStartTexts calls it
// with made-up puzzles and DrawPuzzlePage with the real ones, so the room and the text follow the
// same rules.
std::vector<QString> StartTexts(const std::vector<TMagicPuzzle>& puzzles, std::size_t first, std::size_t last) {
    std::map<TLevel, std::vector<int>> levels;  // the puzzles' numbers by level
    for (std::size_t i = first; i < last && i < puzzles.size(); ++i)
        levels[puzzles[i].level].push_back(puzzles[i].number);
    std::vector<QString> out;
    for (const auto& [level, numbers] : levels) {
        const QString start = PhraseText(HowToStart(level));
        if (levels.size() == 1) {
            out.push_back(start);
            continue;
        }
        QString which;
        // Numbers 3, 4, 5 give 5 - 3 + 1 = 3, as many as there are, and read "Puzzles 3 to 5"; 1,
        // 2, 4 give 4 against three and are listed as "1, 2 and 4". Two numbers are listed even
        // when they follow each other. The test needs the numbers in rising order.
        const bool run = numbers.back() - numbers.front() + 1 == static_cast<int>(numbers.size());
        if (numbers.size() == 1)
            which = translate("Workbook", "Puzzle %1: %2", "how to start").arg(numbers.front()).arg(start);
        else if (numbers.size() > 2 && run)
            which = translate("Workbook", "Puzzles %1 to %2: %3", "how to start")
                        .arg(numbers.front())
                        .arg(numbers.back())
                        .arg(start);
        else {
            QStringList items;
            for (const int n : numbers) items << QString::number(n);
            const QString last = items.takeLast();
            which = translate("Workbook", "Puzzles %1 and %2: %3", "how to start")
                        .arg(items.join(translate("Workbook", ", ", "between puzzles' numbers")), last, start);
        }
        out.push_back(which);
    }
    return out;
}

std::vector<QString> SolutionSteps(const TMagicPuzzle& puzzle, TOrientation orientation) {
    std::vector<QString> out;
    TTeachingPosition position{puzzle.lowest, orientation, puzzle.givens, {}};
    for (const TTeachingStep& step : TeachingSolution(puzzle.givens, puzzle.lowest, orientation)) {
        // The reason is worded from the position before the step, and the step is taken
        // afterwards. The other way round, the text would explain a board that already shows the
        // step's result.
        out.push_back(PhraseText(StepReason(step, position)));
        position = Advance(std::move(position), step);
    }
    return out;
}

namespace {

// The solutions' blocks per page: a puzzle whose solution fits on a page is not split; one that
// does not continues on the next page under its heading again.
std::vector<std::vector<TSolutionBlock>> PlanSolutions(QPainter& painter, const TWorkbookJob& job,
                                                       const TWorkbookLayout& layout,
                                                       const std::vector<TMagicPuzzle>& puzzles, int perSet) {
    const double width = layout.pageWidth - 2 * kMargin;
    // Must leave out the same strips that DrawSolutionPage and the footer use; an upright A4 page
    // has about 686 pt left for solutions.
    const double room = layout.pageHeight - 2 * kMargin - kSolutionTop - kFooterHeight - kGap;
    // The metrics come from the painter's device, so line breaks, and with them the number of
    // solution pages, are known only once there is a device. That is why WorkbookPageCount leaves
    // these pages out.
    const QFontMetricsF headingMetrics(Font(painter, 12, true), painter.device());
    const QFontMetricsF stepMetrics(Font(painter, 10.5), painter.device());
    TWordWidths widths(stepMetrics);
    std::vector<std::vector<TSolutionBlock>> pages(1);
    double used = 0;
    for (std::size_t p = 0; p < puzzles.size(); ++p) {
        const TMagicPuzzle& puzzle = puzzles[p];
        std::vector<TSolutionBlock> blocks;
        const QString heading = job.sets > 1
                                    ? translate("Workbook", "Puzzle %1, %2, %3", "number, set, level")
                                          .arg(puzzle.number)
                                          .arg(SetName(static_cast<int>(p) / perSet), LevelInFull(puzzle.level))
                                    : translate("Workbook", "Puzzle %1, %2", "number, level")
                                          .arg(puzzle.number)
                                          .arg(LevelInFull(puzzle.level));
        blocks.push_back({{heading}, {}, true, headingMetrics.height() + 6, static_cast<int>(p)});
        int step = 0;
        for (const QString& sentences : SolutionSteps(puzzle, job.book.orientation)) {
            QStringList lines = WrapWords(sentences, width - kStepIndent, widths);
            const double height = static_cast<double>(lines.size()) * stepMetrics.lineSpacing() + 3;
            blocks.push_back({std::move(lines), QStringLiteral("%1.").arg(++step), false, height, static_cast<int>(p)});
        }
        double whole = 8;
        for (const TSolutionBlock& b : blocks) whole += b.height;
        // With 686 pt of room and 400 used, a solution of 300 pt starts a new page. One of 700 pt
        // fits on no page, so it is left to be split below. Testing used > 0 keeps a fresh page
        // from being left empty.
        if (used > 0 && used + whole > room && whole <= room) {
            pages.emplace_back();
            used = 0;
        }
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (used > 0 && used + blocks[b].height + (b == 0 ? blocks.back().height : 0) > room) {
                pages.emplace_back();
                used = 0;
                if (b > 0) {
                    // A copy, because the original heading already stands on an earlier page. Its
                    // height counts towards the new page like that of any other block.
                    TSolutionBlock again = blocks.front();
                    again.lines.front() = translate("Workbook", "%1, continued").arg(again.lines.front());
                    pages.back().push_back(again);
                    used += again.height;
                }
            }
            pages.back().push_back(blocks[b]);
            used += blocks[b].height;
        }
        // The gap to the next puzzle. DrawSolutionPage adds the same 8 pt before a heading that is
        // not the first block on its page, and the two must stay equal.
        used += 8;
    }
    return pages;
}

void DrawSolutionPage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                      const std::vector<TSolutionBlock>& blocks, const TBookOutput& out) {
    const double width = layout.pageWidth - 2 * kMargin;
    painter.setPen(Qt::black);
    DrawPageTitle(painter, out, translate("Workbook", "Worked solutions"), std::nullopt);
    // The steps name tiles by letter: a key board of the letters at the top right.
    const QRectF key(kMargin + width - kKeyWidth, kMargin - 4, kKeyWidth, kKeyWidth);
    LineToRight(painter, out, 9, false, QPointF(key.left() - kGap, kMargin + 45),
                translate("Workbook", "The tiles' letters:"));
    TCellTexts letters;
    for (int cell = 0; cell < kMagicCells; ++cell) letters[static_cast<std::size_t>(cell)] = QChar(MagicLetter(cell));
    // The letters are the same on each solution page, so they go into the repeated drawing
    // together with the board, and DrawBookBoard gets no key of its own. The pitch is fitted to
    // this small box instead of taken from the layout.
    out.repeat(kKeyBoardForm, [&] { DrawBookBoard(painter, job, layout, key, FitPitch(job, key), out, letters); });
    double y = kMargin + kSolutionTop;
    int last = -1;
    const QFont heading = Font(painter, 12, true), step = Font(painter, 10.5);
    const QFontMetricsF headingMetrics(heading, painter.device()), stepMetrics(step, painter.device());
    for (const TSolutionBlock& b : blocks) {
        if (b.heading && last >= 0) y += 8;
        const QFont& font = b.heading ? heading : step;
        const QFontMetricsF& metrics = b.heading ? headingMetrics : stepMetrics;
        const double indent = b.heading ? 0 : kStepIndent;
        if (!b.number.isEmpty()) out.line(step, QPointF(kMargin, y + metrics.ascent()), b.number);
        for (qsizetype i = 0; i < b.lines.size(); ++i)
            out.line(font,
                     QPointF(kMargin + indent, y + metrics.ascent() + static_cast<double>(i) * metrics.lineSpacing()),
                     b.lines[i]);
        y += b.height;
        last = b.puzzle;
    }
}

// How many puzzles each set has: the book's count, or the puzzles shared evenly.
int SetSize(const TWorkbookJob& job, int puzzles) {
    // Rounds up: 10 puzzles in 4 sets give (10 + 3) / 4 = 3 a set. The result is at least 1, so
    // callers may divide by it.
    const int sets = std::clamp(job.sets, 1, kMaxSets);
    return std::max(1, (puzzles + sets - 1) / sets);
}
// Counts the sets that really get puzzles, which can be fewer than were asked for: 5 puzzles in 4
// sets make 2 a set and so 3 sets. No puzzles count as one set.
int SetCount(const TWorkbookJob& job, int puzzles) {
    const int size = SetSize(job, puzzles);
    return std::max(1, (puzzles + size - 1) / size);
}

// A pupils' book has no answers whatever job.answers says. The worked solutions, the footers'
// references and the answers in the JSON depend on this too.
bool AnswersIn(const TWorkbookJob& job) { return job.answers && job.part != TBookPart::Pupils; }
bool PuzzlesIn(const TWorkbookJob& job) { return job.part != TBookPart::Teacher; }

// Every page of the book, nextPage() before each one.
template <typename TNextPage>
void DrawBook(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
              const std::vector<TMagicPuzzle>& puzzles, TNextPage nextPage, const TBookOutput& out) {
    // Pages go out as cover, key, puzzles, answers and solutions, the puzzles and the answers set
    // by set. WorkbookPages, FirstAnswer and AnswerPageOf number them in that order, so a change
    // here needs one there, or the cover and the footers point to the wrong pages.
    const int count = static_cast<int>(puzzles.size());
    const TBookPages pages = WorkbookPages(job, count);
    const int perSet = SetSize(job, count), sets = SetCount(job, count);
    const int perPage = std::max(1, job.perPage);
    // Must equal kAnswerColumns * kAnswerRows, by which WorkbookPages counts. PlanWorkbook keeps
    // that product when it swaps rows and columns for a page lying down.
    const int perAnswerPage = static_cast<int>(layout.answerBoards.size());
    // Planned before the first page, because the total in the footers includes the solution pages.
    // The painter has no page transform yet, but the metrics come from its device and do not need
    // one.
    const auto solutions = job.solutions && AnswersIn(job) ? PlanSolutions(painter, job, layout, puzzles, perSet)
                                                           : std::vector<std::vector<TSolutionBlock>>{};
    const int before = WorkbookPageCount(job, count);
    const int total = before + static_cast<int>(solutions.size());
    TTeacherPages where;
    if (pages.key > 0) where.firstKey = pages.cover + 1;
    if (pages.answer > 0) where.firstAnswer = pages.FirstAnswer();
    if (!solutions.empty()) where.firstSolution = before + 1;
    const QString title = Utf8(job.title);
    // nextPage gets the number counted from 0 and the increment follows, so bookPage, which reads
    // this by reference, prints the number counted from 1 of the page being drawn.
    int page = 0;
    const auto bookPage = [&] { return PageLine(translate("Workbook", "Page %1 of %2"), page, total); };
    if (pages.cover > 0) {
        nextPage(page++);
        DrawCover(painter, job, layout, puzzles, pages, where, out);
        DrawFooter(painter, out, layout, bookPage(), {});
    }
    const int rows = KeyRowsPerPage(layout);
    for (int sheet = 0; sheet < pages.key; ++sheet) {
        nextPage(page++);
        DrawKeyPage(painter, layout, puzzles, static_cast<std::size_t>(sheet * rows), perSet, out);
        DrawFooter(painter, out, layout, bookPage(),
                   PageLine(translate("Workbook", "Key page %1 of %2"), sheet + 1, pages.key), title);
    }
    if (PuzzlesIn(job))
        for (int set = 0; set < sets; ++set) {
            const int first = set * perSet, last = std::min(count, first + perSet);
            const int sheets = (last - first + perPage - 1) / perPage;
            for (int sheet = 0; sheet < sheets; ++sheet) {
                nextPage(page++);
                const int from = first + sheet * perPage;
                DrawPuzzlePage(painter, job, layout, puzzles, static_cast<std::size_t>(from),
                               static_cast<std::size_t>(std::min(last, from + perPage)), set, out);
                // Names the page with the answer to the sheet's first puzzle. The footer's other
                // part counts pages within the set, so each pupil sees how many sheets belong to
                // their own.
                const QString answers =
                    AnswersIn(job) ? translate("Workbook", "Answers on page %1").arg(AnswerPageOf(job, count, from))
                                   : QString();
                DrawFooter(painter, out, layout, answers,
                           PageLine(translate("Workbook", "Puzzle page %1 of %2"), sheet + 1, sheets));
            }
        }
    if (AnswersIn(job)) {
        int answerSheet = 0;
        for (int set = 0; set < sets; ++set) {
            const int first = set * perSet, last = std::min(count, first + perSet);
            for (int from = first; from < last; from += perAnswerPage) {
                nextPage(page++);
                DrawAnswerPage(painter, job, layout, puzzles, static_cast<std::size_t>(from),
                               static_cast<std::size_t>(last), set, out);
                DrawFooter(painter, out, layout, bookPage(),
                           PageLine(translate("Workbook", "Answer page %1 of %2"), ++answerSheet, pages.answer), title);
            }
        }
    }
    for (std::size_t sheet = 0; sheet < solutions.size(); ++sheet) {
        nextPage(page++);
        DrawSolutionPage(painter, job, layout, solutions[sheet], out);
        DrawFooter(painter, out, layout, bookPage(),
                   PageLine(translate("Workbook", "Solution page %1 of %2"), static_cast<int>(sheet) + 1,
                            static_cast<int>(solutions.size())),
                   title);
    }
}

// Every page onto a device whose page is already the job's paper, newPage() between pages.
template <typename TNewPage>
void DrawPages(QPainter& painter, const QPaintDevice& device, const TWorkbookJob& job, const TWorkbookLayout& layout,
               const std::vector<TMagicPuzzle>& puzzles, TNewPage newPage, const TBookOutput& out) {
    // The device's width stands for the whole page, so the device needs a page without margins:
    // 1190 px for 595 pt give a scale of 2.
    const double scale = device.width() / layout.pageWidth;  // device px per pt
    DrawBook(
        painter, job, layout, puzzles,
        [&](int page) {
            if (page > 0) newPage();
            // Each page starts from the identity; otherwise the scales would multiply from page to
            // page, 2, 4, 8.
            painter.resetTransform();
            painter.scale(scale, scale);
        },
        out);
}

// The layout is planned from PageSize's numbers and drawn on the page chosen here, so a paper
// added to one must be added to the other.
QPageSize::PageSizeId PageSizeId(TPaper paper) {
    switch (paper) {
        case TPaper::Letter:
            return QPageSize::Letter;
        case TPaper::A5:
            return QPageSize::A5;
        case TPaper::A4:
            break;
    }
    return QPageSize::A4;
}

std::optional<QString> DrawOnPaged(const TWorkbookJob& job, const TWorkbookLayout& layout,
                                   const std::vector<TMagicPuzzle>& puzzles, QPagedPaintDevice& device) {
    // Set before the painter begins, because a later change would not apply to the page already
    // open.
    device.setPageLayout(QPageLayout(QPageSize(PageSizeId(job.paper)),
                                     job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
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
    const std::uint64_t seconds = job.book.seed / 1000000000u;
    // A seed of 42 is 0 whole seconds, outside these years, and gives kFixedPdfDate. A book made
    // from a code gets that date too, since its puzzle did not come from the seed.
    constexpr std::uint64_t kYear2000 = 946684800, kYear3000 = 32503680000;
    return job.code.empty() && seconds >= kYear2000 && seconds < kYear3000 ? static_cast<std::int64_t>(seconds)
                                                                           : kFixedPdfDate;
}

// The PDF in memory, then onto the device.
std::optional<QString> WritePdfBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                    QIODevice& device) {
    // Planned first, so that a job that does not fit is refused with its reason before anything
    // reaches the device.
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
    const TPageSize page = BookPage(job);
    const QString title = job.title.empty() ? BookName() : Utf8(job.title);
    return WriteCompactPdf(
        QSizeF(page.width, page.height), {title, QStringLiteral("tessaly-render"), PdfDateSeconds(BookDate(job))},
        kPdfPackLevel, device, [&](QPainter& painter, TCompactPdf& pdf) -> std::optional<QString> {
            // Each line opens with a blank, set to its left, so that text taken from the page
            // keeps apart what stands apart: readers such as pypdf join runs that have none.
            std::map<std::pair<double, int>, double> blanks;  // pt, by size and weight: the book has one family
            // One output serves all pages, so the widths of blanks and numbers are measured once
            // for the book.
            const TBookOutput out{
                [&](const QFont& font, QPointF at, const QString& text) {
                    const auto key = std::pair{font.pointSizeF(), font.weight()};
                    auto blank = blanks.find(key);
                    if (blank == blanks.end())
                        blank =
                            blanks.emplace(key, QFontMetricsF(font, &pdf).horizontalAdvance(QLatin1Char(' '))).first;
                    // The text starts earlier by the width of the added blank, so what is visible
                    // stays where it was asked for. The page's transform is handed over, as the
                    // line does not go through the painter.
                    pdf.DrawLine(painter.transform(), at - QPointF(blank->second, 0), font, QLatin1Char(' ') + text,
                                 Qt::black);
                },
                [&](int key, const std::function<void()>& draw) { pdf.Repeat(key, draw); },
                true,
                {}};
            DrawPages(
                painter, pdf, job, layout, puzzles, [&] { pdf.NewPage(); }, out);
            return std::nullopt;
        });
}

// An upright A4 page becomes 1190 by 1684 px.
constexpr double kPngScale = 2;  // px per pt: 144 dpi

// The pages one below the other, as PNG or SVG.
std::optional<QString> WriteStackedBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                        QIODevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
    TWorkbookJob stacked = job;
    // The picture's height must be fixed before there is a device, and the number of solution
    // pages is known only with one, so a stacked book has none. PNG and SVG are both made this
    // way.
    stacked.solutions = false;
    const int pages = WorkbookPageCount(stacked, static_cast<int>(puzzles.size()));
    const double scale = job.format == TWorkbookFormat::Png ? kPngScale : 1;
    const QSize size(static_cast<int>(std::ceil(layout.pageWidth * scale)),
                     static_cast<int>(std::ceil(layout.pageHeight * pages * scale)));
    const auto draw = [&](QPaintDevice& target) -> std::optional<QString> {
        QPainter painter;
        if (!painter.begin(&target)) return QStringLiteral("cannot start drawing");
        painter.setRenderHint(QPainter::Antialiasing);
        // A new QImage has undefined pixels, so the whole picture is painted white before the
        // first page.
        painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
        DrawBook(
            painter, stacked, layout, puzzles,
            [&](int page) {
                // All pages share one canvas, so each starts from the identity and moves down past
                // those above it. The shift comes after the scale and is therefore in pt: the
                // third A4 page starts 2 * 842 = 1684 pt down.
                painter.resetTransform();
                painter.scale(scale, scale);
                painter.translate(0, page * layout.pageHeight);
            },
            PainterOutput(painter));
        if (!painter.end()) return QStringLiteral("cannot finish drawing");
        return std::nullopt;
    };
    if (job.format == TWorkbookFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        // For a size it cannot allocate, QImage gives a null image and no error of its own, so the
        // reason is named here instead of letting the painter fail.
        if (image.isNull())
            return QStringLiteral("out of memory for a %1 by %2 image").arg(size.width()).arg(size.height());
        // 2 * 72 / 0.0254 gives 5669 dots a metre, or 144 dpi, so that programs that heed it show
        // the page at its true size.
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
        svg.setTitle(translate("Workbook", "Magic hexagon puzzle"));
        return draw(svg);
    });
}

using TJson = nlohmann::json;

// Cells without a number are left out rather than written as null, so an empty board gives {} and
// the keys alone tell which tiles are given.
TJson ByLetter(const TCellValues& values) {
    TJson out = TJson::object();
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (const auto& value = values[static_cast<std::size_t>(cell)]) out[std::string(1, MagicLetter(cell))] = *value;
    return out;
}

// Written as Qt's indented JSON writes it, so that a book's file stays the same byte for
// byte: keys in order, four blanks a level, and an empty array or object open over two lines.
void Indented(const TJson& value, int depth, std::string& out) {
    // The inner indent is for what the brackets hold, the outer one for the closing bracket: 8 and
    // 4 blanks at depth 1. The opening bracket needs none, as it follows its key on the same line.
    const std::string inner(static_cast<std::size_t>(4 * (depth + 1)), ' ');
    const std::string outer(static_cast<std::size_t>(4 * depth), ' ');
    if (value.is_object()) {
        out += "{\n";
        std::size_t i = 0;
        for (const auto& [key, item] : value.items()) {
            // The key goes through dump for its quotes and escapes. With the replace handler,
            // bytes that are not UTF-8 become U+FFFD, where the default would throw.
            out += inner + TJson(key).dump(-1, ' ', false, TJson::error_handler_t::replace) + ": ";
            Indented(item, depth + 1, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out += outer + "}";
    } else if (value.is_array()) {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += inner;
            Indented(value[i], depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += outer + "]";
    } else {
        out += value.dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
}

}  // namespace

std::string WorkbookRule(std::optional<int> lowest, TOrientation orientation) {
    // Turning the board a quarter trades the 5 lines across for 5 down; the ten slanting lines
    // remain, so there are 15 either way.
    const QString lines =
        orientation == TOrientation::LongColumn
            ? translate("Workbook", "There are 15 lines: 5 down, 5 slanting up and 5 slanting down.")
            : translate("Workbook", "There are 15 lines: 5 across, 5 slanting up and 5 slanting down.");
    if (!lowest)
        return translate("Workbook",
                         "Write each of the 19 numbers named beside a puzzle once, one in each tile, so "
                         "that every line of tiles from edge to edge adds up to the sum named there. %1")
            .arg(lines)
            .toStdString();
    const int sum = MagicLineSum(*lowest).value_or(0);
    // The four values go in through one arg call, which replaces them together. Chained calls
    // would also look for placeholders inside text already put in.
    return translate("Workbook",
                     "Write each of the numbers %1 to %2 once, one in each tile, so that every line of "
                     "tiles from edge to edge adds up to %3. %4")
        .arg(Number(*lowest), Number(*lowest + kMagicValues - 1), Number(sum), lines)
        .toStdString();
}

// withNumbers adds the range, which a label needs in a mixed book, where the rule on the page may
// not name it.
std::string WorkbookSum(int lowest, bool withNumbers) {
    const QString sum = Number(MagicLineSum(lowest).value_or(0));
    if (!withNumbers) return translate("Workbook", "Every line adds up to %1.").arg(sum).toStdString();
    return translate("Workbook", "Numbers %1 to %2. Every line adds up to %3.")
        .arg(Number(lowest), Number(lowest + kMagicValues - 1), sum)
        .toStdString();
}

std::string RangeNote(int lowest) {
    constexpr int kImages = 12;  // a magic hexagon turned six ways, and each mirrored
    // A single board means that the answers of a range differ by turning and mirroring alone, as
    // with 1 to 19; the text then warns the teacher of copying instead of setting a challenge.
    const int boards = CountArrangements(lowest).boards;
    const QString from = Number(lowest), to = Number(lowest + kMagicValues - 1);
    if (boards == 1)
        return translate("Workbook",
                         "With the numbers %1 to %2 there is only one magic hexagon, seen in %3 images "
                         "(turned and mirrored): every puzzle has it as its answer, so pupils can copy "
                         "answers.")
            .arg(from, to)
            .arg(kImages)
            .toStdString();
    return translate("Workbook",
                     "With the numbers %1 to %2 there are %3 different magic hexagons, each seen in %4 "
                     "images (turned and mirrored). A class challenge: how many can you find?")
        .arg(from, to)
        .arg(boards)
        .arg(kImages)
        .toStdString();
}

std::string WorkbookOptions(const TWorkbookJob& job) {
    // A code already holds the puzzle, so it takes the place of the count, the level, the numbers
    // and the seed. The options for shape, paper and layout follow in both cases.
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
    if (job.landscape) out += " --landscape";
    if (job.tileMm) out += " --tile-mm " + Decimal(*job.tileMm);
    if (job.perPage != 1) out += " --per-page " + std::to_string(job.perPage);
    if (job.sets > 1) out += " --sets " + std::to_string(job.sets);
    if (job.scratch) out += " --scratch";
    if (!job.answers) out += " --no-answers";
    if (job.solutions) out += " --solutions";
    // job.cover has three states. Unset, it leaves the choice to HasCover and no option is
    // written; set, either answer is written out, so that the book made again has the same pages.
    if (job.cover) out += *job.cover ? " --cover" : " --no-cover";
    return out;
}

bool HasCover(const TWorkbookJob& job, int puzzles) {
    // Tested before job.cover, so that not even --cover puts the page meant for the teacher into
    // the pupils' book.
    if (job.part == TBookPart::Pupils) return false;
    // A teacher's file without answers would have no page else.
    if (job.part == TBookPart::Teacher && !job.answers) return true;
    return job.cover.value_or(puzzles > kCoverAbove);
}

TBookPages WorkbookPages(const TWorkbookJob& job, int puzzles) {
    constexpr int kAnswersPerPage = kAnswerColumns * kAnswerRows;
    const int perPage = std::max(1, job.perPage);
    const int perSet = SetSize(job, puzzles), sets = SetCount(job, puzzles);
    TBookPages pages;
    pages.cover = HasCover(job, puzzles) ? 1 : 0;
    for (int set = 0; set < sets; ++set) {
        // Rounded up set by set, because sets do not share pages: two sets of 5 at 4 a page take 2
        // + 2 pages, where 10 puzzles in one set would take 3. The last set may be smaller than
        // the others.
        const int inSet = std::min(perSet, puzzles - set * perSet);
        if (PuzzlesIn(job)) pages.puzzle += (inSet + perPage - 1) / perPage;
        if (AnswersIn(job)) pages.answer += (inSet + kAnswersPerPage - 1) / kAnswersPerPage;
    }
    // The key belongs to the teacher's own file. Elsewhere its count stays 0, which DrawBook and
    // the cover read as no key.
    if (job.part == TBookPart::Teacher && AnswersIn(job)) {
        TWorkbookLayout layout;
        layout.pageWidth = BookPage(job).width;
        layout.pageHeight = BookPage(job).height;
        const int rows = KeyRowsPerPage(layout);
        pages.key = (puzzles + rows - 1) / rows;
    }
    return pages;
}

// Worked solutions are not in this count; DrawBook adds their pages once it has planned them.
int WorkbookPageCount(const TWorkbookJob& job, int puzzles) {
    const TBookPages pages = WorkbookPages(job, puzzles);
    return pages.cover + pages.key + pages.puzzle + pages.answer;
}

int AnswerPageOf(const TWorkbookJob& job, int puzzles, int index) {
    constexpr int kAnswersPerPage = kAnswerColumns * kAnswerRows;
    const int perSet = SetSize(job, puzzles);
    // With two sets of 15 and 12 answers a page, index 27 is in set 1. Set 0 takes 2 pages, and 27
    // - 15 = 12 falls on the second page of set 1, so the answer is 3 pages after the first answer
    // page.
    const int set = index / perSet;
    int page = WorkbookPages(job, puzzles).FirstAnswer();
    for (int s = 0; s < set; ++s)
        page += (std::min(perSet, puzzles - s * perSet) + kAnswersPerPage - 1) / kAnswersPerPage;
    return page + (index - set * perSet) / kAnswersPerPage;
}

namespace {

enum class TScratch { None, Right, Below };

// The "How to start" texts of the book's puzzle pages, each set once, from the job alone: a
// climbing book deals its levels as MakeBook does (its puzzle i of n at level i * k / n of the
// k it reaches; a book of fewer than k from the first to the last), every set alike.
std::vector<std::vector<QString>> PlannedStartTexts(const TWorkbookJob& job) {
    // With one level the text names no puzzle numbers, so a single sample stands for each page. A
    // book from a code goes this way too, WriteCodeBook having put the puzzle's level into the
    // job.
    if (!job.book.climb || !job.code.empty()) {
        TMagicPuzzle one;
        one.level = job.book.level;
        return {StartTexts({one}, 0, 1)};
    }
    std::vector<TLevel> levels;
    for (const TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert})
        for (const int lowest : job.book.mixed ? std::vector<int>(kMagicRanges.begin(), kMagicRanges.end())
                                               : std::vector<int>{job.book.lowest}) {
            // A level belongs to the climb as soon as one of the book's ranges reaches it; the
            // break keeps it from being listed again for the next range.
            const std::vector<TLevel> reached = SupportedLevels(lowest, job.book.orientation);
            if (std::find(reached.begin(), reached.end(), level) != reached.end()) {
                levels.push_back(level);
                break;
            }
        }
    if (levels.empty()) levels.push_back(TLevel::Easy);
    const std::size_t k = levels.size(), n = static_cast<std::size_t>(std::max(1, job.book.count));
    std::vector<TMagicPuzzle> book(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Ten puzzles over 4 levels get i * 4 / 10, which is 0 0 0 1 1 2 2 2 3 3. Three puzzles
        // over 4 levels take the second formula, i * 3 / 2 rounded to the nearest: 0, 2, 3, so
        // that the first and the last level both occur. A single puzzle avoids its division by n -
        // 1 = 0.
        const std::size_t at = n >= k || n < 2 ? i * k / n : (2 * i * (k - 1) + (n - 1)) / (2 * (n - 1));
        book[i].number = static_cast<int>(i) + 1;
        book[i].level = levels[std::min(at, k - 1)];
    }
    // A set, because each distinct page of texts is wrapped again for the widths and sizes tried,
    // and pages of one level repeat the same text.
    std::set<std::vector<QString>> pages;
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, job.perPage));
    for (std::size_t first = 0; first < n; first += perPage)
        pages.insert(StartTexts(book, first, std::min(n, first + perPage)));
    return {pages.begin(), pages.end()};
}

// The most lines a page's "How to start" texts take within width.
int StartLineCount(const std::vector<std::vector<QString>>& pages, double width, double points) {
    int most = 1;
    for (const std::vector<QString>& texts : pages) most = std::max(most, LineCount(StartLines(texts, width, points)));
    return most;
}

// The widest code a book of this job may print, for the room it is given.
QString WidestCode(const TWorkbookJob& job) {
    // For numbers from 1 this is "1:" and ten items "M-19" with commas between them. A code with
    // more givens is made to fit by CodeLines when it is drawn.
    QString code = (job.book.mixed ? QStringLiteral("-19") : QString::number(job.book.lowest)) + QLatin1Char(':');
    for (int i = 0; i < kCodeItemsPlanned; ++i) code += QStringLiteral("M-19,");
    code.chop(1);
    return translate("Workbook", "Code %1").arg(code);
}

std::vector<QString> SumTexts(const TWorkbookJob& job) {
    if (!job.book.mixed) return {Utf8(WorkbookSum(job.book.lowest, false))};
    std::vector<QString> out;
    for (int lowest : kMagicRanges) out.push_back(Utf8(WorkbookSum(lowest, true)));
    return out;
}

int MostLines(const std::vector<QString>& texts, double width, double points) {
    int most = 0;
    for (const QString& text : texts) most = std::max(most, static_cast<int>(WrapText(text, width, points).size()));
    return most;
}

double CodeRows(const TWorkbookJob& job, double width) {
    return static_cast<double>(WrapText(WidestCode(job), width, kCodePoints, false, TBreakAt::Commas).size()) *
               kCodeLeading +
           2;
}

// Where a puzzle's label goes: in a band above its board, its code below the board; the same
// with the QR code and the code in a narrow column right of the board, under the band's end; or
// all in a column left of the board.
enum class TLabels { Band, BandAndCodeColumn, Column };

// A puzzle page's boards in a grid of columns × rows, each with its label above or beside it
// and, where asked, an empty board for rough work beside or below it.
TWorkbookLayout GridLayout(const TWorkbookJob& job, const QRectF& area, int columns, int rows, TLabels labels,
                           TScratch scratch, double qrSide) {
    TWorkbookLayout layout;
    const bool beside = labels == TLabels::Column;
    const double cellWidth = area.width() / columns, cellHeight = area.height() / rows;
    const bool qr = !job.solveUrl.empty();
    const std::vector<QString> sums = SumTexts(job);
    // Falls to the smallest pitch that fits one of the boards or spare boards, so that all tiles
    // on a page have the same size. Without a puzzle it would stay infinite; PlanWorkbook refuses
    // such a job beforehand.
    double pitch = std::numeric_limits<double>::infinity();
    for (int i = 0; i < job.perPage; ++i) {
        // Filled row by row: in 2 columns the puzzle with index 3 goes to column 1 of row 1, both
        // counted from 0.
        const QRectF cell(area.left() + (i % columns) * cellWidth, area.top() + (i / columns) * cellHeight, cellWidth,
                          cellHeight);
        const QRectF inner = cell.adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
        QRectF boards, code, qrBox;
        if (beside) {
            const double column = std::max(kLabelBeside, qr ? qrSide + 4 : 0.0);
            const double text = column - 4;
            const double codeHeight = CodeRows(job, text);
            const double labelHeight = kPuzzleTitleRow + kStarRow + MostLines(sums, text, kSumPoints) * kSumLeading + 4;
            // Title, stars, sum, QR code and code stand one above the other. With a sum of three
            // lines the label takes 17 + 13 + 34.5 + 4 = 68.5 pt before the codes are added.
            const double needed = labelHeight + (qr ? qrSide + 4 : 0) + codeHeight;
            // A layout without boards means that this arrangement has no room. The search in
            // PlanWorkbook tries others and refuses the job if none has boards.
            if (needed > inner.height()) return {};
            boards = inner.adjusted(column, 0, 0, 0);
            code = QRectF(inner.left(), inner.bottom() - codeHeight, text, codeHeight);
            if (qr) qrBox = QRectF(inner.left(), code.top() - 4 - qrSide, qrSide, qrSide);
        } else {
            const double text = inner.width() - (qr ? qrSide + kGap : 0);
            if (text < 60) return {};
            // The sum on the title's line where it fits there, else below it.
            double widestSum = 0;
            for (const QString& sum : sums) widestSum = std::max(widestSum, TextWidth(sum, kSumPoints));
            // The title is measured with as many zeros as the count has digits: a book of 100
            // measures "Puzzle 000", so the room suits its last page as well as its first.
            const bool oneLine =
                TitleRowWidth(translate("Workbook", "Puzzle %1")
                                  .arg(QString(QString::number(job.book.count).size(), QLatin1Char('0')))) +
                    widestSum <=
                text;
            // As high as its text or, where the QR code stands in the band, the QR code with 3 pt
            // below it. Beside the board the QR code does not raise the band.
            const double band =
                std::max(kPuzzleTitleRow + (oneLine ? 0 : MostLines(sums, text, kSumPoints) * kSumLeading) + 3,
                         qr && labels == TLabels::Band ? qrSide + 3 : 0);
            if (labels == TLabels::BandAndCodeColumn) {
                // The QR code's quiet zone is the blank between it and the board.
                const double codeHeight = CodeRows(job, qrSide);
                if (qrSide + 3 + codeHeight > inner.height()) return {};
                // The board gives up the QR code's width on its right, and the code's text is
                // wrapped into that strip under the QR code.
                boards = inner.adjusted(0, band, -qrSide, 0);
                code = QRectF(inner.right() - qrSide, inner.top() + qrSide + 3, qrSide, codeHeight);
            } else {
                const double codeWidth = scratch == TScratch::Right ? inner.width() / 2 : inner.width();
                const double codeHeight = CodeRows(job, codeWidth);
                boards = inner.adjusted(0, band, 0, -codeHeight);
                code = QRectF(inner.left(), inner.bottom() - codeHeight, codeWidth, codeHeight);
            }
            if (qr) qrBox = QRectF(inner.right() - qrSide, inner.top(), qrSide, qrSide);
        }
        QRectF board = boards, spare;
        const double captionRow = kCodeLeading + 2;
        const bool codeBelow = labels == TLabels::Band;
        if (scratch == TScratch::Right) {
            // Board and spare board share the width. The caption needs a row under the spare one:
            // where the code lies below the board, its row is free on the right; otherwise
            // captionRow is taken off the spare board's height.
            board.setWidth(boards.width() / 2);
            spare =
                QRectF(board.right(), boards.top(), boards.width() / 2, boards.height() - (codeBelow ? 0 : captionRow));
            if (codeBelow) code.setWidth(board.width()), code.moveLeft(board.left());
        } else if (scratch == TScratch::Below) {
            // From the top come the board, the code where it belongs below the board, a gap, the
            // spare board and its caption. The two boards get equal heights, so neither holds the
            // common pitch down more than the other.
            const double each = (boards.height() - captionRow - code.height() - kGap) / 2;
            board.setHeight(each);
            if (codeBelow) code.moveTop(board.bottom());
            spare =
                QRectF(boards.left(), board.bottom() + (codeBelow ? code.height() : 0) + kGap, boards.width(), each);
        }
        if (board.width() <= 0 || board.height() <= 0) return {};
        layout.boards.push_back(board);
        layout.labels.push_back(inner);
        layout.codes.push_back(code);
        if (qr) layout.qr.push_back(qrBox);
        if (scratch != TScratch::None) {
            layout.scratch.push_back(spare);
            pitch = std::min(pitch, FitPitch(job, spare));
        }
        pitch = std::min(pitch, FitPitch(job, board));
    }
    layout.pitch = pitch;
    return layout;
}

}  // namespace

// Checks the options, sets heading, diagram, rule and hints from the top down, and then searches
// for the grid with the largest tiles in what is left. The places are settled once for the book,
// so its puzzle pages all look alike and their empty boards can be repeated.
std::variant<TWorkbookLayout, std::string> PlanWorkbook(const TWorkbookJob& job) {
    if (std::find(kPerPageChoices.begin(), kPerPageChoices.end(), job.perPage) == kPerPageChoices.end())
        return translate("Workbook", "--per-page takes 1, 2, 4 or 6, not %1").arg(job.perPage).toStdString();
    if (job.paper == TPaper::A5 && job.perPage > 2)
        return translate("Workbook",
                         "--per-page %1 does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles "
                         "stay large enough to write in")
            .arg(job.perPage)
            .toStdString();
    if (job.sets < 1 || job.sets > kMaxSets)
        return translate("Workbook", "--sets takes 1 to %1, not %2").arg(kMaxSets).arg(job.sets).toStdString();
    const TPageSize page = BookPage(job);
    const double pageWidth = page.width, pageHeight = page.height;
    const double width = pageWidth - 2 * kMargin;
    const double bottom = pageHeight - kMargin - kFooterHeight - kGap / 2;

    TWorkbookLayout layout;
    // The diagram stands at the top right, beside the heading and the rule, which share the
    // rest of the width.
    const TBoardReach reach = BoardReach(BoardSettings(job), kPaperStyle);
    const double diagramHeight = kDiagramWidth * reach.y / reach.x;
    layout.diagram = QRectF(kMargin + width - kDiagramWidth, kMargin, kDiagramWidth, diagramHeight);
    const double textWidth = width - kDiagramWidth - kGap;
    // The heading shares its row with the name and date while it fits in the row's first third.
    const QString heading =
        Heading(job) + (job.sets > 1 ? QStringLiteral("    ") + translate("Workbook", "Set %1").arg(u'W') : QString());
    // On upright A4 the text is about 486 pt wide, so the heading may take 486 * 0.36 - 8 = 167 pt
    // beside the name and date, in 18 down to 12 pt. A wide letter W stands for the set's, so one
    // size serves all sets.
    const double besideRoom = textWidth * 0.36 - 8;
    double headingHeight = kHeadingRow;
    layout.headingPoints = FittingSize(heading, besideRoom, kHeadingPoints, 12, true);
    if (TextWidth(heading, layout.headingPoints, true) <= besideRoom) {
        layout.heading = QRectF(kMargin, kMargin, besideRoom, kHeadingRow - 4);
        layout.nameLine = QRectF(kMargin + textWidth * 0.36, kMargin, textWidth * 0.64, kHeadingRow - 2);
    } else {
        // A heading too long for that gets the full width, down to 10 pt, and the name and date
        // move to a second row. The rule and the boards then start 17 - 4 = 13 pt lower.
        layout.headingPoints = FittingSize(heading, textWidth, kHeadingPoints, kSmallestHeading, true);
        if (TextWidth(heading, layout.headingPoints, true) > textWidth)
            return translate("Workbook",
                             "--title \"%1\" does not fit across a puzzle page of %2 even in %3 pt: shorten it")
                .arg(Utf8(job.title), Latin1(PaperName(job.paper)),
                     Utf8(NumberText(kSmallestHeading, std::chars_format::general)))
                .toStdString();
        layout.heading = QRectF(kMargin, kMargin, textWidth, kHeadingRow - 4);
        layout.nameLine = QRectF(kMargin, kMargin + kHeadingRow - 4, textWidth, kNameRow);
        headingHeight += kNameRow - 4;
    }
    const double ruleTop = kMargin + headingHeight;
    int ruleLines = 0;
    for (const std::string& rule : RuleTexts(job))
        ruleLines = std::max(ruleLines, static_cast<int>(WrapText(Utf8(rule), textWidth, kRulePoints).size()));
    // "How to start" below the rule beside the diagram, or across the page below both, whichever
    // leaves the boards more room.
    struct TStartPlace {
        // The area is what the boards get if the hints stand in start. inColumn tells that they
        // follow the rule beside the diagram, so the rule's box must end where they begin.
        QRectF start, area;
        bool inColumn = false;
    };
    const std::vector<std::vector<QString>> starts = PlannedStartTexts(job);
    const double ruleHeight = ruleLines * kRuleLeading + 2;
    const double textBottom = std::max(ruleTop + ruleHeight, layout.diagram.bottom());
    const auto boardsBelow = [&](double top) {
        return QRectF(QPointF(kMargin, top + kGap / 2), QPointF(kMargin + width, bottom));
    };
    const auto atTop = [&](double points) {
        const double leading = kRuleLeading * points / kRulePoints;
        const QRectF beside(kMargin, ruleTop + ruleHeight, textWidth,
                            StartLineCount(starts, textWidth, points) * leading + 2);
        const QRectF across(kMargin, textBottom + 2, width, StartLineCount(starts, width, points) * leading + 2);
        // Beside the diagram the text is narrower and may need more lines, but the boards must
        // start below the diagram anyway. The column wins when the lower end of hints and diagram
        // lies no deeper than text set across the page would.
        if (std::max(beside.bottom(), layout.diagram.bottom()) <= across.bottom())
            return TStartPlace{beside, boardsBelow(std::max(beside.bottom(), layout.diagram.bottom())), true};
        return TStartPlace{across, boardsBelow(across.bottom()), false};
    };
    // In order of preference: above the boards in 11 pt, in the footer, above the boards in 9 pt.
    // The search keeps a pointer into this vector, so nothing may be added once it runs.
    std::vector<TStartPlace> places{atTop(kRulePoints)};
    // Where that leaves the tiles too small or no room for rough work: a page of one text whose
    // text fits in the footer's middle in the footer's 9 pt stands there; else all in 9 pt above.
    const double footSide =
        TextWidth(translate("Workbook", "Puzzle page %1 of %2").arg(u"00000", u"00000"), kFooterPoints) + 12;
    // The space between the footer's outer parts. The right one is measured with five-digit page
    // numbers, and the same width is left free on the left.
    const QRectF foot(kMargin + footSide, pageHeight - kMargin - kFooterHeight, width - 2 * footSide, kFooterHeight);
    if (std::all_of(starts.begin(), starts.end(), [](const auto& texts) { return texts.size() == 1; }) &&
        StartLineCount(starts, foot.width(), kFooterPoints) == 1)
        places.push_back({foot, boardsBelow(textBottom), false});
    places.push_back(atTop(kFooterPoints));

    // The grid and the labels' place that give the largest tiles; with rough work, the same
    // with a spare board by each puzzle where the tiles stay large enough.
    // A QR code is some 20 mm, a little smaller where the tiles would otherwise be too small.
    const double needed = job.tileMm ? *job.tileMm * kPointsPerMm : kMinPitch;
    // The lambda best reads this by reference, so the search must set it before it calls arrange.
    bool qrColumn = false;  // also the QR code and the code beside the board
    const auto best = [&](const QRectF& area, TScratch scratch) {
        TWorkbookLayout chosen;
        const auto grids = [&](std::initializer_list<TLabels> kinds, double qrSide) {
            for (int columns = 1; columns <= job.perPage; ++columns) {
                const int rows = (job.perPage + columns - 1) / columns;
                // Drops a grid that could do with a column or a row less. Six puzzles keep 1 by 6,
                // 2 by 3, 3 by 2 and 6 by 1; 4 columns would still need 2 rows, for which 3
                // columns are enough.
                if ((columns - 1) * rows >= job.perPage || columns * (rows - 1) >= job.perPage) continue;
                for (const TLabels labels : kinds) {
                    TWorkbookLayout candidate = GridLayout(job, area, columns, rows, labels, scratch, qrSide);
                    // A later grid must win by more than rounding, so among equal ones the first
                    // tried stays.
                    if (candidate.pitch > chosen.pitch * (1 + 1e-9)) chosen = std::move(candidate);
                }
            }
        };
        // The QR code shrinks to 85 % and then 75 % of its side while the tiles are smaller than
        // needed. Without a solveUrl no room depends on it, and one pass is enough.
        for (const double qrMm : {kQrSideMm, kQrSideMm * 0.85, kQrSideMm * 0.75}) {
            if (qrColumn)
                grids({TLabels::Band, TLabels::Column, TLabels::BandAndCodeColumn}, qrMm * kPointsPerMm);
            else
                grids({TLabels::Band, TLabels::Column}, qrMm * kPointsPerMm);
            if (job.solveUrl.empty() || chosen.pitch >= needed * (1 - 1e-12)) break;
        }
        return chosen;
    };
    const auto arrange = [&](const QRectF& boards) {
        TWorkbookLayout grid = best(boards, TScratch::None);
        if (job.scratch) {
            // Both places for the spare boards are tried, and the better one counts only if its
            // tiles are large enough. Otherwise the plain grid goes back, enough turns it down,
            // and the search moves on to the next place for the hints.
            TWorkbookLayout right = best(boards, TScratch::Right), below = best(boards, TScratch::Below);
            TWorkbookLayout& spare = right.pitch >= below.pitch ? right : below;
            if (spare.pitch >= needed * (1 - 1e-12)) grid = std::move(spare);
        }
        return grid;
    };
    // Good enough: the tiles as large as needed, and rough work where it was asked for.
    const auto enough = [&](const TWorkbookLayout& grid) {
        return grid.pitch >= needed * (1 - 1e-12) && (!job.scratch || !grid.scratch.empty());
    };
    // The first place that is good enough, else the one with the largest tiles; the QR code beside
    // the board only where no place is good enough with it above.
    TWorkbookLayout grid;
    const TStartPlace* place = nullptr;
    bool good = false;
    for (const bool column : {false, true}) {
        qrColumn = column;
        for (const TStartPlace& p : places) {
            TWorkbookLayout candidate = arrange(p.area);
            good = enough(candidate);
            // The first candidate is taken whatever its size, so place is set after the loop. Grid
            // and place change together, because the boards fit the area of their own place.
            if (good || !place || candidate.pitch > grid.pitch * (1 + 1e-9)) grid = std::move(candidate), place = &p;
            if (good) break;
        }
        if (good || job.solveUrl.empty()) break;
    }
    layout.start = place->start;
    layout.rule = QRectF(kMargin, ruleTop, textWidth, place->inColumn ? ruleHeight : textBottom - ruleTop);
    if (grid.boards.empty())
        return translate("Workbook", "the page has no room for %n puzzles", nullptr, job.perPage).toStdString();
    layout.boards = std::move(grid.boards);
    layout.labels = std::move(grid.labels);
    layout.codes = std::move(grid.codes);
    layout.scratch = std::move(grid.scratch);
    layout.qr = std::move(grid.qr);
    layout.pitch = grid.pitch;
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    // The largest pitch that fits, kept before --tile-mm replaces it, to check the asked size
    // against and to name in the refusal.
    const double fit = layout.pitch;
    if (job.tileMm) {
        layout.pitch = *job.tileMm * kPointsPerMm;
        // pt per board px, as the boards are drawn; the board's area in those px must fit an int.
        const double scale = layout.pitch / kBoardDiameter;
        const double side = std::max(place->area.width(), place->area.height());
        // isnormal turns away a scale that has underflowed, and the second test keeps the board's
        // sides in px within what DrawBookBoard can turn into an int.
        if (!std::isnormal(scale) || side / scale > kMaxFieldPx)
            return translate("Workbook", "--tile-mm %1 is too small to draw")
                .arg(Utf8(NumberText(*job.tileMm, std::chars_format::general)))
                .toStdString();
        if (layout.pitch > fit * (1 + 1e-12)) {
            // Rounded down to a tenth, so that the size named in the message does fit: 14.37 mm is
            // given as 14.3.
            const double largest = std::floor(fit / kPointsPerMm * 10) / 10;
            const QString tile = Utf8(Decimal(*job.tileMm)), paper = Latin1(PaperName(job.paper));
            const QString most = Utf8(Decimal(largest));
            if (job.perPage == 1)
                return (job.landscape ? translate("Workbook",
                                                  "--tile-mm %1 does not fit on %2 landscape below the title "
                                                  "and the rule; the largest that fits is %3")
                                      : translate("Workbook",
                                                  "--tile-mm %1 does not fit on %2 below the title and the "
                                                  "rule; the largest that fits is %3"))
                    .arg(tile, paper, most)
                    .toStdString();
            return (job.landscape ? translate("Workbook",
                                              "--tile-mm %1 does not fit on %2 landscape at %3 puzzles a page "
                                              "below the title and the rule; the largest that fits is %4")
                                  : translate("Workbook",
                                              "--tile-mm %1 does not fit on %2 at %3 puzzles a page below "
                                              "the title and the rule; the largest that fits is %4"))
                .arg(tile, paper, QString::number(job.perPage), most)
                .toStdString();
        }
    }

    // Twelve answers a page: three across and four down, or on a page lying down four across.
    const int answerColumns = job.landscape ? kAnswerRows : kAnswerColumns;
    const int answerRows = job.landscape ? kAnswerColumns : kAnswerRows;
    const double top = kMargin + kAnswerTitleHeight;
    // On upright A4 each answer gets about 183 by 188 pt, with the top 14 pt for its label.
    const double cellWidth = width / answerColumns, cellHeight = (bottom - top) / answerRows;
    for (int row = 0; row < answerRows; ++row)
        for (int column = 0; column < answerColumns; ++column)
            layout.answerBoards.emplace_back(kMargin + column * cellWidth + kGap / 2,
                                             top + row * cellHeight + kAnswerLabelHeight, cellWidth - kGap,
                                             cellHeight - kAnswerLabelHeight - kGap / 2);
    layout.answerPitch = FitPitch(job, layout.answerBoards.front());
    return layout;
}

std::variant<std::vector<TMagicPuzzle>, std::string> MakeWorkbookPuzzles(const TWorkbookJob& job) {
    // The first set is made from the book's own seed, just as for a job of one set, so asking for
    // more sets leaves set A unchanged.
    auto first = MakeBookOrRefusal(job.book);
    if (const auto* refusal = std::get_if<TRefusal>(&first)) return RefusalText(*refusal).toStdString();
    std::vector<TMagicPuzzle> all = std::get<std::vector<TMagicPuzzle>>(std::move(first));
    if (job.sets <= 1) return all;
    std::set<std::pair<int, TCellValues>> seen;
    // Two puzzles count as the same when range and givens agree, for then their codes agree too.
    for (const TMagicPuzzle& p : all) seen.insert({p.lowest, p.givens});
    // Each set's seed, and each retry's, drawn from the book's by a splitmix step.
    std::uint64_t state = job.book.seed;
    // Starts from the book's seed alone, so the same job gives the same sets again. The unsigned
    // sums and products wrap around by the language's rules. Each call moves the state on, so a
    // retry also changes the seeds of the sets after it.
    const auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    };
    constexpr int kRetries = 8;  // fresh puzzles tried in place of one an earlier set has
    for (int set = 1; set < std::clamp(job.sets, 1, kMaxSets); ++set) {
        TBookRequest request = job.book;
        request.seed = next();
        auto made = MakeBookOrRefusal(request);
        if (const auto* refusal = std::get_if<TRefusal>(&made)) return RefusalText(*refusal).toStdString();
        for (TMagicPuzzle& puzzle : std::get<std::vector<TMagicPuzzle>>(made)) {
            // The limit ends the search where few different puzzles exist; after eight tries the
            // puzzle is kept as it is.
            for (int retry = 0; retry < kRetries && seen.contains({puzzle.lowest, puzzle.givens}); ++retry) {
                TBookRequest one = request;
                one.seed = next();
                // The set has already settled this puzzle's level and range, so the replacement is
                // asked for with just those and without climb or mix.
                one.count = 1;
                one.climb = false;
                one.mixed = false;
                one.level = puzzle.level;
                one.lowest = puzzle.lowest;
                auto again = MakeBook(one);
                if (auto* fresh = std::get_if<std::vector<TMagicPuzzle>>(&again)) {
                    // The new puzzle takes over the number of the one it replaces, so the set's
                    // numbering stays unbroken.
                    fresh->front().number = puzzle.number;
                    puzzle = std::move(fresh->front());
                }
            }
            seen.insert({puzzle.lowest, puzzle.givens});
            all.push_back(std::move(puzzle));
        }
    }
    return all;
}

QByteArray WorkbookJson(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    const int perSet = SetSize(job, static_cast<int>(puzzles.size()));
    TJson list = TJson::array();
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const TMagicPuzzle& puzzle = puzzles[i];
        // Each inner pair starts with a string, by which nlohmann::json builds an object from the
        // list and not an array of arrays.
        TJson item{{"number", puzzle.number}, {"level", std::string(LevelName(puzzle.level))},
                   {"stars", puzzle.stars},   {"rule", puzzle.rule},
                   {"steps", puzzle.steps},   {"givens", ByLetter(puzzle.givens)},
                   {"code", CodeOf(puzzle)}};
        if (AnswersIn(job)) {
            TCellValues answer;
            for (int cell = 0; cell < kMagicCells; ++cell)
                answer[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
            item["answer"] = ByLetter(answer);
        }
        if (job.sets > 1) item["set"] = std::string(1, SetLetter(static_cast<int>(i) / perSet));
        // In a mixed book range and sum differ from puzzle to puzzle, so each carries its own; in
        // other books they stand once at the top level.
        if (job.book.mixed) {
            item["numbers"] = TJson::array({puzzle.lowest, puzzle.lowest + kMagicValues - 1});
            item["line_sum"] = MagicLineSum(puzzle.lowest).value_or(0);
        }
        list.push_back(std::move(item));
    }
    TJson book{{"orientation", std::string(WordOf(kOrientationWords, job.book.orientation))}, {"puzzles", list}};
    // Written as text, because a 64-bit seed can exceed 2^53, above which readers that keep JSON
    // numbers as doubles would round it. A book from a code has no seed to record.
    if (job.code.empty()) book["seed"] = std::to_string(job.book.seed);
    if (job.book.mixed) {
        book["numbers"] = std::string(kMixedWord);
    } else {
        book["numbers"] = TJson::array({job.book.lowest, job.book.lowest + kMagicValues - 1});
        book["line_sum"] = MagicLineSum(job.book.lowest).value_or(0);
    }
    if (job.sets > 1) book["sets"] = job.sets;
    if (!job.title.empty()) book["title"] = job.title;
    std::string out;
    Indented(book, 0, out);
    out += '\n';
    return QByteArray::fromStdString(out);
}

std::optional<QString> WriteWorkbookTo(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                       QIODevice& device) {
    // Given set A alone, the other sets are made here, the same as MakeWorkbookPuzzles makes them.
    if (job.sets > 1 && job.code.empty() && static_cast<int>(puzzles.size()) == job.book.count) {
        // With a count of 10 and 2 sets, 20 puzzles show that the sets are already there, while 10
        // are set A alone. The call below passes all of them and so does not come back to this
        // branch.
        const auto all = MakeWorkbookPuzzles(job);
        if (const auto* reason = std::get_if<std::string>(&all)) return QString::fromStdString(*reason);
        TWorkbookJob whole = job;
        // Clamped as MakeWorkbookPuzzles clamps it, so that the cover and the pages speak of as
        // many sets as were made.
        whole.sets = std::clamp(job.sets, 1, kMaxSets);
        return WriteWorkbookTo(whole, std::get<std::vector<TMagicPuzzle>>(all), device);
    }
    switch (job.format) {
        case TWorkbookFormat::Json:
            return WriteBytes(device, WorkbookJson(job, puzzles));
        case TWorkbookFormat::Pdf:
            return WritePdfBook(job, puzzles, device);
        case TWorkbookFormat::Png:
        case TWorkbookFormat::Svg:
            return WriteStackedBook(job, puzzles, device);
    }
    // The switch has no default, so a compiler can warn when a format is added without a case;
    // this line answers for a value outside the enum.
    return QStringLiteral("unknown format");
}

// Sets the device's page size, direction and margins itself from the job, so whatever page the
// caller chose is replaced.
std::optional<QString> PaintPuzzlePages(const TWorkbookJob& job, const TMagicPuzzle& puzzle,
                                        QPagedPaintDevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    return DrawOnPaged(job, std::get<TWorkbookLayout>(planned), {puzzle}, device);
}

std::optional<QString> WritePuzzlePdf(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QIODevice& device) {
    return WritePdfBook(job, {puzzle}, device);
}

std::optional<QString> WriteCodeBook(const TWorkbookJob& job, QIODevice& device) {
    const auto read = ParsePuzzleCode(job.code);
    if (const auto* refusal = std::get_if<TRefusal>(&read)) return RefusalText(*refusal);
    const TCodedPuzzle& coded = std::get<TCodedPuzzle>(read);
    TWorkbookJob one = job;
    // Written out anew from what was read, so that the options on a cover name the puzzle in the
    // form PuzzleCode gives it.
    one.code = PuzzleCode(coded);
    one.book.lowest = coded.lowest;
    // The caller's count and sets do not apply to a single coded puzzle. Left as they were, they
    // would put set names and wrong page counts into the book.
    one.book.count = 1;
    one.sets = 1;
    const TMagicPuzzle puzzle = BookPuzzle(coded, 1, job.book.orientation);
    // The level is known only once the puzzle has been worked out. It must be in the job before
    // planning, because PlannedStartTexts measures the hints for that level.
    one.book.level = puzzle.level;
    return WriteWorkbookTo(one, {puzzle}, device);
}

}  // namespace tessaly
