// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "drawing/board_drawer.h"
#include "render/render_options.h"
#include "puzzle/puzzle_code.h"
#include "writers/workbook.h"

namespace tessaly {
namespace {

struct TRun {
    int status;  // -1 when it crashed
    QString err;
};

TRun RunRender(const QStringList& args, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(TESSALY_RENDER_EXE), args);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

std::string Join(const QStringList& args) { return args.join(' ').toStdString(); }

QString Name(TLevel level) {
    const std::string_view name = LevelName(level);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

TWorkbookJob Parsed(const std::vector<std::string>& args) {
    const auto parsed = ParseRenderOptions(args);
    if (const auto* exit = std::get_if<TCliExit>(&parsed)) {
        ADD_FAILURE() << exit->message;
        return {};
    }
    const auto& options = std::get<TRenderOptions>(parsed);
    if (!options.workbook) ADD_FAILURE() << "no workbook";
    return options.workbook.value_or(TWorkbookJob{});
}

std::vector<TMagicPuzzle> Book(const TWorkbookJob& job) {
    auto book = MakeBook(job.book);
    if (const auto* reason = std::get_if<std::string>(&book)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::string>(book) ? std::vector<TMagicPuzzle>{}
                                                      : std::get<std::vector<TMagicPuzzle>>(book);
}

TEST(WorkbookOptions, ReachTheBookAndMakeItAgain) {
    const TWorkbookJob job = Parsed({"--puzzles", "12", "--level", "hard", "--numbers", "-9", "--seed",
                                     "18446744073709551615", "--no-answers", "--shape", "hexagons", "--orientation",
                                     "column", "--paper", "letter", "--tile-mm", "25.5", "-o", "b.pdf"});
    EXPECT_EQ(job.book.count, 12);
    EXPECT_EQ(job.book.level, TLevel::Hard);
    EXPECT_EQ(job.book.lowest, -9);
    EXPECT_EQ(job.book.seed, 18446744073709551615u);
    EXPECT_EQ(job.book.orientation, TOrientation::LongColumn);
    EXPECT_EQ(job.shape, TTileShape::Hexagons);
    EXPECT_EQ(job.paper, TPaper::Letter);
    EXPECT_EQ(job.tileMm, 25.5);
    EXPECT_FALSE(job.answers);
    EXPECT_EQ(job.format, TWorkbookFormat::Pdf);

    // The footer's options give the same job back, and its file name picks the format.
    std::vector<std::string> again;
    std::istringstream words(WorkbookOptions(job));
    for (std::string word; words >> word;) again.push_back(word);
    again.insert(again.end(), {"-o", "again.JSON"});
    const TWorkbookJob remade = Parsed(again);
    EXPECT_EQ(remade.book.count, job.book.count);
    EXPECT_EQ(remade.book.level, job.book.level);
    EXPECT_EQ(remade.book.lowest, job.book.lowest);
    EXPECT_EQ(remade.book.seed, job.book.seed);
    EXPECT_EQ(remade.book.orientation, job.book.orientation);
    EXPECT_EQ(remade.shape, job.shape);
    EXPECT_EQ(remade.paper, job.paper);
    EXPECT_EQ(remade.tileMm, job.tileMm);
    EXPECT_EQ(remade.answers, job.answers);
    EXPECT_EQ(remade.format, TWorkbookFormat::Json);

    const TWorkbookJob defaults = Parsed({"--puzzles", "1", "-o", "b.pdf"});
    EXPECT_EQ(defaults.book.level, TLevel::Medium);
    EXPECT_EQ(defaults.book.lowest, 1);
    EXPECT_TRUE(defaults.answers);
    EXPECT_FALSE(defaults.tileMm);
}

// The footer writes --tile-mm in full, however many digits the value takes, so that the
// options read back to the same tile size. (Below about 0.00019 mm the board's area has more
// board px than an int holds, and the size is refused.)
TEST(WorkbookOptions, FooterGivesEveryTileSizeBack) {
    for (const std::string& tileMm : std::vector<std::string>{"25.5", "0.0002", "0.0009876543210987", "20.000000000000004"}) {
        const TWorkbookJob job = Parsed({"--puzzles", "2", "--tile-mm", tileMm, "-o", "b.pdf"});
        const std::string options = WorkbookOptions(job);
        EXPECT_NE(options.find(" --tile-mm " + tileMm), std::string::npos) << options;
        std::vector<std::string> again;
        std::istringstream words(options);
        for (std::string word; words >> word;) again.push_back(word);
        again.insert(again.end(), {"-o", "again.pdf"});
        EXPECT_EQ(Parsed(again).tileMm, job.tileMm) << tileMm;
    }
}

TEST(WorkbookOptions, RefusalsNameTheProblem) {
    struct TCase {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<TCase> cases = {
        {{"--puzzles", "0", "-o", "b.pdf"}, "--puzzles takes a number of puzzles from 1 to 500, not \"0\""},
        {{"--puzzles", "501", "-o", "b.pdf"}, "from 1 to 500"},
        {{"--puzzles", "+5", "-o", "b.pdf"}, "from 1 to 500"},
        {{"--puzzles", "3", "--numbers", "3", "-o", "b.pdf"},
         "--numbers takes -19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic "
         "hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19, not \"3\""},
        {{"--puzzles", "3", "--level", "Easy", "-o", "b.pdf"}, "--level takes easy, medium, hard or expert"},
        {{"--puzzles", "3", "--seed", "-1", "-o", "b.pdf"}, "--seed takes a decimal number"},
        {{"--puzzles", "3", "--seed", "18446744073709551616", "-o", "b.pdf"}, "--seed takes a decimal number"},
        {{"--puzzles", "3", "--seed", "0x10", "-o", "b.pdf"}, "--seed takes a decimal number"},
        {{"--puzzles", "3", "--puzzle", "-o", "b.pdf"}, "--puzzles cannot be combined with --puzzle"},
        {{"--puzzles", "3", "--tiles", "19", "-o", "b.pdf"}, "--puzzles cannot be combined with --tiles"},
        {{"--puzzles", "3", "--size", "10x10", "-o", "b.pdf"}, "--puzzles cannot be combined with --size"},
        {{"--puzzles", "3", "--diameter", "40", "-o", "b.pdf"}, "--puzzles cannot be combined with --diameter"},
        {{"--puzzles", "3", "-o", "b.png"}, "--puzzles writes a PDF or a JSON file"},
        {{"--puzzles", "3", "-o", "b.svg"}, "--puzzles writes a PDF or a JSON file"},
        {{"--puzzles", "3", "-o", "-"}, "--puzzles writes a PDF or a JSON file"},
        {{"--puzzles", "3", "--tile-mm", "60", "-o", "b.pdf"}, "--tile-mm 60 does not fit on a4"},
        {{"--puzzles", "3", "--tile-mm", "60", "-o", "b.json"}, "--tile-mm 60 does not fit on a4"},
        // Seventy digits, written out whole (as the double they read as) rather than cut off.
        {{"--puzzles", "3", "--tile-mm", "1" + std::string(69, '0'), "-o", "b.pdf"},
         "--tile-mm 1000000000000000072531436381529235126158374409646521955518210155479040 does not fit on a4 "
         "below the title"},
        {{"--puzzle", "--tile-mm", "1" + std::string(69, '0'), "-o", "b.pdf"},
         "--tile-mm 1e+69 does not fit on a4 within 15 mm margins"},
        // Tiles this small would be laid out at a scale of 0 pt per px.
        {{"--puzzle", "--tile-mm", "0." + std::string(310, '0') + "3", "-o", "b.pdf"},
         "--tile-mm 3e-311 is too small to draw"},
        {{"--tiles", "1", "--diameter", "2147483647", "--tile-mm", "0." + std::string(300, '0') + "3", "-o", "b.pdf"},
         "--tile-mm 3e-301 is too small to draw"},
        {{"--puzzles", "3", "--tile-mm", "0." + std::string(305, '0') + "3", "-o", "b.pdf"},
         "--tile-mm 3e-306 is too small to draw"},
        // The board's area would be more board px than an int holds.
        {{"--puzzles", "1", "--tile-mm", "0.00001", "-o", "b.pdf"}, "--tile-mm 1e-05 is too small to draw"},
        {{"--level", "easy", "-o", "b.pdf"}, "--level only applies to a workbook"},
        {{"--seed", "5", "-o", "b.pdf"}, "--seed only applies to a workbook"},
        {{"--no-answers", "-o", "b.pdf"}, "--no-answers only applies to a workbook"},
        {{"--puzzle", "-o", "b.json"}, "JSON is written only for a workbook"},
    };
    for (const TCase& c : cases) {
        const auto parsed = ParseRenderOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << c.says;
        const TCliExit& exit = std::get<TCliExit>(parsed);
        EXPECT_EQ(exit.status, 2) << c.says;
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        EXPECT_NE(exit.message.find(c.says), std::string::npos) << exit.message;
    }
}

TEST(WorkbookLayout, DefaultTilesAreLargeEnoughToWriteIn) {
    for (TPaper paper : {TPaper::A4, TPaper::Letter})
        for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
            for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
                TWorkbookJob job;
                job.paper = paper;
                job.shape = shape;
                job.book.orientation = orientation;
                const auto layout = PlanWorkbook(job);
                ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(layout));
                EXPECT_GE(std::get<TWorkbookLayout>(layout).pitch / kPointsPerMm, kWorkbookMinTileMm);
            }
}

const QJsonObject ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QJsonObject ByLetter(const TCellValues& values) {
    QJsonObject out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[static_cast<std::size_t>(cell)]) out.insert(QString(QChar('A' + cell)), *values[static_cast<std::size_t>(cell)]);
    return out;
}

TEST(WorkbookCli, JsonHoldsExactlyTheBooksPuzzles) {
    QTemporaryDir folder;
    // 2^64 - 1 is no double: as a JSON number it would come back as 18446744073709551616.
    const QStringList args{"--puzzles", "7", "--level", "easy", "--numbers", "-4", "--orientation", "column",
                           "--seed", "18446744073709551615"};
    const TRun run = RunRender(args + QStringList{"-o", "book.json"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject book = ReadJson(folder.filePath("book.json"));
    EXPECT_EQ(book.value("seed"), QJsonValue(QStringLiteral("18446744073709551615")));
    EXPECT_EQ(book.value("numbers"), QJsonValue(QJsonArray{-4, 14}));
    EXPECT_EQ(book.value("line_sum"), QJsonValue(19));
    EXPECT_EQ(book.value("orientation"), QJsonValue(QStringLiteral("column")));

    TBookRequest request;
    request.seed = 18446744073709551615u;
    request.level = TLevel::Easy;
    request.lowest = -4;
    request.count = 7;
    request.orientation = TOrientation::LongColumn;
    TWorkbookJob job;
    job.book = request;
    const std::vector<TMagicPuzzle> expected = Book(job);
    const QJsonArray puzzles = book.value("puzzles").toArray();
    ASSERT_EQ(puzzles.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject p = puzzles[static_cast<qsizetype>(i)].toObject();
        const TMagicPuzzle& e = expected[i];
        EXPECT_EQ(p.value("number").toInt(), e.number);
        EXPECT_EQ(p.value("level").toString().toStdString(), LevelName(e.level));
        EXPECT_EQ(p.value("rule").toString().toStdString(), e.rule);
        EXPECT_EQ(p.value("steps").toInt(), e.steps);
        EXPECT_EQ(p.value("givens").toObject(), ByLetter(e.givens)) << i;
        EXPECT_EQ(p.value("code").toString().toStdString(), PuzzleCode(-4, e.givens)) << i;
        TCellValues answer;
        std::copy(e.answer.begin(), e.answer.end(), answer.begin());
        EXPECT_EQ(p.value("answer").toObject(), ByLetter(answer)) << i;
        EXPECT_EQ(p.value("answer").toObject().size(), kMagicCells);
    }
}

// A PDF's words with their boxes, per page, as pdftotext finds them.
struct TWord {
    QString text;
    QRectF box;  // pt
};
using TPages = std::vector<std::vector<TWord>>;

TPages PdfWords(const QString& pdf) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    process.waitForFinished(120000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    TPages pages;
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            pages.back().push_back(
                {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
    }
    return pages;
}

QString Text(const std::vector<TWord>& words) {
    QStringList out;
    for (const TWord& w : words) out << w.text;
    return out.join(' ');
}

// The numbers written inside box, by the letter of the tile they are centred on; a number
// away from every tile's centre goes under '?'.
std::map<char, int> NumbersOnBoard(const std::vector<TWord>& words, const QRectF& box, double pitch,
                                   const TWorkbookJob& job) {
    const TBoardSettings settings{job.shape, 2, 2000, job.book.orientation, false};
    std::map<char, int> out;
    for (const TWord& w : words) {
        if (!box.contains(w.box.center())) continue;
        char letter = '?';
        for (const TTilePlacement& t : LayoutBoard(settings, 0, 0)) {
            const QPointF centre = box.center() + QPointF(t.x, t.y) * (pitch / 2000);
            if (std::hypot(centre.x() - w.box.center().x(), centre.y() - w.box.center().y()) < 0.08 * pitch)
                letter = static_cast<char>(t.letter);
        }
        out[letter] = w.text.toInt();
    }
    return out;
}

std::map<char, int> Letters(const TCellValues& values) {
    std::map<char, int> out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[static_cast<std::size_t>(cell)]) out[static_cast<char>('A' + cell)] = *values[static_cast<std::size_t>(cell)];
    return out;
}

std::vector<std::string> FooterOptions(const std::vector<TWord>& page) {
    const QString text = Text(page);
    const QString options = text.section(QStringLiteral("Made by: tessaly-render "), 1).section(QStringLiteral(" Seed "), 0, 0)
                                .section(QStringLiteral(" Code "), 0, 0);
    std::vector<std::string> out;
    for (const QString& word : options.split(' ', Qt::SkipEmptyParts)) out.push_back(word.toStdString());
    return out;
}

TEST(WorkbookCli, PdfHasThePuzzlePagesThenTheAnswers) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    struct TCase {
        QStringList args;
        int pages;
    };
    const std::vector<TCase> cases = {
        {{"--puzzles", "14", "--shape", "hexagons"}, 14 + 2},
        {{"--puzzles", "3", "--numbers", "-19", "--orientation", "column", "--paper", "letter", "--tile-mm", "22"}, 3 + 1},
        {{"--puzzles", "12", "--level", "expert", "--numbers", "-14", "--shape", "hexagons", "--orientation",
          "column", "--paper", "letter", "--tile-mm", "22.25", "--no-answers"},
         12},
    };
    for (const TCase& c : cases) {
        QTemporaryDir folder;
        // No --seed: the clock's seed must come out in the footer, so that the book can be made again.
        const TRun run = RunRender(c.args + QStringList{"-o", "book.pdf"}, folder.path());
        ASSERT_EQ(run.status, 0) << Join(c.args) << ": " << run.err.toStdString();
        const TPages pages = PdfWords(folder.filePath("book.pdf"));
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << Join(c.args);

        std::vector<std::string> again = FooterOptions(pages.front());
        const TWorkbookJob job = Parsed([&] {
            auto args = again;
            args.insert(args.end(), {"-o", "again.pdf"});
            return args;
        }());
        const std::vector<TMagicPuzzle> puzzles = Book(job);
        ASSERT_EQ(static_cast<int>(puzzles.size()), job.book.count) << Join(c.args);
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));

        for (std::size_t p = 0; p < pages.size(); ++p) {
            const QString text = Text(pages[p]);
            const std::string what = Join(c.args) + ", page " + std::to_string(p + 1);
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()))) << what;
            EXPECT_TRUE(text.contains(QStringLiteral("Seed %1").arg(job.book.seed))) << what;
            EXPECT_EQ(FooterOptions(pages[p]), again) << what;
            if (p < puzzles.size()) {
                const TMagicPuzzle& puzzle = puzzles[p];
                EXPECT_TRUE(text.startsWith(QStringLiteral("Magic hexagon %1 ").arg(puzzle.number))) << what;
                EXPECT_TRUE(text.contains(QString::fromStdString(WorkbookRule(job.book.lowest)))) << what;
                EXPECT_TRUE(text.contains(QStringLiteral("Level: %1").arg(Name(puzzle.level)))) << what;
                EXPECT_TRUE(text.contains(QStringLiteral("Name")) && text.contains(QStringLiteral("Date"))) << what;
                EXPECT_TRUE(text.contains(QStringLiteral("Code %1 ").arg(QString::fromStdString(
                                PuzzleCode(job.book.lowest, puzzle.givens)))))
                    << what;
                EXPECT_EQ(NumbersOnBoard(pages[p], layout.boards.front(), layout.pitch, job), Letters(puzzle.givens)) << what;
                continue;
            }
            ASSERT_TRUE(job.answers) << what;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Answers "))) << what;
            const std::size_t first = (p - puzzles.size()) * layout.answerBoards.size();
            for (std::size_t i = 0; i < layout.answerBoards.size() && first + i < puzzles.size(); ++i) {
                const TMagicPuzzle& puzzle = puzzles[first + i];
                EXPECT_TRUE(text.contains(QStringLiteral("Answer %1 ").arg(puzzle.number))) << what;
                TCellValues answer;
                std::copy(puzzle.answer.begin(), puzzle.answer.end(), answer.begin());
                EXPECT_EQ(NumbersOnBoard(pages[p], layout.answerBoards[i], layout.answerPitch, job), Letters(answer))
                    << what << ", answer " << puzzle.number;
            }
        }
    }
}

// The one-puzzle book of a typed code, in every format, and the window's print path.
TEST(WorkbookCodeBook, HasThePuzzleItsCodeAndItsAnswerInEveryFormat) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    QTemporaryDir folder;
    const std::string typed = " -9 : r-4, p-3, i8, g6, a1";
    const std::string code = "-9:A1,G6,I8,P-3,R-4";
    const TCodedPuzzle coded = std::get<TCodedPuzzle>(ReadPuzzleCode(code));
    for (const bool answers : {true, false}) {
        TWorkbookJob job;
        job.code = typed;
        job.answers = answers;
        job.shape = TTileShape::Hexagons;
        const QString path = folder.filePath(answers ? "code.pdf" : "code-no-answers.pdf");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto error = WriteCodeBook(job, file);
            ASSERT_FALSE(error) << error->toStdString();
        }
        const TPages pages = PdfWords(path);
        ASSERT_EQ(pages.size(), answers ? 2u : 1u);
        const QString first = Text(pages.front());
        EXPECT_TRUE(first.contains(QStringLiteral("Code %1 ").arg(QString::fromStdString(code)))) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("Seed"))) << first.toStdString();
        const std::vector<std::string> options = FooterOptions(pages.front());
        ASSERT_GE(options.size(), 2u);
        EXPECT_EQ(options[0], "--puzzle-code");
        EXPECT_EQ(options[1], code);
        EXPECT_EQ(std::find(options.begin(), options.end(), "--no-answers") != options.end(), !answers);
        job.book.lowest = coded.lowest;
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        EXPECT_TRUE(first.contains(QString::fromStdString(WorkbookRule(-9))));
        EXPECT_EQ(NumbersOnBoard(pages.front(), layout.boards.front(), layout.pitch, job), Letters(coded.givens));
        if (answers) {
            EXPECT_TRUE(Text(pages.back()).contains(QStringLiteral("Code %1 ").arg(QString::fromStdString(code))));
            TCellValues answer;
            std::copy(coded.answer.begin(), coded.answer.end(), answer.begin());
            EXPECT_EQ(NumbersOnBoard(pages.back(), layout.answerBoards.front(), layout.answerPitch, job), Letters(answer));
        }

        // Printing from the window paints the same pages.
        const QString printed = folder.filePath("printed.pdf");
        {
            QPdfWriter pdf(printed);
            pdf.setResolution(300);
            const auto error = PaintPuzzlePages(job, BookPuzzle(coded), pdf);
            ASSERT_FALSE(error) << error->toStdString();
        }
        const TPages again = PdfWords(printed);
        ASSERT_EQ(again.size(), pages.size());
        EXPECT_EQ(NumbersOnBoard(again.front(), layout.boards.front(), layout.pitch, job), Letters(coded.givens));
    }

    TWorkbookJob job;
    job.code = code;
    job.format = TWorkbookFormat::Png;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, png));
    const QImage image = QImage::fromData(png.data(), "PNG");
    EXPECT_EQ(image.size(), QSize(2 * 595, 2 * 2 * 842));  // two A4 pages, 2 px a pt
    job.format = TWorkbookFormat::Svg;
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, svg));
    EXPECT_TRUE(svg.data().contains("viewBox=\"0 0 595 1684\"")) << svg.data().left(600).toStdString();
    job.format = TWorkbookFormat::Json;
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, json));
    const QJsonArray puzzles = QJsonDocument::fromJson(json.data()).object().value("puzzles").toArray();
    ASSERT_EQ(puzzles.size(), 1);
    EXPECT_EQ(puzzles[0].toObject().value("code").toString().toStdString(), code);

    job.code = "1:A10";
    QBuffer refused;
    refused.open(QIODevice::WriteOnly);
    const auto error = WriteCodeBook(job, refused);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->toStdString(), "these givens have 2 answers, a puzzle has one");
    EXPECT_TRUE(refused.data().isEmpty());
}

bool Ink(QRgb p) { return qGray(p) < 128; }

// A typed code gives its puzzle's pages; the footer's options make the same file again.
TEST(WorkbookCli, PuzzleCodeWritesItsPagesAndTheFooterMakesThemAgain) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    struct TCase {
        QStringList args;
        int pages;
    };
    const std::vector<TCase> cases = {
        {{"--puzzle-code", " -9 : r-4, p-3, i8, g6, a1", "--shape", "hexagons"}, 2},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--orientation", "column", "--paper", "letter", "--no-answers"}, 1},
    };
    for (const TCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_EQ(RunRender(c.args + QStringList{"-o", "page.pdf"}, folder.path()).status, 0) << Join(c.args);
        const TPages pages = PdfWords(folder.filePath("page.pdf"));
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << Join(c.args);
        const std::string code = PuzzleCode(std::get<TCodedPuzzle>(ReadPuzzleCode(c.args[1].toStdString())));
        EXPECT_TRUE(Text(pages.front()).contains(QStringLiteral("Code %1 ").arg(QString::fromStdString(code))))
            << Join(c.args);

        std::vector<std::string> again = FooterOptions(pages.front());
        const TWorkbookJob job = Parsed([&] {
            auto args = again;
            args.insert(args.end(), {"-o", "again.pdf"});
            return args;
        }());
        EXPECT_EQ(job.code, code) << Join(c.args);
        QStringList againArgs;
        for (const std::string& word : again) againArgs << QString::fromStdString(word);
        ASSERT_EQ(RunRender(c.args + QStringList{"-o", "first.png"}, folder.path()).status, 0);
        ASSERT_EQ(RunRender(againArgs + QStringList{"-o", "again.png"}, folder.path()).status, 0) << Join(againArgs);
        QFile first(folder.filePath("first.png")), second(folder.filePath("again.png"));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), second.readAll()) << Join(againArgs);
    }
}

TEST(WorkbookCli, TilesAreWhiteAndHexagonNeighboursShareTheirEdges) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    for (const char* orientation : {"row", "column"}) {
        QTemporaryDir folder;
        const QStringList args{"--puzzles", "1", "--shape", "hexagons", "--orientation", orientation, "--seed", "5"};
        ASSERT_EQ(RunRender(args + QStringList{"-o", "book.pdf"}, folder.path()).status, 0);
        constexpr int kDpi = 144;
        QProcess process;
        process.start(QStandardPaths::findExecutable("pdftoppm"),
                      {"-png", "-r", QString::number(kDpi), "-f", "1", "-l", "1", "-singlefile", folder.filePath("book.pdf"),
                       folder.filePath("page")});
        ASSERT_TRUE(process.waitForFinished(120000));
        const QImage page = QImage(folder.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        const double px = kDpi / 72.0;  // image px per pt

        // Paper only: greys from white to black, no field and no tile colour.
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const QRgb p = page.pixel(x, y);
                ASSERT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 10)
                    << orientation << " colour at " << x << "," << y;
            }

        const TWorkbookJob job = Parsed({"--puzzles", "1", "--shape", "hexagons", "--orientation", orientation, "--seed",
                                         "5", "-o", "b.pdf"});
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        const TBoardSettings settings{TTileShape::Hexagons, 2, 2000, job.book.orientation, false};
        std::vector<QPointF> centres;  // image px
        for (const TTilePlacement& t : LayoutBoard(settings, 0, 0))
            centres.push_back((layout.boards.front().center() + QPointF(t.x, t.y) * (layout.pitch / 2000)) * px);

        // Inside each tile, clear of its number: white paper.
        const double inradius = layout.pitch / 2 * px;
        for (const QPointF& c : centres)
            for (int k = 0; k < 12; ++k) {
                const double a = k * std::numbers::pi / 6;
                const QPoint at = (c + QPointF(std::cos(a), std::sin(a)) * 0.8 * inradius).toPoint();
                EXPECT_GE(qGray(page.pixel(at)), 250) << orientation << " tile at " << c.x() << "," << c.y();
            }

        // From one neighbour's centre to the other's: a single outline, halfway, no wider than
        // the outline of 1 pt with a px of blending either side. A gap would show white between
        // two outlines, an overlap two outlines apart.
        int pairs = 0;
        for (std::size_t i = 0; i < centres.size(); ++i)
            for (std::size_t j = i + 1; j < centres.size(); ++j) {
                const QPointF a = centres[i], b = centres[j];
                const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
                if (std::abs(length - layout.pitch * px) > 2) continue;
                ++pairs;
                std::vector<std::pair<int, int>> runs;
                const int steps = static_cast<int>(length);
                for (int s = 0; s <= steps; ++s) {
                    const QPoint at = (a + (b - a) * (static_cast<double>(s) / steps)).toPoint();
                    const bool ink = Ink(page.pixel(at));
                    if (ink && (runs.empty() || runs.back().second != s - 1)) runs.push_back({s, s});
                    if (ink) runs.back().second = s;
                }
                // The numbers' ink lies within 0.3 pitch of a centre; the edge is at 0.5.
                std::erase_if(runs, [&](auto r) { return r.second < 0.35 * steps || r.first > 0.65 * steps; });
                ASSERT_EQ(runs.size(), 1u) << orientation << " pair " << i << "," << j;
                EXPECT_LE(runs[0].second - runs[0].first + 1, static_cast<int>(px + 2)) << orientation;
                EXPECT_NEAR((runs[0].first + runs[0].second) / 2.0, steps / 2.0, 1.5) << orientation;
            }
        EXPECT_EQ(pairs, 42) << orientation;  // the 19-tile board's neighbour pairs
    }
}

TEST(WorkbookCli, BadRequestsExitTwoAndWriteNothing) {
    QTemporaryDir folder;
    const std::vector<QStringList> cases = {
        {"--puzzles", "501", "-o", "b.pdf"},
        {"--puzzles", "2", "--numbers", "6", "-o", "b.pdf"},
        {"--puzzles", "2", "--level", "impossible", "-o", "b.json"},
        {"--puzzles", "2", "--seed", "1.5", "-o", "b.pdf"},
        {"--puzzles", "2", "--tiles", "7", "-o", "b.pdf"},
        {"--puzzles", "2", "-o", "b.svg"},
        {"--puzzle-code", "1:A10", "-o", "b.pdf"},
        {"--puzzle-code", "2:A10,E18,N16,O15,R3,S9", "-o", "b.pdf"},
        {"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--puzzles", "2", "-o", "b.pdf"},
        {"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--seed", "4", "-o", "b.pdf"},
        {"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "-o", "-"},
        {"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "-o", "b.txt"},
    };
    for (const QStringList& args : cases) {
        const TRun run = RunRender(args, folder.path());
        EXPECT_EQ(run.status, 2) << Join(args);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(Entries(folder.path()), QStringList{}) << Join(args);
    }
    // A level that a range does not reach is refused with the levels it does.
    for (int lowest : {-19, -14, -9, -4, 1}) {
        const std::vector<TLevel> supported = SupportedLevels(lowest);
        ASSERT_FALSE(supported.empty()) << lowest;
        for (TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
            if (std::find(supported.begin(), supported.end(), level) != supported.end()) continue;
            const QStringList args{"--puzzles", "2", "--numbers", QString::number(lowest), "--level", Name(level),
                                   "-o", "b.pdf"};
            const TRun run = RunRender(args, folder.path());
            EXPECT_EQ(run.status, 2) << Join(args);
            for (TLevel s : supported) EXPECT_TRUE(run.err.contains(Name(s))) << run.err.toStdString();
            EXPECT_EQ(Entries(folder.path()), QStringList{}) << Join(args);
        }
    }
}

}  // namespace
}  // namespace tessaly
