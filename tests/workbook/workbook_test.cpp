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
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <numbers>
#include <sstream>

#include "drawing/board_drawer.h"
#include "render/render_options.h"
#include "puzzle/puzzle_code.h"
#include "pdf_runs.h"
#include "documents/workbook.h"

namespace tessaly {
namespace {

// Checks workbooks from two sides: in process, through option parsing, page planning and book
// making, and through the renderer run as a separate process whose files are read back. The
// end-to-end tests mostly follow one path: run the renderer in a temporary folder, read the JSON
// or the PDF's words, make the same book again in process and compare the two. This works because
// the options, seed included, fix the book. Small helpers bring both sides to a common form, such
// as a map from tile letter to number. Tests that need a poppler tool skip themselves when it is
// not installed.
struct TRun {
    // A run that did not finish in time also gives -1, with a fixed text in err, so a comparison
    // with 0 or 2 fails for it just as it does for a crash.
    int status;  // -1 when it crashed
    QString err;
};

// The folder becomes the working directory, so a relative -o name lands there and a test can look
// for leftovers in one place. SOURCE_DATE_EPOCH is taken out of the inherited environment first,
// because a value set on the build machine would otherwise change the dates in the PDFs.
TRun RunRender(const QStringList& args, const QString& folder, const QString& sourceDateEpoch = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    // An empty argument leaves the variable unset rather than set to nothing. The text "0" is not
    // empty, so the epoch 0 does reach the renderer.
    if (!sourceDateEpoch.isEmpty()) environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), sourceDateEpoch);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALY_RENDER_EXE), args);
    // The limit is five minutes. The second wait lets the killed process end before the QProcess
    // object is destroyed. A program that could not be started ends up here too, since
    // waitForFinished returns false for it.
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("did not finish")};
    }
    // An exit code means something only after a normal exit, so a crash is mapped to -1 instead of
    // whatever code the process left behind.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// Hidden entries are listed as well, so a half-written temporary file with a leading dot counts as
// something written. An empty list means the run left nothing behind.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Serves the failure messages. The arguments are not quoted, so a code typed with blanks cannot be
// split back out of the result.
std::string Join(const QStringList& args) { return args.join(' ').toStdString(); }

// LevelName gives a string_view, which need not end in a zero byte, so the length is passed along
// with the pointer.
QString Name(TLevel level) {
    const std::string_view name = LevelName(level);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Turns arguments into the workbook job they describe. It returns a value, so it cannot use
// ASSERT, which needs a void function. A refusal is recorded as a failure and the test goes on
// with a default job, so later mismatches in the same test may merely follow from the first one
// reported here.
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

// Makes the puzzles that a run with the same job is expected to write. A refusal is recorded as a
// failure and gives an empty vector. Callers therefore assert the size before they index into the
// result.
std::vector<TMagicPuzzle> Book(const TWorkbookJob& job) {
    auto book = MakeBook(job.book);
    if (const auto* reason = std::get_if<std::string>(&book)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::string>(book) ? std::vector<TMagicPuzzle>{}
                                                     : std::get<std::vector<TMagicPuzzle>>(book);
}

// Sends a job through the parser, out again as text by WorkbookOptions and back through the
// parser. The seed is 2^64 - 1, the largest that 64 bits hold, so a detour through a signed number
// or a double would show. 25.5 is exact in binary, so comparing the doubles for equality is sound.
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
    // Splitting at white space is enough here because none of these option values contains a
    // blank. An option whose value could hold one would need quoting in the footer and a different
    // split in this test.
    std::istringstream words(WorkbookOptions(job));
    for (std::string word; words >> word;) again.push_back(word);
    // The output name is added here because the parser refuses options without -o. Its upper-case
    // ending also shows that case is ignored: the first job was a PDF, and this one must come out
    // as JSON with the rest unchanged.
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
    // The size is an optional, and this checks that it is empty, not that it is zero. Without a
    // size the layout picks the tiles itself.
    EXPECT_FALSE(defaults.tileMm);
}

// The footer writes --tile-mm in full, however many digits the value takes, so that the
// options read back to the same tile size. (Below about 0.00019 mm the board's area has more
// board px than an int holds, and the size is refused.)
TEST(WorkbookOptions, FooterGivesEveryTileSizeBack) {
    // The last value is the next double above 20 and needs 17 significant digits; written with 16
    // it would read back as 20. 0.00025 lies a little above the smallest size accepted, and
    // 0.0009876543210987 combines leading zeros with many digits.
    for (const std::string& tileMm :
         std::vector<std::string>{"25.5", "0.00025", "0.0009876543210987", "20.000000000000004"}) {
        const TWorkbookJob job = Parsed({"--puzzles", "2", "--tile-mm", tileMm, "-o", "b.pdf"});
        const std::string options = WorkbookOptions(job);
        // The text has to match what was typed, so an exponent form such as 2.5e-4 would fail here
        // even though it reads back to the same value.
        EXPECT_NE(options.find(" --tile-mm " + tileMm), std::string::npos) << options;
        std::vector<std::string> again;
        std::istringstream words(options);
        for (std::string word; words >> word;) again.push_back(word);
        again.insert(again.end(), {"-o", "again.pdf"});
        EXPECT_EQ(Parsed(again).tileMm, job.tileMm) << tileMm;
    }
}

// Each refusal is checked in process for three things: exit status 2, a message on a single line,
// and wording that tells the user what was wrong.
TEST(WorkbookOptions, RefusalsNameTheProblem) {
    // The text in says is a fragment that must occur somewhere in the message, so a case can quote
    // a whole sentence or just the part that matters to it.
    struct TCase {
        std::vector<std::string> args;
        std::string says;
    };
    // Many cases sit just past a limit: 0 and 501 puzzles surround the range 1 to 500, and the
    // seed 18446744073709551616 is one more than 64 bits hold. Others have a value that would fit
    // in a form that is not taken, such as "+5" or "0x10". Where a fragment quotes a number, it
    // also fixes how that number is printed, so a change in number formatting shows up here.
    const std::vector<TCase> cases = {
        {{"--puzzles", "0", "-o", "b.pdf"}, "--puzzles takes a number of puzzles from 1 to 500, not \"0\""},
        {{"--puzzles", "501", "-o", "b.pdf"}, "from 1 to 500"},
        {{"--puzzles", "+5", "-o", "b.pdf"}, "from 1 to 500"},
        {{"--puzzles", "3", "--numbers", "3", "-o", "b.pdf"},
         "--numbers takes -19, -14, -9, -4 or 1, the smallest number of one of the five ranges that have magic "
         "hexagons: -19 to -1, -14 to 4, -9 to 9, -4 to 14 or 1 to 19; or mixed, each puzzle its own, not \"3\""},
        {{"--puzzles", "3", "--level", "simple", "-o", "b.pdf"},
         "--level takes easy, medium, hard, expert, challenge or climb, not \"simple\""},
        {{"--puzzles", "3", "--numbers", "mix", "-o", "b.pdf"}, "or mixed, each puzzle its own, not \"mix\""},
        {{"--puzzles", "3", "--per-page", "3", "-o", "b.pdf"}, "--per-page takes 1, 2, 4 or 6, not \"3\""},
        {{"--puzzles", "3", "--per-page", "6", "--tile-mm", "20", "-o", "b.pdf"},
         "--tile-mm 20 does not fit on a4 at 6 puzzles a page below the title and the rule; the largest that fits is "},
        {{"--puzzles", "3", "--cover", "--no-cover", "-o", "b.pdf"}, "--cover and --no-cover cannot both be given"},
        {{"--puzzles", "3", "--solutions", "-o", "b.json"},
         "--solutions only applies to a workbook's PDF, not to JSON"},
        {{"--puzzles", "3", "--no-cover", "-o", "b.JSON"}, "--no-cover only applies to a workbook's PDF, not to JSON"},
        {{"--per-page", "2", "-o", "b.pdf"}, "--per-page only applies to a workbook"},
        {{"--solutions", "-o", "b.pdf"}, "--solutions only applies to a workbook"},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--per-page", "2", "-o", "b.pdf"},
         "--puzzle-code cannot be combined with --per-page"},
        // What -o takes follows the other options, wherever they stand.
        {{"--puzzles", "3", "-o", "a.txt"}, "-o takes a file name ending in .pdf or .json, in any case, not \"a.txt\""},
        {{"-o", "a.txt", "--puzzles", "3"}, "-o takes a file name ending in .pdf or .json, in any case, not \"a.txt\""},
        {{"-o", "a.txt", "--puzzle-code", "1:A10,E18,N16,O15,R3,S9"},
         "-o takes a file name ending in .pdf, .png, .svg or .json, in any case, not \"a.txt\""},
        {{"-o", "a.txt"},
         "-o takes a file name ending in .png, .svg or .pdf, in any case, or - for PNG on standard output, not "
         "\"a.txt\""},
        {{"--puzzles", "3"}, "-o is missing: -o takes a file name ending in .pdf or .json"},
        // A piece of the code that the reason quotes keeps to one line.
        {{"--puzzle-code", "-9:a1,\x01\n7,I8", "-o", "b.pdf"}, "--puzzle-code \"-9:a1,\\x01\\x0a7,I8\": "},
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
        // Stops the test when a case is accepted, since std::get on the other alternative would
        // throw. The expected text is printed to tell which case it was.
        ASSERT_TRUE(std::holds_alternative<TCliExit>(parsed)) << c.says;
        const TCliExit& exit = std::get<TCliExit>(parsed);
        EXPECT_EQ(exit.status, 2) << c.says;
        // The message may quote what the user typed, which can hold control characters. A line
        // feed in a typed code has to appear as the four characters \x0a, or the message would
        // break in two.
        EXPECT_EQ(exit.message.find('\n'), std::string::npos) << exit.message;
        EXPECT_NE(exit.message.find(c.says), std::string::npos) << exit.message;
    }
}

// At every count a page, with the largest --tile-mm the refusal names, and just above it refused.
TEST(WorkbookLayout, DefaultTilesAreLargeEnoughToWriteIn) {
    // Crosses every count a page with both papers, both shapes and both orientations, which makes
    // eight layouts for each count. Tiles are limited by width in some of these and by height in
    // others, so one good combination says little about the rest.
    for (const int perPage : kPerPageChoices)
        for (TPaper paper : {TPaper::A4, TPaper::Letter})
            for (TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons})
                for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
                    TWorkbookJob job;
                    job.perPage = perPage;
                    job.paper = paper;
                    job.shape = shape;
                    job.book.orientation = orientation;
                    // The job is new in each round and carries no tile size yet, so this plan
                    // shows the size the layout chooses by itself.
                    const auto layout = PlanWorkbook(job);
                    ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(layout));
                    const TWorkbookLayout& planned = std::get<TWorkbookLayout>(layout);
                    const std::string what = std::to_string(perPage) + " a page, " + std::string(PaperName(paper)) +
                                             ", " + std::string(WordOf(kShapeWords, shape)) + ", " +
                                             std::string(WordOf(kOrientationWords, orientation));
                    // The pitch is in points and the minimum in millimetres, so the pitch is
                    // converted before the two are compared.
                    EXPECT_GE(planned.pitch / kPointsPerMm, kWorkbookMinTileMm) << what;
                    // The layout has a place for each puzzle of a full page. This is an ASSERT
                    // because the loop below goes by the number of boards, and an empty list would
                    // pass it without checking anything.
                    ASSERT_EQ(planned.boards.size(), static_cast<std::size_t>(perPage)) << what;
                    for (std::size_t i = 0; i < planned.boards.size(); ++i) {
                        EXPECT_TRUE(QRectF(0, 0, planned.pageWidth, planned.pageHeight).contains(planned.boards[i]))
                            << what;
                        EXPECT_FALSE(planned.boards[i].intersects(planned.rule) ||
                                     planned.boards[i].intersects(planned.diagram))
                            << what;
                        // Starting at i + 1 takes each pair of boards once and keeps a board from
                        // being compared with itself.
                        for (std::size_t j = i + 1; j < planned.boards.size(); ++j)
                            EXPECT_FALSE(planned.boards[i].intersects(planned.boards[j])) << what;
                    }

                    job.tileMm = 60;
                    const auto refused = PlanWorkbook(job);
                    // Records the failure and moves on to the next combination instead of ending
                    // the test, so one run reports every layout that goes wrong. The std::get
                    // below would throw if the plan had been accepted.
                    if (!std::holds_alternative<std::string>(refused)) {
                        ADD_FAILURE() << what << ": 60 mm fits";
                        continue;
                    }
                    const std::string& reason = std::get<std::string>(refused);
                    // The refusal ends with the largest size that fits, so the last word is the
                    // number: a message ending in "that fits is 17.3" gives "17.3". A unit set
                    // after a blank at the end of the message would break this, as std::stod would
                    // then be handed the unit.
                    const std::string largest = reason.substr(reason.rfind(' ') + 1);
                    job.tileMm = std::stod(largest);
                    EXPECT_TRUE(std::holds_alternative<TWorkbookLayout>(PlanWorkbook(job))) << what << ": " << largest;
                    // The size the message names must fit and 0.1 mm more must not. So the figure
                    // may be rounded down by less than a tenth, but never up, or a user who
                    // followed the advice would be refused again.
                    job.tileMm = std::stod(largest) + 0.1;
                    EXPECT_TRUE(std::holds_alternative<std::string>(PlanWorkbook(job))) << what << ": " << largest;
                }
}

// A file that cannot be opened gives an empty object without a failure of its own; the missing
// values then fail the caller's comparisons. Text that is not valid JSON is reported here with the
// parser's reason.
const QJsonObject ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Builds the object the JSON file should hold for a board: cell 0 goes under "A", cell 6 under
// "G". Cells without a number are left out rather than written as null, so comparing whole objects
// catches an extra number as well as a missing one.
QJsonObject ByLetter(const TCellValues& values) {
    QJsonObject out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[static_cast<std::size_t>(cell)])
            out.insert(QString(QChar('A' + cell)), *values[static_cast<std::size_t>(cell)]);
    return out;
}

// Compares a written JSON book, field by field, with the book made in process from the same
// request.
TEST(WorkbookCli, JsonHoldsExactlyTheBooksPuzzles) {
    QTemporaryDir folder;
    // 2^64 - 1 is no double: as a JSON number it would come back as 18446744073709551616.
    const QStringList args{
        "--puzzles",           "7", "--level", "easy", "--numbers", "-4", "--orientation", "column", "--seed",
        "18446744073709551615"};
    const TRun run = RunRender(args + QStringList{"-o", "book.json"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject book = ReadJson(folder.filePath("book.json"));
    EXPECT_EQ(book.value("seed"), QJsonValue(QStringLiteral("18446744073709551615")));
    EXPECT_EQ(book.value("numbers"), QJsonValue(QJsonArray{-4, 14}));
    // The numbers -4 to 14 add up to 95. The five parallel rows of the board share that total
    // equally, which gives 19 a row.
    EXPECT_EQ(book.value("line_sum"), QJsonValue(19));
    EXPECT_EQ(book.value("orientation"), QJsonValue(QStringLiteral("column")));

    // The request is filled in by hand instead of through Parsed, so a mistake in reading the
    // options cannot appear on both sides and cancel out.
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
    // Asserted before the loop because the loop counts by the expected puzzles and would otherwise
    // read past the end of a shorter array.
    ASSERT_EQ(puzzles.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject p = puzzles[static_cast<qsizetype>(i)].toObject();
        const TMagicPuzzle& e = expected[i];
        EXPECT_EQ(p.value("number").toInt(), e.number);
        EXPECT_EQ(p.value("level").toString().toStdString(), LevelName(e.level));
        EXPECT_EQ(p.value("rule").toString().toStdString(), e.rule);
        EXPECT_EQ(p.value("steps").toInt(), e.steps);
        EXPECT_EQ(p.value("stars").toInt(), e.stars);
        EXPECT_FALSE(p.contains("numbers") || p.contains("line_sum")) << "one range: the book's";
        EXPECT_EQ(p.value("givens").toObject(), ByLetter(e.givens)) << i;
        EXPECT_EQ(p.value("code").toString().toStdString(), PuzzleCode(-4, e.givens)) << i;
        // Givens are optional per cell, while the answer has a plain number in every cell. Copying
        // the answer into the optional form lets ByLetter serve for both.
        TCellValues answer;
        std::copy(e.answer.begin(), e.answer.end(), answer.begin());
        EXPECT_EQ(p.value("answer").toObject(), ByLetter(answer)) << i;
        EXPECT_EQ(p.value("answer").toObject().size(), kMagicCells);
    }
}

// With mixed ranges each puzzle names its own; the book names none.
TEST(WorkbookCli, MixedJsonGivesEachPuzzleItsRange) {
    QTemporaryDir folder;
    // The words are in odd case here, and so is the file ending, while the expected book below is
    // made from lower-case words. Equal books therefore also show that case makes no difference.
    const QStringList args{"--puzzles", "12", "--numbers", "Mixed", "--level", "CLIMB", "--seed", "77"};
    const TRun run = RunRender(args + QStringList{"-o", "book.Json"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject book = ReadJson(folder.filePath("book.Json"));
    EXPECT_EQ(book.value("numbers"), QJsonValue(QStringLiteral("mixed")));
    EXPECT_FALSE(book.contains("line_sum"));
    const std::vector<TMagicPuzzle> expected =
        Book(Parsed({"--puzzles", "12", "--numbers", "mixed", "--level", "climb", "--seed", "77", "-o", "b.json"}));
    const QJsonArray puzzles = book.value("puzzles").toArray();
    ASSERT_EQ(puzzles.size(), static_cast<qsizetype>(expected.size()));
    std::set<int> ranges;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject p = puzzles[static_cast<qsizetype>(i)].toObject();
        const int lowest = expected[i].lowest;
        ranges.insert(lowest);
        // A range is given by its lowest number and holds 19 consecutive ones, so a puzzle
        // starting at -9 must give -9 and 9.
        EXPECT_EQ(p.value("numbers"), QJsonValue(QJsonArray{lowest, lowest + kMagicValues - 1})) << i;
        EXPECT_EQ(p.value("line_sum").toInt(), *MagicLineSum(lowest)) << i;
        EXPECT_EQ(p.value("code").toString().toStdString(), PuzzleCode(lowest, expected[i].givens)) << i;
        EXPECT_EQ(p.value("level").toString().toStdString(), LevelName(expected[i].level)) << i;
    }
    // Every check in the loop would also pass if all twelve puzzles came from one range. This one
    // makes sure the book really mixes them.
    EXPECT_GT(ranges.size(), 1u) << "a mixed book of 12 from one range";
    // A climbing book starts at the easiest level and ends at expert. What is pinned here is the
    // two ends; the levels in between are compared with the expected book in the loop.
    EXPECT_EQ(expected.front().level, TLevel::Easy);
    EXPECT_EQ(expected.back().level, TLevel::Expert);
}

// A PDF's words with their boxes, per page, as pdftotext finds them.
struct TWord {
    // Taken from the tool's markup as it stands, so a character written there as an entity stays
    // in that form.
    QString text;
    QRectF box;  // pt
};
using TPages = std::vector<std::vector<TWord>>;

// Writes the markup to standard output and picks the words out of it. When the tool yields nothing
// the result has no pages, which the callers catch by asserting the page count. They also check
// beforehand that pdftotext is installed.
TPages PdfWords(const QString& pdf) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    process.waitForFinished(120000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    TPages pages;
    // What comes before the first "<page " is the document's head, and mid(1) drops it; each later
    // piece is one page. A page gets its entry before its words are looked for, so a page without
    // words still counts and the page numbers stay right.
    for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
        pages.emplace_back();
        for (auto it = word.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            // The coordinates are in points from the page's top left corner with y going down, the
            // same system as the layout's rectangles, so the two can be compared without
            // conversion.
            pages.back().push_back(
                {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
    }
    return pages;
}

// Joins the words in the order the tool reports them. A phrase such as "Puzzle page 1 of 3" is
// several words in the PDF, and this is what lets a test look for it as one string.
QString Text(const std::vector<TWord>& words) {
    QStringList out;
    for (const TWord& w : words) out << w.text;
    return out.join(' ');
}

// The numbers written inside box, by the letter of the tile they are centred on; a number
// away from every tile's centre goes under '?'.
std::map<char, int> NumbersOnBoard(const std::vector<TWord>& words, const QRectF& box, double pitch,
                                   const TWorkbookJob& job) {
    // The board is laid out at a figure of 2000 and its offsets are scaled by pitch / 2000 below:
    // at a pitch of 50 pt an offset of 2000 becomes 50 pt. The two figures have to stay equal, or
    // the expected centres drift away from the printed ones.
    const TBoardSettings settings{job.shape, 2, 2000, job.book.orientation, false};
    std::map<char, int> out;
    for (const TWord& w : words) {
        // A word belongs to the board when its centre lies inside, so a label that merely reaches
        // over the border does not count.
        if (!box.contains(w.box.center())) continue;
        char letter = '?';
        for (const TTilePlacement& t : LayoutBoard(settings, 0, 0)) {
            const QPointF centre = box.center() + QPointF(t.x, t.y) * (pitch / 2000);
            // Neighbouring centres are a whole pitch apart, so at most one tile can be within 0.08
            // of a pitch. At 50 pt that allows 4 pt. The limit is tight because the test also
            // checks that a number sits in the middle of its tile, not just somewhere on it.
            if (std::hypot(centre.x() - w.box.center().x(), centre.y() - w.box.center().y()) < 0.08 * pitch)
                letter = static_cast<char>(t.letter);
        }
        // The pages print a true minus sign, U+2212, which toInt does not read; left as it is,
        // "−9" would come back as 0. Several stray words share the one entry '?', which is still
        // enough to make the map differ from the expected one.
        out[letter] = QString(w.text).replace(QChar(0x2212), QLatin1Char('-')).toInt();
    }
    return out;
}

// Gives the expected numbers in the form NumbersOnBoard returns. Cells without a number are
// absent, so comparing the maps fails on a number too many as well as on one missing.
std::map<char, int> Letters(const TCellValues& values) {
    std::map<char, int> out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (values[static_cast<std::size_t>(cell)])
            out[static_cast<char>('A' + cell)] = *values[static_cast<std::size_t>(cell)];
    return out;
}

// The puzzle codes printed on a page, however their lines are broken; with a label box, only
// what lies in it and outside the board's box.
QStringList PrintedCodes(const std::vector<TWord>& page, const std::optional<std::pair<QRectF, QRectF>>& label = {}) {
    // Applied after the blanks are removed, because a long code may be broken over lines and then
    // arrives as several words: "Code -9:A1,G6, I8" is read as "Code-9:A1,G6,I8". The captured
    // part starts after the word Code and can be handed straight to ReadPuzzleCode.
    static const QRegularExpression code(QStringLiteral("Code(-?\\d+:(?:[A-S]-?\\d+,)*[A-S]-?\\d+)"));
    // The first rectangle of the pair is the label's and the second the board's. Words on the
    // board are left out because, with the blanks gone, a tile's number could run into the end of
    // the code.
    std::vector<TWord> words;
    for (const TWord& w : page)
        if (!label || (label->first.contains(w.box.center()) && !label->second.contains(w.box.center())))
            words.push_back(w);
    QStringList out;
    for (auto it = code.globalMatch(Text(words).remove(' ')); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The options the cover gives to make the book again.
std::vector<std::string> CoverOptions(const std::vector<TWord>& page) {
    // Takes the text after the introducing phrase up to the output name, which is the name the
    // caller's run wrote to. When the phrase is not on the page the result is empty, and parsing
    // it then fails in Remade.
    const QString options = Text(page)
                                .section(QStringLiteral("To make this book again: tessaly-render "), 1)
                                .section(QStringLiteral(" -o book.pdf"), 0, 0);
    std::vector<std::string> out;
    for (const QString& word : options.split(' ', Qt::SkipEmptyParts)) out.push_back(word.toStdString());
    return out;
}

// Works on its own copy because it adds the output name, without which the parser refuses the
// options.
TWorkbookJob Remade(std::vector<std::string> options) {
    options.insert(options.end(), {"-o", "again.pdf"});
    return Parsed(options);
}

constexpr double kAnswerLabel = 14;  // pt above an answer's board: its number, level and stars

// Two words' boxes share more than a sliver.
bool Overlap(const QRectF& a, const QRectF& b) {
    // Both directions have to exceed half a point. Two words side by side on one line may share
    // the line's full height and 0.3 pt of width through rounding, and that is not an overlap.
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.5;
}

// Every page of books at 1, 2, 4 and 6 puzzles a page, read back from the PDF's words.
TEST(WorkbookCli, PdfHasTheCoverThePuzzlePagesAndTheAnswers) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    struct TCase {
        QStringList args;
        // Expected numbers of pages. Thirteen puzzles at six a page need three puzzle pages, the
        // last with one puzzle. In this table twelve puzzles fit on one answer page while thirteen
        // and fourteen take two, and books of five or more have a cover unless --no-cover is
        // given.
        int cover, puzzle, answer;
    };
    const std::vector<TCase> cases = {
        {{"--puzzles", "14", "--shape", "hexagons"}, 1, 14, 2},
        {{"--puzzles", "4", "--seed", "3"}, 0, 4, 1},
        {{"--puzzles", "3", "--numbers", "-19", "--orientation", "column", "--paper", "letter", "--tile-mm", "22",
          "--seed", "4"},
         0,
         3,
         1},
        {{"--puzzles", "5", "--per-page", "2", "--level", "Hard", "--no-cover", "--seed", "8"}, 0, 3, 1},
        {{"--puzzles", "5", "--per-page", "2", "--orientation", "column", "--numbers", "-9"}, 1, 3, 1},
        {{"--puzzles", "9", "--per-page", "4", "--shape", "hexagons", "--paper", "letter", "--numbers", "mixed"},
         1,
         3,
         1},
        {{"--puzzles", "13", "--per-page", "6", "--level", "climb", "--orientation", "column", "--paper", "letter"},
         1,
         3,
         2},
        {{"--puzzles", "12", "--per-page", "6", "--level", "challenge", "--seed", "4"}, 1, 2, 1},
        {{"--puzzles", "12", "--per-page", "6", "--level", "expert", "--numbers", "-14", "--shape", "hexagons",
          "--no-answers", "--cover"},
         1,
         2,
         0},
    };
    for (const TCase& c : cases) {
        QTemporaryDir folder;
        // No --seed: the clock's seed must come out on the cover, so that the book can be made again.
        const TRun run = RunRender(c.args + QStringList{"-o", "book.pdf"}, folder.path());
        ASSERT_EQ(run.status, 0) << Join(c.args) << ": " << run.err.toStdString();
        const TPages pages = PdfWords(folder.filePath("book.pdf"));
        // Asserted because the code below takes the first page as the cover and works out every
        // other page's role from these counts.
        ASSERT_EQ(static_cast<int>(pages.size()), c.cover + c.puzzle + c.answer) << Join(c.args);

        // Without a cover the seed is printed nowhere, and the case gives it.
        const TWorkbookJob job = c.cover ? Remade(CoverOptions(pages.front())) : Parsed([&] {
            std::vector<std::string> args;
            for (const QString& a : c.args) args.push_back(a.toStdString());
            args.insert(args.end(), {"-o", "b.pdf"});
            return args;
        }());
        // With a cover, this book is made from nothing but the options printed there. All the
        // comparisons below thus also show that the printed options, seed included, are enough to
        // get the same puzzles again.
        std::vector<TMagicPuzzle> puzzles = Book(job);
        ASSERT_EQ(static_cast<int>(puzzles.size()), job.book.count) << Join(c.args);
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        // WorkbookPages works out the numbers of pages without painting. They are held against the
        // same expected counts as the written file.
        const TBookPages planned = WorkbookPages(job, job.book.count);
        EXPECT_EQ(planned.cover, c.cover);
        EXPECT_EQ(planned.puzzle, c.puzzle) << Join(c.args);

        if (c.cover) {
            const QString cover = Text(pages.front());
            EXPECT_TRUE(cover.contains(QStringLiteral("%1 puzzles").arg(job.book.count))) << cover.toStdString();
            // Goes through the puzzles rather than the requested level, so in a climbing or
            // challenge book every level that occurs has to be named on the cover.
            for (const TMagicPuzzle& p : puzzles) EXPECT_TRUE(cover.contains(Name(p.level))) << cover.toStdString();
            EXPECT_TRUE(cover.contains(QString::fromStdString(RangeNote(puzzles.front().lowest))))
                << cover.toStdString();
        }
        const int puzzlePages = c.puzzle;
        // Between neighbours side by side no word may run across: pdftotext joins text that
        // runs into its neighbour into one word, which no overlap shows.
        // An answer's label stands above its board's box; a puzzle's place holds its label.
        const auto gaps = [](const std::vector<QRectF>& cells, double above) {
            // Gives one upright line for each cell that has a neighbour to its right, halfway
            // between the two. The last cell of a row has none and adds no line.
            std::vector<QLineF> out;
            for (const QRectF& a : cells) {
                const QRectF* next = nullptr;  // the nearest to the right, in the same row
                for (const QRectF& b : cells)
                    if (b.left() > a.right() && b.top() < a.bottom() && a.top() < b.bottom() &&
                        (!next || b.left() < next->left()))
                        next = &b;
                // A cell ending at 250 with a neighbour starting at 270 gives a line at 260. It
                // runs over the height the two have in common, raised by above to take in labels
                // that stand higher than the rectangles.
                if (next)
                    out.emplace_back(QPointF((a.right() + next->left()) / 2, std::max(a.top(), next->top()) - above),
                                     QPointF((a.right() + next->left()) / 2, std::min(a.bottom(), next->bottom())));
            }
            return out;
        };
        // A puzzle's label and its board are joined into one place, so the line between neighbours
        // also guards the text beside or around the board. The two lists go together by index.
        std::vector<QRectF> places;
        for (std::size_t i = 0; i < layout.boards.size(); ++i)
            places.push_back(layout.boards[i].united(layout.labels[i]));
        // The puzzle places already hold their labels and need nothing added. The answer
        // rectangles are boards alone, so the label's height is added above them.
        const std::vector<QLineF> puzzleGaps = gaps(places, 0), answerGaps = gaps(layout.answerBoards, kAnswerLabel);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const QString text = Text(pages[p]);
            const std::string what = Join(c.args) + ", page " + std::to_string(p + 1);
            // This part holds for every page, the cover too: no word leaves the paper and no two
            // words lie on each other.
            for (std::size_t i = 0; i < pages[p].size(); ++i) {
                const QRectF& box = pages[p][i].box;
                EXPECT_TRUE(QRectF(0, 0, layout.pageWidth, layout.pageHeight).contains(box)) << what;
                for (std::size_t j = i + 1; j < pages[p].size(); ++j)
                    EXPECT_FALSE(Overlap(box, pages[p][j].box))
                        << what << ": " << pages[p][i].text.toStdString() << " on " << pages[p][j].text.toStdString();
            }
            // With a cover, page 0 gives -1 and page 3 gives 2. The cover is left out of
            // everything below, since it has no boards and does show the seed and the command
            // line.
            const int sheet = static_cast<int>(p) - c.cover;  // 0-based puzzle page
            if (sheet < 0) continue;
            // A word runs across when the line's x falls inside its box and their heights meet.
            // Puzzle pages and answer pages have different grids, so each kind is tested against
            // its own lines.
            for (const TWord& w : pages[p])
                for (const QLineF& gap : sheet < puzzlePages ? puzzleGaps : answerGaps)
                    EXPECT_FALSE(w.box.left() < gap.x1() && gap.x1() < w.box.right() && w.box.bottom() > gap.y1() &&
                                 w.box.top() < gap.y2())
                        << what << ": " << w.text.toStdString() << " runs across to its neighbour";
            if (sheet < puzzlePages) {
                // A pupil's page: no seed, no command line; its puzzles, their codes and where the answers are.
                EXPECT_FALSE(text.contains(QStringLiteral("tessaly-render")) || text.contains(QStringLiteral("Seed")) ||
                             text.contains(QStringLiteral("--")))
                    << what;
                // This number counts puzzle pages alone, so a cover does not shift it. The page
                // named in "Answers on page" does count the cover.
                EXPECT_TRUE(text.contains(QStringLiteral("Puzzle page %1 of %2").arg(sheet + 1).arg(puzzlePages)))
                    << what;
                // The rule names the numbers to use, which is possible only when the whole book
                // has one range. For a mixed book this check passes in any case, and the sum
                // checked below for each puzzle takes its place.
                EXPECT_TRUE(
                    text.contains(QString::fromStdString(WorkbookRule(
                        job.book.mixed ? std::nullopt : std::optional(job.book.lowest), job.book.orientation))) ||
                    job.book.mixed)
                    << what;
                EXPECT_TRUE(text.contains(QStringLiteral("Name")) && text.contains(QStringLiteral("Date"))) << what;
                for (int i = 0; i < job.perPage; ++i) {
                    // Puzzles fill the pages in order: at six a page, the first place on sheet 2
                    // holds index 12. The last page may be partly filled, and the loop ends at the
                    // first index past the book.
                    const std::size_t index = static_cast<std::size_t>(sheet * job.perPage + i);
                    if (index >= puzzles.size()) break;
                    const TMagicPuzzle& puzzle = puzzles[index];
                    // The blank at the end keeps "Puzzle 1" from being found in "Puzzle 12".
                    EXPECT_TRUE(text.contains(QStringLiteral("Puzzle %1 ").arg(puzzle.number))) << what;
                    EXPECT_TRUE(text.contains(QString::fromStdString(WorkbookSum(puzzle.lowest, job.book.mixed))))
                        << what;
                    const std::size_t slot = static_cast<std::size_t>(i);
                    // Looks for the code in this puzzle's own label. A search of the whole page
                    // would also pass if two neighbours had their codes exchanged.
                    EXPECT_EQ(PrintedCodes(pages[p], std::pair{layout.labels[slot], layout.boards[slot]}),
                              QStringList{QString::fromStdString(PuzzleCode(puzzle.lowest, puzzle.givens))})
                        << what;
                    // Reads the numbers by position, so a given printed on the wrong tile fails
                    // even though the right numbers are on the page.
                    EXPECT_EQ(NumbersOnBoard(pages[p], layout.boards[static_cast<std::size_t>(i)], layout.pitch, job),
                              Letters(puzzle.givens))
                        << what << ", puzzle " << puzzle.number;
                    if (!job.answers) continue;
                    // The page the footer names has this puzzle's answer on it.
                    static const QRegularExpression answersOn(QStringLiteral("Answers on page (\\d+)"));
                    // The first match on the page is used for each of its puzzles. The answers to
                    // all puzzles of one page therefore have to be on the same answer page, the
                    // one its footer names.
                    const auto m = answersOn.match(text);
                    ASSERT_TRUE(m.hasMatch()) << what;
                    // The printed number starts at 1 and counts every page of the PDF, cover
                    // included, so one less is the index into pages.
                    const std::size_t answerPage = m.captured(1).toUInt() - 1;
                    ASSERT_LT(answerPage, pages.size()) << what;
                    const QString answers = Text(pages[answerPage]);
                    EXPECT_TRUE(answers.startsWith(QStringLiteral("Answers "))) << what;
                    TCellValues answer;
                    std::copy(puzzle.answer.begin(), puzzle.answer.end(), answer.begin());
                    // Answers stand in puzzle order and start over on each answer page. With
                    // twelve boards a page, index 12 goes to the first board of the second answer
                    // page.
                    EXPECT_EQ(NumbersOnBoard(pages[answerPage], layout.answerBoards[index % layout.answerBoards.size()],
                                             layout.answerPitch, job),
                              Letters(answer))
                        << what << ", answer " << puzzle.number;
                    EXPECT_TRUE(answers.contains(QStringLiteral("%1 %2").arg(puzzle.number).arg(Name(puzzle.level))))
                        << what;
                }
                if (!job.answers) {
                    EXPECT_FALSE(text.contains(QStringLiteral("Answers on"))) << what;
                }
                continue;
            }
            // Whatever follows the puzzle pages is an answer page. It carries two numbers: its
            // place among the answer pages, and below its place in the whole PDF.
            const int answerSheet = sheet - puzzlePages;
            EXPECT_TRUE(text.contains(QStringLiteral("Answer page %1 of %2").arg(answerSheet + 1).arg(c.answer)))
                << what;
            EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size()))) << what;
        }
    }
}

// The one-puzzle book of a typed code, in every format, and the window's print path.
TEST(WorkbookCodeBook, HasThePuzzleItsCodeAndItsAnswerInEveryFormat) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    QTemporaryDir folder;
    // Blanks, small letters and reverse order are all accepted when typed. The book must print the
    // code in its standard form, with capitals, letters in order and no blanks, as written in the
    // next line.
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
            // The file lives in a block of its own so that it is closed, and its contents written
            // out, before pdftotext opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto error = WriteCodeBook(job, file);
            ASSERT_FALSE(error) << error->toStdString();
        }
        const TPages pages = PdfWords(path);
        ASSERT_EQ(pages.size(), answers ? 2u : 1u);
        const QString first = Text(pages.front());
        EXPECT_EQ(PrintedCodes(pages.front()), QStringList{QString::fromStdString(code)}) << first.toStdString();
        EXPECT_FALSE(first.contains(QStringLiteral("Seed")) || first.contains(QStringLiteral("tessaly-render")))
            << first.toStdString();
        // Compares two truth values, so the note has to be there when answers are asked for and
        // missing when they are not.
        EXPECT_EQ(first.contains(QStringLiteral("Answers on page 2")), answers) << first.toStdString();
        // Up to here the range is known only from the code's text, and WriteCodeBook has managed
        // with that. It is entered in the book request now, before the layout is planned for the
        // comparison.
        job.book.lowest = coded.lowest;
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        EXPECT_TRUE(first.contains(QString::fromStdString(WorkbookRule(-9))));
        EXPECT_EQ(NumbersOnBoard(pages.front(), layout.boards.front(), layout.pitch, job), Letters(coded.givens));
        if (answers) {
            TCellValues answer;
            std::copy(coded.answer.begin(), coded.answer.end(), answer.begin());
            EXPECT_EQ(NumbersOnBoard(pages.back(), layout.answerBoards.front(), layout.answerPitch, job),
                      Letters(answer));
        }

        // Printing from the window paints the same pages.
        const QString printed = folder.filePath("printed.pdf");
        {
            // The writer finishes the PDF when it is destroyed at the end of this block, so the
            // words can be read only after it. The resolution is set to 300 here, yet the boards
            // must come out at the same places in points.
            QPdfWriter pdf(printed);
            pdf.setResolution(300);
            const auto error = PaintPuzzlePages(job, BookPuzzle(coded), pdf);
            ASSERT_FALSE(error) << error->toStdString();
        }
        const TPages again = PdfWords(printed);
        ASSERT_EQ(again.size(), pages.size());
        // The printed pages are compared by their number and by the givens on the first board, not
        // byte by byte, since they come from a different writer setup.
        EXPECT_EQ(NumbersOnBoard(again.front(), layout.boards.front(), layout.pitch, job), Letters(coded.givens));
    }

    TWorkbookJob job;
    job.code = code;
    job.format = TWorkbookFormat::Png;
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, png));
    const QImage image = QImage::fromData(png.data(), "PNG");
    // An A4 page is about 595 by 842 pt. An image has no pages, so the two stand one below the
    // other: 1684 pt high, which at 2 px a point makes 1190 by 3368 px.
    EXPECT_EQ(image.size(), QSize(2 * 595, 2 * 2 * 842));  // two A4 pages, 2 px a pt
    job.format = TWorkbookFormat::Svg;
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, svg));
    // The SVG stacks the pages in the same way but counts in points, so its height is 2 × 842 =
    // 1684 with no doubling.
    EXPECT_TRUE(svg.data().contains("viewBox=\"0 0 595 1684\"")) << svg.data().left(600).toStdString();
    job.format = TWorkbookFormat::Json;
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, json));
    const QJsonArray puzzles = QJsonDocument::fromJson(json.data()).object().value("puzzles").toArray();
    ASSERT_EQ(puzzles.size(), 1);
    EXPECT_EQ(puzzles[0].toObject().value("code").toString().toStdString(), code);

    // A single given leaves more than one solution, so the code reads well but makes no puzzle.
    // The job still has the JSON format from above.
    job.code = "1:A10";
    QBuffer refused;
    refused.open(QIODevice::WriteOnly);
    const auto error = WriteCodeBook(job, refused);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->toStdString(), "these givens have 2 answers, a puzzle has one");
    // The refusal must come before the first byte is written, so that a caller is not left with
    // the beginning of a file.
    EXPECT_TRUE(refused.data().isEmpty());
}

// The answer key sets the given numbers in bold and those to fill in regular; the puzzle page
// sets its givens regular. The runs are read back from the PDF's own text, font by font.
TEST(WorkbookPdf, AnswerKeyGivensAreBoldAndTheFilledInRegular) {
    const std::string code = "-9:A1,G6,I8,P-3,R-4";
    const TCodedPuzzle coded = std::get<TCodedPuzzle>(ReadPuzzleCode(code));
    for (const TTileShape shape : {TTileShape::Hexagons, TTileShape::Circles}) {
        // Answers are on by default, so the book has the puzzle on page 0 and the answer key on
        // page 1. The lambda below relies on that numbering.
        TWorkbookJob job;
        job.code = code;
        job.shape = shape;
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        ASSERT_FALSE(WriteCodeBook(job, pdf));
        const std::vector<test::TPdfRun> runs = test::ReadRuns(pdf.data());
        job.book.lowest = coded.lowest;
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        const TBoardSettings settings{job.shape, 2, 2000, job.book.orientation, false};
        // Each tile's number by its letter: its text and whether it is bold.
        const auto numbers = [&](int page, const QRectF& box, double pitch) {
            // Does the work of NumbersOnBoard, but on text runs instead of words, because the
            // words from pdftotext do not tell the font.
            std::map<char, std::pair<int, bool>> out;
            for (const test::TPdfRun& run : runs) {
                if (run.page != page || !box.contains(run.start)) continue;
                char letter = '?';
                // A tile has to be nearer than half a pitch, about where its neighbour begins. A
                // run farther from every centre keeps '?' and makes the comparison fail.
                double nearest = pitch / 2;
                for (const TTilePlacement& t : LayoutBoard(settings, 0, 0)) {
                    const QPointF centre = box.center() + QPointF(t.x, t.y) * (pitch / 2000);
                    // A run gives just its start on the baseline, so its middle is estimated: 0.28
                    // of the font size to the right for each character and 0.35 of it up. At size
                    // 20, "-9" gives 11.2 pt right and 7 pt up. It is an estimate, which is why
                    // the nearest tile is taken here rather than one within a tight limit.
                    const QPointF middle =
                        run.start + QPointF(run.size * 0.28 * static_cast<double>(run.text.size()), -run.size * 0.35);
                    const double distance = std::hypot(centre.x() - middle.x(), centre.y() - middle.y());
                    if (distance < nearest) nearest = distance, letter = static_cast<char>(t.letter);
                }
                EXPECT_TRUE(run.font == QStringLiteral("LiberationSans") ||
                            run.font == QStringLiteral("LiberationSans-Bold"))
                    << run;
                // Weight is read from the font's name. The check just above makes sure that no
                // third font gets in and passes as regular.
                out[letter] = {QString(run.text).replace(QChar(0x2212), QLatin1Char('-')).toInt(),
                               run.font.endsWith(QStringLiteral("-Bold"))};
            }
            return out;
        };
        // The expected maps. A given appears in both, regular on the puzzle page and bold in the
        // key; the other cells appear only in the key and are regular there.
        std::map<char, std::pair<int, bool>> puzzle, answer;
        for (int cell = 0; cell < kMagicCells; ++cell) {
            const auto c = static_cast<std::size_t>(cell);
            const bool given = coded.givens[c].has_value();
            if (given) puzzle[static_cast<char>('A' + cell)] = {*coded.givens[c], false};
            answer[static_cast<char>('A' + cell)] = {coded.answer[c], given};
        }
        EXPECT_EQ(numbers(0, layout.boards.front(), layout.pitch), puzzle);
        EXPECT_EQ(numbers(1, layout.answerBoards.front(), layout.answerPitch), answer);
    }
}

// Darker than middle grey. A pixel at the blended rim of a line counts when the line covers at
// least about half of it.
bool Ink(QRgb p) { return qGray(p) < 128; }

// A typed code gives its puzzle's pages; the code printed on them makes the same file again.
TEST(WorkbookCli, PuzzleCodeWritesItsPagesAndThePrintedCodeMakesThemAgain) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    struct TCase {
        QStringList args;
        int pages;
    };
    const std::vector<TCase> cases = {
        {{"--puzzle-code", " -9 : r-4, p-3, i8, g6, a1", "--shape", "hexagons"}, 2},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9", "--orientation", "column", "--paper", "letter", "--no-answers"},
         1},
    };
    for (const TCase& c : cases) {
        QTemporaryDir folder;
        ASSERT_EQ(RunRender(c.args + QStringList{"-o", "page.pdf"}, folder.path()).status, 0) << Join(c.args);
        const TPages pages = PdfWords(folder.filePath("page.pdf"));
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << Join(c.args);
        // The code is the second argument of every case, and the test depends on that place, here
        // and where it is replaced below. Reading the typed text and writing it again gives the
        // standard form the page should show.
        const std::string code = PuzzleCode(std::get<TCodedPuzzle>(ReadPuzzleCode(c.args[1].toStdString())));
        const QStringList printed = PrintedCodes(pages.front());
        ASSERT_EQ(printed, QStringList{QString::fromStdString(code)}) << Join(c.args);

        QStringList againArgs = c.args;
        // Just the code is exchanged for the one read off the page; the other options stay, since
        // a code holds the puzzle and not its shape, paper or orientation.
        againArgs[1] = printed.front();
        ASSERT_EQ(RunRender(c.args + QStringList{"-o", "first.png"}, folder.path()).status, 0);
        ASSERT_EQ(RunRender(againArgs + QStringList{"-o", "again.png"}, folder.path()).status, 0) << Join(againArgs);
        QFile first(folder.filePath("first.png")), second(folder.filePath("again.png"));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        // Equal bytes show that the spelling of a typed code leaves no trace in the output.
        EXPECT_EQ(first.readAll(), second.readAll()) << Join(againArgs);
    }
}

TEST(WorkbookCli, TilesAreWhiteAndHexagonNeighboursShareTheirEdges) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    for (const char* orientation : {"row", "column"}) {
        QTemporaryDir folder;
        const QStringList args{"--puzzles", "1", "--shape", "hexagons", "--orientation", orientation, "--seed", "5"};
        ASSERT_EQ(RunRender(args + QStringList{"-o", "book.pdf"}, folder.path()).status, 0);
        // 144 dots an inch is twice the 72 points an inch, so a point is 2 px and a 1 pt outline
        // is wide enough to measure.
        constexpr int kDpi = 144;
        QProcess process;
        // Renders just the first page, which in this one-puzzle book is the puzzle page. With
        // -singlefile the name gets no page number, so the image is found as page.png below.
        process.start(QStandardPaths::findExecutable("pdftoppm"),
                      {"-png", "-r", QString::number(kDpi), "-f", "1", "-l", "1", "-singlefile",
                       folder.filePath("book.pdf"), folder.filePath("page")});
        ASSERT_TRUE(process.waitForFinished(120000));
        const QImage page = QImage(folder.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        const double px = kDpi / 72.0;  // image px per pt

        // Paper only: greys from white to black, no field and no tile colour.
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                // In a grey pixel the three channels are equal, so the gap between the largest and
                // the smallest measures colour. Up to 9 is allowed for. Every second pixel both
                // ways is looked at, a quarter of the page.
                const QRgb p = page.pixel(x, y);
                ASSERT_LT(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}), 10)
                    << orientation << " colour at " << x << "," << y;
            }

        const TWorkbookJob job = Parsed(
            {"--puzzles", "1", "--shape", "hexagons", "--orientation", orientation, "--seed", "5", "-o", "b.pdf"});
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        const TBoardSettings settings{TTileShape::Hexagons, 2, 2000, job.book.orientation, false};
        std::vector<QPointF> centres;  // image px
        for (const TTilePlacement& t : LayoutBoard(settings, 0, 0))
            centres.push_back((layout.boards.front().center() + QPointF(t.x, t.y) * (layout.pitch / 2000)) * px);

        // Inside each tile, clear of its number: white paper.
        const double inradius = layout.pitch / 2 * px;
        for (const QPointF& c : centres)
            for (int k = 0; k < 12; ++k) {
                // Twelve directions, 30 degrees apart, take in both edges and corners whichever
                // way the hexagons are turned. At 0.8 of that distance the points lie 0.4 pitch
                // from the centre, between the number's ink and the outline.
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
                // Neighbours are one pitch apart, give or take 2 px of rounding. The next nearest
                // tiles are about 1.73 pitches away and are passed over.
                if (std::abs(length - layout.pitch * px) > 2) continue;
                ++pairs;
                std::vector<std::pair<int, int>> runs;
                // One step is about one pixel, so the line from centre to centre misses no pixel
                // of the outline, and lengths counted in steps can be read as pixels.
                const int steps = static_cast<int>(length);
                for (int s = 0; s <= steps; ++s) {
                    const QPoint at = (a + (b - a) * (static_cast<double>(s) / steps)).toPoint();
                    const bool ink = Ink(page.pixel(at));
                    // A new run starts when the sample before was not ink. Ink at steps 48, 49 and
                    // 50 makes the single run 48 to 50; ink at 55 would start another.
                    if (ink && (runs.empty() || runs.back().second != s - 1)) runs.push_back({s, s});
                    if (ink) runs.back().second = s;
                }
                // The numbers' ink lies within 0.3 pitch of a centre; the edge is at 0.5.
                std::erase_if(runs, [&](auto r) { return r.second < 0.35 * steps || r.first > 0.65 * steps; });
                ASSERT_EQ(runs.size(), 1u) << orientation << " pair " << i << "," << j;
                // At 2 px a point the limit is 4 samples. Two outlines lying side by side without
                // a gap would form one run and pass the count above, but would be too wide here.
                EXPECT_LE(runs[0].second - runs[0].first + 1, static_cast<int>(px + 2)) << orientation;
                EXPECT_NEAR((runs[0].first + runs[0].second) / 2.0, steps / 2.0, 1.5) << orientation;
            }
        // In rows of 3, 4, 5, 4 and 3 tiles there are 2 + 3 + 4 + 3 + 2 = 14 neighbours along one
        // direction, and a hexagon board has three directions. The count also guards against a
        // loop that finds no pairs and so checks nothing.
        EXPECT_EQ(pairs, 42) << orientation;  // the 19-tile board's neighbour pairs
    }
}

// A file that cannot be opened gives no bytes. The callers notice, as one asserts that there are
// some and the other looks for text in them.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each run is its own process with its own hash seed: the fonts' order and the date must not follow it.
TEST(WorkbookCli, TheSameOptionsWriteTheSameBytes) {
    struct TCase {
        QStringList args;
        QString epoch;  // SOURCE_DATE_EPOCH, or none
        // The beginning of the PDF's date string; what may follow the seconds, such as a time
        // zone, is not checked.
        QByteArray date;
    };
    // The cases show which source of the date wins. SOURCE_DATE_EPOCH comes first, even when it is
    // 0. Next comes a seed that can be a clock reading in nanoseconds: 1766500000123456789 divided
    // by 10^9 is 1766500000 seconds. A small seed such as 11, or no seed, gives a fixed date.
    const std::vector<TCase> cases = {
        {{"--puzzles", "7", "--per-page", "4", "--solutions", "--seed", "11", "--shape", "hexagons"},
         {},
         "D:20000101000000"},
        {{"--puzzles", "7", "--per-page", "4", "--solutions", "--seed", "11", "--shape", "hexagons"},
         "1700000000",
         "D:20231114221320"},
        // A seed from the clock (ns) dates the book when it was first made.
        {{"--puzzles", "2", "--seed", "1766500000123456789"}, {}, "D:20251223142640"},
        {{"--puzzles", "2", "--seed", "1766500000123456789"}, "0", "D:19700101000000"},
        {{"--puzzle-code", "1:A10,E18,N16,O15,R3,S9"}, {}, "D:20000101000000"},
        {{"--puzzle"}, {}, "D:20000101000000"},
        {{"--tiles", "37", "--shape", "hexagons"}, "86400", "D:19700102000000"},
    };
    for (const TCase& c : cases) {
        QTemporaryDir folder;
        QByteArray first;
        // Each round writes to a different file name, so equal bytes also mean that the name does
        // not get into the file. Four runs make it likelier that an order depending on the hash
        // seed shows up.
        for (int run = 0; run < 4; ++run) {
            const QString name = QStringLiteral("b%1.pdf").arg(run);
            ASSERT_EQ(RunRender(c.args + QStringList{"-o", name}, folder.path(), c.epoch).status, 0) << Join(c.args);
            const QByteArray bytes = Bytes(folder.filePath(name));
            ASSERT_FALSE(bytes.isEmpty());
            if (run == 0) first = bytes;
            EXPECT_EQ(bytes, first) << Join(c.args) << ", run " << run;
        }
        // One look is enough, because the loop has found the other files equal to the first.
        EXPECT_TRUE(first.contains("/CreationDate (" + c.date))
            << Join(c.args) << ": " << first.left(400).toStdString();
    }
    // An epoch that is no number of seconds is passed over.
    QTemporaryDir folder;
    // One value is no number, one is negative, and one lies so far ahead that its year would not
    // fit the four digits of a PDF date. The run still succeeds and falls back to the fixed date.
    for (const QString& epoch : {QStringLiteral("yesterday"), QStringLiteral("-5"), QStringLiteral("99999999999999")}) {
        ASSERT_EQ(RunRender({"--puzzle", "-o", "p.pdf"}, folder.path(), epoch).status, 0);
        EXPECT_TRUE(Bytes(folder.filePath("p.pdf")).contains("/CreationDate (D:20000101000000")) << epoch.toStdString();
    }
}

TEST(WorkbookCli, BadRequestsExitTwoAndWriteNothing) {
    // All cases share this folder, so a file left by one would make the check of each later case
    // fail as well.
    QTemporaryDir folder;
    // These go through the real program. The code "1:A10" is well formed and is refused because
    // its givens have two answers, so this also covers a refusal that comes after the options have
    // been read.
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
        // Exactly one line feed, the one that ends the message. A usage text or a second complaint
        // would make more.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(Entries(folder.path()), QStringList{}) << Join(args);
    }
    // A level that a range does not reach is refused with the levels it does.
    for (int lowest : {-19, -14, -9, -4, 1}) {
        // The test asks which levels this range has instead of listing them, so it follows when
        // that set changes. An empty set would mean that no book could be made from the range.
        const std::vector<TLevel> supported = SupportedLevels(lowest);
        ASSERT_FALSE(supported.empty()) << lowest;
        for (TLevel level : {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert}) {
            // Runs only the levels this range lacks. For a range with all four there is nothing to
            // refuse, and the loop does no runs.
            if (std::find(supported.begin(), supported.end(), level) != supported.end()) continue;
            const QStringList args{"--puzzles", "2",         "--numbers", QString::number(lowest),
                                   "--level",   Name(level), "-o",        "b.pdf"};
            const TRun run = RunRender(args, folder.path());
            EXPECT_EQ(run.status, 2) << Join(args);
            // The refusal has to name every level the range does have, so that the user can pick
            // another one without trying them out.
            for (TLevel s : supported) EXPECT_TRUE(run.err.contains(Name(s))) << run.err.toStdString();
            EXPECT_EQ(Entries(folder.path()), QStringList{}) << Join(args);
        }
    }
}

}  // namespace
}  // namespace tessaly
