// SPDX-License-Identifier: GPL-3.0-or-later
// The game board painted on a printer's pages, as a printer that is no PDF file gets it, read
// back from a PDF-file QPrinter and set against the PDF the writer makes for the same choice.
#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <variant>

#include "geometry/game_presets.h"
#include "page_probe.h"
#include "ui/game_board_dialog.h"
#include "ui/game_board_output.h"

using namespace tessaly;

namespace {

constexpr double kPtPerMm = 72 / 25.4;
constexpr double kMarginMm = 0.5;  // how far a label or the board's box may stray from the file's
constexpr int kDpi = 100;  // rasters: a pixel is 0.254 mm

struct TPdfWord {
    QString text;
    QRectF box;  // pt from the page's top-left
};

// Every word pdftotext finds on the first page, with its box.
std::vector<TPdfWord> Words(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    std::vector<TPdfWord> words;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word")) continue;
        auto at = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
        const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
        words.push_back({xml.readElementText(), box});
    }
    return words;
}

// The first page's MediaBox, pt.
QSizeF MediaBox(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto match = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"))
                           .match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

double Mm(double pt) { return pt / kPtPerMm; }

}  // namespace

class GameBoardPrintTest : public QObject {
    Q_OBJECT

private slots:
    void paintedAsTheFileIs_data();
    void paintedAsTheFileIs();
};

void GameBoardPrintTest::paintedAsTheFileIs_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<double>("cellMm");
    QTest::addColumn<int>("labels");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("resolution");
    struct TBoard {
        const char* name;
        const char* preset;
        double cellMm;  // Abalone at 30 mm is scaled down to fit, Gliński at 10 mm is not
        TLabelPlace labels;
        bool plain;
    };
    const TBoard boards[] = {{"glinski", "glinski", 10, TLabelPlace::Outside, false},
                             {"abalone", "abalone", 30, TLabelPlace::Inside, true}};
    for (const TBoard& b : boards)
        for (bool letter : {false, true})
            for (bool landscape : {false, true})
                for (int resolution : {1200, 96}) {
                    const QString name =
                        QStringLiteral("%1 %2 %3 %4 dpi")
                            .arg(QLatin1String(b.name), letter ? QStringLiteral("Letter") : QStringLiteral("A4"),
                                 landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                            .arg(resolution);
                    QTest::newRow(qPrintable(name))
                        << QString::fromLatin1(b.preset) << b.cellMm << static_cast<int>(b.labels) << b.plain << letter
                        << landscape << resolution;
                }
}

// The printed page is the paper turned as the plan has it; the board's box (its ink) lies
// where the file's lies, as large, and every word of the file, the labels and the size note,
// stands where it stands in the file, to kMarginMm.
void GameBoardPrintTest::paintedAsTheFileIs() {
    QFETCH(QString, preset);
    QFETCH(double, cellMm);
    QFETCH(int, labels);
    QFETCH(bool, plain);
    QFETCH(bool, letter);
    QFETCH(bool, landscape);
    QFETCH(int, resolution);
    TGameBoardChoice choice;
    choice.preset = preset;
    choice.cellMm = cellMm;
    choice.labels = static_cast<TLabelPlace>(labels);
    choice.plain = plain;
    QTemporaryDir dir;
    const QString filed = dir.filePath(QStringLiteral("file.pdf")),
                  painted = dir.filePath(QStringLiteral("painted.pdf"));
    const QPageSize paper(letter ? QPageSize::Letter : QPageSize::A4);

    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(filed);
    file.setPageSize(paper);
    const auto fileError = PrintGameBoardTo(file, choice);
    QVERIFY2(!fileError, qPrintable(fileError.value_or(QString())));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(painted);
    printer.setPageSize(paper);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setResolution(resolution);
    const auto paintError = PaintGameBoardOnPrinter(printer, choice);
    QVERIFY2(!paintError, qPrintable(paintError.value_or(QString())));

    TGameBoardJob job = GameJob(choice, TGameFormat::Pdf);
    job.paper = letter ? TPaper::Letter : TPaper::A4;
    const auto plan = std::get<TGamePlan>(PlanGameBoard(job));
    // The page as the plan turns it, whichever way the printer was set up.
    const QSizeF upright = plan.landscape ? paper.size(QPageSize::Point).transposed() : paper.size(QPageSize::Point);
    for (const QString& pdf : {filed, painted}) {
        const QSizeF page = MediaBox(pdf);
        QVERIFY2(std::abs(page.width() - upright.width()) < 1 && std::abs(page.height() - upright.height()) < 1,
                 qPrintable(QStringLiteral("%1: %2 x %3 pt").arg(pdf).arg(page.width()).arg(page.height())));
    }

    const std::vector<QImage> fileRaster = RenderPdfPages(filed, kDpi), paintedRaster = RenderPdfPages(painted, kDpi);
    QCOMPARE(fileRaster.size(), std::size_t{1});
    QCOMPARE(paintedRaster.size(), std::size_t{1});
    QCOMPARE(paintedRaster[0].size(), fileRaster[0].size());
    // Above the size note in the foot margin: the board (its field unless plain).
    const double pxMm = 25.4 / kDpi;
    const int above = static_cast<int>((upright.height() / kPtPerMm - kGameMarginMm) / pxMm);
    const QImage fileBoard = fileRaster[0].copy(0, 0, fileRaster[0].width(), above);
    const QRect fileInk = InkBox(fileBoard, qRgb(255, 255, 255));
    const QRect paintedInk = InkBox(paintedRaster[0].copy(0, 0, fileBoard.width(), above), qRgb(255, 255, 255));
    // The board fills half the page's width or more, centred on the page.
    QVERIFY2(fileInk.width() * pxMm > upright.width() / kPtPerMm / 2, qPrintable(QString::number(fileInk.width())));
    QVERIFY(std::abs((fileInk.left() + fileInk.right() + 1) / 2.0 - fileBoard.width() / 2.0) * pxMm < 1);
    QVERIFY(std::abs((fileInk.top() + fileInk.bottom() + 1) / 2.0 - upright.height() / kPtPerMm / pxMm / 2) * pxMm < 1);
    // As wide as the plan: the board's cells (its labels lie within them), or the field's frame
    // between the margins.
    // The outline straddles the board's edge: half of it lies outside on either side.
    const double width =
        plain ? plan.boardWidthMm + OutlineMm(plan.cellMm) : upright.width() / kPtPerMm - 2 * kGameMarginMm;
    QVERIFY2(std::abs(paintedInk.width() * pxMm - width) <= kMarginMm,
             qPrintable(QStringLiteral("%1 mm, not %2").arg(paintedInk.width() * pxMm).arg(width)));
    for (const auto& [a, b] :
         {std::pair{fileInk.left(), paintedInk.left()}, std::pair{fileInk.right(), paintedInk.right()},
          std::pair{fileInk.top(), paintedInk.top()}, std::pair{fileInk.bottom(), paintedInk.bottom()}})
        QVERIFY2(std::abs(a - b) * pxMm <= kMarginMm,
                 qPrintable(QStringLiteral("ink box: file %1,%2 %3x%4 px, painted %5,%6 %7x%8 px")
                                .arg(fileInk.x())
                                .arg(fileInk.y())
                                .arg(fileInk.width())
                                .arg(fileInk.height())
                                .arg(paintedInk.x())
                                .arg(paintedInk.y())
                                .arg(paintedInk.width())
                                .arg(paintedInk.height())));

    const std::vector<TPdfWord> fileWords = Words(filed), paintedWords = Words(painted);
    const TGameBoard board = *FindGameBoard(choice.BoardName().toStdString()).board;
    const std::size_t labelCount = choice.labels == TLabelPlace::Inside ? board.cells.size() : board.edgeLabels.size();
    QVERIFY2(fileWords.size() > labelCount, qPrintable(QString::number(fileWords.size())));
    QCOMPARE(paintedWords.size(), fileWords.size());
    for (const TPdfWord& word : fileWords) {
        const auto match = std::find_if(paintedWords.begin(), paintedWords.end(), [&](const TPdfWord& w) {
            return w.text == word.text && Mm(QLineF(w.box.center(), word.box.center()).length()) <= kMarginMm;
        });
        QVERIFY2(match != paintedWords.end(), qPrintable(QStringLiteral("\"%1\" at %2, %3 pt")
                                                             .arg(word.text)
                                                             .arg(word.box.center().x())
                                                             .arg(word.box.center().y())));
        QVERIFY2(std::abs(match->box.height() - word.box.height()) <= kMarginMm * kPtPerMm, qPrintable(word.text));
    }
    auto has = [&](const std::string& label) {
        return std::any_of(paintedWords.begin(), paintedWords.end(),
                           [&](const TPdfWord& w) { return w.text == QString::fromStdString(label); });
    };
    if (choice.labels == TLabelPlace::Inside) {
        for (const TCellStyle& c : board.cells) QVERIFY2(has(c.label), c.label.c_str());
    } else {
        for (const TEdgeLabel& l : board.edgeLabels) QVERIFY2(has(l.text), l.text.c_str());
    }
}

QTEST_MAIN(GameBoardPrintTest)
#include "game_board_print_test.moc"
