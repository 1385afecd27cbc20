// SPDX-License-Identifier: GPL-3.0-or-later
// The game-board dialog: opened from the drawing area's menu, its choices, preview, Save and Print.
#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <cmath>
#include <csignal>
#include <memory>
#include <variant>
#include <sys/stat.h>
#include <unistd.h>

#include "file_size_limit.h"
#include "geometry/game_presets.h"
#include "ui/board_actions.h"
#include "ui/board_export.h"
#include "ui/game_board_dialog.h"
#include "ui/game_board_output.h"

using namespace tessaly;

namespace {

// Drives the game-board dialog as a user would: opens it from the menu, sets its controls, then
// reads the preview, the paper note and the files it saves or prints. Settings go to one scratch
// folder that lasts as long as the process, and init clears the settings file so that each test
// starts from defaults. Each test also gets a new main window and a new output folder. Expected
// values come from the board and plan functions or from sizes worked out by hand. Message boxes
// block their caller, so a timer started beforehand answers them.
QString ScratchConfig() {
    static QTemporaryDir dir;
    return dir.path();
}

// Where the program's settings land once XDG_CONFIG_HOME points at the scratch folder; init
// removes this file and settingsNotAFile puts a FIFO in its place.
QString ConfigFile() { return ScratchConfig() + QStringLiteral("/Tessaly/tessaly.conf"); }

// A file that cannot be opened reads as empty, so a missing output shows up as a failed comparison
// in the caller.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes the next message box with OK and keeps its informative text.
struct TBoxWatch {
    QString text;
    // Tells a box that never came from one that came with an empty text.
    bool seen = false;
    QTimer timer;
    // Has to exist before the call that raises the box, since that call returns only after the box
    // is closed; the timer fires inside the box's own event loop. It runs until the watch is
    // destroyed, so a further box would be closed too and its text would replace the first.
    TBoxWatch() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            // A box without informative text gives its main text instead, so the reason is found
            // in either place.
            text = box->informativeText().isEmpty() ? box->text() : box->informativeText();
            box->accept();
        });
        timer.start();
    }
};

using test::TFileSizeLimit;

// The first MediaBox's width and height, pt.
QSizeF PdfPage(const QByteArray& pdf) {
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do not disturb
    // the search. Only a box starting at 0 0 matches; without one the size is invalid and the
    // callers' size checks fail.
    const auto match =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The root's width and height, mm, as QSvgGenerator writes them.
QSizeF SvgSizeMm(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("svg")) return {};
        // A width or height that is missing or not in mm becomes −1, which makes the border
        // negative in saveFormats and fails there.
        auto mm = [&](const char* name) {
            QString value = xml.attributes().value(QLatin1String(name)).toString();
            return value.endsWith(QLatin1String("mm")) ? value.chopped(2).toDouble() : -1.0;
        };
        return {mm("width"), mm("height")};
    }
    return {};
}

}  // namespace

class GameBoardDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openFromMenu();
    void presetsAndStarts();
    void previewFollowsChoices();
    void saveFormats_data();
    void saveFormats();
    void saveFailures_data();
    void saveFailures();
    void printToFile();
    void choicesSurviveReopen();
    void paperNoteOffersAPoster();
    void laserFilesAndPngSize();
    void messagesInTheWindowsWords();
    void windowPngKnowsItsSize();
    void settingsNotAFile_data();
    void settingsNotAFile();

private:
    // The actions object is a child of the main window, so it is valid only between init and
    // cleanup.
    TBoardActions& Actions() { return *form_->findChild<TBoardActions*>(); }
    // Shown with show and not exec, so control returns to the test while the dialog is open. The
    // caller owns it and has to let it go before cleanup destroys the form it was built on.
    std::unique_ptr<TGameBoardDialog> Dialog() {
        auto dialog = std::make_unique<TGameBoardDialog>(*form_);
        dialog->show();
        return dialog;
    }

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void GameBoardDialogTest::initTestCase() {
    // Before the first QSettings: its paths are read once.
    qputenv("XDG_CONFIG_HOME", ScratchConfig().toLocal8Bit());
    // Writing past a file size limit raises this signal, which ends the process by default.
    // Ignored, the write fails with "File too large" instead, the reason saveFailures looks for.
    signal(SIGXFSZ, SIG_IGN);
}

void GameBoardDialogTest::init() {
    // Comes before the form is built, so choices left by the test before cannot reach the new
    // window or its dialogs.
    QFile::remove(ConfigFile());
    dir_ = std::make_unique<QTemporaryDir>();
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    // Focus goes to a widget only in an active window, and openFromMenu compares focus before and
    // after.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void GameBoardDialogTest::cleanup() {
    form_.reset();
    dir_.reset();
}

void GameBoardDialogTest::openFromMenu() {
    QStringList texts;
    for (const QAction* action : Actions().menu().actions()) texts << action->text();
    // indexOf gives −1 for an absent entry, so a missing Game board item fails as well as a
    // misplaced one.
    QVERIFY(texts.indexOf(QStringLiteral("Game &board…")) > texts.indexOf(QStringLiteral("Print pre&view…")));

    QWidget* focus = form_->form().HexagonsRb;
    focus->setFocus();
    QString title, description;
    QStringList unnamed;
    bool closed = false;
    // The dialog runs its own event loop: it is looked at, and closed by Escape, from a timer.
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TGameBoardDialog*>(QApplication::activeModalWidget());
        // Waits for the dialog to be active as well as modal, because the key press below goes to
        // whichever widget has the focus.
        if (!dialog || !dialog->isActiveWindow()) return;
        watch.stop();
        title = dialog->windowTitle();
        description = dialog->findChild<QLabel*>(QStringLiteral("Preview"))->accessibleDescription();
        // Gathers visible controls reachable by Tab that have no accessible name. Push buttons are
        // left out, as are widgets that pass their focus on and the line edit inside a spin box,
        // whose parent is the control that needs the name.
        for (QWidget* control : dialog->findChildren<QWidget*>())
            if (control->focusPolicy() & Qt::TabFocus && control->accessibleName().isEmpty() &&
                !qobject_cast<QPushButton*>(control) && control->isVisibleTo(dialog) && !control->focusProxy() &&
                !qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                unnamed << control->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        closed = !dialog->isVisible();
    });
    watch.start();
    // Returns only when the dialog has closed, so everything the timer noted is filled in by the
    // next line.
    Actions().gameBoardAction().trigger();
    QVERIFY(closed);
    QCOMPARE(unnamed, QStringList());
    QCOMPARE(title, QStringLiteral("Tessaly — Game board"));
    QCOMPARE(description, QStringLiteral("Gliński's hexagonal chess: 91 cells, standard opening"));
    // Focus comes back when the window system activates the main window again, which may take a
    // few turns of the event loop; hence the retrying comparison.
    QTRY_COMPARE(QApplication::focusWidget(), focus);
}

void GameBoardDialogTest::presetsAndStarts() {
    auto dialog = Dialog();
    auto* preset = dialog->findChild<QComboBox*>(QStringLiteral("Preset"));
    auto* start = dialog->findChild<QComboBox*>(QStringLiteral("Start"));
    auto* preview = dialog->findChild<QLabel*>(QStringLiteral("Preview"));
    QStringList offered;
    for (int i = 0; i < preset->count(); ++i) offered << preset->itemData(i).toString();
    QStringList expected;
    for (const std::string& name : GamePresetNames()) expected << QString::fromStdString(name);
    // The two parametric boards follow the presets, under the bare words without a size.
    expected << QStringLiteral("side") << QStringLiteral("rhombus");
    QCOMPARE(offered, expected);

    // Set before the loop so that the sizes are in place when the parametric entries come up; 3
    // and 40 differ, which would show N and M swapped.
    dialog->findChild<QSpinBox*>(QStringLiteral("Side"))->setValue(7);
    dialog->findChild<QSpinBox*>(QStringLiteral("RhombusN"))->setValue(3);
    dialog->findChild<QSpinBox*>(QStringLiteral("RhombusM"))->setValue(40);
    for (int i = 0; i < preset->count(); ++i) {
        preset->setCurrentIndex(i);
        const QString name = dialog->Choice().BoardName();
        // Changing the preset refills the list of starts, so it is compared with GameBoardStarts
        // anew for each board.
        QStringList starts, wanted;
        for (int s = 0; s < start->count(); ++s) starts << start->itemData(s).toString();
        for (const std::string& s : GameBoardStarts(name.toStdString())) wanted << QString::fromStdString(s);
        QCOMPARE(starts, wanted);
        QVERIFY2(!wanted.isEmpty(), qPrintable(name));
        for (int s = 0; s < start->count(); ++s) {
            start->setCurrentIndex(s);
            const auto board = dialog->Board();
            QVERIFY(board);
            QCOMPARE(QString::fromStdString(board->start), wanted[s]);
            QCOMPARE(preview->accessibleDescription(), GameBoardDescription(*board));
            QVERIFY(preview->accessibleDescription().contains(
                QStringLiteral(": %1 cells, ").arg(GridCellCount(board->grid))));
        }
    }
    // The loop ends on the last entry, the rhombus, so the sizes set above show here: 3 · 40 = 120
    // cells.
    QCOMPARE(dialog->Choice().BoardName(), QStringLiteral("rhombus:3x40"));
    QCOMPARE(preview->accessibleDescription(), QStringLiteral("Rhombus 3 × 40: 120 cells, empty"));
}

void GameBoardDialogTest::previewFollowsChoices() {
    auto dialog = Dialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QImage last = dialog->PreviewImage().copy();
    QVERIFY(!last.isNull());
    // Compares with the picture after the previous step, not with the first one, so each control
    // has to change the preview by itself. The warning names the step that did not.
    const auto changed = [&](const char* what) {
        const QImage now = dialog->PreviewImage().copy();
        const bool differs = now != last;
        last = now;
        if (!differs) qWarning("preview unchanged after %s", what);
        return differs;
    };
    // Glinski is the preset at opening, and its second start is the empty board, so the pieces
    // vanish from the picture.
    dialog->findChild<QComboBox*>(QStringLiteral("Start"))->setCurrentIndex(1);
    QVERIFY(changed("start"));
    dialog->findChild<QComboBox*>(QStringLiteral("Labels"))->setCurrentIndex(0);
    QVERIFY(changed("labels"));
    dialog->findChild<QComboBox*>(QStringLiteral("Orientation"))->setCurrentIndex(1);
    QVERIFY(changed("orientation"));
    dialog->findChild<QCheckBox*>(QStringLiteral("PlainPaper"))->setChecked(true);
    QVERIFY(changed("plain paper"));
    auto* preset = dialog->findChild<QComboBox*>(QStringLiteral("Preset"));
    preset->setCurrentIndex(preset->findData(QStringLiteral("side")));
    QVERIFY(changed("preset"));
    dialog->findChild<QSpinBox*>(QStringLiteral("Side"))->setValue(2);
    QVERIFY(changed("side"));
    // The preview fits the board whatever its size: ink reaches near two opposite borders.
    const QImage image = dialog->PreviewImage();
    // The bounds start crossed, so the first pixel that is not white sets both.
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The ink has to span over half the width unless the picture is wider than tall, where the
    // height is what limits the board.
    QVERIFY(right - left > image.width() / 2 || image.height() < image.width());
}

void GameBoardDialogTest::saveFormats_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("labels");
    QTest::addColumn<double>("cellMm");
    QTest::newRow("glinski, outside, 10 mm") << "glinski" << int(TLabelPlace::Outside) << 10.0;
    QTest::newRow("hex11, inside, 7.5 mm") << "hex11" << int(TLabelPlace::Inside) << 7.5;
    QTest::newRow("abalone, none, 20 mm") << "abalone" << int(TLabelPlace::None) << 20.0;
}

void GameBoardDialogTest::saveFormats() {
    QFETCH(QString, preset);
    QFETCH(int, labels);
    QFETCH(double, cellMm);
    TGameBoardChoice choice;
    choice.preset = preset;
    choice.labels = TLabelPlace(labels);
    choice.cellMm = cellMm;
    auto dialog = Dialog();
    dialog->SetChoice(choice);
    // Read back from the controls, which shows that a half millimetre such as 7.5 is not rounded
    // away.
    QCOMPARE(dialog->Choice().cellMm, cellMm);
    const auto board = dialog->Board();
    QVERIFY(board);
    // PlanGameBoard gives a plan or another alternative; std::get throws for the latter, so a
    // board that cannot be planned stops the test.
    const auto plan = [&](TGameFormat format) { return std::get<TGamePlan>(PlanGameBoard(GameJob(choice, format))); };

    const QString png = dir_->filePath(QStringLiteral("board.png"));
    QVERIFY(dialog->SaveTo(png, TGameFormat::Png));
    QImage image;
    QVERIFY(image.loadFromData(ReadAll(png), "png"));
    QCOMPARE(image.size(), QSize(plan(TGameFormat::Png).widthPx, plan(TGameFormat::Png).heightPx));
    // A lower bound that does not depend on the plan: at 10 mm, nine cells are 90 / 25.4 = 3.54
    // inches, times the resolution.
    QVERIFY(image.width() > 9 * cellMm / 25.4 * kGamePngDpi);

    const QString svg = dir_->filePath(QStringLiteral("board.svg"));
    QVERIFY(dialog->SaveTo(svg, TGameFormat::Svg));
    const QSizeF svgMm = SvgSizeMm(ReadAll(svg));
    const TGamePlan vector = plan(TGameFormat::Svg);
    // The board at its true size inside an even border.
    const double borderX = svgMm.width() - vector.boardWidthMm, borderY = svgMm.height() - vector.boardHeightMm;
    QVERIFY2(borderX >= 0 && borderX <= 2 * kGameMarginMm && std::abs(borderX - borderY) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 mm, not %3 x %4")
                            .arg(svgMm.width())
                            .arg(svgMm.height())
                            .arg(vector.boardWidthMm)
                            .arg(vector.boardHeightMm)));

    const QString pdf = dir_->filePath(QStringLiteral("board.pdf"));
    QVERIFY(dialog->SaveTo(pdf, TGameFormat::Pdf));
    const QSizeF pt = PdfPage(ReadAll(pdf));
    // A4, turned where the board's cells come out larger so.
    const QSizeF a4 = plan(TGameFormat::Pdf).landscape ? QSizeF(841.9, 595.3) : QSizeF(595.3, 841.9);
    QVERIFY2(std::abs(pt.width() - a4.width()) < 1 && std::abs(pt.height() - a4.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2 pt").arg(pt.width()).arg(pt.height())));

    const QString dxf = dir_->filePath(QStringLiteral("board.dxf"));
    QVERIFY(dialog->SaveTo(dxf, TGameFormat::Dxf));
    // Split into lines so that count compares whole lines; a search in the raw bytes would also
    // find LINE inside LWPOLYLINE.
    const QList<QByteArray> lines = ReadAll(dxf).split('\n');
    // The rim one closed outline, the edges between cells each a line.
    int inner = 0;
    // Counts the edges shared by two cells. For Glinski's 91 cells that is (546 − 66) / 2 = 240.
    for (const TGridEdge& e : GridEdges(board->grid)) inner += !e.boundary;
    QCOMPARE(lines.count("LINE"), inner);
    QVERIFY(lines.count("LWPOLYLINE") >= 1);
    QCOMPARE(lines.count("EOF"), 1);
}

void GameBoardDialogTest::saveFailures_data() {
    QTest::addColumn<bool>("underAFile");
    QTest::addColumn<QString>("reason");
    // The target lies below old.pdf, which is a plain file, so the system refuses the path itself.
    QTest::newRow("folder is a file") << true << "Not a directory";
    // A limit on file size stands in for a full disk: opening works and writing fails partway.
    QTest::newRow("disk full") << false << "File too large";
}

void GameBoardDialogTest::saveFailures() {
    QFETCH(bool, underAFile);
    QFETCH(QString, reason);
    auto dialog = Dialog();
    const QString old = dir_->filePath(QStringLiteral("old.pdf"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old contents");
    file.close();
    const QString target = underAFile ? old + QStringLiteral("/board.pdf") : old;
    TBoxWatch box;
    bool saved = true;
    {
        // The limit is confined to this block, so it is gone before the folder and the old file
        // are looked at.
        std::optional<TFileSizeLimit> limit;
        if (!underAFile) limit.emplace(64);
        saved = dialog->SaveTo(target, TGameFormat::Pdf);
    }
    QVERIFY(!saved);
    QVERIFY(box.seen);
    QVERIFY2(box.text.contains(reason, Qt::CaseInsensitive), qPrintable(box.text));
    // A failed save leaves the earlier file with its contents, so the new one must not be written
    // straight over it.
    QCOMPARE(ReadAll(old), QByteArray("old contents"));
    // Hidden files are listed too, since a temporary file left behind could have a name starting
    // with a dot.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
}

void GameBoardDialogTest::printToFile() {
    auto dialog = Dialog();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir_->filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    QVERIFY(dialog->PrintTo(printer));
    QCOMPARE(ReadAll(pdf).left(5), QByteArray("%PDF-"));
    QVERIFY(std::abs(PdfPage(ReadAll(pdf)).width() - 595.3) < 1);

    // Same printer, new path: the PDF just printed is used as a folder, so the output cannot be
    // opened.
    printer.setOutputFileName(pdf + QStringLiteral("/under-a-file.pdf"));
    TBoxWatch box;
    QVERIFY(!dialog->PrintTo(printer));
    QVERIFY(box.seen);
    QVERIFY2(box.text.contains(QStringLiteral("Not a directory")), qPrintable(box.text));
}

void GameBoardDialogTest::choicesSurviveReopen() {
    TGameBoardChoice choice;
    choice.preset = QStringLiteral("rhombus");
    choice.rhombusN = 4;
    choice.rhombusM = 9;
    choice.labels = TLabelPlace::Inside;
    choice.circles = true;
    choice.orientation = TOrientation::LongColumn;
    choice.cellMm = 12.5;
    choice.plain = true;
    choice.start = QStringLiteral("empty");
    choice.paper = TPaper::Letter;
    choice.landscape = true;
    choice.poster = true;
    choice.cut = true;
    choice.inner = TInnerEdges::Cut;
    choice.kerfMm = 0.15;
    {
        auto dialog = Dialog();
        dialog->SetChoice(choice);
        // Leaving by Escape keeps the choices too; there is no separate step that confirms them.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }
    auto again = Dialog();
    QCOMPARE(again->Choice(), choice);

    choice = {};
    choice.preset = QStringLiteral("abalone");
    choice.start = QStringLiteral("german-daisy");
    again->SetChoice(choice);
    again->findChild<QPushButton*>(QStringLiteral("CloseGameBoard"))->click();
    // The dialog just closed still exists while the new one is built, so the choices have to be
    // stored on closing and not in the destructor.
    QCOMPARE(Dialog()->Choice(), choice);
}

// The note says what the cells come to on paper; where they must shrink it offers the poster,
// which then says how many sheets, and saves with its assembly page first.
void GameBoardDialogTest::paperNoteOffersAPoster() {
    auto dialog = Dialog();
    TGameBoardChoice choice;
    choice.preset = QStringLiteral("hex11");
    choice.cellMm = 10;
    dialog->SetChoice(choice);
    // Where both directions take the cells as asked, the page stays upright.
    QCOMPARE(dialog->PaperNoteText(), QStringLiteral("On A4, upright: cells 10 mm across."));
    QVERIFY(!dialog->posterButton().isVisible());

    choice.preset = QStringLiteral("glinski");
    // File f is 11 cells long, 11 · 30 = 330 mm, while A4 is 297 mm at its longest, so no page
    // direction takes the board.
    choice.cellMm = 30;
    dialog->SetChoice(choice);
    QVERIFY2(dialog->PaperNoteText().startsWith(
                 QStringLiteral("30 mm cells do not fit on one A4 sheet: the board shrinks to 16.6 mm cells.")),
             qPrintable(dialog->PaperNoteText()));
    QVERIFY2(dialog->PaperNoteText().endsWith(QStringLiteral("As a poster, 30 mm cells need 2 × 2 A4 sheets.")),
             qPrintable(dialog->PaperNoteText()));
    QVERIFY(dialog->posterButton().isVisible());
    dialog->posterButton().click();
    QVERIFY(dialog->Choice().poster);
    QVERIFY(!dialog->posterButton().isVisible());
    QVERIFY2(dialog->PaperNoteText().startsWith(QStringLiteral("30 mm cells need 2 × 2 A4 sheets")),
             qPrintable(dialog->PaperNoteText()));

    const QString pdf = dir_->filePath(QStringLiteral("poster.pdf"));
    QVERIFY(dialog->SaveTo(pdf, TGameFormat::Pdf));
    const QByteArray bytes = ReadAll(pdf);
    // Four sheets and the assembly page make five. The [^s] keeps /Type /Pages, the node that
    // holds the page list, out of the count.
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page[^s])"))), 5);
    // Asks the viewer not to scale when printing; with fit-to-page the sheets would come out
    // smaller than the cell size promised.
    QVERIFY(bytes.contains("/ViewerPreferences << /PrintScaling /None >>"));

    // The page direction as asked: upright, Hex 11's cells shrink to 10.3 mm.
    choice.preset = QStringLiteral("hex11");
    choice.cellMm = 15;
    choice.orientation = TOrientation::LongRow;
    choice.landscape = false;
    // The button changed the dialog's choice and not this local one, where poster is still off, so
    // this also goes back to a single sheet. Eleven cells and the lean of ten rows make 16 cells
    // across: 240 mm at 15 mm, past A4's 210.
    dialog->SetChoice(choice);
    QVERIFY2(dialog->PaperNoteText().contains(QStringLiteral("shrinks to 10.3 mm cells")),
             qPrintable(dialog->PaperNoteText()));
}

// Laser lines for SVG, the DXF's inner edges and kerf as chosen, a PNG that knows its size.
void GameBoardDialogTest::laserFilesAndPngSize() {
    auto dialog = Dialog();
    TGameBoardChoice choice;
    choice.preset = QStringLiteral("abalone");
    choice.cellMm = 20;
    choice.cut = true;
    choice.inner = TInnerEdges::Cut;
    dialog->SetChoice(choice);
    const QString svg = dir_->filePath(QStringLiteral("laser.svg"));
    QVERIFY(dialog->SaveTo(svg, TGameFormat::Svg));
    const QByteArray cut = ReadAll(svg);
    QVERIFY(cut.contains("<g id=\"CUT\""));
    // With the inner edges cut like the rim nothing is left to score, so that group must be absent
    // and not merely empty.
    QVERIFY(!cut.contains("<g id=\"SCORE\""));
    // One line for each edge between two cells: 61 · 6 = 366 cell sides, less 54 on the rim,
    // halved is 156.
    QCOMPARE(cut.count("<line "), 156);
    choice.circles = true;
    dialog->SetChoice(choice);
    const QString dxf = dir_->filePath(QStringLiteral("laser.dxf"));
    QVERIFY(dialog->SaveTo(dxf, TGameFormat::Dxf));
    const QList<QByteArray> lines = ReadAll(dxf).split('\n');
    QCOMPARE(lines.count("CIRCLE"), 61 + 28);  // the round cells cut through, and the marbles' rings

    const QString png = dir_->filePath(QStringLiteral("board.png"));
    QVERIFY(dialog->SaveTo(png, TGameFormat::Png));
    QImage image;
    QVERIFY(image.load(png));
    // PNG stores pixels per metre as a whole number: 300 / 0.0254 = 11811.02.
    QCOMPARE(image.dotsPerMeterX(), 11811);  // 300 dpi
}

// What the dialog says when the board cannot be made names no command-line option.
void GameBoardDialogTest::messagesInTheWindowsWords() {
    auto dialog = Dialog();
    TGameBoardChoice choice;
    choice.preset = QStringLiteral("side");
    // The middle row has 79 cells, at 250 mm nearly 20 m, far beyond what a poster or a picture
    // may take.
    choice.side = 40;
    choice.cellMm = 250;
    choice.poster = true;
    dialog->SetChoice(choice);
    // Two dashes would betray an option name from the command line, which means nothing to someone
    // using the window.
    QVERIFY2(!dialog->PaperNoteText().contains(QStringLiteral("--")), qPrintable(dialog->PaperNoteText()));
    QVERIFY2(dialog->PaperNoteText().contains(QStringLiteral("more than 100 sheets")),
             qPrintable(dialog->PaperNoteText()));
    for (const TGameFormat format : {TGameFormat::Pdf, TGameFormat::Png}) {
        // A new watch for each format, so a box seen for the PDF cannot count for the PNG.
        TBoxWatch box;
        QVERIFY(!dialog->SaveTo(dir_->filePath(QStringLiteral("big.") + (format == TGameFormat::Pdf ? "pdf" : "png")),
                                format));
        QVERIFY(box.seen);
        QVERIFY2(!box.text.contains(QStringLiteral("--")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Choose smaller cells")), qPrintable(box.text));
    }
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
}

// The drawing area's PNG prints as large as it shows: 96 dpi a logical px, its ratio more for
// a raster of device pixels.
void GameBoardDialogTest::windowPngKnowsItsSize() {
    // 96 / 0.0254 rounds to 3780 dots per metre, and twice the density, 192 / 0.0254, to 7559.
    for (const auto& [ratio, perMetre] : {std::pair{1.0, 3780}, std::pair{2.0, 7559}}) {
        TShownBoard shown;
        shown.raster = QImage(int(60 * ratio), int(40 * ratio), QImage::Format_RGB32);
        shown.raster.fill(Qt::white);
        shown.raster.setDevicePixelRatio(ratio);
        // The size in logical pixels stays 60 × 40 while the raster grows to 120 × 80 at ratio 2.
        shown.width = 60, shown.height = 40;
        const QString png = dir_->filePath(QStringLiteral("window.png"));
        // The result is false on success, so the negation here means that the file was written.
        QVERIFY(!SaveBoardFile(shown, TOutputFormat::Png, png));
        QImage image;
        QVERIFY(image.load(png));
        QCOMPARE(image.dotsPerMeterX(), perMetre);
        QCOMPARE(image.dotsPerMeterY(), perMetre);
    }
}

void GameBoardDialogTest::settingsNotAFile_data() {
    QTest::addColumn<QString>("fifo");
    QTest::newRow("settings file") << "tessaly.conf";
    QTest::newRow("lock file") << "tessaly.conf.lock";
}

void GameBoardDialogTest::settingsNotAFile() {
    QFETCH(QString, fifo);
    const QString folder = ScratchConfig() + QStringLiteral("/Tessaly");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + fifo;
    // Stands where the program expects a regular file; init has already removed the real settings
    // file, so the name is free.
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Opening a FIFO blocks until a writer comes: the alarm ends a test that would hang.
    alarm(20);
    TGameBoardChoice choice;
    choice.preset = QStringLiteral("hex13");
    {
        auto dialog = Dialog();
        dialog->SetChoice(choice);
        // Saving a picture still has to work when the choices cannot be stored.
        QVERIFY(dialog->SaveTo(dir_->filePath(QStringLiteral("kept.png")), TGameFormat::Png));
        dialog->reject();
    }
    const TGameBoardChoice reopened = Dialog()->Choice();
    // Called off before the comparison, which returns from the function when it fails and would
    // leave the alarm running into later tests.
    alarm(0);
    QFile::remove(path);
    TGameBoardChoice defaults;
    // The dialog reports its start by name, so the expected default names it too. The hex13 chosen
    // above is gone, which shows that nothing was stored.
    defaults.start = QStringLiteral("standard");
    QCOMPARE(reopened, defaults);
}

QTEST_MAIN(GameBoardDialogTest)
#include "game_board_dialog_test.moc"
