// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "puzzle/solve_session.h"

namespace tessaly {

// The most a line's label takes, in pitches (the distance between neighbouring cells).
inline constexpr double kSolveLabelWidth = 0.75, kSolveLabelHeight = 0.25;
inline constexpr double kSolveLetterHeight = 0.15;  // a tile's letter, in pitches

// Where the solving board's parts lie in a widget of a given size, px.
struct TSolveLayout {
    int diameter = 0;  // the drawer's tile diameter; neighbours' centres lie this far apart
    std::array<QPointF, kMagicCells> centres{};
    // The centre of each line's label beyond its first and its last cell.
    std::array<std::array<QPointF, 2>, kMagicLines> labels{};
};
TSolveLayout LayoutSolveBoard(int width, int height);

// Rows 0..4 from the top, of 3, 4, 5, 4 and 3 cells; columns from the left within a row.
int CellRow(int cell);
int CellColumn(int cell);
int RowLength(int row);
int CellAt(int row, int column);  // -1 where there is none

// The cell on screen next to `cell` in a direction (dx, dy each −1, 0 or 1, as the arrow keys
// give them); `cell` itself at the board's edge.
int NeighbourCell(int cell, int dx, int dy);

// Words for the board, shared by what is drawn and what assistive technology reads.
QString CellPlace(int cell);  // "top row, first"
// "given 10", "your 7", "shown 5" (a number a hint, a reveal or Solve wrote), "your 9, 9 is also in N";
// `revealed` is RevealedCells(session), worked out once for all tiles.
QString CellContent(const TSolveSession& session, int cell, const std::set<int>& revealed);
QString CellName(const TSolveSession& session, int cell,
                 const std::set<int>& revealed);  // "A, top row, first, given 10"
QString CellName(const TSolveSession& session, int cell);
// "26/38", after ✓ or ✗ when complete; a line holding a repeated number never shows ✓.
QString LineLabel(const TLineReport& report, int lineSum, bool repeat = false);
// Whether a line holds a tile whose number is on the board twice.
bool LineHasRepeat(const TSolveSession& session, int line);
QString CellLines(const TSolveSession& session, int cell);  // its three lines' sums, in words

// The board of the solving window: the drawer's 19-tile board in touching hexagons on paper,
// scaled with the widget, with each cell's letter, number or pencil marks, and each line's sum
// at both of its ends. One focusable item; the keys that play are the window's business.
class TSolveBoard : public QWidget {
    Q_OBJECT
public:
    explicit TSolveBoard(QWidget* parent = nullptr);

    void SetSession(const TSolveSession* session);
    const TSolveSession* session() const { return session_; }
    const std::set<int>& revealed() const { return revealed_; }  // as last drawn

    int selected() const { return selected_; }
    void Select(int cell);
    // What is being typed into the selected cell before Enter; empty for none.
    const QString& typing() const { return typing_; }
    void SetTyping(const QString& text);
    // Typing notes pencil marks rather than numbers: it is drawn small and grey.
    void SetPencilMode(bool on);
    // Entries that the last check found wrong, until they change.
    const std::set<int>& wrong() const { return wrong_; }
    void SetWrong(std::set<int> cells);
    // The cell and line a hint points at; -1 for none.
    void SetPointer(int cell, int line);
    // The tiles and lines a hint's words name, drawn marked on the board.
    void SetMarked(std::vector<int> cells, std::vector<int> lines);
    int pointerCell() const { return pointerCells_.empty() ? -1 : pointerCells_.front(); }
    const std::vector<int>& markedLines() const { return pointerLines_; }
    // Every line's sum, or only those of the three lines through the selected tile.
    void SetAllSums(bool on);
    bool allSums() const { return allSums_; }
    // Whether a line's sum is drawn now.
    bool SumShown(int line) const;
    // What the focused tile says besides its name: the last announcement.
    const QString& announcement() const { return announcement_; }
    void SetAnnouncement(const QString& text);
    // The board's state changed: repaint it, and tell assistive technology.
    void Refresh();

    const TSolveLayout& layout() const { return layout_; }
    QRectF CellRect(int cell) const;

signals:
    void selectionChanged(int cell);
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage& Board();
    void PaintCell(QPainter& painter, int cell) const;
    void PaintLabels(QPainter& painter) const;
    void PaintMarkedLines(QPainter& painter) const;
    void AnnounceFocus();

    const TSolveSession* session_ = nullptr;
    TSolveLayout layout_;
    QImage board_;  // the drawer's board at the widget's device pixels
    int selected_ = 0;
    QString typing_;
    bool pencil_ = false;
    std::set<int> wrong_;
    std::vector<int> pointerCells_, pointerLines_;
    bool allSums_ = false;
    QString announcement_;
    std::set<int> revealed_, repeated_;  // refreshed with the board
};

}  // namespace tessaly
