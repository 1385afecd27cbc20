// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solve_board.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "language/teaching_words_tr.h"
#include "puzzle/teaching_words.h"
#include "ui/solve_accessible.h"

namespace tessaly {

namespace {

// Lays out and paints the solving board, turns mouse presses into a selection, and words tiles and
// lines for speech. LayoutSolveBoard derives tile centres and label positions from the widget's
// size; the constructor and resizeEvent store them in layout_, which painting, hit testing and
// CellRect share. Rows, columns and neighbours come from UnitCentres instead, which does not
// depend on the size. The session is read through a pointer, so whoever changes it must call
// Refresh to renew the cached sets of revealed and repeated tiles. The bare board is kept as an
// image, and the session's contents are painted over it.
constexpr double kSqrt3 = 1.7320508075688772;
// Board and labels span 6.8 × 7 pitches; the rest is margin. A label sits 1 pitch beyond a row's
// end cell and 1.45 or 1.9 beyond a diagonal's, by its direction: at one distance the labels
// of neighbouring diagonals would meet. So placed, boxes of kSolveLabelWidth × kSolveLabelHeight
// stay 0.14 pitch apart.
constexpr double kWidthPitches = 7.0, kHeightPitches = 7.3;
constexpr double kRowBeyond = 1.0, kFallingBeyond = 1.45, kRisingBeyond = 1.9;
constexpr double kLabelWidth = kSolveLabelWidth, kLabelHeight = kSolveLabelHeight;

const QColor kEntryInk(20, 70, 170);
const QColor kPencilInk(70, 70, 70);
const QColor kLetterInk(90, 90, 90);
const QColor kSelectedFill(255, 242, 190);
const QColor kSelectedEdge(0, 90, 200);
const QColor kRightInk(0, 110, 0);
const QColor kWrongInk(175, 0, 0);
const QColor kPointerEdge(200, 100, 0);
const QColor kLeaderInk(175, 175, 175);
const QColor kRevealedInk(120, 40, 150);
const QColor kRepeatEdge(225, 165, 0);  // amber, apart from the wrong ink
// Partly transparent, so the tile outlines under a marked line still show.
const QColor kMarkedLine(255, 150, 0, 110);

// Used both to place the tiles and to draw them, so that numbers land inside their outlines. The
// orientation must stay the one MagicLines is asked for in this code, or a line's cells would not
// lie in a row on the screen.
TBoardSettings SolveSettings(int diameter) {
    TBoardSettings settings;
    settings.shape = TTileShape::Hexagons;
    settings.sizeIndex = 2;
    settings.diameter = diameter;
    settings.orientation = TOrientation::LongRow;
    return settings;
}

constexpr TDrawStyle kSolveStyle{.plain = true, .touching = true};

// Centres at a pitch of 1, for the arrows and the words.
const std::array<QPointF, kMagicCells>& UnitCentres() {
    static const std::array<QPointF, kMagicCells> centres = [] {
        // The large size keeps any rounding small: the pitch is 20000 / 7.3 = 2739.7 and the
        // diameter 2738, so half a pixel is about 0.0002 of a pitch, far below the 0.01 that
        // NeighbourCell allows.
        const TSolveLayout layout = LayoutSolveBoard(20000, 20000);
        std::array<QPointF, kMagicCells> unit{};
        QPointF middle;
        // The mean of the centres is the middle of the board. With it as origin the middle row has
        // y = 0, which CellRow relies on.
        for (const QPointF& c : layout.centres) middle += c / kMagicCells;
        for (int cell = 0; cell < kMagicCells; ++cell) unit[cell] = (layout.centres[cell] - middle) / layout.diameter;
        return unit;
    }();
    return centres;
}

constexpr char kWordsContext[] = "tessaly::TSolveBoard";

// Qt finds a translation by context, source text and comment together, so the comment is kept
// beside the text and must match the one marked for translation.
struct TSourceText {
    const char* source;
    const char* comment;
};

// Translates at each call, so the static tables of source texts follow a change of language.
QString Said(const TSourceText& text) { return QCoreApplication::translate(kWordsContext, text.source, text.comment); }

// A cell's place in its row, said after the row: a language may make it agree with its word for a tile.
QString Ordinal(int index) {
    // Indexed by CellColumn, 0 to 4, without a check; the longest row has five tiles.
    static const TSourceText kWords[] = {
        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "first", "a tile's place in its row"),
        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "second", "a tile's place in its row"),
        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "third", "a tile's place in its row"),
        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "fourth", "a tile's place in its row"),
        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "fifth", "a tile's place in its row")};
    return Said(kWords[index]);
}

// The minus sign where a number is drawn; assistive technology reads the hyphen as minus.
QString Drawn(int number) { return number < 0 ? QStringLiteral("\u2212%1").arg(-number) : QString::number(number); }

// With `drawn` a negative number gets the true minus sign for painting, otherwise the hyphen for
// speech.
QString Numbers(const TPencilMarks& marks, const QString& separator, bool drawn) {
    QStringList words;
    for (int number : marks) words << (drawn ? Drawn(number) : QString::number(number));
    return words.join(separator);
}

// The corners start at 30 degrees, which puts a corner at the top and upright sides at left and
// right. The inradius is thus half the width, and tiles of a row touch when their centres are two
// inradii apart.
QPolygonF Hexagon(QPointF centre, double inradius) {
    QPolygonF polygon;
    const double circumradius = 2 * inradius / kSqrt3;
    for (int k = 0; k < 6; ++k) {
        const double t = (30 + 60 * k) * 3.14159265358979323846 / 180;
        polygon << centre + QPointF(circumradius * std::cos(t), circumradius * std::sin(t));
    }
    return polygon;
}

QFont PixelFont(double pixels, bool bold) {
    QFont font = QGuiApplication::font();
    // Qt takes only pixel sizes above zero, so a tiny board still gets a font of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// The largest font no bigger than `pixels` in which text fits `width`.
QFont FittedFont(const QString& text, double pixels, double width, bool bold) {
    QFont font = PixelFont(pixels, bold);
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // Width grows about in step with size: text 100 wide at 20 pixels, to fit 80, is set at 16.
    // Empty text has no width and keeps the full size, which also avoids a division by zero.
    if (wide > width && wide > 0) font = PixelFont(pixels * width / wide, bold);
    return font;
}

}  // namespace

TSolveLayout LayoutSolveBoard(int width, int height) {
    TSolveLayout layout;
    const double pitch = std::min(width / kWidthPitches, height / kHeightPitches);
    // Rounded down to an even number, so that the radius is whole: at 330 by 330 the pitch is 45.2
    // and the diameter 44. At least 2, so that a widget with no size still has a usable layout.
    layout.diameter = std::max(2, 2 * static_cast<int>(pitch / 2));
    const TBoardSettings settings = SolveSettings(layout.diameter);
    for (const TTilePlacement& tile : LayoutBoard(settings, width, height)) {
        const TPointF exact = LatticeCentre(settings, width, height, tile);
        // Cells are numbered by the tile's letter, 'A' being 0, whatever the order in which
        // LayoutBoard lists them.
        layout.centres[tile.letter - 'A'] = QPointF(static_cast<double>(exact.x), static_cast<double>(exact.y));
    }
    const double d = layout.diameter;
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    for (int line = 0; line < kMagicLines; ++line) {
        const TMagicLine& l = lines[line];
        // Goes on from a line's end tile in the direction given by its inner neighbour. As y grows
        // downward, x and y steps of the same sign mean a line falling to the right. Both signs
        // flip at the other end, so the two ends of a line get the same distance.
        const auto beyond = [&](int end, int inner) {
            const QPointF from = layout.centres[l.cells[inner]], to = layout.centres[l.cells[end]];
            const QPointF step = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
            const double t = std::abs(step.y()) < 1e-6 ? kRowBeyond
                             : step.x() * step.y() > 0 ? kFallingBeyond
                                                       : kRisingBeyond;
            return to + step * (t * d);
        };
        // The first label lies before the line's first tile, the second beyond its last;
        // PaintLabels relies on this order.
        layout.labels[line] = {beyond(0, 1), beyond(l.length - 1, l.length - 2)};
    }
    return layout;
}

// Rows are half the square root of 3 apart, about 0.866. The top row, at y = -1.732, gives -2 + 2
// = 0, and the middle row gives 2. Rounding absorbs small errors in the centres.
int CellRow(int cell) { return static_cast<int>(std::lround(UnitCentres()[cell].y() / (kSqrt3 / 2))) + 2; }

// The column is the number of tiles of the same row further left, so it starts at 0 in every row,
// however far that row is indented.
int CellColumn(int cell) {
    int column = 0;
    for (int other = 0; other < kMagicCells; ++other)
        column += CellRow(other) == CellRow(cell) && UnitCentres()[other].x() < UnitCentres()[cell].x();
    return column;
}

// Gives 3, 4, 5, 4 and 3 for rows 0 to 4; the caller keeps the row in that range.
int RowLength(int row) { return 5 - std::abs(row - 2); }

// Returns -1 for a place the row does not reach, such as row 0, column 3.
int CellAt(int row, int column) {
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (CellRow(cell) == row && CellColumn(cell) == column) return cell;
    return -1;
}

// Steps dy rows down and dx tiles across, and returns the cell itself where no tile lies that way,
// so a move off the edge leaves the selection alone.
int NeighbourCell(int cell, int dx, int dy) {
    const auto& centres = UnitCentres();
    const QPointF from = centres[cell];
    int best = cell;
    double bestScore = 0;
    for (int other = 0; other < kMagicCells; ++other) {
        const QPointF d = centres[other] - from;
        const int row = CellRow(other) - CellRow(cell);
        if (row != dy) continue;
        // For a straight move, distance across weighs ten times as much as distance from the
        // middle column. From x = 1 in the middle row, upward, the tiles at 0.5 and 1.5 are
        // equally near and score 5.5 and 6.5, so the one at 0.5 is taken.
        double score;
        if (dy == 0) {
            if (std::lround(d.x()) != dx) continue;
            score = 0;
        } else if (dx == 0) {
            // Straight up or down: the nearest cell across, ties toward the middle column.
            score = std::abs(d.x()) * 10 + std::abs(centres[other].x());
        } else {
            // A slanting move to the next row shifts half a pitch sideways: from the middle tile,
            // dx = 1 looks for x = 0.5.
            if (std::abs(d.x() - 0.5 * dx) > 0.01) continue;
            score = 0;
        }
        // While best is still the cell itself, nothing has been found. The small margin keeps
        // rounding noise from deciding a tie: the lower cell number stays.
        if (best == cell || score < bestScore - 1e-9) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

QString CellPlace(int cell) {
    // In the order of CellRow, top to bottom.
    static const TSourceText kRows[] = {QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "top row", "board row"),
                                        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "second row", "board row"),
                                        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "middle row", "board row"),
                                        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "fourth row", "board row"),
                                        QT_TRANSLATE_NOOP3("tessaly::TSolveBoard", "bottom row", "board row")};
    return TSolveBoard::tr("%1, %2", "a tile's row, then its place in the row")
        .arg(Said(kRows[CellRow(cell)]), Ordinal(CellColumn(cell)));
}

// Being given is tested before being revealed, and a given tile must hold a value, since it is
// read there without a check. `revealed` comes from the caller, so the board can pass its cached
// set.
QString CellContent(const TSolveSession& session, int cell, const std::set<int>& revealed) {
    const std::optional<int> value = session.Values()[cell];
    QString out;
    if (session.IsGiven(cell))
        out = TSolveBoard::tr("given %1", "a tile's content").arg(*value);
    else if (value && revealed.count(cell))
        out = TSolveBoard::tr("shown %1", "a tile's content: a number a hint or Reveal wrote in").arg(*value);
    else if (value)
        out = TSolveBoard::tr("your %1", "a tile's content: the pupil's number").arg(*value);
    if (value) {
        const TPhrase repeat = RepeatPhrase(Repeats(session.Values()), cell);
        // No English text means that the tile's number has no repeat to tell of, and the content
        // ends with the number.
        if (English(repeat).empty()) return out;
        // The sentence's full stop goes: it ends the tile's name.
        QString also = TranslatedPhrase(repeat);
        if (also.endsWith(QLatin1Char('.'))) also.chop(1);
        return TSolveBoard::tr("%1, %2", "a tile's number, then where else it is").arg(out, also);
    }
    // Reached by tiles without a value; pencil marks under a placed number are not spoken.
    const TPencilMarks& marks = session.Marks(cell);
    if (marks.empty()) return TSolveBoard::tr("empty", "a tile's content");
    return TSolveBoard::tr("empty, pencil %1", "a tile's content: the pencil marks")
        .arg(Numbers(marks, QStringLiteral(" "), false));
}

// True as soon as one tile of the line holds a repeated number, even if its twin stands on another
// line. Searches stop at l.length because a line may use fewer places than the array has.
bool LineHasRepeat(const TSolveSession& session, int line) {
    const TMagicLine& l = MagicLines(TOrientation::LongRow)[line];
    for (const TRepeat& repeat : Repeats(session.Values()))
        for (int tile : repeat.tiles)
            if (std::find(l.cells.begin(), l.cells.begin() + l.length, tile) != l.cells.begin() + l.length) return true;
    return false;
}

// NotifySolveBoardChanged compares these strings to find changed tiles, so anything added here is
// also announced when it changes.
QString CellName(const TSolveSession& session, int cell, const std::set<int>& revealed) {
    return TSolveBoard::tr("%1, %2, %3", "a tile's letter, place and content")
        .arg(QChar::fromLatin1(MagicLetter(cell)), CellPlace(cell), CellContent(session, cell, revealed));
}

// For callers without a cached set of revealed tiles: works it out from the session.
QString CellName(const TSolveSession& session, int cell) { return CellName(session, cell, RevealedCells(session)); }

// With a needed sum of 38, an open line at 20 reads 20/38, and a complete one has a tick or a
// cross before its sums. A line with the right sum but a repeated number gets no tick, since the
// sum alone does not make it right.
QString LineLabel(const TLineReport& report, int lineSum, bool repeat) {
    const QString sums = Drawn(report.sum) + QLatin1Char('/') + Drawn(lineSum);
    switch (report.status) {
        case TLineStatus::Right:
            return repeat ? sums : QStringLiteral("\u2713") + sums;
        case TLineStatus::Wrong:
            return QStringLiteral("\u2717") + sums;
        case TLineStatus::Open:
            break;
    }
    return sums;
}

QString CellLines(const TSolveSession& session, int cell) {
    const TSessionReport report = session.Report();
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    QStringList parts;
    for (int line = 0; line < kMagicLines; ++line) {
        const TMagicLine& l = lines[line];
        if (std::find(l.cells.begin(), l.cells.begin() + l.length, cell) == l.cells.begin() + l.length) continue;
        const TLineReport& r = report.lines[line];
        const bool repeat = LineHasRepeat(session, line);
        // The repeat is tested before plain Right, so a line with the needed sum and a number
        // twice is not called right.
        const QString state = r.status == TLineStatus::Right && repeat
                                  ? TSolveBoard::tr("complete, with a number twice", "a line's state")
                              : r.status == TLineStatus::Right ? TSolveBoard::tr("complete and right", "a line's state")
                              : r.status == TLineStatus::Wrong ? TSolveBoard::tr("complete and wrong", "a line's state")
                                                               : TSolveBoard::tr("open", "a line's state");
        // Spoken letter by letter: blanks between them rather than the dashes.
        const QString letters = QString::fromStdString(LineLetters(line)).replace(QChar(0x2013), QLatin1Char(' '));
        parts << TSolveBoard::tr("line %1: %2 of %3, %4", "a line's letters, its sum, the sum it needs, its state")
                     .arg(letters, QString::number(r.sum), QString::number(session.LineSum()), state);
    }
    return parts.join(TSolveBoard::tr("; ", "between a tile's lines"));
}

TSolveBoard::TSolveBoard(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(330, 330);  // a pitch of 45 px, at which the labels still read
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Set here as well as in resizeEvent, so that CellRect has centres to work with before the
    // first resize.
    layout_ = LayoutSolveBoard(width(), height());
}

// Drops what belonged to the former puzzle but keeps the selected tile, the pencil mode and the
// choice of sums. The pointer is kept and read at each paint, so the session must live until
// another, or null, is set.
void TSolveBoard::SetSession(const TSolveSession* session) {
    session_ = session;
    wrong_.clear();
    typing_.clear();
    pointerCells_.clear();
    pointerLines_.clear();
    announcement_.clear();
    Refresh();
}

void TSolveBoard::Select(int cell) {
    if (cell < 0 || cell >= kMagicCells) return;
    const bool moved = cell != selected_;
    selected_ = cell;
    // Unfinished typing goes even when the same tile is selected again.
    typing_.clear();
    update();
    if (moved) {
        // Moving speaks the tile alone: what was said before stays behind.
        announcement_.clear();
        // Sent after the old announcement is cleared, so a slot may set a new one, and before the
        // focus is told, so that one is already there to be read.
        emit selectionChanged(cell);
        AnnounceFocus();
    }
}

// Shown in the selected tile in place of its contents; the session is not touched.
void TSolveBoard::SetTyping(const QString& text) {
    typing_ = text;
    update();
}

void TSolveBoard::SetPencilMode(bool on) {
    pencil_ = on;
    update();
}

// The marks stay through Refresh, until replaced here or dropped by SetSession, and are painted
// only on tiles that hold a value.
void TSolveBoard::SetWrong(std::set<int> cells) {
    wrong_ = std::move(cells);
    update();
}

// A negative cell or line means none. Both are replaced together, so passing -1 twice clears the
// marking.
void TSolveBoard::SetPointer(int cell, int line) {
    SetMarked(cell >= 0 ? std::vector<int>{cell} : std::vector<int>{},
              line >= 0 ? std::vector<int>{line} : std::vector<int>{});
}

void TSolveBoard::SetMarked(std::vector<int> cells, std::vector<int> lines) {
    pointerCells_ = std::move(cells);
    pointerLines_ = std::move(lines);
    update();
}

void TSolveBoard::SetAllSums(bool on) {
    allSums_ = on;
    update();
}

// Unless all sums are wanted, a line's sum shows while the selected tile lies on it.
bool TSolveBoard::SumShown(int line) const {
    if (allSums_) return true;
    const TMagicLine& l = MagicLines(TOrientation::LongRow)[line];
    return std::find(l.cells.begin(), l.cells.begin() + l.length, selected_) != l.cells.begin() + l.length;
}

// Stores the text without telling anyone; NotifySolveAnnouncement, called afterwards, sends the
// event.
void TSolveBoard::SetAnnouncement(const QString& text) { announcement_ = text; }

// To be called after each change to the session. The sets are renewed before the notification
// because the tile names it compares are built from revealed_.
void TSolveBoard::Refresh() {
    if (session_ != nullptr) {
        revealed_ = RevealedCells(*session_);
        repeated_.clear();
        for (const TRepeat& repeat : Repeats(session_->Values()))
            repeated_.insert(repeat.tiles.begin(), repeat.tiles.end());
    }
    update();
    NotifySolveBoardChanged(*this);
}

void TSolveBoard::AnnounceFocus() {
    if (hasFocus()) NotifySolveCellFocus(*this, selected_);
}

void TSolveBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    NotifySolveCellFocus(*this, selected_);
    // Qt tells of the board's own focus after this; the tile's focus, told again, comes last.
    QTimer::singleShot(0, this, &TSolveBoard::AnnounceFocus);
}

void TSolveBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // The selected tile's edge is solid with the focus and dashed without it.
    update();
}

QRectF TSolveBoard::CellRect(int cell) const {
    const double r = layout_.diameter / 2.0;
    return QRectF(layout_.centres[cell] - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

void TSolveBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_ = LayoutSolveBoard(width(), height());
    // A null image makes Board() draw afresh at the new size.
    board_ = QImage();
}

const QImage& TSolveBoard::Board() {
    const qreal ratio = devicePixelRatioF();
    // The ratio can change without a resize, for example on a move to another screen. The image is
    // sized in device pixels: 400 units at a ratio of 1.5 take 600 pixels.
    if (board_.isNull() || board_.devicePixelRatio() != ratio) {
        board_ = QImage(qRound(width() * ratio), qRound(height() * ratio), QImage::Format_RGB32);
        board_.setDevicePixelRatio(ratio);
        TQImageSurface surface(board_, QGuiApplication::font(), QColor(Qt::black));
        DrawBoard(surface, SolveSettings(layout_.diameter), kSolveStyle);
    }
    return board_;
}

void TSolveBoard::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    for (int cell = 0; cell < kMagicCells; ++cell) {
        // Tests the hexagon itself, not the square of CellRect, so a press just outside a slanting
        // side goes to the neighbouring tile or to none.
        if (Hexagon(layout_.centres[cell], layout_.diameter / 2.0).containsPoint(at, Qt::OddEvenFill)) {
            // Before Select, which tells of the new tile only if the board has the focus.
            // cellClicked follows even when the tile was already selected, while selectionChanged
            // does not.
            setFocus(Qt::MouseFocusReason);
            Select(cell);
            emit cellClicked(cell);
            return;
        }
    }
    // A press outside the tiles takes the focus and leaves the selection as it is.
    setFocus(Qt::MouseFocusReason);
}

void TSolveBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Board());
    if (session_ == nullptr) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // First, so that the bands lie above the bare board but below numbers and labels.
    PaintMarkedLines(painter);
    for (int cell = 0; cell < kMagicCells; ++cell) PaintCell(painter, cell);
    PaintLabels(painter);
}

void TSolveBoard::PaintCell(QPainter& painter, int cell) const {
    const double d = layout_.diameter;
    const QPointF c = layout_.centres[cell];
    const bool selected = cell == selected_;
    if (selected) {
        // Inside the drawn outline, so the neighbours' edges stay as the drawer left them.
        const double edge = std::max(3.0, d * 0.06);
        painter.setPen(
            QPen(kSelectedEdge, edge, hasFocus() ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(kSelectedFill);
        painter.drawPolygon(Hexagon(c, d / 2 - edge / 2 - 1));
    } else if (std::find(pointerCells_.begin(), pointerCells_.end(), cell) != pointerCells_.end()) {
        painter.setPen(QPen(kPointerEdge, std::max(2.0, d * 0.035), Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(Hexagon(c, d / 2 - std::max(2.0, d * 0.035)));
    }

    painter.setPen(kLetterInk);
    painter.setFont(PixelFont(d * kSolveLetterHeight, false));
    const QRectF letterBox(c.x() - d * 0.2, c.y() - d * 0.47, d * 0.4, d * 0.2);
    painter.drawText(letterBox, Qt::AlignCenter, QString(QChar::fromLatin1(MagicLetter(cell))));

    const QRectF numberBox(c.x() - d * 0.45, c.y() - d * 0.25, d * 0.9, d * 0.5);
    const std::optional<int> value = session_->Values()[cell];
    // Typing hides the tile's value or marks while it lasts; the underscore stands for the cursor.
    if (selected && !typing_.isEmpty()) {
        painter.setPen(pencil_ ? kPencilInk : kEntryInk);
        QFont font = PixelFont(d * (pencil_ ? 0.2 : 0.36), false);
        font.setItalic(true);
        painter.setFont(font);
        painter.drawText(numberBox, Qt::AlignCenter,
                         QString(typing_).replace(QLatin1Char('-'), QChar(0x2212)) + QLatin1Char('_'));
    } else if (value) {
        const bool given = session_->IsGiven(cell);
        const QString text = Drawn(*value);
        const bool revealed = revealed_.count(cell) != 0;
        painter.setPen(given ? QColor(Qt::black) : revealed ? kRevealedInk : kEntryInk);
        QFont font = FittedFont(text, d * (given ? 0.42 : 0.40), d * 0.8, given);
        // A number the pupil did not work out: slanted and in its own colour, not the colour alone.
        font.setItalic(revealed);
        painter.setFont(font);
        painter.drawText(numberBox, Qt::AlignCenter, text);
        if (repeated_.count(cell) != 0) {
            painter.save();
            painter.setPen(QPen(kRepeatEdge, std::max(2.5, d * 0.045), Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            // Further in than the selection's edge: with a diameter of 100 this ring lies 41 from
            // the centre and that one 46, so a selected tile can show both.
            painter.drawPolygon(Hexagon(c, d / 2 - std::max(4.0, d * 0.09)));
            const QString twice = QStringLiteral("twice");
            painter.setFont(FittedFont(twice, d * 0.14, d * 0.5, true));
            painter.drawText(QRectF(c.x() - d * 0.3, c.y() + d * 0.22, d * 0.6, d * 0.18), Qt::AlignCenter, twice);
            painter.restore();
        }
        if (wrong_.count(cell) != 0) {
            // A cross over the number, and the mark below it: not the colour alone.
            painter.setPen(QPen(kWrongInk, std::max(2.0, d * 0.03)));
            const QRectF box(c.x() - d * 0.22, c.y() - d * 0.17, d * 0.44, d * 0.34);
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.bottomLeft(), box.topRight());
            const QString mark = QStringLiteral("\u2717 wrong");
            painter.setFont(FittedFont(mark, d * 0.15, d * 0.6, true));
            painter.drawText(QRectF(c.x() - d * 0.35, c.y() + d * 0.22, d * 0.7, d * 0.2), Qt::AlignCenter, mark);
        }
    } else if (!session_->Marks(cell).empty()) {
        painter.setPen(kPencilInk);
        const TPencilMarks& marks = session_->Marks(cell);
        // Up to nine in a 3 × 3 grid; more, as a count, so that nothing overflows the tile.
        if (marks.size() > 9) {
            const QString count = QStringLiteral("%1 marks").arg(marks.size());
            painter.setFont(FittedFont(count, d * 0.16, d * 0.7, false));
            painter.drawText(numberBox, Qt::AlignCenter, count);
        } else {
            const double cellW = d * 0.24, cellH = d * 0.16;
            // One size for all marks, fitted to two digits and, where the range goes below zero, a
            // minus sign.
            const QString widest = session_->Lowest() < 0 ? QStringLiteral("\u221288") : QStringLiteral("88");
            painter.setFont(FittedFont(widest, cellH * 0.95, cellW * 0.95, false));
            int k = 0;
            for (int number : marks) {
                // Fills row by row, three to a row: the fifth mark has k = 4 and lands in column 1
                // of row 1, the middle of the grid.
                const QRectF box(c.x() - 1.5 * cellW + (k % 3) * cellW, c.y() - 1.4 * cellH + (k / 3) * cellH, cellW,
                                 cellH);
                painter.drawText(box, Qt::AlignCenter, Drawn(number));
                ++k;
            }
        }
    }
}

void TSolveBoard::PaintMarkedLines(QPainter& painter) const {
    const double d = layout_.diameter;
    painter.save();
    painter.setPen(QPen(kMarkedLine, std::max(6.0, d * 0.22), Qt::SolidLine, Qt::RoundCap));
    for (int line : pointerLines_) {
        // SetMarked takes its lines unchecked, so numbers outside the table are passed over here.
        if (line < 0 || line >= kMagicLines) continue;
        const TMagicLine& l = MagicLines(TOrientation::LongRow)[line];
        painter.drawLine(layout_.centres[l.cells[0]], layout_.centres[l.cells[l.length - 1]]);
    }
    painter.restore();
}

void TSolveBoard::PaintLabels(QPainter& painter) const {
    const double d = layout_.diameter;
    const TSessionReport report = session_->Report();
    // One size for every label, from the widest a line of this range can show.
    const QString widest =
        session_->Lowest() < 0 ? QStringLiteral("\u2717\u221288/\u221288") : QStringLiteral("\u271788/88");
    // Fitted in bold, the wider: a complete line's label is bold at the same size.
    const QFont bold = FittedFont(widest, d * kLabelHeight * 0.85, d * kLabelWidth, true);
    QFont plain = bold;
    plain.setBold(false);
    for (int line = 0; line < kMagicLines; ++line) {
        const TLineStatus status = report.lines[line].status;
        if (!SumShown(line)) continue;
        const QString text = LineLabel(report.lines[line], session_->LineSum(), LineHasRepeat(*session_, line));
        QFont font = status == TLineStatus::Open ? plain : bold;
        // An underline besides the colour and the cross, so a wrong line can be told without
        // seeing colour.
        font.setUnderline(status == TLineStatus::Wrong);
        painter.setFont(font);
        painter.setPen(status == TLineStatus::Right   ? kRightInk
                       : status == TLineStatus::Wrong ? kWrongInk
                                                      : kLetterInk);
        const bool pointed = std::find(pointerLines_.begin(), pointerLines_.end(), line) != pointerLines_.end();
        const TMagicLine& l = MagicLines(TOrientation::LongRow)[line];
        // At one end only, beyond the line's last tile along its direction: a sum belongs to one line.
        for (int end = 1; end < 2; ++end) {
            const QPointF at = layout_.labels[line][end];
            const QRectF box(at.x() - d * kLabelWidth / 2, at.y() - d * kLabelHeight / 2, d * kLabelWidth,
                             d * kLabelHeight);
            // A faint leader from the end cell's edge ties the label to its line.
            const QPointF from = layout_.centres[l.cells[end == 0 ? 0 : l.length - 1]];
            const QPointF step = (at - from) / std::hypot(at.x() - from.x(), at.y() - from.y());
            // How far the box reaches from its centre toward the tile, and a little more, so the
            // leader stops short of the text. For a level line this is half the box's width plus
            // 0.04 of the diameter.
            const double reach =
                std::abs(step.x()) * box.width() / 2 + std::abs(step.y()) * box.height() / 2 + d * 0.04;
            painter.save();
            painter.setPen(QPen(kLeaderInk, 1, Qt::DotLine));
            // Starts 0.55 of the diameter from the tile's centre, just outside its side at 0.5.
            painter.drawLine(from + step * (d * 0.55), at - step * reach);
            painter.restore();
            if (pointed) {
                // Saved and restored so that the text below is still drawn in the colour of the
                // line's status.
                painter.save();
                painter.setPen(QPen(kPointerEdge, std::max(1.5, d * 0.02), Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(box.adjusted(-2, -1, 2, 1), 3, 3);
                painter.restore();
            }
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

}  // namespace tessaly
