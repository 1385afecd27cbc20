// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solve_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <array>

#include "ui/solve_board.h"

namespace tessaly {

namespace {

// Presents the solving board to assistive technology as a five by five table whose children are
// the tiles, and sends the events that tell of changes. SolveInterface, the installed factory,
// makes the table object for a TSolveBoard; the table makes a tile's interface when child() is
// first asked for it. The Notify functions find the table through BoardInterface, build an event
// on one of its tiles and pass it to Sink(). The table remembers the last announced names, so a
// refresh tells of changed tiles alone. InstallSolveAccessibility must run before the board is
// first queried, or BoardInterface finds no such table and nothing is sent.
class TSolveCellAccessible;

class TSolveBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TSolveBoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {
        // The names at creation are the baseline NotifySolveBoardChanged compares with. Without
        // them the first change after creation would count as a first naming and go unsaid.
        if (const TSolveSession* session = this->board().session()) {
            const std::set<int> revealed = RevealedCells(*session);
            for (int cell = 0; cell < kMagicCells; ++cell) spoken_[cell] = CellName(*session, cell, revealed);
        }
    }
    ~TSolveBoardAccessible() override;

    // The result is a void pointer, so the cast to the table base must happen here: with two
    // bases, that part of the object has an address of its own.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cast holds because SolveInterface makes this class only under TSolveBoard's own class
    // name.
    TSolveBoard& board() const { return *static_cast<TSolveBoard*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return TSolveBoard::tr("Board", "the solving board's name");
        if (t == QAccessible::Description) {
            const TSolveSession* session = board().session();
            if (session == nullptr) return {};
            return TSolveBoard::tr("Magic hexagon of the numbers %1 to %2; every line adds up to %3")
                .arg(QString::number(session->Lowest()), QString::number(session->Lowest() + kMagicValues - 1),
                     QString::number(session->LineSum()));
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return kMagicCells; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override {
        return board().hasFocus() ? child(board().selected()) : nullptr;
    }
    // The point is in screen coordinates, so each tile's rectangle is moved there first. The
    // rectangles are squares, and those of adjacent rows overlap a little; in the overlap the
    // lower cell number is returned.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int cell = 0; cell < kMagicCells; ++cell) {
            const QRectF rect = board().CellRect(cell);
            if (QRectF(board().mapToGlobal(rect.topLeft().toPoint()), rect.size()).contains(QPointF(x, y)))
                return child(cell);
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Rows hold 3, 4, 5, 4 and 3 tiles, so some places in the five by five table are vacant: row
    // 0, column 3 gives null.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int cell = CellAt(row, column);
        return cell < 0 ? nullptr : child(cell);
    }
    int selectedCellCount() const override { return 1; }
    // The board has one selected tile at a time, which is why the count above is a constant.
    QList<QAccessibleInterface*> selectedCells() const override { return {child(board().selected())}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override {
        return row >= 0 && row < 5 ? TSolveBoard::tr("%n cells", "a row of the board", RowLength(row)) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 5; }
    int rowCount() const override { return 5; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Handed out by reference: NotifySolveBoardChanged writes the new names back through it.
    std::array<QString, kMagicCells>& spoken() { return spoken_; }

private:
    // An id of 0 means that the tile's interface has not been made. Mutable, because child() is
    // const and fills the ids in as they are needed.
    mutable std::array<QAccessible::Id, kMagicCells> cells_{};
    std::array<QString, kMagicCells> spoken_;  // each cell's name as last announced
};

class TSolveCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TSolveCellAccessible(TSolveBoard& board, int cell) : board_(&board), cell_(cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return !board_.isNull(); }
    // A tile is painted, not a widget, so it has no object of its own; events reach it through its
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!board_ || board_->session() == nullptr) return {};
        // Worked out afresh at each query, so it does not depend on the table's spoken names,
        // which serve for comparison alone.
        if (t == QAccessible::Name) return CellName(*board_->session(), cell_, board_->revealed());
        // The last announcement, on the focused tile: Orca speaks a change of its description.
        if (t == QAccessible::Description) return board_->selected() == cell_ ? board_->announcement() : QString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!board_) return {};
        const QRectF rect = board_->CellRect(cell_);
        return QRect(board_->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Once the board is destroyed the QPointer is null, and the state says just that the tile is
    // invalid. Otherwise a tile is focused when it is selected and the board has the keyboard
    // focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!board_) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = board_->selected() == cell_;
        state.focused = state.selected && board_->hasFocus();
        state.readOnly = board_->session() != nullptr && board_->session()->IsGiven(cell_);
        return state;
    }

    bool isSelected() const override { return board_ && board_->selected() == cell_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return CellColumn(cell_); }
    int rowIndex() const override { return CellRow(cell_); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int cell() const { return cell_; }

private:
    QPointer<TSolveBoard> board_;
    int cell_;
};

// Registering an interface gives it to Qt's cache, so the tiles are deleted by id rather than with
// delete. Tiles nobody asked for have no id and are passed over.
TSolveBoardAccessible::~TSolveBoardAccessible() {
    for (QAccessible::Id id : cells_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// Made on the first request and registered, so later requests for the same tile return the same
// interface under the same id. An index outside the board gives null.
QAccessibleInterface* TSolveBoardAccessible::child(int index) const {
    if (index < 0 || index >= kMagicCells) return nullptr;
    if (cells_[index] == 0)
        cells_[index] = QAccessible::registerAccessibleInterface(new TSolveCellAccessible(board(), index));
    return QAccessible::accessibleInterface(cells_[index]);
}

// Compares pointers with the interfaces already made; a tile without an id cannot be the one asked
// about.
int TSolveBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (cells_[cell] != 0 && QAccessible::accessibleInterface(cells_[cell]) == child) return cell;
    return -1;
}

// Null leaves the object to Qt's other factories. The widget check comes first because both casts
// below rely on it.
QAccessibleInterface* SolveInterface(const QString& key, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (key == QLatin1String(TSolveBoard::staticMetaObject.className()))
        return new TSolveBoardAccessible(static_cast<QWidget*>(object));
    // Orca speaks a notification's name as it is shown, unasked.
    if (key == QLatin1String("QLabel") && object->objectName() == QLatin1String(kSolveAnnouncerName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// The query makes the table if there is none yet. The result is null if the board has some other
// interface or none, and callers must check.
TSolveBoardAccessible* BoardInterface(TSolveBoard& board) {
    return dynamic_cast<TSolveBoardAccessible*>(QAccessible::queryAccessibleInterface(&board));
}

void Notify(QAccessibleEvent* event) {
    if (QAccessible::isActive()) QAccessible::updateAccessibility(event);
}

TAccessibleEventSink& Sink() {
    static TAccessibleEventSink sink = &Notify;
    return sink;
}

}  // namespace

TAccessibleEventSink SetSolveEventSink(TAccessibleEventSink sink) {
    const TAccessibleEventSink previous = Sink();
    // Null is stored as &Notify, so the sink can be called unchecked and SolveListening can tell a
    // replacement from the default.
    Sink() = sink != nullptr ? sink : &Notify;
    return previous;
}

// Qt would build the interfaces for an event even with nobody listening.
bool SolveListening() { return Sink() != &Notify || QAccessible::isActive(); }

void SendSolveEvent(QAccessibleEvent& event) {
    if (SolveListening()) Sink()(&event);
}

void InstallSolveAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&SolveInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void NotifySolveBoardChanged(TSolveBoard& board) {
    if (!SolveListening() || board.session() == nullptr) return;
    TSolveBoardAccessible* table = BoardInterface(board);
    if (table == nullptr) return;
    // One entry can rename several tiles, since a name also tells where else its number stands;
    // hence all are compared.
    for (int cell = 0; cell < kMagicCells; ++cell) {
        const QString name = CellName(*board.session(), cell, board.revealed());
        // Nothing was said before the first puzzle, so nothing is said to have changed.
        const bool first = table->spoken()[cell].isEmpty();
        if (table->spoken()[cell] == name) continue;
        // Stored even when nothing is sent, so that the next change to this tile is announced.
        table->spoken()[cell] = name;
        if (first) continue;
        // The event lives on the stack for this call, so a sink that records must copy what it
        // needs before returning.
        QAccessibleEvent event(table->child(cell), QAccessible::NameChanged);
        SendSolveEvent(event);
    }
}

// The tile's description is read from the board's announcement, so SetAnnouncement has to come
// before this call.
void NotifySolveAnnouncement(TSolveBoard& board) {
    if (!SolveListening()) return;
    TSolveBoardAccessible* table = BoardInterface(board);
    if (table == nullptr) return;
    QAccessibleEvent event(table->child(board.selected()), QAccessible::DescriptionChanged);
    SendSolveEvent(event);
}

// The cell must be on the board: child() returns null for any other, and the event is built on its
// result.
void NotifySolveCellFocus(TSolveBoard& board, int cell) {
    if (!SolveListening()) return;
    TSolveBoardAccessible* table = BoardInterface(board);
    if (table == nullptr) return;
    QAccessibleEvent event(table->child(cell), QAccessible::Focus);
    SendSolveEvent(event);
}

}  // namespace tessaly
