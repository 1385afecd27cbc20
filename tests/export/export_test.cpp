// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, save and print of the window's board, through its context menu, shortcuts and dialogs.
#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <csignal>
#include <climits>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/board_drawer.h"
#include "geometry/board.h"
#include "file_size_limit.h"
#include "page_probe.h"
#include "ui/board_actions.h"
#include "ui/board_view.h"
#include "ui/diameter_edit.h"
#include "formats/png_encode.h"
#include "documents/print_layout.h"

using namespace tessaly;

namespace {

// Drives a live TForm1 and checks what its export actions put on the clipboard, into files and
// onto PDF pages. Each test row gets a new window and a new temporary folder from init, while the
// settings file sits in one scratch folder for the whole run, so tests that depend on it reset it
// first. Dialogs block the code that opens them; OnModal or ScriptModals must therefore be set up
// beforehand, and their timers answer from inside the dialog's event loop. Results are compared
// with the window's raster, with tessaly-render's files or with rendered PDF pages.
constexpr QRgb kField = qRgb(192, 220, 192);
constexpr QRgb kCream = qRgb(250, 250, 221);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr double kMmPerInch = 25.4;

// Runs handle on the next modal widget of type T to appear, then rejects it if still open.
// Watching stops when the watch goes out of scope.
struct TModalWatch {
    // Lets a test tell a dialog that was handled from one that did not appear, as the handler
    // alone leaves no trace.
    bool seen = false;
    // Owned here so that the timer and its connection die with the watch: the slot holds a raw
    // pointer to it. The watch itself is on the heap, so that pointer stays valid when the
    // unique_ptr is moved.
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
};

// Call it before the action that opens the dialog and keep the result alive, since dropping it
// ends the watch. It handles one widget; a modal of another type is ignored and stays open, which
// would leave the caller blocked.
template <typename T>
std::unique_ptr<TModalWatch> OnModal(std::function<void(T&)> handle) {
    auto watch = std::make_unique<TModalWatch>();
    watch->timer->setInterval(20);
    QObject::connect(watch->timer.get(), &QTimer::timeout, [w = watch.get(), handle] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before handle runs, so that one dialog is handled once even if handle processes
        // events itself.
        w->timer->stop();
        w->seen = true;
        handle(*dialog);
        // Closing the dialog ends its event loop and lets the blocked caller continue.
        if (dialog->isVisible()) dialog->reject();
    });
    watch->timer->start();
    return watch;
}

// Answers modal widgets as they come, in turn: the n-th one (from 0) goes to answer(n, widget),
// which closes it or opens the next. Each answered widget is logged as its class and, for a
// message box, its text.
struct TModalScript {
    // Its length is also the turn counter, so an entry must be added for each answered widget.
    QStringList log;
    // The widget already passed on, which keeps later ticks from queuing it twice. As a QPointer
    // it turns null when the widget dies, so a new dialog at the same address is not taken for the
    // old one.
    QPointer<QWidget> last;
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
};

// Unlike OnModal it keeps running and takes any modal widget, which suits chains such as file
// dialog, question, file dialog. An answer that neither closes its widget nor opens another is
// asked again on a later tick with a higher turn number.
std::unique_ptr<TModalScript> ScriptModals(std::function<void(int, QWidget&)> answer) {
    auto script = std::make_unique<TModalScript>();
    script->timer->setInterval(20);
    QObject::connect(script->timer.get(), &QTimer::timeout, [s = script.get(), answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // Nothing is open, or the widget on top has been queued already.
        if (!modal || modal == s->last) return;
        s->last = modal;
        // Out of the timer's slot: Qt fires no timer again while its slot runs, and an answer
        // may open a nested modal that needs the next tick.
        QTimer::singleShot(0, modal, [s, answer, modal = QPointer<QWidget>(modal)] {
            // A tick can fall between a question closing and the dialog under it closing too
            // (the file dialog's own "replace?" answered Yes): that dialog is not shown again.
            if (!modal || !modal->isVisible() || QApplication::activeModalWidget() != modal) {
                // Forgotten, so that the widget is taken up afresh should it become the active
                // modal again. Nothing is logged and the turn does not advance.
                s->last = nullptr;
                return;
            }
            const auto* box = qobject_cast<QMessageBox*>(modal.data());
            s->log << QString::fromLatin1(modal->metaObject()->className()) +
                          (box ? QStringLiteral(": ") + box->text() : QString());
            // Taken after the log entry was added, hence the minus one: the first widget is turn
            // 0.
            const int turn = static_cast<int>(s->log.size()) - 1;
            // The answer may close or even destroy the widget, so it is looked at afterwards only
            // through the QPointer.
            answer(turn, *modal);
            // The same dialog shown again, or the one under a closed question, counts anew.
            if (modal && modal->isVisible() && QApplication::activeModalWidget() == modal) s->last = nullptr;
        });
    });
    script->timer->start();
    return script;
}

using test::TFileSizeLimit;

// Pixels alone: the raster carries its device pixel ratio, a decoded PNG none.
QImage Pixels(const QImage& image) {
    // Both sides of a comparison get one format, as a palette PNG and an RGB raster can hold the
    // same picture in different data.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file, so
// callers have to check the content and not just the call.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: after a failed open the test is marked as failed, but its
// caller runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Two PDFs of the same board differ in the time they were made. The text between the parentheses
// is cut and the key stays, so "/CreationDate (D:...)" becomes "/CreationDate ()" on both sides.
QByteArray WithoutCreationDate(QByteArray pdf) {
    static const QByteArray key = "/CreationDate (";
    // The search goes on from at + 1, because the key itself is left in place and would otherwise
    // be found again without end.
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype end = pdf.indexOf(')', at + key.size());
        if (end < 0) break;
        pdf.remove(at + key.size(), end - at - key.size());
    }
    return pdf;
}

// Shapes filled with the tiles' cream, text cells excepted: one per tile.
int CreamShapes(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    // A stack of the fill in force at each nesting level. The bottom entry serves a root element
    // without a fill, so last() is valid throughout.
    QStringList fills{QStringLiteral("none")};
    int shapes = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString fill = xml.attributes().value(QStringLiteral("fill")).toString();
            // An element without a fill takes its parent's, so a circle inside a group filled with
            // #FAFADD counts as cream. One entry is pushed for each start tag and popped at its
            // end tag, which keeps the stack in step with the nesting.
            fills << (fill.isEmpty() ? fills.last() : fill.toLower());
            const QString name = xml.name().toString();
            if ((name == QLatin1String("circle") || name == QLatin1String("ellipse") || name == QLatin1String("path") ||
                 name == QLatin1String("polygon")) &&
                fills.last() == QLatin1String("#fafadd"))
                ++shapes;
        } else if (xml.isEndElement()) {
            fills.removeLast();
        }
    }
    // Broken XML gives -1, and so does an empty file. A result of 0 therefore means a well-formed
    // picture without tiles.
    return xml.hasError() ? -1 : shapes;
}

// The folder is made on the first call and stays the same until the program ends, so the settings
// outlive the windows that the tests open and close.
QString ScratchConfig() {
    static QTemporaryDir dir;
    return dir.path();
}

}  // namespace

// Qt Test calls init and cleanup around each row of a test, and a slot whose name ends in _data
// supplies the rows for the slot of the same name. Members set up in init may therefore be changed
// freely by a test.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contextMenu();
    void menuKeys_data();
    void menuKeys();
    void copyShortcut_data();
    void copyShortcut();
    void copyFormats_data();
    void copyFormats();
    void pngEncoding_data();
    void pngEncoding();
    void description_data();
    void description();
    void saveMatchesRenderer_data();
    void saveMatchesRenderer();
    void saveEmptyField();
    void saveAddsExtension();
    void saveFailures_data();
    void saveFailures();
    void saveDialog();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void settingsRemembered();
    void settingsDamaged();
    void settingsNotAFile_data();
    void settingsNotAFile();
    void focusAfterDialogs_data();
    void focusAfterDialogs();
    void printLayout_data();
    void printLayout();
    void printTrueSize();
    void printFitsLargeBoard_data();
    void printFitsLargeBoard();
    void printPlainPaper_data();
    void printPlainPaper();
    void printDialogOption_data();
    void printDialogOption();
    void printFailure();
    void printToFileSamePage();
    void printToFileFailures_data();
    void printToFileFailures();
    void printPreview();
    void previewPlainPaper();

private:
    void Show(TForm1& window);
    // Looked up in the current form_ on each call. A test that replaces form_ must not keep a
    // reference from before, as it belongs to the old window.
    TBoardActions& Actions() { return *form_->findChild<TBoardActions*>(); }
    TBoardView& View() { return *form_->form().Image1; }
    // Prints the shown board on A4 into a PDF and returns the page rendered at dpi. The image is
    // null if printing fails or the PDF does not have exactly one page, so callers check isNull
    // first.
    QImage PrintedPage(bool plain, int dpi, QString* text = nullptr);

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void ExportTest::initTestCase() {
    // Before the first QSettings: its paths are read once.
    qputenv("XDG_CONFIG_HOME", ScratchConfig().toLocal8Bit());
    // Writing past the process's file size limit raises SIGXFSZ, which by default ends the
    // program. Ignored, it lets the write fail with EFBIG, and the tests of a full disk reach the
    // error handling.
    signal(SIGXFSZ, SIG_IGN);
}

void ExportTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    form_ = std::make_unique<TForm1>();
    Show(*form_);
}

void ExportTest::cleanup() {
    form_.reset();
    dir_.reset();
}

// Waits until the window is active and not just visible, because the tests send keys and compare
// QApplication::focusWidget(), which needs an active window.
void ExportTest::Show(TForm1& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void ExportTest::contextMenu() {
    form_->form().GoBtn->click();
    // A copy, so that the comparison at the end is with the pixels of this moment and not with a
    // raster that may have been redrawn since.
    const QImage before = View().raster().copy();
    QWidget* focus = QApplication::focusWidget();
    QMenu& menu = Actions().menu();
    QStringList texts;
    // A separator has no text, so it appears as the empty string in the expected list.
    for (const QAction* action : menu.actions()) texts << action->text();
    QCOMPARE(texts, QStringList({QStringLiteral("&Copy board"), QStringLiteral("&Save board as…"),
                                 QStringLiteral("&Print board…"), QStringLiteral("Print pre&view…"), QString(),
                                 QStringLiteral("Solve a pu&zzle…"), QStringLiteral("Game &board…")}));

    QTest::mouseClick(&View(), Qt::RightButton, {}, QPoint(100, 100));
    // QTest::mouseClick sends only a press and a release; the context menu event normally comes
    // from the platform, so it is built and sent by hand.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 100), View().mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(&View(), &event);
    QTRY_VERIFY(menu.isVisible());
    // Emptied so that the PNG found below can only come from the menu entry.
    QApplication::clipboard()->clear();
    // C is the mnemonic of "&Copy board" and triggers it without a click position.
    QTest::keyClick(&menu, Qt::Key_C);
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
    QCOMPARE(View().raster(), before);
    QTRY_COMPARE(QApplication::focusWidget(), focus);
}

void ExportTest::menuKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Menu on Go") << int(Qt::Key_Menu) << 0 << "GoBtn";
    QTest::newRow("Shift+F10 on Go") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "GoBtn";
    QTest::newRow("Menu on a radio button") << int(Qt::Key_Menu) << 0 << "HexagonsRb";
}

// Opens the menu from the keyboard and closes it with Escape. Focus must return to the widget that
// had it, and the key must not act on that widget.
void ExportTest::menuKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    auto* target = form_->findChild<QWidget*>(focus);
    QVERIFY(target);
    if (auto* edit = qobject_cast<TDiameterEdit*>(target)) target = edit->lineEdit();
    target->setFocus();
    const TBoardSettings settings = form_->Settings();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(Actions().menu().isVisible());
    QTest::keyClick(&Actions().menu(), Qt::Key_Escape);
    QTRY_VERIFY(!Actions().menu().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QCOMPARE(form_->Settings(), settings);
    // No board was asked for, so the view must still have no settings: the key opened the menu
    // without pressing the focused Go button.
    QVERIFY(!View().settings());
}

// The board column tells who owns Ctrl+C: on buttons it copies the board, while in text widgets it
// must still copy the selected text.
void ExportTest::copyShortcut_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("board");
    QTest::newRow("Go button") << "GoBtn" << true;
    QTest::newRow("puzzle button") << "PuzzleBtn" << true;
    QTest::newRow("radio button") << "Count37Rb" << true;
    QTest::newRow("diameter field") << "DiameterEdt" << false;
    QTest::newRow("text box") << "Memo1" << false;
}

void ExportTest::copyShortcut() {
    QFETCH(QString, focus);
    QFETCH(bool, board);
    form_->form().GoBtn->click();
    auto* target = form_->findChild<QWidget*>(focus);
    QVERIFY(target);
    QString selected;
    if (auto* edit = qobject_cast<TDiameterEdit*>(target)) {
        edit->setText(QStringLiteral("1234"));
        // Starts at index 1 and takes two characters, so "1234" gives "23".
        edit->lineEdit()->setSelection(1, 2);
        // The inner line edit takes the keys and the focus, so it replaces its wrapper as the
        // target for the rest of the test.
        target = edit->lineEdit();
        selected = QStringLiteral("23");
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        selected = cursor.selectedText();
    }
    target->setFocus();
    // A known text, so that a shortcut that does nothing is noticed: "before" is neither a board
    // description nor the expected selection.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->hasFormat(QStringLiteral("image/png")), board);
    if (board)
        QVERIFY(data->text().startsWith(QLatin1String("Tessaly: ")));
    else
        QCOMPARE(data->text(), selected);
    QCOMPARE(QApplication::focusWidget(), target);
}

void ExportTest::copyFormats_data() {
    QTest::addColumn<TBoardSettings>("settings");
    QTest::addColumn<bool>("puzzle");
    TBoardSettings hexagons;
    hexagons.shape = TTileShape::Hexagons;
    hexagons.sizeIndex = 3;
    hexagons.orientation = TOrientation::LongColumn;
    QTest::newRow("19 circles") << TBoardSettings{} << false;
    QTest::newRow("37 hexagons, long column") << hexagons << false;
    QTest::newRow("puzzle sheet") << TBoardSettings{} << true;
}

// One copy must offer the same board as PNG, as image data, as SVG and as a line of text. The
// first two are compared pixel by pixel, the SVG by its number of tiles.
void ExportTest::copyFormats() {
    QFETCH(TBoardSettings, settings);
    QFETCH(bool, puzzle);
    auto& f = form_->form();
    (settings.shape == TTileShape::Circles ? f.CirclesRb : f.HexagonsRb)->click();
    f.countGrp->setItemIndex(settings.sizeIndex);
    (settings.orientation == TOrientation::LongRow ? f.LongRowRb : f.LongColumnRb)->click();
    (puzzle ? f.PuzzleBtn : f.GoBtn)->click();
    Actions().CopyBoard();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    const qreal ratio = View().devicePixelRatioF();
    // The raster is in device pixels: at a ratio of 1.5 the width is 473 * 1.5 = 709.5, rounded to
    // 710, and the height 721.5, rounded to 722.
    QCOMPARE(View().raster().size(), QSize(qRound(473 * ratio), qRound(481 * ratio)));
    QImage png;
    QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "png"));
    QCOMPARE(Pixels(png), Pixels(View().raster()));
    QCOMPARE(Pixels(qvariant_cast<QImage>(data->imageData())), Pixels(View().raster()));
    // The puzzle sheet is expected to have the 19 tiles of size index 2, whatever count is
    // selected.
    const int tiles = TileCount(puzzle ? 2 : settings.sizeIndex);
    QCOMPARE(CreamShapes(data->data(QStringLiteral("image/svg+xml"))), tiles);
    // Described from the settings of the board on view and not from the row's, as those are what
    // was copied.
    QCOMPARE(data->text(), BoardDescription(View().settings()));
}

void ExportTest::pngEncoding_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("width");
    // Palettes of 1, 2, 4 and 8 bits, and RGB past 256 colours; widths that leave part of a byte.
    for (const int colours : {1, 2, 3, 5, 16, 17, 256, 257, 5000})
        for (const int width : {1, 7, 473}) QTest::addRow("%d colours, %d wide", colours, width) << colours << width;
}

void ExportTest::pngEncoding() {
    QFETCH(int, colours);
    QFETCH(int, width);
    QImage image(width, 29, QImage::Format_RGB32);
    // The seed comes from the row, 17007 for 17 colours and width 7, so a failing picture is the
    // same on the next run.
    std::mt19937 random(static_cast<unsigned>(colours * 1000 + width));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < width; ++x) {
            // Runs of one colour, as boards have, and every colour at least once where there is room.
            const int i = y * width + x;
            const int c = i < colours ? i : static_cast<int>(random() % static_cast<unsigned>(colours));
            // Only x = 0, 5, 10 and so on choose a colour, and the pixels between copy their left
            // neighbour. The formula keeps indices apart up to 5000: 300 becomes rgb(44, 7, 211),
            // while 44 has green 0.
            image.setPixel(x, y, x % 5 && x ? image.pixel(x - 1, y) : qRgb(c % 256, c / 256 * 7 % 256, 255 - c % 256));
        }
    QImage decoded;
    // Decoded by Qt's reader, so the encoder is not judged by code of its own.
    QVERIFY(decoded.loadFromData(EncodePng(image), "png"));
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image);
}

// The hexagon row uses a negative diameter to show that the text keeps the number as set, sign
// included, and does not turn it into a size.
void ExportTest::description_data() {
    QTest::addColumn<TBoardSettings>("settings");
    QTest::addColumn<QString>("text");
    TBoardSettings hexagons;
    hexagons.shape = TTileShape::Hexagons;
    hexagons.sizeIndex = 5;
    hexagons.diameter = -7;
    hexagons.orientation = TOrientation::LongColumn;
    QTest::newRow("circles") << TBoardSettings{} << "Tessaly: 19 round tiles, 36 px, long row";
    QTest::newRow("hexagons") << hexagons << "Tessaly: 91 hexagonal tiles, -7 px, long column";
}

void ExportTest::description() {
    QFETCH(TBoardSettings, settings);
    QFETCH(QString, text);
    QCOMPARE(BoardDescription(settings), text);
}

// The rows add the ends of the range to the usual board: the largest 32-bit diameter, and 1, whose
// radius halves to 0 so that the tiles have no size.
void ExportTest::saveMatchesRenderer_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<QString>("diameter");
    for (const char* format : {"svg", "pdf"}) {
        QTest::addRow("%s board", format) << format << false << "36";
        QTest::addRow("%s puzzle", format) << format << true << "36";
        QTest::addRow("%s huge", format) << format << false << "2147483647";
        QTest::addRow("%s no size", format) << format << false << "1";
    }
}

void ExportTest::saveMatchesRenderer() {
#ifndef TESSALY_RENDER
    // The comparison needs the command-line renderer, whose path the build supplies as
    // TESSALY_RENDER. Without it the rows are reported as skipped, not passed.
    QSKIP("tessaly-render is not built");
#else
    QFETCH(QString, format);
    QFETCH(bool, puzzle);
    QFETCH(QString, diameter);
    auto& f = form_->form();
    f.HexagonsRb->click();
    f.DiameterEdt->setText(diameter);
    (puzzle ? f.PuzzleBtn : f.GoBtn)->click();
    const QString ours = dir_->filePath(QStringLiteral("ours.") + format);
    // The filter is derived from the file's own extension, so name and filter agree here;
    // saveAddsExtension covers the case where they do not.
    QVERIFY(Actions().SaveBoard(ours, FileFilter(*FormatOfName(ours))));

    const QString theirs = dir_->filePath(QStringLiteral("theirs.") + format);
    QStringList args{QStringLiteral("--shape"),    QStringLiteral("hexagons"),
                     QStringLiteral("--diameter"), diameter,
                     QStringLiteral("-o"),         theirs};
    if (puzzle) args << QStringLiteral("--puzzle");
    // The window's SVG covers its 473 x 481 drawing area, so the renderer is told that size. For
    // PDF it is left to its default page.
    if (format == QLatin1String("svg")) args << QStringLiteral("--size") << QStringLiteral("473x481");
    QProcess render;
    render.start(QStringLiteral(TESSALY_RENDER), args);
    // Bounded to a minute, so that a renderer that hangs fails the test instead of stopping the
    // run.
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    // Byte for byte apart from the date, so any difference in drawing order or number formatting
    // counts. In an SVG there is no such key and nothing is cut.
    QCOMPARE(WithoutCreationDate(ReadAll(ours)), WithoutCreationDate(ReadAll(theirs)));

    QFile::remove(ours);
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("ours.png")), FileFilter(TOutputFormat::Png)));
    // The PNG is compared with the window's raster and not with the renderer, as it has to match
    // what is on the screen.
    QCOMPARE(Pixels(QImage(dir_->filePath(QStringLiteral("ours.png")))), Pixels(View().raster()));
#endif
}

// No board button is pressed first: saving must work on the bare field in all three formats.
void ExportTest::saveEmptyField() {
    for (const TOutputFormat format : {TOutputFormat::Png, TOutputFormat::Svg, TOutputFormat::Pdf}) {
        const QString path = dir_->filePath(QStringLiteral("field.") + Extension(format));
        QVERIFY(Actions().SaveBoard(path, FileFilter(format)));
        QVERIFY(ReadAll(path).size() > 100);
    }
    QCOMPARE(Pixels(QImage(dir_->filePath(QStringLiteral("field.png")))), Pixels(View().raster()));
    // Exactly 0 and not merely no tiles found, since an unreadable SVG would give -1.
    QCOMPARE(CreamShapes(ReadAll(dir_->filePath(QStringLiteral("field.svg")))), 0);
    const std::vector<QImage> pages = RenderPdfPages(dir_->filePath(QStringLiteral("field.pdf")), 48);
    QCOMPARE(pages.size(), std::size_t(1));
    // The middle of the page is where a board's centre tile would be, so field green there shows
    // that none was drawn.
    QVERIFY(Near(pages[0].pixel(pages[0].width() / 2, pages[0].height() / 2), kField, 8));
}

void ExportTest::saveAddsExtension() {
    form_->form().GoBtn->click();
    // The name has no extension, so the chosen filter supplies one and the file is board.svg.
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("board")), FileFilter(TOutputFormat::Svg)));
    QVERIFY(CreamShapes(ReadAll(dir_->filePath(QStringLiteral("board.svg")))) == 19);
    // An extension of ours wins over the filter.
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("board.pdf")), FileFilter(TOutputFormat::Png)));
    QVERIFY(ReadAll(dir_->filePath(QStringLiteral("board.pdf"))).startsWith("%PDF-"));
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("board.pdf.png"))));
}

void ExportTest::saveFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder not writable") << "folder";
    QTest::newRow("directory of that name") << "directory";
    QTest::newRow("disk full") << "full";
}

void ExportTest::saveFailures() {
    QFETCH(QString, fault);
    form_->form().GoBtn->click();
    QString path = dir_->filePath(QStringLiteral("board.png"));
    const QByteArray old = "an earlier file";
    std::optional<TFileSizeLimit> limit;
    // Root is not held back by permission bits, hence the separate path for it. For other users
    // the folder loses its write permission but stays readable, so the old file can still be
    // checked.
    if (fault == QLatin1String("folder")) {
        if (geteuid() == 0) {
            path = QStringLiteral("/proc/tessaly-board.png");  // root may write anywhere else
        } else {
            QDir(dir_->path()).mkdir(QStringLiteral("locked"));
            path = dir_->filePath(QStringLiteral("locked/board.png"));
            WriteAll(path, old);
            QFile::setPermissions(dir_->filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        }
    } else if (fault == QLatin1String("directory")) {
        // A directory already has the name, so the file cannot be put in its place, and the
        // directory has to survive the attempt.
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("board.png")));
    } else {
        // The old file must be written before the limit applies. With 512 bytes allowed the write
        // breaks off partway, as on a full disk.
        WriteAll(path, old);
        limit.emplace(512);
        QVERIFY(limit->ok());
    }

    QString reason;
    // Set up before the save, because the error box blocks inside SaveBoard until it is closed.
    auto seen = OnModal<QMessageBox>([&](QMessageBox& box) { reason = box.informativeText(); });
    const bool saved = Actions().SaveBoard(path, FileFilter(TOutputFormat::Png));
    // Lifted before anything is checked, so that the limit cannot disturb the test's own output.
    limit.reset();
    QVERIFY(!saved);
    QVERIFY(seen->seen);
    QVERIFY2(!reason.isEmpty(), qPrintable(reason));
    // A failed save must leave what was there: the directory, or the old file with its old bytes.
    if (fault == QLatin1String("directory"))
        QVERIFY(QFileInfo(path).isDir());
    else if (QFile::exists(path))
        QCOMPARE(ReadAll(path), old);
    // Nothing but the old file may remain, so a half-written temporary file would be noticed.
    if (fault == QLatin1String("full")) QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"board.png"});
    // The temporary folder can be deleted at cleanup only if the locked one is writable again. In
    // the other cases the path does not exist and the call has no effect.
    QFile::setPermissions(dir_->filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ExportTest::saveDialog() {
    form_->form().PuzzleBtn->click();
    // An earlier test may have left a remembered format in the shared settings, which would hide
    // the default checked here.
    QSettings(QStringLiteral("Tessaly"), QStringLiteral("tessaly")).clear();
    QStringList filters;
    QString selected, name;
    auto seen = OnModal<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selected = dialog.selectedNameFilter();
        // value(0) gives an empty name when nothing is selected, so the comparison below fails
        // cleanly instead of indexing an empty list.
        name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
    });
    QTest::keyClick(form_->form().GoBtn, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(seen->seen);
    QCOMPARE(filters, QStringList({FileFilter(TOutputFormat::Png), FileFilter(TOutputFormat::Svg),
                                   FileFilter(TOutputFormat::Pdf)}));
    // With nothing remembered the suggestion follows what is shown: PDF for a puzzle sheet, PNG
    // for a plain board.
    QCOMPARE(selected, FileFilter(TOutputFormat::Pdf));
    QCOMPARE(name, QStringLiteral("tessaly-puzzle.pdf"));

    form_->form().GoBtn->click();
    QCOMPARE(QFileInfo(Actions().DefaultSavePath()).fileName(), QStringLiteral("tessaly-board.png"));
}

// Apart from the last row, the typed name differs from the file written, so the question has to be
// about the name after the extension is added. The ".v2" of "board.v2" is not a known format and
// must not count as an extension.
void ExportTest::saveAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replace");
    QTest::newRow("extension added, No") << "sentinel" << int(TOutputFormat::Png) << "sentinel.png" << false;
    QTest::newRow("extension added, Yes") << "sentinel" << int(TOutputFormat::Png) << "sentinel.png" << true;
    QTest::newRow("name with a dot, No") << "board.v2" << int(TOutputFormat::Svg) << "board.v2.svg" << false;
    QTest::newRow("name with a dot, Yes") << "board.v2" << int(TOutputFormat::Svg) << "board.v2.svg" << true;
    QTest::newRow("typed in full, Yes") << "whole.pdf" << int(TOutputFormat::Pdf) << "whole.pdf" << true;
}

// Yes takes two steps, the file dialog and the question. No takes three, since the file dialog
// comes back and the script then rejects it.
void ExportTest::saveAsksBeforeReplacing() {
    QFETCH(QString, typed);
    QFETCH(int, format);
    QFETCH(QString, written);
    QFETCH(bool, replace);
    form_->form().GoBtn->click();
    const QString target = dir_->filePath(written);
    const QByteArray old = "an earlier file";
    WriteAll(target, old);
    auto script = ScriptModals([&](int turn, QWidget& modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
            // Any file dialog after the first is the one shown again after No; accepting it once
            // more would ask the same question forever.
            if (turn > 0) return dialog->reject();  // back in the dialog after No
            dialog->setDirectory(dir_->path());
            dialog->selectNameFilter(FileFilter(TOutputFormat(format)));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));  // as if typed
            QVERIFY(name);
            name->setText(typed);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its override
        } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    Actions().SaveBoardAs();
    const QString seen = script->log.join(QLatin1String(" | "));
    QVERIFY2(script->log.size() == (replace ? 2 : 3), qPrintable(seen));
    // The question must name the file that would be lost: "sentinel.png" and not the typed
    // "sentinel".
    QVERIFY2(script->log[1].startsWith(QLatin1String("QMessageBox: ")) && script->log[1].contains(written),
             qPrintable(seen));
    if (!replace) QCOMPARE(script->log[2], QStringLiteral("QFileDialog"));
    const QByteArray now = ReadAll(target);
    // After No the old bytes must be untouched; after Yes the file must begin with the signature
    // of the chosen format.
    if (!replace)
        QCOMPARE(now, old);
    else
        QVERIFY(now.startsWith(format == int(TOutputFormat::Png)   ? "\x89PNG"
                               : format == int(TOutputFormat::Svg) ? "<?xml"
                                                                   : "%PDF-"));
    // One file only: neither the typed name without its extension nor a temporary file may be left
    // beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{written});
}

void ExportTest::settingsRemembered() {
    form_->form().GoBtn->click();
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("kept.svg")), FileFilter(TOutputFormat::Svg)));
    // The old window is gone before the new one is made, so what the new one knows can only come
    // from the stored settings.
    form_.reset();
    form_ = std::make_unique<TForm1>();
    Show(*form_);
    // The folder and the format are remembered but not the name: after "kept.svg" the suggestion
    // is "tessaly-board.svg" in the same folder.
    QCOMPARE(Actions().DefaultSavePath(), dir_->filePath(QStringLiteral("tessaly-board.svg")));
    QCOMPARE(Actions().DefaultSaveFilter(), FileFilter(TOutputFormat::Svg));
    QVERIFY(QFile::exists(ScratchConfig() + QStringLiteral("/Tessaly/tessaly.conf")));
}

void ExportTest::settingsDamaged() {
    const QString conf = ScratchConfig() + QStringLiteral("/Tessaly/tessaly.conf");
    // The folder may not exist yet when this test runs on its own, and WriteAll does not create
    // it.
    QDir().mkpath(QFileInfo(conf).absolutePath());
    QFile::remove(conf);
    // The section header is never closed and the bytes after it are not valid UTF-8, so no usable
    // setting can be read from the file.
    WriteAll(conf, QByteArray("[save\n\xff\xfe\x00folder=\"/nowhere\x01\n=filter\n[[[", 30));
    form_->form().GoBtn->click();
    // The inner QFileInfo gives the folder of the suggested path and the outer one tests it:
    // whatever the settings hold, the dialog must open in a folder that exists.
    QVERIFY(QFileInfo(QFileInfo(Actions().DefaultSavePath()).absolutePath()).isDir());
    QVERIFY(FormatOfFilter(Actions().DefaultSaveFilter()));
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("a.png")), FileFilter(TOutputFormat::Png)));

    // A directory where the file should be: nothing can be read or written there.
    QFile::remove(conf);
    QVERIFY(QDir().mkdir(conf));
    form_.reset();
    form_ = std::make_unique<TForm1>();
    Show(*form_);
    form_->form().GoBtn->click();
    QVERIFY(QFileInfo(QFileInfo(Actions().DefaultSavePath()).absolutePath()).isDir());
    QVERIFY(Actions().SaveBoard(dir_->filePath(QStringLiteral("b.pdf")), FileFilter(TOutputFormat::Pdf)));
    QVERIFY(ReadAll(dir_->filePath(QStringLiteral("b.pdf"))).startsWith("%PDF-"));
    // Cleared away, or later tests could not store settings under this path.
    QDir(conf).removeRecursively();
}

void ExportTest::settingsNotAFile_data() {
    QTest::addColumn<QString>("fifo");
    QTest::newRow("the file a FIFO") << "tessaly.conf";
    QTest::newRow("its lock file a FIFO") << "tessaly.conf.lock";
}

void ExportTest::settingsNotAFile() {
    QFETCH(QString, fifo);
    const QString folder = ScratchConfig() + QStringLiteral("/Tessaly");
    QDir().mkpath(folder);
    // mkfifo fails if the name is taken, and an earlier test may have left a settings file here.
    QFile::remove(folder + QStringLiteral("/tessaly.conf"));
    const QString path = folder + QLatin1Char('/') + fifo;
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Opening a FIFO blocks until a writer comes: the alarm ends a test that would hang.
    alarm(20);
    // Catches a message box that should not come. Closing it keeps the test from blocking, and
    // seen is checked at the end.
    auto box = OnModal<QMessageBox>([](QMessageBox&) {});
    form_->form().GoBtn->click();
    const QString start = Actions().DefaultSavePath();
    const bool saved = Actions().SaveBoard(dir_->filePath(QStringLiteral("kept.svg")), FileFilter(TOutputFormat::Svg));
    alarm(0);
    // Removed before the checks, since a failing QVERIFY returns at once and would leave the FIFO
    // in the folder that later tests use.
    QFile::remove(path);
    // Settings that cannot be stored must not make the save itself fail or raise a message.
    QVERIFY(saved);
    QVERIFY(QFileInfo(QFileInfo(start).absolutePath()).isDir());
    QCOMPARE(Actions().DefaultSaveFilter(), FileFilter(TOutputFormat::Png));  // nothing remembered
    QApplication::processEvents();
    QVERIFY(!box->seen);
}

void ExportTest::focusAfterDialogs_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");
    QTest::newRow("save dialog") << "save"
                                 << "DiameterEdt";
    QTest::newRow("save error") << "error"
                                << "HexagonsRb";
    QTest::newRow("print dialog") << "print"
                                  << "PuzzleBtn";
    QTest::newRow("print preview") << "preview"
                                   << "Memo1";
}

void ExportTest::focusAfterDialogs() {
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    form_->form().GoBtn->click();
    auto* named = form_->findChild<QWidget*>(focus);
    QVERIFY(named);
    named->setFocus();
    // A compound widget hands its focus to an inner one, which is then what focusWidget() reports.
    QWidget* widget = named->focusProxy() ? named->focusProxy() : named;
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    // Whatever opens is rejected, so each case ends with a cancelled dialog or a dismissed error,
    // and only the return of the focus is judged.
    auto script = ScriptModals([](int, QWidget& modal) {
        if (auto* d = qobject_cast<QDialog*>(&modal)) d->reject();
    });
    if (dialog == QLatin1String("save"))
        Actions().SaveBoardAs();
    else if (dialog == QLatin1String("error"))
        QVERIFY(!Actions().SaveBoard(QStringLiteral("/proc/no/board.png"), FileFilter(TOutputFormat::Png)));
    else if (dialog == QLatin1String("print"))
        Actions().PrintBoard();
    else
        Actions().PrintPreview();
    // Exactly one modal must have opened, or the focus checks would pass without anything having
    // taken the focus away.
    QCOMPARE(script->log.size(), 1);
    QTRY_VERIFY(form_->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// Covers true size, boards too large for the page and both ends of the 32-bit range. Diameters -1,
// 0 and 1 all halve to radius 0 and must not lead to a division by zero or a scaled page.
void ExportTest::printLayout_data() {
    QTest::addColumn<TBoardSettings>("settings");
    QTest::addColumn<bool>("scaled");
    TBoardSettings big;
    big.sizeIndex = 5;
    big.diameter = 200;
    TBoardSettings huge = big;
    huge.diameter = INT_MAX;
    TBoardSettings negative = big;
    negative.diameter = INT_MIN;
    QTest::newRow("default") << TBoardSettings{} << false;
    QTest::newRow("91 tiles of 200 px") << big << true;
    QTest::newRow("largest diameter") << huge << true;
    QTest::newRow("smallest diameter") << negative << true;
    for (const int d : {-1, 0, 1}) {
        TBoardSettings none;
        none.diameter = d;
        QTest::addRow("D = %d", d) << none << false;
    }
}

void ExportTest::printLayout() {
    QFETCH(TBoardSettings, settings);
    QFETCH(bool, scaled);
    const QRectF printable(0, 0, 559, 806);  // A4 in pt, 1/4 inch margins
    // At 72 units an inch lengths are in points, so a design pixel at true size is 72 / 96 = 0.75
    // pt.
    const TPrintLayout layout = PlanPrint(settings, printable, 72);
    QVERIFY2(layout.scale > 0 && std::isfinite(layout.scale), (std::ostringstream() << layout).str().c_str());
    QCOMPARE(layout.scaledTo.has_value(), scaled);
    // True size is 1/96 inch a px; tiles of no size print as the renderer's PDF draws them, 1 px = 1 pt.
    if (!scaled) QCOMPARE(layout.scale, TileRadius(settings.diameter) == 0 ? 1.0 : 72 / kDesignDpi);
    // The rectangle is widened by a millionth of a point, so that rounding in floating point does
    // not count as leaving the page.
    QVERIFY(printable.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(layout.field));
    QCOMPARE(layout.field.center().x(), printable.center().x());
    // The reach is measured from the centre to one side, which is why it is doubled below before
    // it is compared with the field.
    const TBoardReach reach = BoardReach(settings);
    // Every tile inside the field, with the border around it.
    QVERIFY(layout.field.width() >= 2 * reach.x * layout.scale);
    QVERIFY(layout.field.height() >= 2 * reach.y * layout.scale);
    // Scaling only ever shrinks, and the caption that reports it needs room below the field. That
    // is why only an unscaled field is checked for being centred vertically.
    if (scaled) {
        QVERIFY(*layout.scaledTo < 1);
        QVERIFY(layout.caption.top() >= layout.field.bottom());
        QVERIFY(layout.caption.bottom() <= printable.bottom() + 1e-6);
        QVERIFY(ScaleCaption(*layout.scaledTo).startsWith(QLatin1String("Scaled to ")));
    } else {
        QCOMPARE(layout.field.center().y(), printable.center().y());
    }
    // An even width has a whole half, so the integer division in the next check loses nothing and
    // the board's centre falls exactly on the field's.
    QCOMPARE(layout.fieldWidth % 2, 0);
    QCOMPARE(layout.originX + layout.fieldWidth / 2 * layout.scale, layout.field.center().x());
}

QImage ExportTest::PrintedPage(bool plain, int dpi, QString* text) {
    const QString pdf = dir_->filePath(QStringLiteral("printed.pdf"));
    // Removed first, so that a failed print cannot pass by reading the page of an earlier call.
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!Actions().PrintTo(printer, plain)) return {};
    if (text) *text = PdfText(pdf).value_or(QString());
    const std::vector<QImage> pages = RenderPdfPages(pdf, dpi);
    return pages.size() == 1 ? pages[0] : QImage();
}

void ExportTest::printTrueSize() {
    form_->form().GoBtn->click();
    // At 254 dots an inch a pixel is 0.1 mm, so the tolerances below can be read as lengths.
    constexpr int kDpi = 254;  // 10 px per mm
    QString text;
    const QImage page = PrintedPage(false, kDpi, &text);
    QVERIFY(!page.isNull());
    QVERIFY(!text.contains(QLatin1String("Scaled")));
    // The middle row of five tiles runs through the page's centre.
    const std::vector<double> centres = RunMiddles(page, page.height() / 2, kCream);
    // Five separate runs of cream show that the tiles do not merge and that no hint or gap splits
    // one of them.
    QCOMPARE(centres.size(), std::size_t(5));
    for (std::size_t i = 1; i < centres.size(); ++i) {
        // Tiles 36 px apart at 96 px an inch are 36 / 96 * 25.4 = 9.525 mm apart on paper, about
        // 95 pixels of this page. The tolerance of 0.2 mm is two pixels.
        const double pitchMm = (centres[i] - centres[i - 1]) / kDpi * kMmPerInch;
        QVERIFY2(std::abs(pitchMm - 9.525) <= 0.2, qPrintable(QString::number(pitchMm)));
    }
    const QRect field = InkBox(page, kWhite, 8);
    // Three pixels are 0.3 mm: the field must be centred on the sheet itself, not only within its
    // margins.
    QVERIFY(std::abs(field.center().x() - page.width() / 2.0) <= 3);
    QVERIFY(std::abs(field.center().y() - page.height() / 2.0) <= 3);
    QVERIFY(Near(page.pixel(field.left() + 5, field.top() + 5), kField, 8));
}

// The scaled column says whether the page must carry the "Scaled to" caption. Tiles without size
// leave nothing to shrink, so D = 0 and D = -1 are expected without it.
void ExportTest::printFitsLargeBoard_data() {
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("91 tiles of 200 px") << "200" << 5 << true;  // 1.9 m across at true size
    QTest::newRow("largest") << "2147483647" << 5 << true;
    QTest::newRow("smallest") << "-2147483648" << 5 << true;
    QTest::newRow("19 tiles of 100 px") << "100" << 2 << false;  // 13 cm across
    QTest::newRow("D = 0") << "0" << 2 << false;
    QTest::newRow("D = -1") << "-1" << 2 << false;
}

void ExportTest::printFitsLargeBoard() {
    QFETCH(QString, diameter);
    QFETCH(int, count);
    QFETCH(bool, scaled);
    form_->form().DiameterEdt->setText(diameter);
    form_->form().countGrp->setItemIndex(count);
    form_->form().GoBtn->click();
    QString text;
    const QImage page = PrintedPage(false, 36, &text);
    QVERIFY(!page.isNull());
    QCOMPARE(text.contains(QRegularExpression(QStringLiteral("Scaled to [0-9.e+-]+ %"))), scaled);
    // The whole field, the outer tiles with it, inside the page and clear of its edges.
    const QRect ink = InkBox(page, kWhite, 8);
    // Ink in the first or last row or column would mean that the board is cut off by the page.
    QVERIFY(ink.left() > 0 && ink.top() > 0 && ink.right() < page.width() - 1 && ink.bottom() < page.height() - 1);
    // Just inside the top and left edges there must be field green; a tile there would mean that
    // the border around the board is lost.
    QVERIFY(Near(page.pixel(page.width() / 2, ink.top() + 2), kField, 8));
    QVERIFY(Near(page.pixel(ink.left() + 2, page.height() / 2), kField, 8));
}

void ExportTest::printPlainPaper_data() {
    QTest::addColumn<bool>("plain");
    QTest::newRow("green field") << false;
    QTest::newRow("plain paper") << true;
}

void ExportTest::printPlainPaper() {
    QFETCH(bool, plain);
    form_->form().PuzzleBtn->click();
    // At 144 dots an inch a design pixel is 1.5 page pixels, so a point 90 px above the centre
    // lies 135 page pixels above it.
    constexpr int kDpi = 144;
    const QImage page = PrintedPage(plain, kDpi);
    QVERIFY(!page.isNull());
    auto at = [&](double x, double y) {  // design px from the board's centre, the page's centre
        return page.pixel(qRound(page.width() / 2.0 + x * kDpi / kDesignDpi),
                          qRound(page.height() / 2.0 + y * kDpi / kDesignDpi));
    };
    // The border of field above the top row, whose tiles reach 80 px up; the middle tile.
    QVERIFY(Near(at(0, -90), plain ? kWhite : kField, 8));
    // The point (5, 5) is about 7 px from the centre, well within the middle tile's radius of 18.
    // On plain paper the tile is not filled, so white shows.
    QVERIFY(Near(at(5, 5), plain ? kWhite : kCream, 8));
    // The hint of the corner tile at the left end of the middle row is printed in black.
    const QRect ink = InkBox(page.copy(qRound(page.width() / 2.0 - 72 * 1.5 - 10), page.height() / 2 - 10, 20, 20),
                             plain ? kWhite : kCream, 80);
    // The tile is two tiles of 36 px left of the centre, 72 * 1.5 = 108 page pixels, and the
    // cut-out is the 20 x 20 pixels around its middle. On plain paper it is compared with white,
    // otherwise with the tile's cream.
    QVERIFY(!ink.isEmpty());
}

void ExportTest::printDialogOption_data() {
    QTest::addColumn<bool>("puzzle");
    QTest::newRow("board") << false;
    QTest::newRow("puzzle sheet") << true;
}

void ExportTest::printDialogOption() {
    QFETCH(bool, puzzle);
    (puzzle ? form_->form().PuzzleBtn : form_->form().GoBtn)->click();
    // Stays empty if the dialog has no such box, so a missing option is not mistaken for an
    // unchecked one.
    std::optional<bool> checked;
    QString title;
    auto seen = OnModal<QPrintDialog>([&](QPrintDialog& dialog) {
        if (auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("PlainPaper"))) {
            checked = box->isChecked();
            title = box->text();
        }
    });
    QTest::keyClick(form_->form().GoBtn, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(seen->seen);
    // Plain paper starts switched on for a puzzle sheet and off for a board.
    QCOMPARE(checked, std::optional<bool>(puzzle));
    QCOMPARE(title, QStringLiteral("Plain paper"));
}

void ExportTest::printFailure() {
    form_->form().GoBtn->click();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The parent folders do not exist, so the output file cannot be created. PrintTo must report
    // that in a message and return false.
    printer.setOutputFileName(dir_->filePath(QStringLiteral("missing/folder/out.pdf")));
    QString message;
    auto seen = OnModal<QMessageBox>([&](QMessageBox& box) { message = box.text(); });
    QVERIFY(!Actions().PrintTo(printer, false));
    QVERIFY(seen->seen);
    QVERIFY(!message.isEmpty());
}

// Prints the same page twice, through PrintTo and through Qt's own PDF output, and compares the
// rendered pixels. Size, orientation and margins set on the printer must survive the first route.
void ExportTest::printToFileSamePage() {
    form_->form().PuzzleBtn->click();
    // A page other than A4 portrait without margins: the file keeps what the dialog set.
    const QPageLayout page(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(20, 30, 10, 5),
                           QPageLayout::Millimeter);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(page);
    const QString ours = dir_->filePath(QStringLiteral("ours.pdf")), qt = dir_->filePath(QStringLiteral("qt.pdf"));
    printer.setOutputFileName(ours);
    QVERIFY(Actions().PrintTo(printer, true));
    printer.setOutputFileName(qt);
    // The result is true when there is something to report, the reverse of PrintTo, hence the
    // negation.
    QVERIFY(!PaintBoardPage(printer, Actions().ShownBoard(), true));  // Qt's own PDF output
    constexpr int kDpi = 48;
    const std::vector<QImage> a = RenderPdfPages(ours, kDpi), b = RenderPdfPages(qt, kDpi);
    QCOMPARE(a.size(), std::size_t(1));
    QCOMPARE(b.size(), std::size_t(1));
    QCOMPARE(a[0].size(), b[0].size());
    QVERIFY(a[0].width() > a[0].height());
    // Antialiased edges may differ by a shade; anything else is a different page.
    int differing = 0, green = 0;
    for (int y = 0; y < a[0].height(); ++y)
        for (int x = 0; x < a[0].width(); ++x) {
            // A comparison adds 0 or 1, so these sums count pixels.
            differing += !Near(a[0].pixel(x, y), b[0].pixel(x, y), 40);
            green += Near(a[0].pixel(x, y), kField, 8);
        }
    // One pixel in a thousand may differ. Letter landscape at 48 dpi is 528 x 408 pixels, which
    // allows 215.
    QVERIFY2(differing <= a[0].width() * a[0].height() / 1000, qPrintable(QString::number(differing)));
    // Two blank pages would agree as well, so the page must have ink on it.
    QVERIFY(!InkBox(a[0], kWhite, 8).isEmpty());
    QCOMPARE(green, 0);  // plain paper
}

void ExportTest::printToFileFailures_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("existing");
    QTest::newRow("print dialog, new name") << "dialog" << false;
    QTest::newRow("print dialog, over a file") << "dialog" << true;
    QTest::newRow("preview's print button, over a file") << "preview" << true;
}

// Reaches the print dialog directly or through the preview, makes writing the PDF fail, and
// expects one message and an untouched folder. The script finds its way by widget type, as the
// number of turns differs between the routes.
void ExportTest::printToFileFailures() {
    QFETCH(QString, from);
    QFETCH(bool, existing);
    form_->form().GoBtn->click();
    const QString path = dir_->filePath(QStringLiteral("board.pdf"));
    const QByteArray old = "an earlier file";
    if (existing) WriteAll(path, old);
    std::optional<TFileSizeLimit> limit;
    QString reason;
    auto script = ScriptModals([&](int, QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            reason = box->text();
            box->accept();
        } else if (auto* print = qobject_cast<QPrintDialog*>(&modal)) {
            // What choosing "Print to file (PDF)" with this name in the dialog sets.
            auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
            // The last entry of the printer list is the one that prints to a PDF file.
            if (printers) printers->setCurrentIndex(printers->count() - 1);
            if (name) name->setText(path);
            // Applied only now, just before the dialog is accepted, so that it affects the
            // printing and not the earlier steps. It also marks that the attempt was made.
            limit.emplace(512);
            static_cast<QDialog*>(print)->accept();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal)) {
            // The preview comes up twice: first without a limit, when its print button is pressed,
            // and again after the failure, when it has to be closed to let PrintPreview return.
            if (limit) return preview->reject();  // still open after the failure
            preview->findChild<QToolBar*>()->actions().constLast()->trigger();
        }
    });
    if (from == QLatin1String("dialog"))
        Actions().PrintBoard();
    else
        Actions().PrintPreview();
    limit.reset();
    QVERIFY2(script->log.filter(QStringLiteral("QMessageBox")).size() == 1,
             qPrintable(script->log.join(QLatin1String(" | "))));
    // The message must name the file and give a reason after a colon.
    QVERIFY2(reason.contains(QLatin1String("board.pdf")) && reason.contains(QLatin1String(": ")), qPrintable(reason));
    if (existing)
        QCOMPARE(ReadAll(path), old);
    else
        QVERIFY(!QFile::exists(path));
    // On failure a new name must not leave a partial file, nor an existing one a temporary file
    // beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), existing ? QStringList{"board.pdf"} : QStringList{});
}

void ExportTest::printPreview() {
    form_->form().PuzzleBtn->click();
    // Remains -1 if the preview widget is not found, so the check can tell that from a preview
    // without pages.
    int pages = -1;
    auto seen = OnModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        // Pending events are handled first, so that the preview can lay out its pages before they
        // are counted.
        QApplication::processEvents();
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
    });
    Actions().PrintPreview();
    QVERIFY(seen->seen);
    QCOMPARE(pages, 1);
}

// Follows the plain paper switch from the preview into the print dialog. The page must change from
// no green to plenty of it, and the dialog opened from the preview must show the new state.
void ExportTest::previewPlainPaper() {
    form_->form().PuzzleBtn->click();
    std::vector<int> green;  // preview pixels of field colour: after opening, after the switch
    std::optional<bool> switched, tab;
    auto script = ScriptModals([&](int, QWidget& modal) {
        // This turn runs while the preview's own turn is still inside trigger(), as the print
        // dialog opens on top of it. Rejecting the dialog lets that turn continue.
        if (auto* print = qobject_cast<QPrintDialog*>(&modal)) {
            if (auto* box = print->findChild<QCheckBox*>(QStringLiteral("PlainPaper"))) tab = box->isChecked();
            return print->reject();
        }
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
        if (!preview) return;
        auto* plain = preview->findChild<QAction*>(QStringLiteral("PlainPaper"));
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(plain && widget);
        // Counts what the widget really shows: events are processed first, so that a switch just
        // made has been painted when the picture is taken.
        const auto count = [&] {
            QApplication::processEvents();
            const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) n += Near(image.pixel(x, y), kField, 8);
            return n;
        };
        // Read before the switch is triggered, as the starting state is what the sheet's default
        // is checked against.
        switched = plain->isChecked();
        green.push_back(count());
        plain->trigger();
        green.push_back(count());
        preview->findChild<QToolBar*>()->actions().constLast()->trigger();
        preview->reject();
    });
    Actions().PrintPreview();
    QCOMPARE(switched, std::optional<bool>(true));  // the puzzle sheet's default
    QCOMPARE(green.size(), std::size_t(2));
    QCOMPARE(green[0], 0);
    // A clear margin instead of more than zero, so that a few stray pixels of similar colour do
    // not pass for a green field.
    QVERIFY2(green[1] > 1000, qPrintable(QString::number(green[1])));
    QCOMPARE(tab, std::optional<bool>(false));  // the switch carried into the print dialog
}

// Supplies main with a QApplication and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
