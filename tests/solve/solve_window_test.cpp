// SPDX-License-Identifier: GPL-3.0-or-later
// The solving window, driven as a user drives it: keys on the board, the commands, the number
// buttons; what it draws, what assistive technology reads, what it keeps between runs.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLockFile>
#include <QPrintDialog>
#include <QLocale>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include <cmath>
#include <memory>

#include "puzzle/puzzle_code.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/solve_accessible.h"
#include "ui/solve_games.h"
#include "ui/solve_window.h"
#include "ui_TForm1.h"

using namespace tessaly;

namespace {

// The six-corner puzzle as a std::string, so that it can go straight into Open() and be compared
// with Code(). Those comparisons are on exact text, so they hold only while a session writes its
// code in this one spelling, whatever case or spaces it was given in. Six tiles are given, which
// leaves 13 to place.
const std::string kSixCorners(kSixCornerCode);

// Cells are indexed by letter throughout: 0 is A, 5 is F, 18 is S. The tests also go the other way
// with 'F' - 'A', so the two must stay in step.
QString Letter(int cell) { return QString(QChar::fromLatin1(MagicLetter(cell))); }

// The keys a player types to put `number` into `cell`.
void Type(QWidget& board, int cell, int number) {
    // The letter selects the cell and drops anything half typed, the digits build up a pending
    // number, and Return commits it. Cell 5 with 12 is sent as f, 1, 2, Return. A negative number
    // sends its minus first, which only a puzzle with negative numbers takes. In pencil mode the
    // same keys switch a pencil mark on or off instead.
    QTest::keyClick(&board, static_cast<char>('a' + cell));
    QTest::keyClicks(&board, QString::number(number));
    QTest::keyClick(&board, Qt::Key_Return);
}

// Sums read off the values, without the window's help.
int LineSumOf(const TCellValues& values, int line) {
    // An empty cell counts as 0, so an open line gives the sum of what is in it so far. The lines
    // are not all of one length, so the loop has to stop at l.length.
    const TMagicLine& l = MagicLines(TOrientation::LongRow)[line];
    int sum = 0;
    for (int i = 0; i < l.length; ++i) sum += values[l.cells[i]].value_or(0);
    return sum;
}

// Filled by initTestCase when QuietHandler is installed. QuietHandler passes on to it every
// message it does not swallow, so other warnings still reach the handler that was there before.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns each time a main window's size limits change.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Both the type and the wording have to match. A critical message with the same words, or any
    // other warning, still gets through.
    if (type == QtWarningMsg && message.contains(QLatin1String("This plugin does not support"))) return;
    previousHandler(type, context, message);
}

// The interface belongs to Qt's accessibility cache, so callers must not delete it. Its children
// are indexed like the cells: child(5) is F.
QAccessibleInterface* Board(TSolveWindow& window) { return QAccessible::queryAccessibleInterface(&window.board()); }

// A file that cannot be opened reads as empty, which lets a test poll for a file that has not been
// written yet.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE only return from this helper. A failure marks the test as failed, but the
// calling test runs on to its next statement.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Whether the window shows `text` in a line of its own.
bool Shows(QWidget& window, const QString& text) {
    // The search goes through all descendants, and isVisible() is false when a parent is hidden,
    // so a label inside a hidden panel does not count. The text has to match as a whole, not in
    // part.
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel* label) { return label->isVisible() && label->text() == text; });
}

// Runs answer on the next modal widget, or popup menu, to appear.
std::unique_ptr<QTimer> OnNextModal(std::function<void(QWidget&)> answer) {
    // A dialog or menu may run its own event loop inside the call that opens it, so the answer has
    // to be armed before that call. The timer looks for a modal widget every 20 ms. The caller
    // must hold on to the returned pointer, since destroying the timer ends the watch.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    // The slot holds the timer as a raw pointer: it is stored in the timer's own connection, so an
    // owning pointer there would keep the timer alive for ever. The answer is copied in, because
    // this function has returned by the time it runs.
    QObject::connect(timer.get(), &QTimer::timeout, [t = timer.get(), answer] {
        // A popup menu is not a modal widget, so it needs the second lookup. Until one of the two
        // is found and visible, the timer simply tries again at the next tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) modal = QApplication::activePopupWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped first, so that the answer is given once even if the dialog stays open past the
        // next tick. The widget is also the context of the single shot below, which therefore does
        // not fire if the widget is destroyed first.
        t->stop();
        // Out of the timer's slot: the answer may close a dialog that runs its own loop.
        QTimer::singleShot(0, modal, [answer, modal] { answer(*modal); });
    });
    timer->start();
    return timer;
}

}  // namespace

// Qt Test runs the private slots as tests, once for each row where a slot of the same name ending
// in _data supplies rows. The tests share a temporary settings folder, emptied of stored games
// before each run, and one owned window. Most of them call Shown() to open a puzzle with the board
// focused, send keys or trigger actions, then compare the session, the status line, the drawing,
// the accessible tree or the stored files. Tests about keeping games destroy the window and call
// Shown() again, so that the second window has only the disk to go by.
class SolveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void solvesTheSixCornerSheetByKeyboardAlone();
    void arrowsMoveToTheNeighbourOnScreen_data();
    void arrowsMoveToTheNeighbourOnScreen();
    void typingEdits_data();
    void typingEdits();
    void lineLabelsShowTheSums();
    void checkMarksExactlyTheWrongEntries();
    void hintPointsThenApplies();
    void anEntrySaysWhatItDid();
    void pencilMarksNeverOverflow();
    void theLayoutFitsAndStaysPut();
    void commandsHaveKeys();
    void enterCodeRefusesABadCode_data();
    void enterCodeRefusesABadCode();
    void numberButtonsPlaceAndShowUse();
    void timerPausesWhenHiddenOrInactive();
    void cellsReadAsATable();
    void accessibleFocusFollowsTheSelection();
    void aPlacedNumberIsDrawnInItsCell();
    void printsThePuzzlePage_data();
    void printsThePuzzlePage();
    void resumesTheLastGame();
    void dropsACorruptStoredGame();
    void takesOverTheOlderVersionsGame();
    void keepsEachPuzzlesGame();
    void keepsTheNewestHundredGames();
    void twoWindowsOnOnePuzzleTakeTheNewerGame();
    void aClockAtItsBoundIsKept();
    void settingsLockNotAFile_data();
    void settingsLockNotAFile();
    void gamesLockNotAFile();
    void aBusyLockWaitsThenSaves();
    void aFullOrReadOnlyFolderSaysSo();
    void focusAfterDialogs_data();
    void focusAfterDialogs();
    void ignoresASettingsFifo();
    void opensFromTheMainWindowMenu();
    void commandLine_data();
    void commandLine();
    void badCodeExitsWithOneLine();

private:
    // Where QSettings puts its native file on Unix for organization "Tessaly" and application
    // "tessaly", with XDG_CONFIG_HOME pointing at config_. The tests that use QSettings directly
    // must give the same two names to reach this file.
    QString ConfigFile() const { return config_.filePath(QStringLiteral("Tessaly/tessaly.conf")); }
    TSolveWindow& Shown(const std::optional<std::string>& code);

    // Declared before window_, so it is destroyed after it: the folder is still there while a
    // window goes away.
    QTemporaryDir config_;
    // Null between tests. A reference obtained from Shown() is dead after window_.reset(), so the
    // tests that reset it call Shown() again for a new one.
    std::unique_ptr<TSolveWindow> window_;
};

void SolveWindowTest::initTestCase() {
    // The returned handler is kept because QuietHandler forwards to it.
    previousHandler = qInstallMessageHandler(QuietHandler);
    QVERIFY(config_.isValid());
    // Before the first QSettings: its paths are read once.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

// Runs before every test and every data row, so a window opened without a code finds only what
// that test stored itself. Both removals do nothing harmful when there is nothing to remove.
void SolveWindowTest::init() {
    QFile::remove(ConfigFile());
    QDir(config_.filePath(QStringLiteral("Tessaly/games"))).removeRecursively();
}

// Runs after a failed test as well, so a window never lives on into the next test, whose init()
// clears the files under it.
void SolveWindowTest::cleanup() { window_.reset(); }

// Without a code the window opens the game played last, or a new puzzle when none is stored. The
// assignment builds the new window before the old one is destroyed, so a test in which the first
// must be gone by then has to call window_.reset() itself.
TSolveWindow& SolveWindowTest::Shown(const std::optional<std::string>& code) {
    window_ = std::make_unique<TSolveWindow>();
    window_->Open(code);
    window_->show();
    window_->activateWindow();
    // Only a warning: QVERIFY contains a plain return, which does not compile in a function that
    // returns a reference. Tests that depend on the active window check for it themselves.
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the solving window did not become active");
    window_->board().setFocus();
    return *window_;
}

void SolveWindowTest::solvesTheSixCornerSheetByKeyboardAlone() {
    TSolveWindow& window = Shown(kSixCorners);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tessaly \u2014 Solve"));
    QCOMPARE(window.session().Code(), kSixCorners);
    // The stored answer is checked first with LineSumOf, independently of the window: each line
    // must add up to 38. Typing it in afterwards then proves something about the window and not
    // about a bad answer.
    const TArrangement answer = window.session().Puzzle().answer;
    for (int line = 0; line < kMagicLines; ++line) {
        TCellValues all;
        for (int cell = 0; cell < kMagicCells; ++cell) all[cell] = answer[cell];
        QCOMPARE(LineSumOf(all, line), 38);
    }
    for (int cell = 0; cell < kMagicCells; ++cell) {
        if (window.session().IsGiven(cell)) continue;
        // Checked before each entry, so the banner may appear only with the last of the open tiles
        // and not while one is still empty.
        QVERIFY(!window.solvedShown());
        Type(window.board(), cell, answer[cell]);
        QCOMPARE(window.session().Values()[cell], std::optional<int>(answer[cell]));
    }
    QVERIFY(window.session().Solved());
    QVERIFY(window.solvedShown());
    QVERIFY2(window.status().startsWith(QStringLiteral("Solved in ")), qPrintable(window.status()));
    QVERIFY2(window.status().contains(QStringLiteral(" without hints.")), qPrintable(window.status()));
    QCOMPARE(window.againButton().text(), QStringLiteral("New medium puzzle"));
    // Closed and opened again, it still says so.
    window.SaveGame();
    {
        // The first window is still open here. The second is given no code, so the solved game it
        // shows can only come from what SaveGame() wrote.
        TSolveWindow again;
        again.Open(std::nullopt);
        QVERIFY(again.session().Solved());
        again.show();
        QVERIFY(again.solvedShown());
        QCOMPARE(again.againButton().text(), QStringLiteral("New medium puzzle"));
    }
    // The clock stops with the puzzle solved.
    const qint64 stopped = window.ElapsedMs();
    // ElapsedMs() is compared to the exact millisecond, so even a clock that went on for a part of
    // these 60 ms would fail.
    QTest::qWait(60);
    QCOMPARE(window.ElapsedMs(), stopped);

    window.againButton().click();
    // The new puzzle must differ from the solved one and keep to the level named on the button.
    // BookPuzzle works the level out from the puzzle itself.
    QVERIFY(window.session().Code() != kSixCorners);
    QVERIFY(!window.solvedShown());
    QCOMPARE(BookPuzzle(window.session().Puzzle()).level, TLevel::Medium);
}

void SolveWindowTest::arrowsMoveToTheNeighbourOnScreen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("direction");
    // Directions are in screen coordinates, where y grows downwards, so up is -1. The key travels
    // as an int and is cast back in the test.
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(-1, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(1, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(0, -1);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(0, 1);
}

void SolveWindowTest::arrowsMoveToTheNeighbourOnScreen() {
    QFETCH(int, key);
    QFETCH(QPoint, direction);
    TSolveWindow& window = Shown(kSixCorners);
    TSolveBoard& board = window.board();
    // Neighbouring centres in a row are one diameter apart, so this serves as the unit for all
    // expected distances.
    const double pitch = board.layout().diameter;
    for (int from = 0; from < kMagicCells; ++from) {
        board.Select(from);
        QTest::keyClick(&board, static_cast<Qt::Key>(key));
        const int to = board.selected();
        const QPointF a = board.layout().centres[from];
        // Which cells lie that way, on screen: a neighbour in that row, half a pitch across for
        // up and down, a whole one for left and right.
        std::vector<int> expected;
        for (int cell = 0; cell < kMagicCells; ++cell) {
            const QPointF d = board.layout().centres[cell] - a;
            // Rows of pointy-top hexagons lie √3/2, about 0.866, of a pitch apart and are shifted
            // by half a pitch. With a pitch of 60, the neighbours below are about 52 down and 30
            // to the left or right, and those in the row are 60 across at the same height. The
            // small tolerances absorb rounding in the layout.
            const bool across = direction.y() == 0 ? std::abs(d.y()) < 1 && std::abs(d.x() - direction.x() * pitch) < 1
                                                   : std::abs(d.y() - direction.y() * pitch * 0.866) < 1.5 &&
                                                         std::abs(std::abs(d.x()) - pitch / 2) < 1;
            if (across) expected.push_back(cell);
        }
        // At the edge of the board nothing lies that way, and the selection must stay put instead
        // of wrapping round. Where up or down has two neighbours, either one is accepted here.
        if (expected.empty()) {
            QCOMPARE(to, from);
        } else {
            QVERIFY2(std::find(expected.begin(), expected.end(), to) != expected.end(),
                     qPrintable(QStringLiteral("%1 went to %2").arg(Letter(from), Letter(to))));
        }
    }
    // Straight up and down the middle column, and back.
    if (direction.y() != 0) {
        // The middle of the middle row, two rows away from both the top and the bottom.
        const int centre = CellAt(2, 2);
        board.Select(centre);
        const Qt::Key back = direction.y() < 0 ? Qt::Key_Down : Qt::Key_Up;
        // Two steps out and two back must end at the start. That rules out a choice between the
        // two diagonal neighbours that drifts sideways a little with each step.
        for (Qt::Key k : {static_cast<Qt::Key>(key), static_cast<Qt::Key>(key), back, back}) QTest::keyClick(&board, k);
        QCOMPARE(Letter(board.selected()), Letter(centre));
        QTest::keyClick(&board, static_cast<Qt::Key>(key));
        QTest::keyClick(&board, static_cast<Qt::Key>(key));
        // Each vertical step shifts by half a pitch, so two steps end above or below the start
        // only if the second shift undoes the first. Both to the same side would end a whole pitch
        // away, and the check on x would fail.
        QCOMPARE(CellRow(board.selected()), direction.y() < 0 ? 0 : 4);
        QCOMPARE(std::abs(board.layout().centres[board.selected()].x() - board.layout().centres[centre].x()) < 1, true);
    }
}

void SolveWindowTest::typingEdits_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>(
        "keys");  // letters and digits as typed; < Backspace, ! Escape, > Enter, ~ Delete, - minus
    QTest::addColumn<QString>("typing");
    QTest::addColumn<int>("entry");  // in cell B after the keys; 99: none
    // The code before the colon gives the lowest number in play: 1 here, -9 further down. 99 can
    // stand for "no entry" because it lies outside both ranges.
    QTest::newRow("a number and Enter") << QString::fromStdString(kSixCorners) << "b12>"
                                        << "" << 12;
    QTest::newRow("Escape cancels") << QString::fromStdString(kSixCorners) << "b12!"
                                    << "" << 99;
    // Backspace acts on the number still being typed: 12 becomes 1, and Enter commits the 1.
    QTest::newRow("Backspace takes the last digit") << QString::fromStdString(kSixCorners) << "b12<>"
                                                    << "" << 1;
    // The same key after Enter. With nothing pending it clears the committed 12 as a whole instead
    // of cutting it down to 1.
    QTest::newRow("Backspace clears the cell") << QString::fromStdString(kSixCorners)
                                               << "b12>"
                                                  "<"
                                               << "" << 99;
    QTest::newRow("Delete clears the cell") << QString::fromStdString(kSixCorners) << "b7>~"
                                            << "" << 99;
    QTest::newRow("out of the range is refused") << QString::fromStdString(kSixCorners) << "b20>"
                                                 << "" << 99;
    // The puzzle has no negative numbers, so the minus key is ignored and the 4 after it is taken
    // as it stands.
    QTest::newRow("minus is only for negatives") << QString::fromStdString(kSixCorners) << "b-4>"
                                                 << "" << 4;
    QTest::newRow("a negative number") << "-9:A1,G6,I8,P-3,R-4"
                                       << "b-5>"
                                       << "" << -5;
    // Without Enter the -1 stays in typing() and the cell has no entry.
    QTest::newRow("still typing") << "-9:A1,G6,I8,P-3,R-4"
                                  << "b-1"
                                  << "-1" << 99;
    // Moving to C throws away the 1 pending in B, and Enter with nothing typed writes nothing.
    QTest::newRow("a letter moves and cancels") << QString::fromStdString(kSixCorners) << "b1c>"
                                                << "" << 99;
    // A holds a given, so the digit is not even taken up as pending.
    QTest::newRow("a given takes no typing") << QString::fromStdString(kSixCorners) << "a1"
                                             << "" << 99;
}

void SolveWindowTest::typingEdits() {
    QFETCH(QString, code);
    QFETCH(QString, keys);
    QFETCH(QString, typing);
    QFETCH(int, entry);
    TSolveWindow& window = Shown(code.toStdString());
    // The code must come back in the same spelling it was given in, for the negative puzzle as
    // well.
    QCOMPARE(QString::fromStdString(window.session().Code()), code);
    QWidget& board = window.board();
    // Turns the row's shorthand into key presses on the board. Characters without a case of their
    // own, the letters and digits, are sent as they are.
    for (const QChar c : keys) {
        switch (c.toLatin1()) {
            case '<':
                QTest::keyClick(&board, Qt::Key_Backspace);
                break;
            case '!':
                QTest::keyClick(&board, Qt::Key_Escape);
                break;
            case '>':
                QTest::keyClick(&board, Qt::Key_Return);
                break;
            case '~':
                QTest::keyClick(&board, Qt::Key_Delete);
                break;
            case '-':
                QTest::keyClick(&board, Qt::Key_Minus);
                break;
            default:
                QTest::keyClick(&board, c.toLatin1());
        }
    }
    QCOMPARE(window.board().typing(), typing);
    // Index 1 is cell B, the cell that all the rows look at, including those that also press a or
    // c.
    const std::optional<int> b = window.session().Entries()[1];
    QCOMPARE(b, entry == 99 ? std::nullopt : std::optional<int>(entry));
}

void SolveWindowTest::lineLabelsShowTheSums() {
    TSolveWindow& window = Shown(kSixCorners);
    const TArrangement answer = window.session().Puzzle().answer;
    const TMagicLines& lines = MagicLines(TOrientation::LongRow);
    // One line completed rightly, one completed wrongly, the rest open with some numbers in.
    int right = -1, wrong = -1;
    // Takes the first three-tile line as the right one, and as the wrong one the next three-tile
    // line that has no tile in common with it. A shared tile would have to hold the right and a
    // wrong number at once.
    for (int line = 0; line < kMagicLines && (right < 0 || wrong < 0); ++line) {
        if (lines[line].length != 3) continue;
        if (right < 0)
            right = line;
        else if (wrong < 0) {
            const TMagicLine& r = lines[right];
            const TMagicLine& l = lines[line];
            bool shares = false;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) shares |= l.cells[i] == r.cells[j];
            if (!shares) wrong = line;
        }
    }
    QVERIFY(right >= 0 && wrong >= 0);
    for (int i = 0; i < 3; ++i) {
        const int cell = lines[right].cells[i];
        if (!window.session().IsGiven(cell)) Type(window.board(), cell, answer[cell]);
    }
    int emptyCells = 0;
    for (int i = 0; i < 3; ++i) {
        const int cell = lines[wrong].cells[i];
        // Tiles already filled stay as they are. Every other tile gets its answer plus one, and 19
        // goes round to 1. The sum can then not come back to 38 by chance: three changed tiles
        // give +3, or -18 + 1 + 1 = -16 when one of them was the 19.
        if (window.session().IsGiven(cell) || window.session().Values()[cell]) continue;
        // The answer's number one up or down, never the right one.
        Type(window.board(), cell, answer[cell] == 19 ? 1 : answer[cell] + 1);
        ++emptyCells;
    }
    // If the line were made up of givens alone, nothing in it would be wrong and the checks below
    // would prove nothing.
    QVERIFY(emptyCells > 0);

    // The expected label of each line is built from the values alone and compared with what
    // LineLabel makes of the session's report. An open line holding 10 and 16 reads 26/38 with no
    // mark. A full line gets a tick at 38 and a cross at any other sum.
    const TCellValues values = window.session().Values();
    for (int line = 0; line < kMagicLines; ++line) {
        const TLineReport report = window.session().Report().lines[line];
        const QString label = LineLabel(report, window.session().LineSum());
        const QString sums = QStringLiteral("%1/38").arg(LineSumOf(values, line));
        bool complete = true;
        for (int i = 0; i < lines[line].length; ++i) complete &= values[lines[line].cells[i]].has_value();
        QString expected = sums;
        if (complete)
            expected = (LineSumOf(values, line) == 38 ? QStringLiteral("\u2713") : QStringLiteral("\u2717")) + sums;
        QCOMPARE(label, expected);
        if (line == right) QCOMPARE(label, QStringLiteral("\u271338/38"));
        if (line == wrong) QVERIFY(label.startsWith(QStringLiteral("\u2717")));
    }
    // Both ends of every line have a label, outside the board and apart from each other.
    const TSolveLayout& layout = window.board().layout();
    for (int a = 0; a < 2 * kMagicLines; ++a) {
        const QPointF p = layout.labels[a / 2][a % 2];
        QVERIFY(window.board().rect().contains(p.toPoint()));
        const double d = layout.diameter;
        // A label's position is the centre of its box, and the box scales with the tile diameter.
        const QRectF box(p.x() - d * kSolveLabelWidth / 2, p.y() - d * kSolveLabelHeight / 2, d * kSolveLabelWidth,
                         d * kSolveLabelHeight);
        for (int cell = 0; cell < kMagicCells; ++cell) {
            QPolygonF hexagon;  // pointy-top, inradius d / 2
            for (int k = 0; k < 6; ++k) {
                // The corners sit at 30°, 90° and so on, at d / √3 from the centre, which is the
                // corner distance of a hexagon whose inner radius is d / 2. For d = 60 that is
                // about 34.6. The true outline is used because a label may lie inside a tile's
                // bounding rectangle without touching the tile.
                const double t = (30 + 60 * k) * M_PI / 180;
                hexagon << layout.centres[cell] + QPointF(std::cos(t), std::sin(t)) * (d / std::sqrt(3.0));
            }
            QVERIFY2(hexagon.intersected(QPolygonF(box)).isEmpty(),
                     qPrintable(QStringLiteral("label %1 covers %2").arg(a).arg(Letter(cell))));
        }
        // Starting at a + 1 compares each pair once. All boxes are the same size, so two of them
        // are apart as soon as their centres differ by more than one width across or more than one
        // height down.
        for (int b = a + 1; b < 2 * kMagicLines; ++b) {
            const QPointF q = layout.labels[b / 2][b % 2];
            QVERIFY2(std::abs(p.x() - q.x()) > layout.diameter * kSolveLabelWidth ||
                         std::abs(p.y() - q.y()) > layout.diameter * kSolveLabelHeight,
                     qPrintable(QStringLiteral("labels %1 and %2 meet").arg(a).arg(b)));
        }
    }
}

void SolveWindowTest::checkMarksExactlyTheWrongEntries() {
    TSolveWindow& window = Shown(kSixCorners);
    const TArrangement answer = window.session().Puzzle().answer;
    std::set<int> wrong;
    int placed = 0;
    for (int cell = 0; cell < kMagicCells; ++cell) {
        if (window.session().IsGiven(cell)) continue;
        // The open tiles go wrong, right, empty, right, wrong, empty, and so on: number 1 is
        // wrong, 2 right, 3 empty, 4 right, 5 wrong. The check thus meets all three kinds.
        if (++placed % 3 == 0) continue;  // some left empty
        const bool right = placed % 2 == 0;
        // The wrong number is the answer's successor, with 19 going round to 1: 19 % 19 + 1 = 1
        // and 12 % 19 + 1 = 13. It stays within 1 to 19, so the window accepts it, and it never
        // equals the answer.
        Type(window.board(), cell, right ? answer[cell] : (answer[cell] % 19) + 1);
        if (!right) wrong.insert(cell);
    }
    QVERIFY(!wrong.empty());
    // Entering wrong numbers marks nothing by itself; the marks appear on request.
    QVERIFY(window.board().wrong().empty());
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(window.board().wrong(), wrong);
    for (int cell : wrong) QVERIFY(window.status().contains(Letter(cell)));
    QVERIFY2(window.status().startsWith(QStringLiteral("Check: %1 of your").arg(wrong.size())),
             qPrintable(window.status()));

    // Drawn as a red cross and mark on exactly those cells.
    window.board().Select(CellAt(2, 2));
    for (int cell = 0; cell < kMagicCells; ++cell) {
        // Tiles without an entry of the player's are passed over, and so is the selected tile,
        // which is drawn differently from the rest.
        if (!window.session().Entries()[cell] || cell == window.board().selected()) continue;
        const QImage shot = window.board().grab(window.board().CellRect(cell).toAlignedRect()).toImage();
        // A pixel counts as red when its red exceeds both green and blue by more than 80. The
        // limit of 30 such pixels leaves room for stray ones, since the grabbed rectangle is
        // rounded outwards and a hexagon does not fill its corners.
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > c.green() + 80 && c.red() > c.blue() + 80;
            }
        QVERIFY2((red > 30) == (wrong.count(cell) == 1),
                 qPrintable(QStringLiteral("%1: %2 red px").arg(Letter(cell)).arg(red)));
    }

    // A mark goes with the number it marked.
    const int fixed = *wrong.begin();
    Type(window.board(), fixed, answer[fixed]);
    wrong.erase(fixed);
    QCOMPARE(window.board().wrong(), wrong);
}

void SolveWindowTest::hintPointsThenApplies() {
    TSolveWindow& window = Shown(kSixCorners);
    // F is the tile all three stages of this first hint are about. Its line already holds the
    // givens N = 16 and A = 10.
    const int f = 'F' - 'A';
    QCOMPARE(window.hintText(),
             QStringLiteral("Start with a line that has two empty tiles: which two numbers left make "
                            "what it needs?"));
    // The first request: where to look, its line drawn on the board, in the panel beside it.
    QTest::keyClick(&window.board(), '?');
    QCOMPARE(window.status(), QStringLiteral("Hint: Look at line N\u2013F\u2013A."));
    QCOMPARE(window.hintText(), QStringLiteral("Look at line N\u2013F\u2013A."));
    // One line is marked but no tile is pointed at, which pointerCell() reports as -1.
    QCOMPARE(window.board().markedLines().size(), std::size_t(1));
    QCOMPARE(window.board().pointerCell(), -1);
    // The second: the whole reason, its tiles and lines marked; nothing written yet.
    QTest::keyClick(&window.board(), '?');
    QCOMPARE(window.hintText(),
             QStringLiteral("Line N\u2013F\u2013A adds up to 38: 38 \u2212 16 \u2212 10 = 12, so F is 12."));
    QVERIFY(window.board().pointerCell() >= 0);
    QVERIFY(!window.session().Values()[f]);
    // Being shown the reason costs nothing. The count goes up only when the number is written in,
    // at the third request.
    QCOMPARE(window.HintsUsed(), 0);
    // The third: written in.
    QTest::keyClick(&window.board(), '?');
    QCOMPARE(window.status(), QStringLiteral("Hint: F is 12."));
    // The selection moves to the filled tile, so the accessible focus checked below follows it
    // there.
    QCOMPARE(window.board().selected(), f);
    QCOMPARE(window.HintsUsed(), 1);
    QCOMPARE(window.session().Values()[f], std::optional<int>(12));
    QCOMPARE(window.board().pointerCell(), -1);
    // The accessible focus is on the cell filled, and its description says the hint.
    QCOMPARE(Board(window)->focusChild(), Board(window)->child(f));
    QCOMPARE(Board(window)->child(f)->text(QAccessible::Description).trimmed(), QStringLiteral("Hint: F is 12."));
    // A wrong entry is pointed at by its line first; only the next request names the tile.
    Type(window.board(), 'G' - 'A', 10);
    QTest::keyClick(&window.board(), '?');
    QVERIFY2(window.hintText().startsWith(QStringLiteral("One of your numbers does not fit: look at line ")),
             qPrintable(window.hintText()));
    QVERIFY(!window.hintText().contains(QLatin1Char('G')) || window.hintText().contains(QStringLiteral("line")));
    // The same three stages as for a number: first a line, then the tile by name, then the change
    // itself, which here removes the entry.
    QTest::keyClick(&window.board(), '?');
    QCOMPARE(window.hintText(), QStringLiteral("G does not fit: its number is not right."));
    QTest::keyClick(&window.board(), '?');
    QCOMPARE(window.hintText(), QStringLiteral("G is cleared."));
    QVERIFY(!window.session().Entries()['G' - 'A']);
}

// What is said after typing: the entry and what it did to its lines, repeats named at once.
void SolveWindowTest::anEntrySaysWhatItDid() {
    TSolveWindow& window = Shown(kSixCorners);
    const TArrangement answer = window.session().Puzzle().answer;
    // N and A are givens, so this one entry completes the line and the status line can report on
    // it straight away.
    Type(window.board(), 'F' - 'A', answer['F' - 'A']);
    QCOMPARE(window.status(), QStringLiteral("F %1. Line N\u2013F\u2013A complete and right.").arg(answer['F' - 'A']));
    // A number already on the board: taken, both tiles marked, said, and no line through it right.
    Type(window.board(), 'G' - 'A', 10);
    // A repeated number is accepted, not refused. The session keeps it, and the names of both
    // tiles, the new one and the given, point to each other.
    QCOMPARE(window.session().Values()['G' - 'A'], std::optional<int>(10));
    QVERIFY2(window.status().startsWith(QStringLiteral("G 10. 10 is also in A.")), qPrintable(window.status()));
    QVERIFY2(
        Board(window)->child('G' - 'A')->text(QAccessible::Name).endsWith(QStringLiteral("your 10, 10 is also in A")),
        qPrintable(Board(window)->child('G' - 'A')->text(QAccessible::Name)));
    QVERIFY(Board(window)->child(0)->text(QAccessible::Name).endsWith(QStringLiteral("given 10, 10 is also in G")));
    // A report built by hand: the line is right with a sum of 38. With true as the third argument
    // LineLabel leaves out the tick and shows the bare sum, and with false it puts the tick back.
    TSessionReport report;
    report.lines[0].status = TLineStatus::Right;
    report.lines[0].sum = 38;
    QCOMPARE(LineLabel(report.lines[0], 38, true), QStringLiteral("38/38"));
    QCOMPARE(LineLabel(report.lines[0], 38, false), QStringLiteral("\u271338/38"));
    // Said unasked: a notification, shown anew, named with what the status line says.
    auto* announcer = window.findChild<QLabel*>(QString::fromLatin1(kSolveAnnouncerName));
    QVERIFY(announcer != nullptr);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), window.status());
    QVERIFY(announcer->isVisible());
    // Clicking the number entered once more clears the tile; so does the Clear button.
    window.numberButton(10).click();
    // G is still selected and holds 10, so the button of that same number takes it away again.
    QVERIFY(!window.session().Entries()['G' - 'A']);
    Type(window.board(), 'G' - 'A', 7);
    window.clearAction().trigger();
    QVERIFY(!window.session().Entries()['G' - 'A']);
    // The sums of the three lines through the selected tile, or all on the switch.
    int shown = 0;
    // SumShown() counts as 0 or 1. Each tile lies on three lines, one for each direction, so
    // exactly three sums show for the selected one.
    for (int line = 0; line < kMagicLines; ++line) shown += window.board().SumShown(line);
    QCOMPARE(shown, 3);
    window.sumsAction().trigger();
    for (int line = 0; line < kMagicLines; ++line) QVERIFY(window.board().SumShown(line));
    // The heading says each number goes once; F1 lists the keys.
    QVERIFY(
        window.findChild<QLabel*>(QStringLiteral("SolveInfo"))->text().contains(QStringLiteral("each number once")));
    window.keysAction().trigger();
    QVERIFY2(window.hintText().startsWith(QStringLiteral("Keys: ")), qPrintable(window.hintText()));
    QCOMPARE(window.keysAction().shortcut(), QKeySequence(QKeySequence::HelpContents));
}

// The board keeps its place whatever is said; the window fits 1366 × 768, and 1920 × 1080 at 200 %;
// the hint's words are never smaller than the tiles' letters.
void SolveWindowTest::theLayoutFitsAndStaysPut() {
    TSolveWindow& window = Shown(kSixCorners);
    // The larger of the two limits in each dimension, which is the smallest size the window can
    // really be given.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    // A 1920 × 1080 screen at 200 % offers 960 × 540 in these units, so 940 × 500 leaves a little
    // for the frame and a panel.
    QVERIFY2(least.width() <= 940 && least.height() <= 500,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    for (const QSize size : {QSize(940, 500), QSize(1366, 740), QSize(3000, 1900)}) {
        window.resize(size);
        // Gives the resize time to reach the layout before the board's place is recorded.
        QTest::qWait(30);
        const QRect board = window.board().geometry();
        // Each of these puts words of a different length in the panel or the status line. The
        // board's geometry must come out the same to the pixel, which fails as soon as a text can
        // push the layout about.
        QTest::keyClick(&window.board(), '?');
        QTest::keyClick(&window.board(), '?');
        window.keysAction().trigger();
        window.CopyCode();
        QApplication::processEvents();
        QCOMPARE(window.board().geometry(), board);
        // The letter height is a fraction of the tile diameter, so it grows with the window and
        // the hint's font has to grow along with it.
        const double letters = window.board().layout().diameter * kSolveLetterHeight;
        QVERIFY2(QFontMetricsF(window.hintPanel().font()).height() >= letters,
                 qPrintable(QStringLiteral("%1 px hint, %2 px letters")
                                .arg(QFontMetricsF(window.hintPanel().font()).height())
                                .arg(letters)));
        QTest::keyClick(&window.board(), '?');
    }
    // Solved, the banner beside the board leaves it where it was.
    const QRect board = window.board().geometry();
    window.Solve();
    QVERIFY(window.solvedShown());
    QApplication::processEvents();
    QCOMPARE(window.board().geometry(), board);
}

// Pencil marks stay inside the tile however many there are.
void SolveWindowTest::pencilMarksNeverOverflow() {
    TSolveWindow& window = Shown(kSixCorners);
    // A small window makes small tiles, where the marks are hardest to fit.
    window.resize(700, 560);
    QTest::qWait(20);
    const int b = 'B' - 'A';
    // The picture to compare with has A selected and B empty. A is selected again before each
    // later picture, so the selection looks the same in all of them and only B's marks can differ.
    window.board().Select(0);
    const QImage none = window.board().grab().toImage();
    QTest::keyClick(&window.board(), Qt::Key_Space);
    // In pencil mode each number typed adds a mark. 10 goes in as well, although A holds it as a
    // given: marks are not limited to unused numbers.
    for (int n = 1; n <= 12; ++n) Type(window.board(), b, n);
    QCOMPARE(window.session().Marks(b).size(), std::size_t(12));
    // The second round types 10, 11 and 12 once more, which takes those marks away and leaves
    // nine, so two different arrangements of the marks are covered.
    for (int count : {12, 9}) {
        if (count == 9)
            for (int n = 10; n <= 12; ++n) Type(window.board(), b, n);
        window.board().Select(0);
        const QImage shot = window.board().grab().toImage();
        // The pictures are compared pixel by pixel, which needs equal sizes.
        QCOMPARE(shot.size(), none.size());
        const QRectF tile = window.board().CellRect(b);
        // The tile's rectangle less 8 % on each side, so marks may use the middle 84 % of the
        // width and height.
        const QRectF inside =
            tile.adjusted(tile.width() * 0.08, tile.height() * 0.08, -tile.width() * 0.08, -tile.height() * 0.08);
        // Marks that change a pixel outside the tile's inner box would overflow it.
        int outside = 0;
        // Picture coordinates are divided by the device pixel ratio, because the tile's rectangle
        // is in logical units: at a ratio of 2, pixel 100 lies at 50.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != none.pixel(x, y) && !inside.contains(QPointF(x, y) / shot.devicePixelRatio()))
                    ++outside;
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 marks: %2 px outside").arg(count).arg(outside)));
    }
}

void SolveWindowTest::commandsHaveKeys() {
    TSolveWindow& window = Shown(kSixCorners);
    QWidget& board = window.board();
    Type(board, 1, 7);
    QTest::keySequence(&window, QKeySequence::Undo);
    QVERIFY(!window.session().Entries()[1]);
    QTest::keySequence(&window, QKeySequence::Redo);
    QCOMPARE(window.session().Entries()[1], std::optional<int>(7));

    QTest::keyClick(&board, Qt::Key_Space);
    QVERIFY(window.pencilAction().isChecked());
    Type(board, 2, 3);
    Type(board, 2, 12);
    QCOMPARE(window.session().Marks(2), (TPencilMarks{3, 12}));
    // Typed twice, the mark for 7 comes and goes, so the two marks from before are left. None of
    // this has made an entry in the tile.
    Type(board, 2, 7);
    Type(board, 2, 7);
    QCOMPARE(window.session().Marks(2), (TPencilMarks{3, 12}));
    QVERIFY(!window.session().Entries()[2]);
    // Ctrl+M works the same switch as Space, so it turns off the pencil that Space turned on.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(!window.pencilAction().isChecked());

    // Selects D, the tile that the reveal command acts on. A revealed number counts as a hint
    // used.
    QTest::keyClick(&board, 'd');
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(window.session().Values()[3], std::optional<int>(window.session().Puzzle().answer[3]));
    QCOMPARE(window.HintsUsed(), 1);

    QTest::keySequence(&window, QKeySequence(Qt::Key_F5));
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (!window.session().IsGiven(cell)) QVERIFY(!window.session().Values()[cell]);

    QTest::keySequence(&window, QKeySequence::Copy);
    // The clipboard gets the puzzle's code alone, without the state of play.
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(kSixCorners));

    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    QVERIFY(window.session().Solved());
    QVERIFY(window.solvedShown());
    // A game finished by showing the answer is worded differently from one the player solved,
    // which reads "Solved in".
    QVERIFY2(window.status().startsWith(QStringLiteral("Solved, the answer shown, in ")), qPrintable(window.status()));

    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(!window.timerAction().isChecked());
    QTest::keySequence(&window, QKeySequence::New);
    QVERIFY(window.session().Code() != kSixCorners);

    // Every command has a key, and no two share one.
    std::set<QString> keys;
    // shortcuts() also returns the alternative keys of an action, so a clash with a second key is
    // caught too. insert() reports false in .second when a key is already in the set.
    for (QAction* action :
         {&window.newAction(), &window.codeAction(), &window.copyAction(), &window.hintAction(), &window.checkAction(),
          &window.revealAction(), &window.solveAction(), &window.restartAction(), &window.undoAction(),
          &window.redoAction(), &window.pencilAction(), &window.printAction(), &window.timerAction()}) {
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        for (const QKeySequence& key : action->shortcuts()) QVERIFY(keys.insert(key.toString()).second);
    }

    // Tested last, since the window is closed by it.
    QTest::keySequence(&window, QKeySequence::Close);
    QVERIFY(!window.isVisible());
}

void SolveWindowTest::enterCodeRefusesABadCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a puzzle") << "-9:A1,G6,I8,P-3,R-4" << true;
    // Two numbers for the same tile B.
    QTest::newRow("a given twice") << "1:B2,B3" << false;
    // A single given leaves more than one answer, so the code is readable and still refused.
    QTest::newRow("many answers") << "1:A10" << false;
}

void SolveWindowTest::enterCodeRefusesABadCode() {
    QFETCH(QString, code);
    QFETCH(bool, taken);
    TSolveWindow& window = Shown(kSixCorners);
    // The dialog is filled in and accepted as soon as it shows.
    QTimer fill;
    // The timer has to be running before the keys are sent, because the dialog is answered while
    // the key press is still being handled. On ticks with no input dialog open, the cast gives
    // null and nothing happens.
    connect(&fill, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->setTextValue(code);
            dialog->accept();
        }
    });
    fill.start(20);
    QTest::keySequence(&window, QKeySequence::Open);
    fill.stop();
    if (taken) {
        QCOMPARE(QString::fromStdString(window.session().Code()), code);
    } else {
        // A refused code leaves the running game as it was. Only the status line changes.
        QCOMPARE(window.session().Code(), kSixCorners);
        QVERIFY2(window.status().startsWith(QStringLiteral("That code is refused: ")), qPrintable(window.status()));
    }
}

void SolveWindowTest::numberButtonsPlaceAndShowUse() {
    TSolveWindow& window = Shown(kSixCorners);
    // 10 is a given of this puzzle, so its button counts as used from the start, both in its
    // accessible name and in its struck-out font.
    QCOMPARE(window.numberButton(10).accessibleName(), QStringLiteral("10, used"));
    QVERIFY(window.numberButton(10).font().strikeOut());
    QCOMPARE(window.numberButton(11).accessibleName(), QStringLiteral("11"));
    QTest::keyClick(&window.board(), 'b');
    window.numberButton(11).click();
    QCOMPARE(window.session().Entries()[1], std::optional<int>(11));
    QVERIFY(window.numberButton(11).font().strikeOut());
    // Clicking a button must not keep the focus, or the next key typed would miss the board.
    QCOMPARE(QApplication::focusWidget(), &window.board());
}

void SolveWindowTest::timerPausesWhenHiddenOrInactive() {
    TSolveWindow& window = Shown(kSixCorners);
    // Polls until the clock has visibly run. A pause at zero would prove nothing.
    QTRY_VERIFY(window.ElapsedMs() >= 150);
    window.hide();
    // Read after hide(), so the time up to the hiding is included and the clock must then stand
    // still.
    const qint64 hidden = window.ElapsedMs();
    QTest::qWait(200);
    QCOMPARE(window.ElapsedMs(), hidden);
    QVERIFY(window.clockText().endsWith(QStringLiteral("(paused)")));

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The clock goes on from where it stopped. The 200 ms spent hidden are not added afterwards.
    QTRY_VERIFY(window.ElapsedMs() >= hidden + 100);

    // A second window takes the activation while the solving window stays visible, so this is the
    // other reason for a pause, tested by itself.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const qint64 away = window.ElapsedMs();
    QTest::qWait(200);
    QCOMPARE(window.ElapsedMs(), away);

    // With its display hidden, the clock still counts.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Ctrl+T only hides the label. The window remains active, so time goes on being counted.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("SolveClock"))->isVisible());
    const qint64 before = window.ElapsedMs();
    QTRY_VERIFY(window.ElapsedMs() >= before + 100);
}

void SolveWindowTest::cellsReadAsATable() {
    TSolveWindow& window = Shown(kSixCorners);
    QTest::keyClick(&window.board(), 'b');
    // Space turns the pencil on for the marks 3 and 12 in B and, further down, off again, so that
    // the 5 for C becomes an entry.
    QTest::keyClick(&window.board(), Qt::Key_Space);
    QTest::keyClicks(&window.board(), QStringLiteral("3"));
    QTest::keyClick(&window.board(), Qt::Key_Return);
    QTest::keyClicks(&window.board(), QStringLiteral("12"));
    QTest::keyClick(&window.board(), Qt::Key_Return);
    QTest::keyClick(&window.board(), Qt::Key_Space);
    Type(window.board(), 2, 5);

    QAccessibleInterface* table = Board(window);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QVERIFY(table->state().focusable);
    QCOMPARE(table->childCount(), kMagicCells);
    auto* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);

    // Names as a screen reader speaks them; places from the cells' places on screen.
    std::set<QString> names;
    const TSolveLayout& layout = window.board().layout();
    for (int cell = 0; cell < kMagicCells; ++cell) {
        QAccessibleInterface* child = table->child(cell);
        QCOMPARE(child->role(), QAccessible::Cell);
        QCOMPARE(table->indexOfChild(child), cell);
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(name.startsWith(Letter(cell) + QStringLiteral(", ")), qPrintable(name));
        names.insert(name);
        auto* place = child->tableCellInterface();
        QVERIFY(place);
        // The table and the cell must agree: the row and column a cell reports lead back to the
        // very same interface.
        QCOMPARE(grid->cellAt(place->rowIndex(), place->columnIndex()), child);
        int above = 0, left = 0;
        for (int other = 0; other < kMagicCells; ++other) {
            // Counts the tiles that are higher on screen and, in the same row, those further left.
            // The second count is the column itself.
            above += layout.centres[other].y() < layout.centres[cell].y() - 1;
            left += std::abs(layout.centres[other].y() - layout.centres[cell].y()) < 1 &&
                    layout.centres[other].x() < layout.centres[cell].x();
        }
        // The rows hold 3, 4, 5, 4 and 3 tiles, so a tile with 0, 3, 7, 12 or 16 tiles above it is
        // in row 0, 1, 2, 3 or 4. The entries between those values are never looked up.
        const int rowOf[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};  // by cells above
        QCOMPARE(place->rowIndex(), rowOf[above]);
        QCOMPARE(place->columnIndex(), left);
    }
    // A name heard twice would leave the listener unable to tell two tiles apart.
    QCOMPARE(names.size(), std::size_t(kMagicCells));
    const auto nameOf = [&](char letter) { return table->child(letter - 'A')->text(QAccessible::Name); };
    // Letters begin in the middle row, not at the top: A opens the middle row, N the top one, and
    // S ends the bottom one. A reader therefore has to be told the place along with the letter.
    QCOMPARE(nameOf('A'), QStringLiteral("A, middle row, first, given 10"));
    QCOMPARE(nameOf('N'), QStringLiteral("N, top row, first, given 16"));
    QCOMPARE(nameOf('S'), QStringLiteral("S, bottom row, third, given 9"));
    QCOMPARE(nameOf('B'), QStringLiteral("B, middle row, second, empty, pencil 3 12"));
    QCOMPARE(nameOf('C'), QStringLiteral("C, middle row, third, your 5"));
    QCOMPARE(nameOf('D'), QStringLiteral("D, middle row, fourth, empty"));

    // The selected cell's description: the sums of its three lines.
    QTest::keyClick(&window.board(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window.levelBox());
    QCOMPARE(window.levelBox().accessibleName(), QStringLiteral("Level"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &window.rangeBox());
    QCOMPARE(window.rangeBox().accessibleName(), QStringLiteral("Numbers"));
    window.board().setFocus();

    // Moving speaks the tile alone; its lines' sums come on request (=).
    QTest::keyClick(&window.board(), 'd');
    QTest::keyClick(&window.board(), 'c');
    QCOMPARE(table->child(2)->text(QAccessible::Description), QString());
    QTest::keyClick(&window.board(), '=');
    const QString description = table->child(2)->text(QAccessible::Description);
    QCOMPARE(description.count(QStringLiteral("line ")), 3);
    // A holds 10, C the player's 5 and E 18, which makes 33. B and D are empty, and the pencil
    // marks in B add nothing.
    QVERIFY2(description.contains(QStringLiteral("line A B C D E: 33 of 38, open")), qPrintable(description));
}

void SolveWindowTest::accessibleFocusFollowsTheSelection() {
    // Static, because the sink lambda below captures nothing and still has to reach the list.
    static std::vector<std::pair<QAccessible::Event, QString>> events;
    events.clear();
    // Installed before the window is made, so its first events are caught as well. The sink stores
    // each name at the moment of the event, and the earlier sink is put back before the list is
    // examined.
    const TAccessibleEventSink previous = SetSolveEventSink([](QAccessibleEvent* event) {
        if (QAccessibleInterface* iface = event->accessibleInterface(); iface && iface->role() == QAccessible::Cell)
            events.emplace_back(event->type(), iface->text(QAccessible::Name));
        else if (event->object() && event->object()->objectName() == QLatin1String("SolveStatus"))
            events.emplace_back(event->type(), QStringLiteral("status"));
    });
    TSolveWindow& window = Shown(kSixCorners);
    QAccessibleInterface* table = Board(window);
    QTest::keyClick(&window.board(), 'g');
    QCOMPARE(table->focusChild(), table->child(6));
    QVERIFY(table->child(6)->state().focused);
    QVERIFY(!table->child(2)->state().focused);
    QTest::keyClick(&window.board(), Qt::Key_Right);
    const int right = window.board().selected();
    QCOMPARE(table->focusChild(), table->child(right));
    // 4 is not among the givens, so no other tile repeats it and A's name must stay the same. That
    // is why a name change for A would be an error further down.
    Type(window.board(), right, 4);
    QTest::keyClick(&window.board(), '?');
    SetSolveEventSink(previous);

    const auto has = [](QAccessible::Event type, const QString& start) {
        return std::any_of(events.begin(), events.end(),
                           [&](const auto& e) { return e.first == type && e.second.startsWith(start); });
    };
    QVERIFY(has(QAccessible::Focus, QStringLiteral("G, ")));
    QVERIFY(has(QAccessible::Focus, Letter(right) + QStringLiteral(", ")));
    QVERIFY(has(QAccessible::NameChanged, Letter(right) + QStringLiteral(", ")));
    QVERIFY(!has(QAccessible::NameChanged, QStringLiteral("A, ")));
    QVERIFY(has(QAccessible::NameChanged, QStringLiteral("status")));
}

void SolveWindowTest::aPlacedNumberIsDrawnInItsCell() {
    TSolveWindow& window = Shown(kSixCorners);
    // C is selected in both pictures, so B is drawn unselected each time and differs only by its
    // number.
    window.board().Select(2);
    const QRect cell = window.board().CellRect(1).toAlignedRect();
    // The middle half of the tile in each direction, which keeps the outline and the neighbours
    // out of the count.
    const QRect inner = cell.adjusted(cell.width() / 4, cell.height() / 4, -cell.width() / 4, -cell.height() / 4);
    const QImage before = window.board().grab(inner).toImage();
    Type(window.board(), 1, 8);
    QTest::keyClick(&window.board(), 'c');
    const QImage after = window.board().grab(inner).toImage();
    int inked = 0, blue = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor c = after.pixelColor(x, y);
            inked += c != before.pixelColor(x, y);
            // In black or grey text blue and red are about equal, so a pixel with clearly more
            // blue than red comes from a coloured number.
            blue += c.blue() > c.red() + 60;
        }
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    QVERIFY(blue > 10);  // the player's colour, not the givens' black
}

void SolveWindowTest::printsThePuzzlePage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("mediaBox");  // pt
    // A4 is about 595.28 pt wide and Letter is 612 × 792 pt. The A4 text stops at the decimal
    // point, so the number of decimals written does not matter.
    QTest::newRow("A4") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("/MediaBox [0 0 595.");
    QTest::newRow("letter") << QLocale(QLocale::English, QLocale::UnitedStates)
                            << QByteArray("/MediaBox [0 0 612.000000 792.");
}

void SolveWindowTest::printsThePuzzlePage() {
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, mediaBox);
    // A default-constructed QLocale is the current default, kept here so that it can be put back
    // after printing.
    const QLocale previous;
    // Set before the window and the printer exist, because the paper is expected to follow the
    // default locale.
    QLocale::setDefault(locale);
    TSolveWindow& window = Shown(kSixCorners);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    printer.setOutputFileName(path);
    const std::optional<QString> error = window.PrintTo(printer);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QLocale::setDefault(previous);
    // Searching for "/Type /Page" also finds "/Type /Pages", the node that holds the pages. Two
    // matches less one such node leave the single page.
    QCOMPARE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);
    QVERIFY2(pdf.contains(mediaBox), pdf.mid(pdf.indexOf("/MediaBox"), 40).constData());
}

void SolveWindowTest::resumesTheLastGame() {
    {
        TSolveWindow& window = Shown(kSixCorners);
        Type(window.board(), 1, 7);
        QTest::keyClick(&window.board(), Qt::Key_Space);
        Type(window.board(), 2, 4);
        // Written a moment after the change, without waiting for the window to close.
        QTRY_VERIFY(ReadAll(GameFilePath(kSixCorners)).contains("\"C\":[4]"));
        // The stored clock counts whole seconds, so the game has to run for more than one to show
        // that the time is kept.
        QTest::qWait(1100);
        window.close();
    }
    // The window must be gone first, so that the next one can only know the game from the disk.
    window_.reset();
    QVERIFY(QFileInfo(ConfigFile()).isFile());
    TSolveWindow& again = Shown(std::nullopt);
    QCOMPARE(again.session().Code(), kSixCorners);
    QCOMPARE(again.session().Entries()[1], std::optional<int>(7));
    QCOMPARE(again.session().Marks(2), (TPencilMarks{4}));
    QVERIFY(again.session().ElapsedSeconds() >= 1);
    QVERIFY(again.ElapsedMs() >= 1000);
    // The history is stored along with the game: Undo in the new window takes back the pencil mark
    // made in the old one.
    QTest::keySequence(&again, QKeySequence::Undo);
    QVERIFY(again.session().Marks(2).empty());
    // The same code given again resumes it too; another starts afresh.
    again.close();
    window_.reset();
    QCOMPARE(Shown(kSixCorners).session().Entries()[1], std::optional<int>(7));
    window_.reset();
    // Another code must not inherit anything from the first game, although that one was played
    // last.
    QCOMPARE(Shown("-9:A1,G6,I8,P-3,R-4").session().Code(), "-9:A1,G6,I8,P-3,R-4");
    QVERIFY(!window_->session().Entries()[1]);
}

void SolveWindowTest::dropsACorruptStoredGame() {
    {
        // The block ends before the window opens, because QSettings writes its values out when it
        // is destroyed. The stored text is cut off in the middle of the object.
        QSettings settings(QStringLiteral("Tessaly"), QStringLiteral("tessaly"));
        settings.setValue(QStringLiteral("solve/game"), QStringLiteral("{\"format\": \"tessaly-solve\", \"code\": 12"));
        settings.setValue(QStringLiteral("save/folder"), QStringLiteral("/tmp"));
    }
    TSolveWindow& window = Shown(std::nullopt);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(window.session().Code() != "");
    QCOMPARE(window.session().History().size(), std::size_t(0));
    QCOMPARE(window.session().Lowest(), 1);
    QCOMPARE(BookPuzzle(window.session().Puzzle()).level, TLevel::Medium);
    QSettings settings(QStringLiteral("Tessaly"), QStringLiteral("tessaly"));
    QVERIFY(!settings.contains(QStringLiteral("solve/game")));
    // Only the bad game is dropped. A setting that has nothing to do with it must survive.
    QCOMPARE(settings.value(QStringLiteral("save/folder")).toString(), QStringLiteral("/tmp"));
    window_.reset();

    // A kept game that is not one is passed over, and its puzzle starts afresh.
    QVERIFY(QDir().mkpath(QFileInfo(GameFilePath(kSixCorners)).path()));
    // Well enough formed to read, but with no puzzle in it and the same key twice.
    WriteAll(GameFilePath(kSixCorners), "{\"format\":\"tessaly-solve-session\",\"format\":1}");
    QVERIFY(!LoadKeptGame(kSixCorners));
    QVERIFY(!Shown(kSixCorners).session().CanUndo());
    QCOMPARE(window_->saveProblem(), QString());
}

void SolveWindowTest::takesOverTheOlderVersionsGame() {
    TSolveSession played = std::get<TSolveSession>(TSolveSession::FromCode(kSixCorners));
    played.Enter(1, 7);
    {
        // The older place for a game was a single settings value. It is filled here with a valid
        // session, written out when the block ends.
        QSettings settings(QStringLiteral("Tessaly"), QStringLiteral("tessaly"));
        settings.setValue(QStringLiteral("solve/game"), QString::fromStdString(SessionJson(played)));
    }
    TSolveWindow& window = Shown(std::nullopt);
    // The whole session must match, not just its entries. Afterwards the settings value is gone
    // and the game sits in its puzzle's own file.
    QCOMPARE(window.session(), played);
    QVERIFY(!QSettings(QStringLiteral("Tessaly"), QStringLiteral("tessaly")).contains(QStringLiteral("solve/game")));
    QCOMPARE(LoadKeptGame(kSixCorners).value().session, played);
}

void SolveWindowTest::keepsEachPuzzlesGame() {
    const std::string other = "-9:A1,G6,I8,P-3,R-4";
    TSolveWindow& window = Shown(kSixCorners);
    Type(window.board(), 1, 7);
    QVERIFY(!window.StartCode(other));
    QCOMPARE(window.session().Code(), other);
    QVERIFY(!window.session().CanUndo());
    const QString otherLevel = QString::fromLatin1(LevelName(BookPuzzle(window.session().Puzzle()).level).data());
    Type(window.board(), 2, -5);
    // Lets the clock move on by some milliseconds, since recent games are ordered by the time of
    // their last change.
    QTest::qWait(5);
    // Back to the first: its game, not a fresh one; the same code again changes nothing.
    QVERIFY(!window.StartCode("1:a10,e18,n16,o15,r3,s9"));
    QCOMPARE(window.session().Entries()[1], std::optional<int>(7));
    QVERIFY(!window.StartCode(kSixCorners));
    QCOMPARE(window.session().Entries()[1], std::optional<int>(7));

    // Recent puzzles: the last changed first, each with how far it is.
    window.recentMenu().popup(window.mapToGlobal(QPoint(10, 10)));
    QList<QAction*> items = window.recentMenu().actions();
    window.recentMenu().hide();
    QCOMPARE(items.size(), 2);
    // This puzzle has five givens among its 19 tiles, which leaves 14 to place. The other one has
    // six, which leaves 13.
    QCOMPARE(items[0]->text(), QString::fromStdString(other) + QStringLiteral(" \u2014 ") + otherLevel +
                                   QStringLiteral(", 1 of 14 placed"));
    QCOMPARE(items[1]->text(), QString::fromStdString(kSixCorners) + QStringLiteral(" \u2014 medium, 1 of 13 placed"));
    // The tick marks the puzzle now open, which need not be the first in the list.
    QVERIFY(items[1]->isChecked());
    items[0]->trigger();
    QCOMPARE(window.session().Code(), other);
    QCOMPARE(window.session().Entries()[2], std::optional<int>(-5));
    QCOMPARE(QApplication::focusWidget(), &window.board());

    // A start without a code takes the game played last; one with a code, that code's.
    window_.reset();
    QCOMPARE(Shown(std::nullopt).session().Code(), other);
    QCOMPARE(window_->session().Entries()[2], std::optional<int>(-5));
    window_.reset();
    QCOMPARE(Shown(kSixCorners).session().Entries()[1], std::optional<int>(7));
}

void SolveWindowTest::keepsTheNewestHundredGames() {
    // Three more puzzles than are kept, so that exactly three games have to go.
    const auto book = MakeBook({.seed = 7, .level = TLevel::Easy, .lowest = 1, .count = kKeptGames + 3});
    const auto& puzzles = std::get<std::vector<TMagicPuzzle>>(book);
    std::vector<std::string> codes;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 1000000;
    for (const TMagicPuzzle& puzzle : puzzles) {
        TSolveSession session(TCodedPuzzle{1, puzzle.givens, puzzle.answer});
        codes.push_back(session.Code());
        // The times are made up, one second apart in the order of codes, and begin 1000 seconds
        // ago. The age of each game is thus fixed and does not depend on how fast the loop runs.
        const TSaveOutcome outcome = KeepGame(session, start + 1000 * static_cast<qint64>(codes.size()), 0);
        QVERIFY2(outcome == TSaveOutcome{},
                 qPrintable(QString::fromStdString((std::ostringstream() << outcome).str())));
    }
    QCOMPARE(QDir(GamesFolder()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), kKeptGames);
    // Indexes 0 to 2 hold the oldest times, so those three must be gone and all later ones still
    // there.
    for (std::size_t i = 0; i < codes.size(); ++i) QCOMPARE(LoadKeptGame(codes[i]).has_value(), i >= 3);
    // Asks for more than can be there, so the result is limited by what was kept and not by the
    // request. The newest game comes first.
    const std::vector<TKeptGame> recent = KeptGames(kKeptGames + 3);
    QCOMPARE(recent.size(), std::size_t(kKeptGames));
    QCOMPARE(recent.front().session.Code(), codes.back());
    QCOMPARE(recent.front().changedMs, start + 1000 * static_cast<qint64>(codes.size()));
}

void SolveWindowTest::twoWindowsOnOnePuzzleTakeTheNewerGame() {
    // Two windows of the test's own instead of Shown(), which can hold just one at a time.
    TSolveWindow first, second;
    for (TSolveWindow* window : {&first, &second}) {
        window->Open(kSixCorners);
        window->show();
        QTest::qWait(5);
    }
    // Activating the window is part of the test, since a window looks for a newer stored game when
    // it is used again. Saving at once and waiting a few milliseconds gives each move a later time
    // than the one before.
    const auto play = [](TSolveWindow& window, int cell, int number) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.board().setFocus();
        Type(window.board(), cell, number);
        window.SaveGame();
        QTest::qWait(5);
    };
    play(first, 1, 7);
    // The second, once it is used, goes on from the first's game.
    play(second, 2, 4);
    // The 7 was typed in the other window. Finding it here shows that the newer game was taken up
    // before the 4 was added to it.
    QCOMPARE(second.session().Entries()[1], std::optional<int>(7));
    QCOMPARE(second.session().Entries()[2], std::optional<int>(4));
    // The first, older now, does not write over it but takes it.
    first.SaveGame();
    QCOMPARE(first.session().Entries()[2], std::optional<int>(4));
    QVERIFY2(first.status().contains(QStringLiteral("another window")), qPrintable(first.status()));
    // Closing both windows must not bring the older state back: the stored game still has the
    // numbers from both.
    first.close();
    second.close();
    const TSolveSession kept = LoadKeptGame(kSixCorners).value().session;
    QCOMPARE(kept.Entries()[1], std::optional<int>(7));
    QCOMPARE(kept.Entries()[2], std::optional<int>(4));
}

void SolveWindowTest::aClockAtItsBoundIsKept() {
    TSolveSession played = std::get<TSolveSession>(TSolveSession::FromCode(kSixCorners));
    played.Enter(1, 7);
    std::string text = SessionJson(played);
    // 19 is the length of the text being replaced, quotes, colon and 0 included. The new value is
    // one that no longer fits in 64 signed bits once it is turned into milliseconds: times 1000 it
    // ends in 776000, while the largest value ends in 775807.
    text.replace(text.find("\"elapsed_seconds\":0"), 19, "\"elapsed_seconds\":9223372036854776");
    QVERIFY(QDir().mkpath(GamesFolder()));
    WriteAll(GameFilePath(kSixCorners), QByteArray::fromStdString(text));
    {
        TSolveWindow& window = Shown(kSixCorners);
        QCOMPARE(window.session().Entries()[1], std::optional<int>(7));
        QVERIFY(window.ElapsedMs() >= 0);
        Type(window.board(), 2, 4);
        // Long enough for the clock to gain another second, which must not carry it past the
        // bound.
        QTest::qWait(1100);
        window.SaveGame();
    }
    window_.reset();
    TSolveWindow& again = Shown(kSixCorners);
    QCOMPARE(again.session().Entries()[2], std::optional<int>(4));
    QCOMPARE(again.session().ElapsedSeconds(), kMaxElapsedSeconds);
    // 277777 × 3600 + 46 × 60 + 40 is 1,000,000,000 seconds, the bound written as hours, minutes
    // and seconds.
    QVERIFY(again.clockText().contains(QStringLiteral("277777:46:40")));
}

void SolveWindowTest::settingsLockNotAFile_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("fifo") << true;
    QTest::newRow("directory") << false;
}

// Such a lock once froze the window for good at its first save; an alarm ends a test that hangs.
void SolveWindowTest::settingsLockNotAFile() {
    QFETCH(bool, fifo);
    // QSettings locks its file through one of the same name with .lock added. Here that name is
    // taken by something that can never be a lock file.
    const QString lock = ConfigFile() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(QFileInfo(ConfigFile()).path()));
    QVERIFY(fifo ? mkfifo(QFile::encodeName(lock).constData(), 0600) == 0 : QDir().mkpath(lock));
    // SIGALRM ends the process after 120 seconds. Opening a FIFO can block for good, and a test
    // stuck there would never reach a check of its own.
    alarm(120);
    {
        TSolveWindow& window = Shown(kSixCorners);
        window.levelBox().setCurrentIndex(3);
        Type(window.board(), 1, 7);
        window.SaveGame();
        window.close();
        // The window is destroyed inside the guarded part as well, so a hang during its last save
        // is also cut short.
        window_.reset();
    }
    alarm(0);
    // init() does not remove this lock, so it has to go here or it would stand in the way of later
    // tests.
    QVERIFY(fifo ? QFile::remove(lock) : QDir(lock).removeRecursively());
    // The game is kept all the same, in its own file.
    QCOMPARE(Shown(kSixCorners).session().Entries()[1], std::optional<int>(7));
}

void SolveWindowTest::gamesLockNotAFile() {
    const QString lock = GamesFolder() + QStringLiteral("/.lock");
    // Makes a folder where the lock file should be, along with the games folder above it.
    QVERIFY(QDir().mkpath(lock));
    TSolveWindow& window = Shown(kSixCorners);
    Type(window.board(), 1, 7);
    window.SaveGame();
    QCOMPARE(window.saveProblem(),
             QStringLiteral("This game cannot be saved: %1 is not a file.").arg(QDir::toNativeSeparators(lock)));
    QVERIFY(Shows(window, window.saveProblem()));
    // The game goes on, and is kept once the lock is out of the way.
    Type(window.board(), 2, 4);
    QCOMPARE(window.session().Entries()[2], std::optional<int>(4));
    QVERIFY(QDir(lock).removeRecursively());
    // SaveGame() is not called again here. The window itself has to try once more after the
    // obstacle has gone, within ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window.saveProblem(), QString(), 10000);
    QCOMPARE(window.status(), QStringLiteral("The game is saved now."));
    QCOMPARE(LoadKeptGame(kSixCorners).value().session, window.session());
}

void SolveWindowTest::aBusyLockWaitsThenSaves() {
    QVERIFY(QDir().mkpath(GamesFolder()));
    auto held = std::make_unique<QLockFile>(GamesFolder() + QStringLiteral("/.lock"));
    // A waiting time of 0 means that the lock is taken at once or not at all. It must be held
    // before the window makes its first save.
    QVERIFY(held->tryLock(0));
    TSolveWindow& window = Shown(kSixCorners);
    Type(window.board(), 1, 7);
    window.SaveGame();
    // A lock held by another window passes, so the wording promises a later save, unlike the
    // messages that say the game cannot be saved.
    QCOMPARE(window.saveProblem(),
             QStringLiteral("This game is saved in a moment: another Tessaly window is saving a game."));
    // Destroying the QLockFile releases it. The window must then save without being asked.
    held.reset();
    QTRY_COMPARE_WITH_TIMEOUT(window.saveProblem(), QString(), 10000);
    QCOMPARE(LoadKeptGame(kSixCorners).value().session.Entries()[1], std::optional<int>(7));
}

// A small tmpfs over the settings folder, filled, then read-only: each said in one line, the
// game going on. Mounting needs root.
void SolveWindowTest::aFullOrReadOnlyFolderSaysSo() {
    if (geteuid() != 0) QSKIP("mounting a small tmpfs needs root");
    const QString folder = config_.filePath(QStringLiteral("Tessaly"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") == 0, strerror(errno));
    // Unmounts when the test is left in any way, a failed check included. MNT_DETACH lets the
    // mount go even while something in it is still open, so the later tests get the real folder
    // back.
    struct TUnmount {
        QByteArray path;
        ~TUnmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // flush() is needed in each round: QFile buffers its writes, so without it a full disk
        // would show only later. The loop ends at the first block that does not fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    TSolveWindow& window = Shown(kSixCorners);
    Type(window.board(), 1, 7);
    window.SaveGame();
    QCOMPARE(window.saveProblem(), QStringLiteral("This game cannot be saved: the disk is full."));
    QVERIFY(Shows(window, window.saveProblem()));
    Type(window.board(), 2, 4);
    QCOMPARE(window.session().Entries()[2], std::optional<int>(4));
    // Another puzzle meanwhile, and back: the game that could not be kept is still there.
    const std::string other = "-9:A1,G6,I8,P-3,R-4";
    QVERIFY(!window.StartCode(other));
    Type(window.board(), 1, -5);
    // A copy, since the window is about to switch to the other puzzle. It is compared with the
    // stored game once there is room again.
    const TSolveSession otherGame = window.session();
    QVERIFY(!window.StartCode(kSixCorners));
    // Nothing could be written, so this entry can only have been held in memory while the other
    // puzzle was open.
    QCOMPARE(window.session().Entries()[2], std::optional<int>(4));
    QCOMPARE(window.saveProblem(), QStringLiteral("This game cannot be saved: the disk is full."));

    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    QTRY_COMPARE_WITH_TIMEOUT(window.saveProblem(), QString(), 10000);
    // Both unsaved games must reach the disk, the one on show and the one left behind.
    QCOMPARE(LoadKeptGame(kSixCorners).value().session, window.session());
    QCOMPARE(LoadKeptGame(other).value().session, otherGame);

    // The same mount is switched to read-only while the window stays open, so the next save meets
    // a folder that worked a moment ago.
    QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0,
             strerror(errno));
    Type(window.board(), 3, 5);
    window.SaveGame();
    QCOMPARE(window.saveProblem(), QStringLiteral("This game cannot be saved: the folder %1 is read-only.")
                                       .arg(QDir::toNativeSeparators(GamesFolder())));
    QCOMPARE(window.session().Entries()[3], std::optional<int>(5));
    // The window goes before the unmount, which runs when the function returns.
    window_.reset();
}

void SolveWindowTest::ignoresASettingsFifo() {
    QDir().mkpath(QFileInfo(ConfigFile()).path());
    // Opening a FIFO to read waits until something opens it to write, and nothing here does. The
    // window has to notice what the file is before it opens it.
    QVERIFY(mkfifo(QFile::encodeName(ConfigFile()).constData(), 0600) == 0);
    {
        TSolveWindow& window = Shown(kSixCorners);
        Type(window.board(), 1, 7);
        window.close();
        window_.reset();
    }
    // The FIFO was left as it is and not replaced by a settings file.
    QVERIFY(!QFileInfo(ConfigFile()).isFile());
    QVERIFY(QFile::remove(ConfigFile()));
}

void SolveWindowTest::opensFromTheMainWindowMenu() {
    TForm1 form;
    form.show();
    auto* actions = form.findChild<TBoardActions*>();
    QVERIFY(actions);
    // Below the print items, after a separator.
    const QList<QAction*> items = actions->menu().actions();
    const qsizetype at = items.indexOf(&actions->solveAction());
    // indexOf() gives -1 when the item is missing, so this check also protects the two lookups
    // before it in the list.
    QVERIFY(at >= 2);
    QVERIFY(items[at - 1]->isSeparator());
    QCOMPARE(items[at - 2], &actions->previewAction());
    QCOMPARE(actions->solveAction().text(), QStringLiteral("Solve a pu&zzle…"));
    // Each item keeps a key of its own, so that a key still runs its item at once.
    std::set<QChar> mnemonics;
    for (const QAction* action : actions->menu().actions()) {
        if (action->isSeparator()) continue;
        // The mnemonic is the character after the ampersand: for "Solve a pu&zzle…" it is z. Case
        // is ignored, because Alt with a letter does not tell the two apart.
        const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
        QVERIFY(amp >= 0);
        QVERIFY2(mnemonics.insert(action->text().at(amp + 1).toLower()).second, qPrintable(action->text()));
    }

    form.form().PuzzleBtn->click();
    actions->solveAction().trigger();
    auto* window = form.findChild<TSolveWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The button put the six-corner puzzle on the main board, and the solving window took it over
    // from there.
    QCOMPARE(window->session().Code(), kSixCorners);
    // The form owns the window as a child, yet it must stand as a window of its own.
    QVERIFY(window->isWindow());

    // Again with the empty board: the same window, the game kept.
    Type(window->board(), 1, 3);
    form.form().GoBtn->click();
    actions->solveAction().trigger();
    // The item brings back the window that exists. A second one would leave the entry typed above
    // behind in the first.
    QCOMPARE(form.findChildren<TSolveWindow*>().size(), 1);
    QCOMPARE(window->session().Entries()[1], std::optional<int>(3));
}

void SolveWindowTest::focusAfterDialogs_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");  // typed into the dialog; empty: cancelled
    QTest::addColumn<QString>("focus");  // where the focus was, and comes back to
    // The rows start from three different widgets, so that going back to the board by default is
    // not enough to pass.
    QTest::newRow("enter code, cancelled") << "code"
                                           << ""
                                           << "SolveBoard";
    QTest::newRow("enter code, refused") << "code"
                                         << "1:B2,B3"
                                         << "range";
    QTest::newRow("enter code, taken") << "code"
                                       << "-9:A1,G6,I8,P-3,R-4"
                                       << "SolveBoard";
    QTest::newRow("print, cancelled") << "print"
                                      << ""
                                      << "level";
    QTest::newRow("recent puzzles, closed") << "recent"
                                            << ""
                                            << "SolveBoard";
}

void SolveWindowTest::focusAfterDialogs() {
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, focus);
    TSolveWindow& window = Shown(kSixCorners);
    QWidget* target = focus == QLatin1String("level")   ? static_cast<QWidget*>(&window.levelBox())
                      : focus == QLatin1String("range") ? static_cast<QWidget*>(&window.rangeBox())
                                                        : static_cast<QWidget*>(&window.board());
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    bool answered = false;
    // Armed before the command, which may not return until its dialog has closed. The watcher must
    // stay in scope until the answer has been given.
    auto watch = OnNextModal([&](QWidget& modal) {
        answered = true;
        // A text is typed and accepted in the input dialog. Any other dialog, and the input dialog
        // when there is no text, is cancelled. What remains is the popup menu, which closes on
        // Escape.
        if (auto* input = qobject_cast<QInputDialog*>(&modal); input && !answer.isEmpty()) {
            input->setTextValue(answer);
            input->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
            dialog->reject();
        } else {
            QTest::keyClick(&modal, Qt::Key_Escape);
        }
    });
    if (command == QLatin1String("code"))
        window.codeAction().trigger();
    else if (command == QLatin1String("print"))
        window.printAction().trigger();
    else
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Checked first: without it the next check would also pass when no dialog had ever opened.
    QTRY_VERIFY(answered);
    QTRY_VERIFY(!QApplication::activeModalWidget() && !QApplication::activePopupWidget());
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // The first character tells the rows apart: the code that starts with a minus is the one
    // taken, the one that starts with 1 is refused.
    if (answer.startsWith(QLatin1Char('-'))) QCOMPARE(window.session().Code(), answer.toStdString());
    if (answer.startsWith(QLatin1Char('1')))
        QVERIFY(window.status().startsWith(QStringLiteral("That code is refused")));
    // The keyboard works again at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab has to move on from the widget, which shows that keys really reach it and that the focus
    // is not just reported there.
    QVERIFY(QApplication::focusWidget() != target);
}

void SolveWindowTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("solve");
    QTest::addColumn<QString>("code");  // empty: none
    QTest::addColumn<int>("status");  // -1: a window opens
    QTest::newRow("nothing") << QStringList{} << false << "" << -1;
    QTest::newRow("solve alone") << QStringList{"--solve"} << true << "" << -1;
    // Small letters and a space after a comma are accepted, and the code comes out in its usual
    // spelling.
    QTest::newRow("solve a code") << QStringList{"--solve", "1:a10, e18,N16,O15,R3,S9"} << true
                                  << QString::fromStdString(kSixCorners) << -1;
    QTest::newRow("a negative range") << QStringList{"--solve", "-9:A1,G6,I8,P-3,R-4"} << true << "-9:A1,G6,I8,P-3,R-4"
                                      << -1;
    QTest::newRow("with =") << QStringList{"--solve=-9:A1,G6,I8,P-3,R-4"} << true << "-9:A1,G6,I8,P-3,R-4" << -1;
    // The word after --solve is not always its code: -platform starts with a minus, as a negative
    // range does, and must still be left for Qt.
    QTest::newRow("before a Qt option") << QStringList{"--solve", "-platform", "offscreen"} << true << "" << -1;
    // For rows that end in an exit, the solve and code columns are not looked at, since the test
    // returns before it gets to them.
    QTest::newRow("a bad code") << QStringList{"--solve", "1:B2,B3"} << false << "" << 2;
    QTest::newRow("words") << QStringList{"--solve", "puzzle"} << false << "" << 2;
    QTest::newRow("two codes") << QStringList{"--solve", "1:A10,E18,N16,O15,R3,S9", "1:A10"} << false << "" << 2;
    QTest::newRow("a code without --solve") << QStringList{"1:A10,E18,N16,O15,R3,S9"} << false << "" << 2;
}

void SolveWindowTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, solve);
    QFETCH(QString, code);
    QFETCH(int, status);
    const auto parsed = ParseCommandLine(arguments);
    if (status >= 0) {
        QVERIFY(std::holds_alternative<TCommandLineExit>(parsed));
        const auto& exit = std::get<TCommandLineExit>(parsed);
        QCOMPARE(exit.status, status);
        // One line break, and that at the end, means exactly one line of text.
        QCOMPARE(exit.text.count(QLatin1Char('\n')), 1);
        QVERIFY(exit.text.endsWith(QLatin1Char('\n')));
        return;
    }
    QVERIFY(std::holds_alternative<TLaunch>(parsed));
    const TLaunch& launch = std::get<TLaunch>(parsed);
    QCOMPARE(launch.solve, solve);
    QCOMPARE(launch.code.has_value(), !code.isEmpty());
    if (launch.code) QCOMPARE(QString::fromStdString(*launch.code), code);
}

void SolveWindowTest::badCodeExitsWithOneLine() {
    QTemporaryDir scratch;
    // Runs the built program itself, because the exit code and the two output streams cannot be
    // seen from inside this process.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A settings folder of its own, which starts empty, so that the last check can tell whether
    // the program wrote anything there.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
    // No display at all: the refusal comes before any window system is reached.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALY_EXE), {QStringLiteral("--solve"), QStringLiteral("1:A10,E18,N16,O15,R3,S99")});
    QVERIFY(process.waitForFinished(30000));
    // A crash would also give some exit code, so the kind of exit is checked before the code is.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QByteArray error = process.readAllStandardError();
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(error.endsWith('\n'));
    // The message has to name the number at fault, the 99 given for S.
    QVERIFY2(error.startsWith("tessaly: ") && error.contains("99"), error.constData());
    QVERIFY(QDir(scratch.path()).isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SolveWindowTest)
#include "solve_window_test.moc"
