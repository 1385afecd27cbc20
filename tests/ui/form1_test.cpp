// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/board_drawer.h"
#include "geometry/board.h"
#include "ui/accessibility.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/controls.h"
#include "ui/diameter_edit.h"
#include "ui/window_place.h"
#include "recording_opener.h"
#include "version/version.h"

using namespace tessaly;

namespace {

// Remembers whether the view already had a raster when its first paint arrived.
class TFirstPaintProbe : public QObject {
public:
    // Latches on the first Paint event, so later paints can't overwrite rasterAtFirstPaint. While
    // it is still false, rasterAtFirstPaint means nothing, and a test has to check this one first.
    bool painted = false;
    bool rasterAtFirstPaint = false;

protected:
    // A filter sees the event before the widget's own handler does, so the raster is read as it
    // stood before painting began. The cast is unchecked, so the probe may be installed only on a
    // TBoardView. Returning false lets the paint go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            rasterAtFirstPaint = !static_cast<TBoardView*>(watched)->raster().isNull();
        }
        return false;
    }
};

// The colours are compared exactly, pixel by pixel. kField is the cleared background, kCream the
// fill of a tile and kBlack the frame; a change of shade in the drawing has to be repeated here.
const QColor kField(192, 220, 192);
const QColor kCream(250, 250, 221);
const QColor kBlack(0, 0, 0);

// The same size as Image1 in controls_data, 473 by 481. LayoutBoard is called with these numbers,
// so the centres it predicts are pixel positions in the window's raster only as long as both sizes
// agree.
constexpr int kAreaWidth = 473;
constexpr int kAreaHeight = 481;

QColor At(const QImage& image, QPoint p) { return image.pixelColor(p); }

// qGray weighs the channels as (11r + 16g + 5b) / 32. The field comes to 206 and the cream to 245,
// both well above 128, so of the board's colours only black and the dark edges of antialiased ink
// count as dark.
bool IsDark(const QColor& c) { return qGray(c.rgb()) < 128; }

// Looks at a square of 2 * reach + 1 pixels a side: reach 10 gives 21 by 21, or 441 pixels. Its
// corners are about 14 pixels from the centre, inside a tile of radius 18, so the tile's own
// outline isn't counted. The square has to lie within the image, as nothing clips it.
int DarkPixelsAround(const QImage& image, QPoint centre, int reach) {
    int dark = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
            if (IsDark(image.pixelColor(x, y))) ++dark;
    return dark;
}

// Asks LayoutBoard for the positions instead of listing them, so the tests follow the settings
// they pass in. The cast drops the fraction of a coordinate, and the order of the tiles is kept,
// which enterAtStartDrawsEmptyBoard relies on for the first and last.
std::vector<QPoint> TileCentres(const TBoardSettings& settings) {
    std::vector<QPoint> centres;
    for (const TTilePlacement& tile : LayoutBoard(settings, kAreaWidth, kAreaHeight))
        centres.emplace_back(static_cast<int>(tile.x), static_cast<int>(tile.y));
    return centres;
}

// The corner tiles of the 19-tile board, which alone carry hints.
std::vector<QPoint> CornerCentres(const TBoardSettings& settings) {
    // A tile belongs here when HintLabel gives its letter something other than a single space. The
    // choice therefore rests on the labels, not on the geometry, and puzzleWithHints checks it
    // against six written-out positions.
    std::vector<QPoint> corners;
    for (const TTilePlacement& tile : LayoutBoard(settings, kAreaWidth, kAreaHeight))
        if (HintLabel(tile.letter) != " ") corners.emplace_back(static_cast<int>(tile.x), static_cast<int>(tile.y));
    return corners;
}

// The frame is one pixel wide: (0, 0) has to be black and (1, 1) already field. The points (40,
// 40) and (430, 440) lie inside the frame but clear of the tiles, so this holds for a cleared
// raster and for a drawn board alike. A failed QCOMPARE returns only from this helper; the calling
// test is marked failed but runs on.
void CheckFrameAndField(const QImage& image) {
    QCOMPARE(image.size(), QSize(kAreaWidth, kAreaHeight));
    for (const QPoint p :
         {QPoint(0, 0), QPoint(kAreaWidth - 1, 0), QPoint(0, kAreaHeight - 1), QPoint(kAreaWidth - 1, kAreaHeight - 1),
          QPoint(kAreaWidth / 2, 0), QPoint(0, kAreaHeight / 2)})
        QCOMPARE(At(image, p), kBlack);
    for (const QPoint p : {QPoint(1, 1), QPoint(kAreaWidth - 2, kAreaHeight - 2), QPoint(40, 40), QPoint(430, 440)})
        QCOMPARE(At(image, p), kField);
}

// Tells a cleared raster from a drawn one: where the default board would have its 19 tile centres
// there must still be field colour. An empty board would show cream there.
void CheckClearedOnly(const QImage& image) {
    CheckFrameAndField(image);
    for (const QPoint p : TileCentres(TBoardSettings{})) QCOMPARE(At(image, p), kField);
}

// The modal dialog that trigger opened, as it was seen before it was closed.
struct TSeenDialog {
    // The dialog's object name, which tells the dialogs apart. It stays empty when no dialog
    // turned up in time, so comparing it with the expected name also catches that case.
    QString name;
    QString title;
    QString text;  // a message box's
};

// Runs trigger and closes the first modal dialog it opens, whether trigger waits for it or not.
TSeenDialog CloseModalOpenedBy(const std::function<void()>& trigger) {
    // The timer has to run before trigger is called. If trigger blocks in the dialog's own event
    // loop, the timer fires inside that loop and closes the dialog, which lets trigger return. If
    // trigger returns at once, the wait below runs the event loop instead. After three seconds
    // without a dialog, seen comes back with empty strings.
    TSeenDialog seen;
    bool closed = false;
    QTimer poll;
    poll.setInterval(10);
    // The lambda refers to locals of this function. That holds because the connection ends when
    // poll is destroyed on return, and no tick can come after that.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog that is not there yet, or not visible yet, is left for the next tick 10 ms
        // later.
        if (dialog == nullptr || !dialog->isVisible()) return;
        // Stopping first means that a second dialog opened as a result of the first is left alone.
        // The strings are copied before reject, since a dialog may be destroyed once it closes.
        poll.stop();
        seen = {dialog->objectName(), dialog->windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) seen.text = box->text();
        dialog->reject();
        closed = true;
    });
    poll.start();
    trigger();
    // The result is dropped on purpose: on a timeout the caller fails on the empty name, which
    // says more than a failed wait would.
    static_cast<void>(QTest::qWaitFor([&] { return closed; }, 3000));
    return seen;
}

// Keeps the & marks in the texts, so the lists in menuBar_data pin the mnemonic letters as well as
// the wording. Separators are left out, and may be moved without touching those lists.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which
// supply the rows for the test of the same name. init and cleanup run around each row, so a row
// starts with a new window and can't see what another row did to it.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clientArea();
    void controls_data();
    void controls();
    void captions();
    void radioGroups_data();
    void radioGroups();
    void fonts_data();
    void fonts();
    void memo();
    void memoPastesOnlyText_data();
    void memoPastesOnlyText();
    void footerAndPanel();
    void picture();
    void tabOrder();
    void tabEntersGroupAtCheckedItem_data();
    void tabEntersGroupAtCheckedItem();
    void keysPressButtons_data();
    void keysPressButtons();
    void enterAtStartDrawsEmptyBoard();
    void activationClearsOnce_data();
    void activationClearsOnce();
    void puzzleWithHints();
    void hexagonsLongColumnPuzzle();
    void choicesDrawNothing();
    void pastedLettersDrawAtCentre();
    void spinButtons();
    void link_data();
    void link();
    void resize_data();
    void resize();
    void menuBar_data();
    void menuBar();
    void menusShareTheBoardActions();
    void mnemonicsAreUnique();
    void shortcuts_data();
    void shortcuts();
    void menuBarKeys_data();
    void menuBarKeys();
    void menuItemsOpenTheirDialogs_data();
    void menuItemsOpenTheirDialogs();
    void sheetItemMakesThePuzzleSheet();
    void keysText();
    void aboutText();
    void showCentred_data();
    void showCentred();

private:
    // Not a slot, so Qt Test doesn't run it as a test. Tests call it themselves, because some of
    // them need to look at the window before it is shown.
    void Show();
    // The reference points into form_ and is valid only until cleanup.
    const Ui::TForm1& ui() const { return form_->form(); }
    // Returns the image by value. QImage shares its pixels until one side writes, so a raster kept
    // from an earlier moment still shows that moment after the view has been redrawn, and the two
    // can be compared.
    QImage Raster() const { return ui().Image1->raster(); }

    // Declared before form_ because the window is built on it. Members are destroyed in reverse
    // order, so the window goes first even without cleanup.
    std::unique_ptr<TRecordingOpener> opener_;
    std::unique_ptr<TForm1> form_;
};

// The window is created but not shown. activationClearsOnce depends on this, as it checks that
// there is no raster yet.
void Form1Test::init() {
    opener_ = std::make_unique<TRecordingOpener>();
    form_ = std::make_unique<TForm1>(*opener_);
}

// The window goes before the opener it was given, so it never outlives it.
void Form1Test::cleanup() {
    form_.reset();
    opener_.reset();
}

// Focus and shortcuts work only in the active window, so waiting for exposure alone is not enough
// for the keyboard tests. Both waits run the event loop, and by the end the window has had its
// first activation, which clears the raster to the framed field.
void Form1Test::Show() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void Form1Test::clientArea() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tessaly"));
    Show();
    // The designed client area under the menu bar, which the window grows by.
    const int bar = form_->menuBar().height();
    // The height of the bar depends on the style and font, so it is measured instead of being
    // written down. With a bar 25 pixels high, for example, the window is 713 + 25 = 738 high and
    // the client area starts at y = 25.
    QVERIFY(bar > 0);
    QCOMPARE(form_->menuBar().geometry(), QRect(0, 0, 1206, bar));
    QCOMPARE(form_->size(), QSize(1206, 713 + bar));
    QCOMPARE(form_->ClientArea(), QRect(0, bar, 1206, 713));
    // The other tests address raster pixels by the designed coordinates, which fits only when one
    // logical pixel is one device pixel.
    QCOMPARE(form_->devicePixelRatioF(), 1.0);
    // Sizeable without limits.
    QCOMPARE(form_->minimumSize(), QSize(0, 0));
    QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!(form_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(form_->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

// The tag of a row is the object name that the test looks up. Rectangles are relative to the
// parent, and those of the window's own children leave out the menu bar: Panel1 covers 0 to 690
// and StaticText1 the 23 pixels below, which together make the 713 of the client area.
void Form1Test::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("StaticText1") << "QLabel"
                                 << "Form1" << QRect(0, 690, 1206, 23);
    QTest::newRow("Panel1") << "QFrame"
                            << "Form1" << QRect(0, 0, 1206, 690);
    QTest::newRow("Memo1") << "QPlainTextEdit"
                           << "Panel1" << QRect(24, 16, 673, 449);
    QTest::newRow("Image1") << "tessaly::TBoardView"
                            << "Panel1" << QRect(720, 24, 473, 481);
    QTest::newRow("Label1") << "QLabel"
                            << "Panel1" << QRect(368, 470, 164, 23);
    QTest::newRow("DiameterEdt") << "tessaly::TDiameterEdit"
                                 << "Panel1" << QRect(431, 496, 49, 34);
    QTest::newRow("FigureGrp") << "QGroupBox"
                               << "Panel1" << QRect(48, 464, 185, 81);
    QTest::newRow("countGrp") << "QGroupBox"
                              << "Panel1" << QRect(56, 560, 265, 105);
    QTest::newRow("OrientationGrp") << "QGroupBox"
                                    << "Panel1" << QRect(368, 552, 185, 105);
    QTest::newRow("Image2") << "QLabel"
                            << "Panel1" << QRect(568, 512, 137, 137);
    QTest::newRow("GoBtn") << "QPushButton"
                           << "Panel1" << QRect(720, 528, 417, 25);
    QTest::newRow("PuzzleBtn") << "QPushButton"
                               << "Panel1" << QRect(728, 584, 417, 25);
}

void Form1Test::controls() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    Show();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    // inherits compares class names as moc records them, so the project's own classes need the
    // namespace in front. A subclass passes too, which lets a row name just the base class.
    QVERIFY(widget->inherits(kind.toLatin1().constData()));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The window's own children are placed in its client area.
    const QPoint origin = widget->parentWidget() == form_.get() ? form_->ClientArea().topLeft() : QPoint();
    // Under a 25 pixel bar, Panel1 is expected at (0, 25) instead of (0, 0). For children of
    // Panel1 the origin is a null point and the designed rectangle holds as it stands.
    QCOMPARE(widget->geometry(), geometry.translated(origin));
    QVERIFY(widget->isVisible());
}

void Form1Test::captions() {
    QCOMPARE(ui().Label1->text(), QStringLiteral("Tile pixel diameter:"));
    QCOMPARE(ui().GoBtn->text(), QStringLiteral("Make empty board"));
    QCOMPARE(ui().PuzzleBtn->text(), QStringLiteral("Make 19 tile puzzle board with hints"));
    QCOMPARE(ui().DiameterEdt->text(), QStringLiteral("36"));
    QCOMPARE(ui().DiameterEdt->value(), 36);
    QVERIFY(ui().StaticText1->text().contains(QStringLiteral("web page")));
    // In a dialog, a default or auto-default button would take Enter pressed in some other
    // control. Here the buttons must react only when they have the focus; keysPressButtons tries
    // the keys themselves.
    for (QPushButton* button : {static_cast<QPushButton*>(ui().GoBtn), static_cast<QPushButton*>(ui().PuzzleBtn)}) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    // Every text fits its control: the designed boxes are tight for Liberation Sans.
    Show();
    for (QLabel* label : {ui().Label1, static_cast<QLabel*>(ui().StaticText1)}) {
        // Measures the inked part of the glyphs, not the advance widths, so blank space at either
        // end doesn't count against the tight boxes. Only the width is checked.
        const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
        QVERIFY2(ink.width() <= label->contentsRect().width(), qPrintable(label->objectName()));
    }
}

// index is the item checked at the start, counted from 0: index 2 in countGrp is the item "19",
// matching the 19 tiles of the default settings.
void Form1Test::radioGroups_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::newRow("FigureGrp") << "FigureGrp"
                               << "Tile shape" << QStringList{"Circles", "Hexagons"} << 0;
    QTest::newRow("countGrp") << "countGrp"
                              << "Number of tiles in board" << QStringList{"1", "7", "19", "37", "61", "91"} << 2;
    QTest::newRow("OrientationGrp") << "OrientationGrp"
                                    << "Board orientation" << QStringList{"Long row", "Long column"} << 0;
}

void Form1Test::radioGroups() {
    QFETCH(QString, group);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    Show();
    auto* box = form_->findChild<TRadioGroup*>(group);
    QVERIFY(box != nullptr);
    QCOMPARE(box->title(), title);
    const QList<QRadioButton*> buttons = box->items();
    QStringList texts;
    for (QRadioButton* button : buttons) texts << button->text();
    QCOMPARE(texts, items);
    QCOMPARE(box->itemIndex(), index);
    QVERIFY(buttons[index]->isChecked());

    // Column by column, top to bottom, two items a column.
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        // Odd indexes sit below their predecessor, even ones start a new column level with the
        // first item. In countGrp, "7" (1) is under "1" (0), then "19" (2) is to the right of "7"
        // and at the height of "1", with "37" (3) below it.
        const QRect previous = buttons[i - 1]->geometry(), current = buttons[i]->geometry();
        if (i % 2 != 0) {
            QCOMPARE(current.left(), previous.left());
            QVERIFY(current.top() > previous.bottom());
        } else {
            QVERIFY(current.left() > previous.right());
            QCOMPARE(current.top(), buttons[0]->geometry().top());
        }
        QVERIFY(box->contentsRect().contains(current));
    }

    // The index and the buttons have to agree in both directions. Setting -1 unchecks the group,
    // which clicking can't do. An index equal to the number of items is one past the end; coming
    // from the unchecked state it must select nothing.
    box->setItemIndex(1);
    QCOMPARE(box->itemIndex(), 1);
    QVERIFY(buttons[1]->isChecked());
    box->setItemIndex(-1);
    QCOMPARE(box->itemIndex(), -1);
    box->setItemIndex(static_cast<int>(buttons.size()));
    QCOMPARE(box->itemIndex(), -1);
}

void Form1Test::fonts_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    // Names the window, containers and single controls alike, so a font that fails to reach a
    // nested control shows up. Memo1 and StaticText1 have sizes of their own and get separate
    // rows.
    for (const char* name :
         {"Form1", "Panel1", "Label1", "DiameterEdt", "FigureGrp", "CirclesRb", "HexagonsRb", "countGrp", "Count1Rb",
          "Count91Rb", "OrientationGrp", "LongRowRb", "LongColumnRb", "GoBtn", "PuzzleBtn"})
        QTest::newRow(name) << 20 << false << false;
    QTest::newRow("Memo1") << 18 << false << false;
    QTest::newRow("StaticText1") << 17 << true << true;
}

void Form1Test::fonts() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChild searches only descendants, so the window itself has to be handled apart.
    QWidget* widget = name == QStringLiteral("Form1") ? form_.get() : form_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().underline(), underline);
    // font() reports what was asked for, QFontInfo what was matched. This line therefore catches a
    // substitute font that doesn't come in the requested pixel size.
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), pixelSize);
}

void Form1Test::memo() {
    QPlainTextEdit* memo = ui().Memo1;
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 255, 234));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    QVERIFY(memo->tabChangesFocus());
    QVERIFY(!memo->isReadOnly());

    // Paragraphs are separated by one blank line. A single newline inside a paragraph is refused
    // below, because the lines are to be broken by the word wrap at the width of the widget.
    const QStringList paragraphs = memo->toPlainText().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 4);
    for (const QString& paragraph : paragraphs) {
        QVERIFY(!paragraph.isEmpty());
        QVERIFY(!paragraph.contains(QLatin1Char('\n')));
    }
    for (const char* fact : {"19", "38", "15"}) QVERIFY2(paragraphs[0].contains(QLatin1String(fact)), fact);
    QVERIFY(paragraphs[1].contains(QLatin1String("12")));
    // The formula holds characters outside Latin-1, hence fromUtf8 here where the other checks get
    // by with QLatin1String. For N = 3 it gives 27 - 9 + 1 = 19, the size of the puzzle board.
    for (const char* fact : {"3N² − 3N + 1", "1, 7, 19, 37, 61", "91", "A003215", "Magic hexagon"})
        QVERIFY2(paragraphs[2].contains(QString::fromUtf8(fact)), fact);
    QVERIFY(paragraphs[3].contains(QLatin1String("hints")));

    Show();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    // Return must add a paragraph to the memo, so the block count grows by exactly one. The scroll
    // bars are checked after the window is shown, because visibility means nothing before that.
    const int blocks = memo->blockCount();
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->blockCount(), blocks + 1);
    QCOMPARE(memo->horizontalScrollBar()->isVisible(), false);
    QCOMPARE(memo->verticalScrollBar()->isVisible(), true);
}

// What the clipboard offers, and whether Ctrl+V, Shift+Insert and the editing menu's Paste
// put it in. Qt 6.4 crashed on an offer without any format.
void Form1Test::memoPastesOnlyText_data() {
    // formats lists the MIME types put on the clipboard, and pasted says whether the memo's text
    // changes. The rows "empty text" and "text" offer the same format; they differ only in the
    // content, which the test derives from pasted.
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("nothing on offer") << QStringList() << false;
    QTest::newRow("only a picture") << QStringList{QStringLiteral("image/png")} << false;
    QTest::newRow("empty text") << QStringList{QStringLiteral("text/plain")} << false;
    QTest::newRow("text") << QStringList{QStringLiteral("text/plain")} << true;
}

void Form1Test::memoPastesOnlyText() {
    QFETCH(QStringList, formats);
    QFETCH(bool, pasted);
    // An empty mark for the rows that must not paste turns a text/plain offer into one with no
    // text. For the picture row the mark isn't used, as other formats get the bytes "PNG".
    const QByteArray mark = pasted ? QByteArrayLiteral("Pasted here") : QByteArray();
    Show();
    QPlainTextEdit* memo = ui().Memo1;
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QString before = memo->toPlainText();
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Paste), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}) {
        // The clipboard takes ownership of the offer, so each round needs a new one, and it must
        // not be deleted here.
        auto* offer = new QMimeData;
        for (const QString& format : formats) offer->setData(format, format.startsWith(u"text/") ? mark : "PNG");
        QGuiApplication::clipboard()->setMimeData(offer);
        // With the cursor at the start, a successful paste gives exactly the mark followed by the
        // old text. Resetting the text afterwards lets the second key sequence begin from the same
        // state.
        memo->moveCursor(QTextCursor::Start);
        QTest::keySequence(memo, keys);
        QCOMPARE(memo->toPlainText(), pasted ? QString::fromLatin1(mark) + before : before);
        memo->setPlainText(before);
    }
    // The caller owns the menu returned here. It is created while the last offer is still on the
    // clipboard, since the state of Paste depends on it.
    const std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    // Drops the mnemonic mark and compares only the beginning, because the text of a standard
    // action may be followed by its shortcut.
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* action) { return action->text().remove(u'&').startsWith(u"Paste"); });
    QVERIFY(paste != actions.end());
    QCOMPARE((*paste)->isEnabled(), pasted);
    // The clipboard is shared by the whole application and outlives the window, so cleanup
    // wouldn't remove the offer.
    QGuiApplication::clipboard()->clear();
}

void Form1Test::footerAndPanel() {
    Show();
    QLabel* footer = ui().StaticText1;
    QCOMPARE(footer->alignment(), Qt::AlignCenter);
    QCOMPARE(footer->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(footer->cursor().shape(), Qt::PointingHandCursor);
    // The footer stays out of the Tab chain, which is why tabOrder doesn't list it. Its keyboard
    // way in is a shortcut, named in the keys list.
    QCOMPARE(footer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(footer->frameShape(), QFrame::NoFrame);
    // Under the default palette the blue is legible on the window's own colour: no fill.
    QVERIFY(!footer->autoFillBackground());

    QFrame* panel = ui().Panel1;
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(panel->lineWidth(), 1);
    // Without a layout the children stay at their designed rectangles when the panel grows or
    // shrinks, which the resize test checks.
    QVERIFY(panel->layout() == nullptr);
}

void Form1Test::picture() {
    QLabel* picture = ui().Image2;
    QVERIFY(picture->hasScaledContents());
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(137, 137));
    Show();
    // The decoded picture covers the label; it is not the field green the board's frame shows.
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), QSize(137, 137));
    QVERIFY(shown.pixelColor(0, 0) != form_->palette().color(QPalette::Window));
}

// Focus starts on GoBtn, the last entry of the expected list, so seven Tabs go once round the
// window and end where they began. A radio group is one stop, at its checked item, and the
// diameter control is entered at its inner line edit.
void Form1Test::tabOrder() {
    Show();
    QCOMPARE(QApplication::focusWidget(), ui().GoBtn);
    const QList<QWidget*> expected{ui().Memo1,     ui().CirclesRb, ui().Count19Rb, ui().DiameterEdt->lineEdit(),
                                   ui().LongRowRb, ui().PuzzleBtn, ui().GoBtn};
    QList<QWidget*> walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each Tab moves the focus, so the next key has to go to whichever widget holds it now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    QCOMPARE(walked, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ui().PuzzleBtn);
}

// before is the control just ahead of the group in the Tab order, and check the item checked in
// advance. The rows choose items other than the initial ones, so a chain fixed to the initial
// items would fail.
void Form1Test::tabEntersGroupAtCheckedItem_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("check");
    QTest::newRow("Hexagons") << "Memo1"
                              << "HexagonsRb";
    QTest::newRow("91") << "CirclesRb"
                        << "Count91Rb";
    QTest::newRow("1") << "CirclesRb"
                       << "Count1Rb";
    QTest::newRow("Long column") << "DiameterEdt"
                                 << "LongColumnRb";
}

void Form1Test::tabEntersGroupAtCheckedItem() {
    QFETCH(QString, before);
    QFETCH(QString, check);
    Show();
    form_->findChild<QRadioButton*>(check)->setChecked(true);
    QWidget* start = form_->findChild<QWidget*>(before);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    // The key goes to the application's focus widget instead of start: for DiameterEdt the focus
    // sits in its inner line edit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), check);
}

void Form1Test::keysPressButtons_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("draws");
    // Without modifiers, Return, Enter and Space press the focused button. The keypad flag only
    // says where the key is and doesn't count as a modifier, whereas Shift, Ctrl and Alt stop the
    // press, with the keypad flag or without it.
    QTest::newRow("Return") << "GoBtn" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad Enter") << "GoBtn" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << "GoBtn" << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Shift+Return") << "GoBtn" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Return") << "GoBtn" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << "GoBtn" << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << false;
    QTest::newRow("Escape") << "GoBtn" << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Return in Memo1") << "Memo1" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Return in radio") << "CirclesRb" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Return in diameter") << "DiameterEdt" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Return on PuzzleBtn") << "PuzzleBtn" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
}

void Form1Test::keysPressButtons() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, draws);
    Show();
    QWidget* target = form_->findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(form_->isVisible());
    const QImage raster = Raster();
    CheckFrameAndField(raster);
    // The leftmost tile of the 19-tile board. The probe is 12 pixels below its centre, still
    // within the radius of 18, because PuzzleBtn draws a hint in this corner tile and its ink may
    // cover the centre itself.
    const QPoint tileA(164, 240);
    // Tests both directions: cream when the key should draw, and not cream otherwise, as the
    // raster then still shows the cleared field.
    QCOMPARE(At(raster, tileA + QPoint(0, 12)) == kCream, draws);
}

void Form1Test::enterAtStartDrawsEmptyBoard() {
    Show();
    QCOMPARE(form_->focusWidget(), ui().GoBtn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QImage raster = Raster();
    CheckFrameAndField(raster);
    const std::vector<QPoint> centres = TileCentres(TBoardSettings{});
    QCOMPARE(centres.size(), std::size_t{19});
    // The numbers follow from the diameter of 36 around the middle (236, 240). The first tile lies
    // two diameters to the left, 236 - 72 = 164. The last is one diameter to the right and two
    // rows down; rows are about 31.2 apart, giving 272 and 302.
    QCOMPARE(centres.front(), QPoint(164, 240));
    QCOMPARE(centres.back(), QPoint(272, 302));
    for (const QPoint c : centres) {
        QCOMPARE(At(raster, c), kCream);
        QCOMPARE(DarkPixelsAround(raster, c, 10), 0);
    }
    // Beyond the outermost tiles (radius 18) lies the field.
    for (const QPoint p : {QPoint(164 - 20, 240), QPoint(236, 240 - 3 * 31 - 20), QPoint(236, 240 + 3 * 31 + 20)})
        QCOMPARE(At(raster, p), kField);
}

void Form1Test::activationClearsOnce_data() {
    QTest::addColumn<bool>("activateFirst");
    QTest::newRow("shown first") << false;
    QTest::newRow("activated first") << true;
}

// The first activation clears the raster, whether it comes before or with the first show, and
// nothing after that may clear it again. The row "activated first" draws a board before showing,
// so a second clearing during the show would wipe it and fail the cream check below.
void Form1Test::activationClearsOnce() {
    QFETCH(bool, activateFirst);
    TFirstPaintProbe probe;
    // The probe has to be in place before the window is shown, or the first paint would be missed.
    // It is a local object, and Qt drops the filter when it is destroyed.
    ui().Image1->installEventFilter(&probe);
    QVERIFY(Raster().isNull());
    if (activateFirst) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form_.get(), &activate);
        CheckClearedOnly(Raster());
        // Drawn before the first show: the show must not clear it again.
        ui().GoBtn->click();
    }
    Show();
    QTRY_VERIFY(probe.painted);
    // The clearing must happen before the view paints for the first time, so that the view never
    // appears without a picture.
    QVERIFY(probe.rasterAtFirstPaint);
    if (!activateFirst) {
        CheckClearedOnly(Raster());
        ui().GoBtn->click();
    }
    const QImage board = Raster();
    QCOMPARE(At(board, QPoint(164, 240)), kCream);

    // A further round of deactivating, activating, hiding, minimizing and restoring must leave the
    // picture unchanged to the pixel. sendEvent delivers at once, so events on the stack are fine.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &deactivate);
    QApplication::sendEvent(form_.get(), &activate);
    form_->hide();
    form_->showMinimized();
    form_->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(Raster(), board);
}

void Form1Test::puzzleWithHints() {
    Show();
    // Choosing 91 first shows that the puzzle button itself sets the count: the index goes from 5
    // back to 2, and the radio button follows.
    ui().Count91Rb->click();
    QCOMPARE(ui().countGrp->itemIndex(), 5);
    QTest::mouseClick(ui().PuzzleBtn, Qt::LeftButton);
    QCOMPARE(ui().countGrp->itemIndex(), 2);
    QVERIFY(ui().Count19Rb->isChecked());

    // Default settings describe what the window draws here, because shape, orientation and
    // diameter are untouched and the button has set 19 tiles.
    const TBoardSettings settings;
    const std::vector<QPoint> corners = CornerCentres(settings);
    QCOMPARE(corners.size(), std::size_t{6});
    const QList<QPoint> named{{164, 240}, {308, 240}, {200, 178}, {272, 178}, {200, 302}, {272, 302}};
    for (const QPoint c : named) QVERIFY(std::find(corners.begin(), corners.end(), c) != corners.end());
    QImage raster = Raster();
    for (const QPoint c : TileCentres(settings)) {
        const bool corner = std::find(corners.begin(), corners.end(), c) != corners.end();
        // More than 5 dark pixels within reach 10 counts as a hint. The comparison with corner
        // checks both kinds of tile: a corner without a hint fails, and so does a hint on an inner
        // tile. The message gives the centre concerned.
        QVERIFY2((DarkPixelsAround(raster, c, 10) > 5) == corner,
                 qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
    }

    // The other button draws the same 19 tiles without hints, so nothing of the letters may be
    // left over from the previous picture.
    QTest::mouseClick(ui().GoBtn, Qt::LeftButton);
    raster = Raster();
    for (const QPoint c : TileCentres(settings)) {
        QCOMPARE(DarkPixelsAround(raster, c, 10), 0);
        QCOMPARE(At(raster, c), kCream);
    }
}

void Form1Test::hexagonsLongColumnPuzzle() {
    Show();
    ui().HexagonsRb->click();
    ui().LongColumnRb->click();
    ui().Count7Rb->click();
    ui().PuzzleBtn->click();
    const QImage raster = Raster();
    CheckFrameAndField(raster);

    // Repeats the clicks on shape and orientation but not the 7: the puzzle button overrides that
    // choice with 19, which is also the default count.
    TBoardSettings settings;
    settings.shape = TTileShape::Hexagons;
    settings.orientation = TOrientation::LongColumn;
    const std::vector<QPoint> centres = TileCentres(settings);
    QCOMPARE(centres.size(), std::size_t{19});
    // Tiles now touch along the vertical: the top of the middle column is two tiles up, 240 - 72 =
    // 168. The neighbouring columns are about 31.2 apart, so two columns to the left is x = 174,
    // and half a column's shift puts a tile at y = 204.
    for (const QPoint c : {QPoint(236, 168), QPoint(174, 204), QPoint(298, 276)})
        QVERIFY(std::find(centres.begin(), centres.end(), c) != centres.end());
    const std::vector<QPoint> corners = CornerCentres(settings);
    for (const QPoint c : centres) {
        // Hints may cover the very centre; the tile's fill shows beside them.
        QCOMPARE(At(raster, c + QPoint(0, 13)), kCream);
        const bool corner = std::find(corners.begin(), corners.end(), c) != corners.end();
        QCOMPARE(DarkPixelsAround(raster, c, 10) > 5, corner);
    }
    // Long column: the middle column reaches 2.5 tile heights above the centre, rows do not.
    QCOMPARE(At(raster, QPoint(236, 168 - 13)), kCream);
    QCOMPARE(At(raster, QPoint(236 - 3 * 31 - 8, 240)), kField);
}

void Form1Test::choicesDrawNothing() {
    Show();
    ui().GoBtn->click();
    const QImage board = Raster();
    // The changes add up, they aren't undone in between. At the end the shape is circles again,
    // but 91 tiles, a long column and a diameter of 51 remain, which is why the final click on
    // GoBtn has to give a different picture.
    const std::vector<std::function<void()>> changes{
        [&] { ui().HexagonsRb->click(); },
        [&] { ui().Count91Rb->click(); },
        [&] { ui().LongColumnRb->click(); },
        [&] { ui().DiameterEdt->setText(QStringLiteral("50")); },
        [&] { QTest::mouseClick(ui().DiameterEdt->upButton(), Qt::LeftButton); },
        [&] { ui().CirclesRb->click(); },
    };
    for (const auto& change : changes) {
        change();
        // Runs events that a choice might have posted, so a delayed redraw would be caught as well
        // as an immediate one.
        QCoreApplication::processEvents();
        QCOMPARE(Raster(), board);
    }
    ui().GoBtn->click();
    QVERIFY(Raster() != board);
}

void Form1Test::pastedLettersDrawAtCentre() {
    Show();
    QLineEdit* field = ui().DiameterEdt->lineEdit();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The paste has to replace the initial "36"; without the selection the letters would be added
    // to it.
    field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("abc"));
    // Text that isn't a number stays in the field as typed and counts as 0. No message and no
    // correction takes place, and drawing goes ahead with that value.
    QCOMPARE(ui().DiameterEdt->value(), 0);

    ui().GoBtn->click();
    const QImage raster = Raster();
    CheckFrameAndField(raster);
    // Integer division gives (236, 240). With a diameter of 0 the tiles shrink onto this point, so
    // ink is tolerated only in the 5 by 5 square around it, and the loop expects field colour
    // everywhere else inside the frame.
    const QPoint centre(kAreaWidth / 2, kAreaHeight / 2);
    for (int y = 1; y < kAreaHeight - 1; ++y)
        for (int x = 1; x < kAreaWidth - 1; ++x)
            if (qAbs(x - centre.x()) > 2 || qAbs(y - centre.y()) > 2)
                QVERIFY2(raster.pixelColor(x, y) == kField, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void Form1Test::spinButtons() {
    Show();
    for (QAbstractButton* button : {ui().DiameterEdt->upButton(), ui().DiameterEdt->downButton()}) {
        QVERIFY(button->isVisible());
        QVERIFY(ui().DiameterEdt->rect().contains(button->geometry()));
        QVERIFY(button->autoRepeat());
        // Holding a button down waits 400 ms and then steps every 100 ms. The simulated clicks
        // below are far shorter, so each one counts as a single step.
        QCOMPARE(button->autoRepeatDelay(), 400);
        QCOMPARE(button->autoRepeatInterval(), 100);
    }
    QTest::mouseClick(ui().DiameterEdt->upButton(), Qt::LeftButton);
    // From the initial 36 one step up gives 37, and two steps down from there give 35.
    QCOMPARE(ui().DiameterEdt->value(), 37);
    QTest::mouseClick(ui().DiameterEdt->downButton(), Qt::LeftButton);
    QTest::mouseClick(ui().DiameterEdt->downButton(), Qt::LeftButton);
    QCOMPARE(ui().DiameterEdt->value(), 35);
}

void Form1Test::link_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left click") << int(Qt::LeftButton) << true << true;
    QTest::newRow("right click") << int(Qt::RightButton) << true << false;
    QTest::newRow("released outside") << int(Qt::LeftButton) << false << false;
}

// Opening is decided on release, and only for the left button inside the label. The release at y =
// -40 is still delivered to the footer, as a pressed widget would receive it, but lies above its
// edge.
void Form1Test::link() {
    QFETCH(int, button);
    QFETCH(bool, releaseInside);
    QFETCH(bool, opens);
    Show();
    QLabel* footer = ui().StaticText1;
    const QPoint inside = footer->rect().center();
    QTest::mousePress(footer, Qt::MouseButton(button), {}, inside);
    QTest::mouseRelease(footer, Qt::MouseButton(button), {}, releaseInside ? inside : QPoint(inside.x(), -40));
    if (opens) {
        // Comparing the whole list also proves that one click opens the page once and not twice.
        // The opener only records the address, so no browser starts.
        QCOMPARE(opener_->urls, QList<QUrl>{QUrl(QStringLiteral(TESSALY_HOMEPAGE_URL))});
        QVERIFY(opener_->urls.front().isValid());
    } else {
        QVERIFY(opener_->urls.isEmpty());
    }
}

void Form1Test::resize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(1500, 850);
    QTest::newRow("smaller") << QSize(600, 400);
}

void Form1Test::resize() {
    QFETCH(QSize, size);
    Show();
    ui().GoBtn->click();
    const QImage board = Raster();
    // Only the direct children of Panel1 are recorded. Deeper ones are placed relative to their
    // group box and would not show whether it moved.
    QHash<QWidget*, QRect> designed;
    for (QWidget* child : ui().Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        designed[child] = child->geometry();

    form_->resize(size);
    QTRY_COMPARE(form_->size(), size);
    const int bar = form_->menuBar().height();
    QCOMPARE(form_->menuBar().geometry(), QRect(0, 0, size.width(), bar));
    // The panel gets what the menu bar and the 23 pixel footer leave over. For 1500 by 850 and a
    // bar of 25, that is 1500 by 802 starting at y = 25, with the footer at y = 827.
    QCOMPARE(ui().Panel1->geometry(), QRect(0, bar, size.width(), size.height() - bar - 23));
    QCOMPARE(ui().StaticText1->geometry(), QRect(0, size.height() - 23, size.width(), 23));
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) QCOMPARE(it.key()->geometry(), it.value());
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(Raster().size(), board.size());
    // Resizing must neither redraw nor clear the view; in the smaller window the view keeps its
    // size and is merely cut off by the panel.
    QCOMPARE(Raster(), board);
}

void Form1Test::showCentred_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("fits") << QSize(300, 200);
    QTest::newRow("wider than the screen") << QSize(5000, 200);
    QTest::newRow("taller than the screen") << QSize(300, 5000);
}

void Form1Test::showCentred() {
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size);
    ShowCentred(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    // The frame, borders included, is centred on the full screen area. A window larger than the
    // screen would get a negative offset: 5000 on a screen 1920 wide gives -1540, which is raised
    // to 0 so that the left or top edge stays visible.
    QCOMPARE(frame.left(), screen.left() + qMax(0, (screen.width() - frame.width()) / 2));
    QCOMPARE(frame.top(), screen.top() + qMax(0, (screen.height() - frame.height()) / 2));
}

// The tag is the title of the menu without its & mark, and the test compares the two, so a renamed
// menu needs a new tag as well.
void Form1Test::menuBar_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Board") << "BoardMenu"
                           << QStringList{"&Copy board", "&Save board as…", "&Print board…", "Print pre&view…"};
    QTest::newRow("Puzzles") << "PuzzlesMenu" << QStringList{"Solve a pu&zzle…", "&Make the puzzle sheet"};
    QTest::newRow("Game boards") << "GameBoardsMenu" << QStringList{"Game &board…"};
    QTest::newRow("Help") << "HelpMenu" << QStringList{"&Keys", "&About Tessaly"};
}

void Form1Test::menuBar() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    QMenuBar& bar = form_->menuBar();
    QCOMPARE(Texts(bar.actions()), (QStringList{"&Board", "&Puzzles", "&Game boards", "&Help"}));
    auto* shown = bar.findChild<QMenu*>(menu);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->menuAction()->text().remove(u'&'), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(Texts(shown->actions()), items);
    // The window has not been shown and no board drawn at this point, and the items are available
    // even so.
    for (QAction* item : shown->actions()) QVERIFY2(item->isEnabled(), qPrintable(item->text()));
}

// One home for each command: the board menu's items are the menu bar's, not copies of them.
void Form1Test::menusShareTheBoardActions() {
    const TBoardActions& actions = form_->boardActions();
    QList<QAction*> inBar;
    // Collects the items of each menu in the bar. A title without a menu would be a null pointer
    // here, so the bar may hold only menus.
    for (QAction* title : form_->menuBar().actions()) inBar += title->menu()->actions();
    for (QAction* item : actions.menu().actions()) {
        if (item->isSeparator()) continue;
        // Compares pointers, not texts: a second action with the same wording counts as 0. Exactly
        // 1 also rules out the same action being listed in two menus.
        QVERIFY2(inBar.count(item) == 1, qPrintable(item->text()));
    }
    QVERIFY(inBar.contains(&actions.solveAction()));
    QVERIFY(inBar.contains(&actions.gameBoardAction()));
}

void Form1Test::mnemonicsAreUnique() {
    // Returns an empty string when the letters are fine and otherwise a message, so that comparing
    // with an empty string prints the item at fault.
    const auto letters = [](const QList<QAction*>& actions) {
        QString keys;
        for (const QAction* action : actions) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(u'&');
            if (action->isSeparator()) continue;
            // An & at the very end marks no letter and is treated like a missing one.
            if (amp < 0 || amp + 1 >= text.size()) return QStringLiteral("no key in ") + text;
            // Case plays no part in a mnemonic, so letters are compared in lower case; "Solve a
            // pu&zzle…" has the key z. Letters need to be unique only within one list: "&Board" in
            // the bar and "Game &board…" in a menu can both use b.
            const QChar key = text.at(amp + 1).toLower();
            if (keys.contains(key)) return QStringLiteral("%1 twice, at ").arg(key) + text;
            keys += key;
        }
        return QString();
    };
    QCOMPARE(letters(form_->menuBar().actions()), QString());
    for (QAction* title : form_->menuBar().actions()) QCOMPARE(letters(title->menu()->actions()), QString());
}

void Form1Test::shortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("copy") << "&Copy board" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("save") << "&Save board as…" << QKeySequence(QKeySequence::Save);
    QTest::newRow("print") << "&Print board…" << QKeySequence(QKeySequence::Print);
    QTest::newRow("keys") << "&Keys" << QKeySequence(QKeySequence::HelpContents);
}

void Form1Test::shortcuts() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    QAction* found = nullptr;
    for (QAction* title : form_->menuBar().actions())
        for (QAction* action : title->menu()->actions())
            if (action->text() == item) found = action;
    QVERIFY(found != nullptr);
    // A standard key without a binding on the platform gives an empty sequence, and comparing that
    // with an item without a shortcut would prove nothing.
    QVERIFY(!keys.isEmpty());
    QCOMPARE(found->shortcut(), keys);
    // Shown next to the item, and live in the window whatever has the focus.
    QCOMPARE(found->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(form_->actions().contains(found));
}

// F10 and Alt with a title's letter open a menu from the keyboard at its first item; Escape
// leaves the menus and the focus where it was.
void Form1Test::menuBarKeys_data() {
    // first is the text of the item that has to be highlighted as soon as the menu opens, so that
    // Enter would work without another arrow key.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("first");
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "BoardMenu"
                         << "&Copy board";
    QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Qt::AltModifier) << "BoardMenu"
                           << "&Copy board";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << "PuzzlesMenu"
                           << "Solve a pu&zzle…";
    QTest::newRow("Alt+G") << int(Qt::Key_G) << int(Qt::AltModifier) << "GameBoardsMenu"
                           << "Game &board…";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "HelpMenu"
                           << "&Keys";
    // Alt alone goes to the bar, from where Down opens the first menu.
    QTest::newRow("Alt, Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "BoardMenu"
                               << "&Copy board";
}

void Form1Test::menuBarKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    QFETCH(QString, first);
    Show();
    QWidget* field = ui().DiameterEdt->lineEdit();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // Only the row "Alt, Down" takes this branch. Alt alone moves the focus from the field to the
    // bar and highlights its first title; the Down sent below then goes to the bar, not to the
    // field.
    if (key == Qt::Key_Down) {
        QTest::keyClick(field, Qt::Key_Alt);
        QTRY_VERIFY(form_->menuBar().hasFocus());
        QCOMPARE(form_->menuBar().activeAction(), form_->menuBar().actions().constFirst());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), menu);
    QTRY_VERIFY(popup->activeAction() != nullptr);
    QCOMPARE(popup->activeAction()->text(), first);
    // Right goes on to the next menu, round to the first.
    const QList<QAction*> titles = form_->menuBar().actions();
    // Looks up the place of the open menu in the bar. With four titles, Right on HelpMenu at index
    // 3 leads to (3 + 1) % 4 = 0, which is the board menu.
    const qsizetype at = titles.indexOf(popup->menuAction());
    QVERIFY(at >= 0);
    QTest::keyClick(popup, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), titles[(at + 1) % titles.size()]->menu());
    for (int i = 0; i < 2 && QApplication::activePopupWidget() != nullptr; ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // After the menu closes, the bar may still hold the focus and needs an Escape of its own. The
    // loop above is limited to two presses, so a menu that refuses to close makes the next check
    // fail instead of hanging the test.
    if (form_->menuBar().hasFocus()) QTest::keyClick(&form_->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QVERIFY(form_->isActiveWindow());
    // The field still takes typing: the keys went back to it.
    QTest::keyClick(field, Qt::Key_End);
    // The digit is added after the initial 36, so the text has to be "367".
    QTest::keyClick(field, Qt::Key_7);
    QCOMPARE(ui().DiameterEdt->text(), QStringLiteral("367"));
}

// Each item, chosen from the keyboard, opens its dialog over the window; afterwards the focus
// is back where it was.
void Form1Test::menuItemsOpenTheirDialogs_data() {
    // title is the letter pressed together with Alt, item the letter pressed alone in the open
    // menu. The two come from the & marks in the menu texts, so changing a mnemonic changes a row
    // here too.
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Board > Save board as") << int(Qt::Key_B) << int(Qt::Key_S) << "SaveBoardDialog"
                                           << "Save board as";
    QTest::newRow("Game boards > Game board") << int(Qt::Key_G) << int(Qt::Key_B) << "GameBoardDialog"
                                              << "Tessaly — Game board";
    QTest::newRow("Help > Keys") << int(Qt::Key_H) << int(Qt::Key_K) << "KeysDialog"
                                 << "Keys";
    QTest::newRow("Help > About Tessaly") << int(Qt::Key_H) << int(Qt::Key_A) << "AboutDialog"
                                          << "About Tessaly";
}

void Form1Test::menuItemsOpenTheirDialogs() {
    QFETCH(int, title);
    QFETCH(int, item);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    Show();
    ui().GoBtn->click();
    QWidget* start = ui().PuzzleBtn;
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    // The last key may not return until the dialog is closed, which is why the whole sequence runs
    // inside the helper. The check within the lambda leaves only the lambda; if no menu opened,
    // the name stays empty and the comparison after it fails.
    const TSeenDialog seen = CloseModalOpenedBy([&] {
        QTest::keyClick(start, Qt::Key(title), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(item));
    });
    QCOMPARE(seen.name, dialog);
    QVERIFY2(seen.title.startsWith(caption), qPrintable(seen.title));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_VERIFY(form_->isActiveWindow());
    // start is neither the initial focus widget nor part of the menu, so finding the focus there
    // shows that it was really restored.
    QTRY_COMPARE(QApplication::focusWidget(), start);
}

// The same as pressing "Make 19 tile puzzle board with hints", and F1 opens the keys.
void Form1Test::sheetItemMakesThePuzzleSheet() {
    Show();
    ui().Count91Rb->click();
    ui().HexagonsRb->click();
    form_->sheetAction().trigger();
    QCOMPARE(ui().countGrp->itemIndex(), 2);
    // The settings are optional, and reading hintMode from an empty one would be undefined, so
    // their presence is checked first.
    QVERIFY(ui().Image1->settings().has_value());
    QVERIFY(ui().Image1->settings()->hintMode);
    const QImage fromMenu = Raster();
    // Drawing the plain board in between matters: without it, the picture from the menu would
    // still be there and the comparison after PuzzleBtn would pass even if the button did nothing.
    ui().GoBtn->click();
    QVERIFY(Raster() != fromMenu);
    ui().PuzzleBtn->click();
    QCOMPARE(Raster(), fromMenu);

    // F1 is sent to a button, not to a menu, which shows that the shortcut works with the menus
    // closed. The text shown must be exactly what KeysText returns.
    const TSeenDialog keys = CloseModalOpenedBy([&] { QTest::keyClick(ui().GoBtn, Qt::Key_F1); });
    QCOMPARE(keys.name, QStringLiteral("KeysDialog"));
    QCOMPARE(keys.text, form_->KeysText());
}

// Every shortcut the menus carry, and the window's other keys, are in the list.
void Form1Test::keysText() {
    const QString text = form_->KeysText();
    for (QAction* title : form_->menuBar().actions())
        for (QAction* action : title->menu()->actions())
            if (!action->shortcut().isEmpty()) {
                // The list is written for the user, so a shortcut is looked up in the platform's
                // own notation, the one that the menus show.
                const QString keys = action->shortcut().toString(QKeySequence::NativeText);
                QVERIFY2(text.contains(keys), qPrintable(keys));
            }
    for (const char* keys : {"Tab", "Shift+Tab", "Space", "Enter", "Menu", "Shift+F10", "F10", "Alt", "F1"})
        QVERIFY2(text.contains(QLatin1String(keys)), keys);
    // The footer's shortcut belongs to no menu item and the loop over the menus would miss it. The
    // last check asks for a colon in each line, so KeysText may contain no blank line and must not
    // end with a newline.
    QVERIFY(text.contains(QKeySequence(QString::fromLatin1(kFooterShortcut)).toString(QKeySequence::NativeText)));
    // One key a line.
    for (const QString& line : text.split(u'\n')) QVERIFY2(line.contains(u':'), qPrintable(line));
}

void Form1Test::aboutText() {
    const QString text = TForm1::AboutTessalyText();
    const QStringList lines = text.split(u'\n');
    // The first line has to be the name and version and nothing else. The text comes from a static
    // method, so it doesn't depend on the state of the window.
    QCOMPARE(lines.constFirst(), QStringLiteral("Tessaly ") + QString::fromLatin1(kVersion));
    // With an empty version the comparison above could still pass, hence a check of its own.
    QVERIFY(!QString::fromLatin1(kVersion).isEmpty());
    for (const QString& fact : {QStringLiteral("GPL-3.0-or-later"), QStringLiteral(TESSALY_HOMEPAGE_URL)})
        QVERIFY2(text.contains(fact), qPrintable(fact));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file has no header from which its meta-object
// code could be built separately.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
