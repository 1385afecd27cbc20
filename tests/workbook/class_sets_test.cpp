// SPDX-License-Identifier: GPL-3.0-or-later
// Books as a class gets them: every layout legible, the pupils' and the teacher's copies,
// several sets, papers and titles, read back from the PDFs the writer makes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "page_trace.h"
#include "documents/book_text.h"
#include "documents/workbook.h"
#include "puzzle/puzzle_code.h"
#include "puzzle/teaching.h"
#include "puzzle/teaching_words.h"

namespace tessaly {
namespace {

// MakeBook gives either the puzzles or a reason in words. A refusal is recorded as a test failure
// and an empty list is returned, so the caller runs on and its own checks fail after the reason is
// already in the log.
std::vector<TMagicPuzzle> Puzzles(const TWorkbookJob& job) {
    auto made = MakeBook(job.book);
    if (const auto* reason = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *reason;
        return {};
    }
    return std::get<std::vector<TMagicPuzzle>>(made);
}

// Writes the book into memory instead of a file. An error from the writer is recorded with
// ADD_FAILURE, which unlike the ASSERT macros may stand in a function that returns a value; the
// caller then gets whatever bytes were written before the error.
QByteArray Written(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const auto error = WriteWorkbookTo(job, puzzles, buffer)) ADD_FAILURE() << error->toStdString();
    return buffer.data();
}

// Puzzles() makes a single set, even when job.sets is larger. WriteWorkbookTo then has to make the
// other sets from the job, which SetsAreDifferentBooksOfOneMake checks against a list that holds
// them all.
QByteArray Written(const TWorkbookJob& job) { return Written(job, Puzzles(job)); }

// Words for failure messages. It covers the choices that EveryLayout varies; rough work, QR codes,
// climbing, sets and titles are not in it, so tests that switch those on append them.
std::string Describe(const TWorkbookJob& job) {
    return std::string(job.book.mixed ? "mixed" : "fixed") + ", " + std::to_string(job.perPage) + " a page, " +
           std::string(PaperName(job.paper)) + (job.landscape ? " landscape" : " portrait") + ", " +
           std::string(WordOf(kOrientationWords, job.book.orientation)) + ", " +
           std::string(WordOf(kShapeWords, job.shape));
}

// Every layout a teacher can ask for, with and without rough work and QR codes.
std::vector<TWorkbookJob> EveryLayout() {
    // For each entry of kPerPageChoices this gives 2 x 3 x 2 x 2 x 2 = 48 jobs: ranges, papers,
    // directions, orientations and shapes. Jobs that PlanWorkbook refuses are in the list too, so
    // a caller must deal with a refusal. Rough work and QR codes stay at their defaults here; the
    // callers set them on their own copies.
    std::vector<TWorkbookJob> out;
    for (const bool mixed : {false, true})
        for (const int perPage : kPerPageChoices)
            for (const TPaper paper : {TPaper::A4, TPaper::Letter, TPaper::A5})
                for (const bool landscape : {false, true})
                    for (const TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                        for (const TTileShape shape : {TTileShape::Circles, TTileShape::Hexagons}) {
                            TWorkbookJob job;
                            job.book.count = 7;
                            job.book.seed = 41;
                            job.book.mixed = mixed;
                            job.book.lowest = -9;
                            job.book.orientation = orientation;
                            job.perPage = perPage;
                            job.paper = paper;
                            job.landscape = landscape;
                            job.shape = shape;
                            out.push_back(job);
                        }
    return out;
}

// The places on a puzzle page stay on the page and apart, and the tiles stay large enough to
// write in; A5 refuses more than two a page, saying so. A climbing book's pages may hold several
// levels, each with its own "How to start".
TEST(ClassSets, EveryLayoutHasRoomForItsParts) {
    // The job is a copy that the inner loops change in place. Each round sets scratch, solveUrl,
    // climb and count again, so nothing is left over from the round before.
    for (TWorkbookJob job : EveryLayout())
        for (const bool scratch : {false, true})
            for (const int qrClimb : {0, 1, 2, 3}) {
                // Two switches in one counter: 0 is neither, 1 is QR codes, 2 is climbing and 3 is
                // both, since 3 % 2 == 1 and 3 >= 2.
                const bool qr = qrClimb % 2 == 1, climb = qrClimb >= 2;
                job.scratch = scratch;
                job.solveUrl = qr ? "https://example.org/solve/" : "";
                job.book.climb = climb;
                job.book.count = climb ? 30 : 7;  // a class's climb: at most two levels a page
                const std::string what =
                    Describe(job) + (scratch ? ", rough work" : "") + (qr ? ", QR" : "") + (climb ? ", climbing" : "");
                const auto planned = PlanWorkbook(job);
                // The one refusal the test accepts. The message is compared in full, so a change
                // of its wording has to be made here as well. There is no layout to measure after
                // a refusal, hence the continue.
                if (job.paper == TPaper::A5 && job.perPage > 2) {
                    ASSERT_TRUE(std::holds_alternative<std::string>(planned)) << what;
                    EXPECT_EQ(std::get<std::string>(planned),
                              "--per-page " + std::to_string(job.perPage) +
                                  " does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles stay large "
                                  "enough to write in");
                    continue;
                }
                // Reading the string from the variant is fine here although the check expects a
                // layout: the streamed part of a gtest assertion is evaluated only when the
                // assertion fails, and then the variant holds the reason.
                ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(planned))
                    << what << ": " << std::get<std::string>(planned);
                const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
                // Pitch is in points and the limit in millimetres. The 1e-9 lets a tile that is
                // exactly at the limit pass when the division rounds down a little.
                EXPECT_GE(layout.pitch / kPointsPerMm, kWorkbookMinTileMm - 1e-9) << what;
                // Comparing the two booleans checks both directions at once: a landscape page must
                // be wider than high, and a portrait page must not be.
                EXPECT_EQ(layout.pageWidth > layout.pageHeight, job.landscape) << what;
                // One flat list, so that a single pair of loops can compare each part with the
                // others. The indices in failure messages follow this order: 0 heading, 1 rule, 2
                // diagram, 3 start, then the boards from 4 on, the codes, the scratch boards and
                // the QR codes. A list that is empty for this layout adds nothing.
                std::vector<QRectF> parts{layout.heading, layout.rule, layout.diagram, layout.start};
                for (const auto* list : {&layout.boards, &layout.codes, &layout.scratch, &layout.qr})
                    parts.insert(parts.end(), list->begin(), list->end());
                EXPECT_EQ(layout.qr.size(), qr ? layout.boards.size() : 0u) << what;
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    // QRectF::contains accepts a part that touches the page's edge, but refuses
                    // one of no width or no height, so a part that was never given its place fails
                    // here too.
                    EXPECT_TRUE(QRectF(0, 0, layout.pageWidth, layout.pageHeight).contains(parts[i]))
                        << what << " " << i;
                    for (std::size_t j = i + 1; j < parts.size(); ++j) {
                        // Parts may touch. Two of them overlap only if the shared rectangle is
                        // more than 0.01 pt in both directions: a strip 200 pt wide and 0.005 pt
                        // high is rounding and passes. Parts that lie apart give an empty
                        // rectangle and pass as well.
                        const QRectF both = parts[i].intersected(parts[j]);
                        EXPECT_FALSE(both.width() > 0.01 && both.height() > 0.01)
                            << what << ": parts " << i << " and " << j;
                    }
                }
                // Only the case without rough work is certain here. When it is asked for, the
                // planner may still leave it out for want of room; RoughWorkWhereThereIsRoom
                // checks which layouts get it.
                if (!scratch) {
                    EXPECT_TRUE(layout.scratch.empty()) << what;
                }
                EXPECT_GE(layout.diagram.width() / kPointsPerMm, 20) << what;
            }
}

// Every combination a teacher can ask for, each page's glyphs read back: none cut by a clip
// or the page's edge, none on another text's glyphs. Rough work, QR codes, sets, titles, the
// three copies and climbing books (two levels a page) take turns over the table.
TEST(ClassSets, EveryLayoutIsLegible) {
    if (!test::HaveMutool()) GTEST_SKIP() << "mutool (mupdf-tools) is missing";
    int books = 0;
    const std::vector<TWorkbookJob> layouts = EveryLayout();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        TWorkbookJob job = layouts[i];
        // Refusals are passed over here because EveryLayoutHasRoomForItsParts already pins down
        // which layouts may refuse and in what words.
        if (std::holds_alternative<std::string>(PlanWorkbook(job))) continue;
        // The turns go by the index in the table, counting refused layouts too. QR codes, sets and
        // copy all hang on i % 3, so they come in fixed company: QR codes with one set of the
        // whole book, two sets with the pupils' copy, three with the teacher's. For i = 7 that
        // means no rough work, no QR codes, two sets, the pupils' copy, climbing and no title.
        job.scratch = i % 2 == 0;
        job.solveUrl = i % 3 == 0 ? "https://example.org/tessaly/" : "";
        job.sets = 1 + static_cast<int>(i % 3);
        job.book.climb = i % 7 == 0;
        job.book.count = job.book.climb ? 12 : 5;
        job.title = i % 4 == 0 ? "Class 6B, week 3: magic hexagons for the whole class" : i % 4 == 1 ? "6B" : "";
        job.part = std::array{TBookPart::Whole, TBookPart::Pupils, TBookPart::Teacher}[i % 3];
        job.solutions = true;
        job.cover = true;
        ++books;
        const std::string what = Describe(job) + (job.book.climb ? ", climbing" : "") + ", sets " +
                                 std::to_string(job.sets) + ", title \"" + job.title + "\"";
        // Planned a second time, now with the options on. The bare layout was accepted above, so
        // rough work, QR codes, sets, a title or climbing must not turn it into a refusal.
        const auto planned = PlanWorkbook(job);
        ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(planned)) << what << ": " << std::get<std::string>(planned);
        const auto pages = test::TracePdf(Written(job));
        ASSERT_FALSE(pages.empty()) << what;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // The message gives the number of faults and the first one only, as a page whose texts
            // collide can have a great many.
            const auto faults = test::TextFaults(pages[p]);
            EXPECT_TRUE(faults.empty()) << what << ", page " << p + 1 << ": " << faults.size() << " faults, first "
                                        << (faults.empty() ? "" : faults.front());
        }
    }
    // A floor on the books really looked at. Without it, a planner that refused nearly everything
    // would let the loop skip its way to a pass.
    EXPECT_GT(books, 150);
}

// findExecutable searches the PATH and gives an empty string when the program is not there. Tests
// ask this first and skip, because RunOn would just return nothing and its checks would fail for
// the wrong reason.
bool Have(const char* program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

// Runs a program on the bytes, written to a file first, and gives what it writes out.
QByteArray RunOn(const QByteArray& bytes, const QString& program, QStringList args, const QString& suffix = ".pdf") {
    // The folder and the input file are deleted when this goes out of scope, so the program has to
    // finish within the function.
    QTemporaryDir folder;
    const QString path = folder.filePath("in" + suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    // Closing flushes the buffered bytes. The other process could otherwise read a file that is
    // cut short.
    file.close();
    // Each "IN" becomes the file's path, also inside a longer argument: {"-raw", "IN", "-"} turns
    // into "-raw", the path, "-". An argument that holds a capital IN for another purpose would be
    // changed too.
    args.replaceInStrings(QStringLiteral("IN"), path);
    QProcess process;
    // A full path is run as it stands, which the pypdf check uses to pick one particular Python; a
    // bare name is looked up on the PATH.
    process.start(program.startsWith('/') ? program : QStandardPaths::findExecutable(program), args);
    // Neither a timeout nor the exit code is reported, and standard error is dropped. A program
    // that fails shows up as short or empty output, which the callers' checks then notice.
    process.waitForFinished(120000);
    return process.readAllStandardOutput();
}

// Each page's text as pdftotext gives it.
QStringList PageTexts(const QByteArray& pdf) {
    // The -raw option gives the text in the order the page draws it, so checks such as
    // startsWith("Answer key") depend on the writer drawing that heading first. pdftotext ends a
    // page with a form feed: "a\fb\f" splits into "a", "b" and an empty string, and the last one
    // is removed. A blank final page still counts, since a single entry goes.
    QStringList pages = QString::fromUtf8(RunOn(pdf, "pdftotext", {"-raw", "IN", "-"})).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The common start of the tests' books; count is the number of puzzles in one set. The seed is
// fixed so that runs repeat, and JsonKeepsItsFormAndDropsWhatIsOff expects it as "2027". The range
// begins at -9, which brings negative numbers in; tests that need the range from 1 set lowest
// themselves.
TWorkbookJob Book(int count, int sets, TBookPart part) {
    TWorkbookJob job;
    job.book.count = count;
    job.book.seed = 2027;
    job.book.lowest = -9;
    job.sets = sets;
    job.part = part;
    return job;
}

// Each text item of a page as one string: a line the writer set.
std::vector<QString> Items(const test::TTracePage& page) {
    // Glyphs are gathered by item number, so an item comes out whole even if its glyphs were not
    // next to each other in the trace. The map also puts the items in rising order of that number.
    std::map<int, QString> items;
    for (const test::TTraceGlyph& g : page.glyphs) items[g.item] += g.text;
    std::vector<QString> out;
    for (const auto& [item, text] : items) out.push_back(text);
    return out;
}

// One list of puzzles is written as the pupils' copy, the teacher's copy and the JSON of both, so
// that what differs between the outputs comes from the copy and not from the puzzles. The list has
// set A at 0 to 6 and set B at 7 to 13.
TEST(ClassSets, PupilsCopyHoldsNoAnswerAndTheTeachersOpensWithTheKey) {
    if (!Have("pdftotext") || !test::HaveMutool()) GTEST_SKIP() << "poppler-utils or mupdf-tools is missing";
    TWorkbookJob pupils = Book(7, 2, TBookPart::Pupils);
    pupils.perPage = 2;
    pupils.title = "Class 6B, week 3";
    // Worked solutions are asked for on purpose: the pupils' copy must leave them out even so. The
    // teacher's job is copied from this one and does print them.
    pupils.solutions = true;
    const auto made = MakeWorkbookPuzzles(pupils);
    ASSERT_TRUE(std::holds_alternative<std::vector<TMagicPuzzle>>(made));
    const auto& puzzles = std::get<std::vector<TMagicPuzzle>>(made);
    ASSERT_EQ(puzzles.size(), 14u);

    const QStringList pupilPages = PageTexts(Written(pupils, puzzles));
    // Seven puzzles at two a page take 4 pages, the last with one puzzle, and two sets make 8. The
    // exact number also shows that no cover, key or answer page was added.
    ASSERT_EQ(pupilPages.size(), 8) << "4 puzzle pages a set";
    for (qsizetype p = 0; p < pupilPages.size(); ++p) {
        const QString& text = pupilPages[p];
        EXPECT_FALSE(text.contains("Answer") || text.contains("Worked") || text.contains("tessaly-render")) << p;
        EXPECT_TRUE(text.contains("Class 6B, week 3")) << p;
        EXPECT_TRUE(text.contains(p < 4 ? "Set A" : "Set B")) << p;
        // Page numbers start again in each set: the fifth page, p = 4, must say Set B and page 1
        // of 4.
        EXPECT_TRUE(text.contains(QStringLiteral("Puzzle page %1 of 4").arg(p % 4 + 1))) << text.toStdString();
    }

    TWorkbookJob teacher = pupils;
    teacher.part = TBookPart::Teacher;
    const QByteArray teacherPdf = Written(teacher, puzzles);
    const QStringList teacherPages = PageTexts(teacherPdf);
    const TBookPages planned = WorkbookPages(teacher, 14);
    EXPECT_EQ(planned.puzzle, 0);
    EXPECT_EQ(planned.key, 1);
    EXPECT_EQ(planned.answer, 2) << "each set its own answer page";
    // WorkbookPages does not count the worked solutions, so the PDF must be longer than the
    // planned cover, key and answer pages. The check also guards the page indices used below.
    ASSERT_GT(teacherPages.size(), planned.cover + planned.key + planned.answer);
    for (const QString& text : teacherPages) {
        EXPECT_TRUE(text.contains("Class 6B, week 3"));
        EXPECT_FALSE(text.contains("Name") || text.contains("Puzzle page")) << "no pupil's page";
    }
    // Indices count from 0 and the cover comes first, so planned.cover is the index of the first
    // page after it.
    const QString key = teacherPages[planned.cover];
    EXPECT_TRUE(key.startsWith("Answer key")) << key.toStdString();
    for (const char* head : {"Puzzle", "Set", "Code", "Level", "Stars", "Answer"})
        EXPECT_TRUE(key.contains(QLatin1String(head))) << head;
    // Every puzzle's row: its set, its code and its answer, letter by letter.
    const QString flat = QString(key).replace('\n', ' ').replace(QChar(0x2212), '-');
    // The row is checked in pieces. Number, set, level and stars must follow one another in the
    // extracted text; numbers restart in each set, so index 7 looks for a row that begins "1 B".
    // The code and the answer may wrap within the table, so they are sought in the text with its
    // blanks removed. The text has had its minus signs turned into hyphens, because PuzzleCode and
    // QString::number write hyphens.
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const TMagicPuzzle& p = puzzles[i];
        QString row = QStringLiteral("%1 %2 %3 %4 ")
                          .arg(p.number)
                          .arg(i < 7 ? 'A' : 'B')
                          .arg(LevelName(p.level).data())
                          .arg(p.stars);
        EXPECT_TRUE(flat.contains(row)) << row.toStdString();
        EXPECT_TRUE(
            QString(flat).remove(QLatin1Char(0x20)).contains(QString::fromStdString(PuzzleCode(p.lowest, p.givens))))
            << i;
        // Builds the answer as letter and number for each tile in order, without blanks: values 3
        // and -5 on the first two tiles give "A3B-5".
        QString answer;
        for (int cell = 0; cell < kMagicCells; ++cell)
            answer += QChar(MagicLetter(cell)) + QString::number(p.answer[static_cast<std::size_t>(cell)]);
        EXPECT_TRUE(QString(flat).remove(' ').contains(answer)) << answer.toStdString();
    }
    // The order of the teacher's copy: cover, key, one answer page for each set, then the worked
    // solutions, of which the last page belongs to set B.
    EXPECT_TRUE(teacherPages[planned.cover + planned.key].startsWith("Answers, Set A"));
    EXPECT_TRUE(teacherPages[planned.cover + planned.key + 1].startsWith("Answers, Set B"));
    EXPECT_TRUE(teacherPages.back().contains("Worked solutions"));
    // Looks for a blank, a hyphen and a digit. A hyphen that directly follows a letter, as in
    // "P-3", is not matched.
    EXPECT_FALSE(teacherPages.back().contains(QRegularExpression(" -\\d"))) << "a hyphen for a minus";
    EXPECT_TRUE(teacherPages.back().contains("Set B"));

    // The JSON of each copy: the pupils' without answers.
    pupils.format = teacher.format = TWorkbookFormat::Json;
    // Bytes that do not parse give an empty document and so an empty array, which the size checks
    // below turn into a failure.
    const QJsonArray pupilJson = QJsonDocument::fromJson(Written(pupils, puzzles)).object()["puzzles"].toArray();
    const QJsonArray teacherJson = QJsonDocument::fromJson(Written(teacher, puzzles)).object()["puzzles"].toArray();
    ASSERT_EQ(pupilJson.size(), 14);
    ASSERT_EQ(teacherJson.size(), 14);
    for (qsizetype i = 0; i < 14; ++i) {
        EXPECT_FALSE(pupilJson[i].toObject().contains("answer"));
        EXPECT_EQ(teacherJson[i].toObject()["answer"].toObject().size(), kMagicCells);
        EXPECT_EQ(teacherJson[i].toObject()["set"].toString(), i < 7 ? "A" : "B");
    }
}

// Sets of one make hold no puzzle twice; set A is the book one set would be.
TEST(ClassSets, SetsAreDifferentBooksOfOneMake) {
    for (const bool climb : {false, true}) {
        TWorkbookJob job = Book(30, 4, TBookPart::Whole);
        job.book.climb = climb;
        // With a single answer, up to its images, the code made from the range and the givens is
        // what tells two puzzles apart, so the set of codes below counts the different puzzles.
        job.book.lowest = 1;  // one answer only: puzzles differ by their givens
        const auto made = MakeWorkbookPuzzles(job);
        ASSERT_TRUE(std::holds_alternative<std::vector<TMagicPuzzle>>(made));
        const auto& all = std::get<std::vector<TMagicPuzzle>>(made);
        ASSERT_EQ(all.size(), 120u);
        const auto alone = std::get<std::vector<TMagicPuzzle>>(MakeBook(job.book));
        // Three iterators suffice because the list was just found to hold 120 puzzles, more than
        // the 30 compared.
        EXPECT_TRUE(std::equal(alone.begin(), alone.end(), all.begin()));
        std::set<std::string> codes;
        for (const TMagicPuzzle& p : all) codes.insert(PuzzleCode(p.lowest, p.givens));
        EXPECT_EQ(codes.size(), all.size()) << "a puzzle repeated";
        for (int set = 0; set < 4; ++set) {
            // Sets lie one after another in the list, so set 2 begins at index 60. Each is a book
            // of its own: numbered 1 to 30 and, when climbing, going from easy to expert by
            // itself.
            const auto first = all.begin() + set * 30;
            EXPECT_EQ(first->number, 1);
            EXPECT_EQ((first + 29)->number, 30);
            if (climb) {
                EXPECT_EQ(first->level, TLevel::Easy) << set;
                EXPECT_EQ((first + 29)->level, TLevel::Expert) << set;
            }
        }
    }
    // A range of many answers: no answer twice while the range has unused ones.
    TWorkbookJob many = Book(5, 3, TBookPart::Whole);
    many.book.lowest = -4;
    const auto all = std::get<std::vector<TMagicPuzzle>>(MakeWorkbookPuzzles(many));
    std::set<std::string> codes;
    for (const TMagicPuzzle& p : all) codes.insert(PuzzleCode(p.lowest, p.givens));
    EXPECT_EQ(codes.size(), 15u);
    // Given set A alone, the writer makes the others the same way.
    EXPECT_EQ(Written(many, std::vector<TMagicPuzzle>(all.begin(), all.begin() + 5)), Written(many, all));
}

// Checks two ways to a page against the same expected size: the written book and the page painted
// on a device for printing. The sizes are compared as the text pdfinfo prints, with the paper's
// name.
TEST(ClassSets, PaperAndDirectionGiveThePageSize) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    struct TCase {
        TPaper paper;
        bool landscape;
        QString size;
    };
    for (const TCase& c : std::vector<TCase>{{TPaper::A4, false, "595 x 842 pts (A4)"},
                                             {TPaper::A4, true, "842 x 595 pts (A4)"},
                                             {TPaper::Letter, false, "612 x 792 pts (letter)"},
                                             {TPaper::Letter, true, "792 x 612 pts (letter)"},
                                             {TPaper::A5, false, "420 x 595 pts (A5)"},
                                             {TPaper::A5, true, "595 x 420 pts (A5)"}}) {
        TWorkbookJob job = Book(3, 1, TBookPart::Whole);
        job.paper = c.paper;
        job.landscape = c.landscape;
        job.perPage = 2;
        job.solutions = true;
        // Given a page range, pdfinfo prints a size line for each page instead of one for the
        // document; 99 is just more than the book has.
        const QString info = QString::fromUtf8(RunOn(Written(job), "pdfinfo", {"-f", "1", "-l", "99", "IN"}));
        const qsizetype pages = info.count(QRegularExpression("Page +\\d+ size:"));
        // At two a page the 3 puzzles fill 2 pages, and the cover and answers bring the book to at
        // least 4. The lower bound matters: if pdfinfo gave nothing, the comparison below would be
        // 0 against 0 and pass.
        EXPECT_GE(pages, 4) << c.size.toStdString();
        EXPECT_EQ(info.count(c.size), pages) << info.toStdString();

        // The window's print path sets the same page on its device.
        QTemporaryDir folder;
        {
            // The writer has a scope of its own because the PDF is complete only once it is
            // destroyed; the file is read right after.
            QPdfWriter printed(folder.filePath("printed.pdf"));
            ASSERT_FALSE(PaintPuzzlePages(job, Puzzles(job).front(), printed));
        }
        QFile file(folder.filePath("printed.pdf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString printedInfo = QString::fromUtf8(RunOn(file.readAll(), "pdfinfo", {"IN"}));
        // Takes the rest of the line after "Page size:" and squeezes the padding, so "Page size:
        // 595 x 842 pts (A4)" becomes "595 x 842 pts (A4)".
        const QString size = printedInfo.section("Page size:", 1).section('\n', 0, 0).simplified();
        EXPECT_EQ(size, c.size);
    }
}

// What the page says of the lines matches the board's lines, and the diagram shows them.
TEST(ClassSets, TheRuleNamesTheBoardsLines) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    for (const auto& [orientation, words] :
         {std::pair{TOrientation::LongRow, "5 across, 5 slanting up and 5 slanting down"},
          std::pair{TOrientation::LongColumn, "5 down, 5 slanting up and 5 slanting down"}}) {
        TWorkbookJob job = Book(1, 1, TBookPart::Pupils);
        job.book.orientation = orientation;
        // The sentence may wrap on the page, so line ends are made blanks before the words are
        // sought.
        const QString page = PageTexts(Written(job)).front().replace('\n', ' ');
        EXPECT_TRUE(page.contains(words)) << page.toStdString();
        // The other orientation's words must be absent. "5 slanting down" stands in both
        // sentences, but it does not contain "5 down", so the two cannot be confused.
        EXPECT_FALSE(page.contains(orientation == TOrientation::LongRow ? "5 down" : "5 across"));
    }
}

// Codes break only after their commas; negative numbers carry the minus sign; numbers that
// stand apart are words apart, for pdftotext and for pypdf.
TEST(ClassSets, CodesStayWholeAndNumbersReadBackApart) {
    if (!test::HaveMutool() || !Have("pdftotext")) GTEST_SKIP() << "mupdf-tools or poppler-utils is missing";
    // The first pattern is a whole line of a code: perhaps "Code", perhaps the range's lowest
    // number and a colon, then tiles with their numbers, broken only after a comma. The second
    // tells that a line starts like a code. If "-9:A1,G6,I8," were broken inside I8, the piece
    // "-9:A1,G6,I" would match the second and fail the first.
    static const QRegularExpression codeLine(QStringLiteral(R"(^(Code )?(-?\d+:)?([A-S]-?\d+,)*[A-S]-?\d+,?$)"));
    static const QRegularExpression codeish(QStringLiteral(R"(^(Code |-?\d+:|[A-S]-?\d+,))"));
    for (const int perPage : {2, 6}) {
        TWorkbookJob job = Book(12, 1, TBookPart::Whole);
        job.book.mixed = true;
        job.perPage = perPage;
        job.book.orientation = perPage == 6 ? TOrientation::LongColumn : TOrientation::LongRow;
        const QByteArray pdf = Written(job);
        int codeLines = 0;
        for (const test::TTracePage& page : test::TracePdf(pdf))
            for (const QString& item : Items(page))
                if (codeish.match(item).hasMatch()) {
                    ++codeLines;
                    EXPECT_TRUE(codeLine.match(item).hasMatch()) << "an item split: " << item.toStdString();
                }
        // The book has 12 puzzles, so fewer than 12 code lines would mean that the patterns no
        // longer recognise the codes and the check above tested nothing.
        EXPECT_GE(codeLines, 12);

        const QString text = QString::fromUtf8(RunOn(pdf, "pdftotext", {"IN", "-"}));
        const auto puzzles = std::get<std::vector<TMagicPuzzle>>(MakeBook(job.book));
        // The list is searched by whole words, so a given counts only if blanks set it apart from
        // its neighbours. That also keeps codes out of the way: "P-3" is one word and is not taken
        // for "-3".
        QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        for (const TMagicPuzzle& p : puzzles)
            for (const auto& given : p.givens)
                if (given && *given < 0) {
                    // For a given of -3 the word must be U+2212 followed by 3, and the same number
                    // with a hyphen must not appear.
                    EXPECT_TRUE(words.contains(QStringLiteral("\u2212%1").arg(-*given))) << *given;
                    EXPECT_FALSE(words.contains(QString::number(*given))) << "a hyphen for " << *given;
                }
    }
    // Debian's own Python, which has Debian's pypdf, before any other on the path.
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                             : QStandardPaths::findExecutable("python3");
    // The checks above have run by now, so a failure among them still counts; only the pypdf part
    // is left out.
    if (python.isEmpty()) GTEST_SKIP() << "python3 is missing";
    // pypdf puts no blank between runs that have none: each line brings its own.
    TWorkbookJob job;
    job.code = "1:A10,E18,N16,O15,R3,S9";
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, buffer));
    // The script prints a form feed after each page, so a book of two pages splits into three
    // pieces, the last of them without text.
    const QString extracted = QString::fromUtf8(
        RunOn(buffer.data(), python,
              {"-c", "import sys, pypdf\nfor p in pypdf.PdfReader(sys.argv[1]).pages: print(p.extract_text(), '\\f')",
               "IN"}));
    // When the import fails, Python reports it on standard error, which RunOn drops, so the empty
    // output stands for a missing pypdf.
    if (extracted.isEmpty()) GTEST_SKIP() << "pypdf (python3-pypdf) is missing";
    const QStringList pages = extracted.split(QChar('\f'));
    ASSERT_GE(pages.size(), 2);
    // Minus signs become hyphens so that the words compare with QString::number.
    const auto words = [](const QString& page) {
        return QString(page).replace(QChar(0x2212), '-').split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    };
    const QStringList puzzlePage = words(pages[0]), answerPage = words(pages[1]);
    for (const char* given : {"10", "18", "16", "15", "3", "9"})
        EXPECT_TRUE(puzzlePage.contains(QLatin1String(given))) << pages[0].toStdString();
    // ReadPuzzleCode gives the answer that belongs to the code, and the values printed on the
    // second page are checked against it.
    const TCodedPuzzle coded = std::get<TCodedPuzzle>(ReadPuzzleCode(job.code));
    for (const int value : coded.answer)
        EXPECT_TRUE(answerPage.contains(QString::number(value))) << value << "\n" << pages[1].toStdString();
}

TEST(ClassSets, SvgSetsTheMinusSign) {
    TWorkbookJob job;
    job.code = "-9:A1,G6,I8,P-3,R-4";
    job.format = TWorkbookFormat::Svg;
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(job, svg));
    const QString text = QString::fromUtf8(svg.data());
    // The signs > and < around the number make sure that it is the whole text of an element. The
    // code's own "-9:" does not trip the check below, because a colon follows its number and not a
    // <.
    EXPECT_TRUE(text.contains(QStringLiteral(">\u22123<")) && text.contains(QStringLiteral(">\u22124<")));
    EXPECT_FALSE(text.contains(QRegularExpression(">-\\d+<")));
}

// The puzzle pages' QR codes read back as the solving page's address and each puzzle's code, at
// a cheap printer's 150 dpi and at 300: the full size, the smaller ones of six a page on
// landscape, and those beside the boards of a climbing book on letter.
TEST(ClassSets, QrCodesOpenEachPuzzle) {
    if (!Have("pdftoppm") || !Have("zbarimg")) GTEST_SKIP() << "poppler-utils or zbar-tools is missing";
    struct TCase {
        int count, perPage;
        TPaper paper;
        bool landscape, climb;
        int page;  // the puzzle page read, from 1
    };
    for (const TCase& c : std::vector<TCase>{{1, 1, TPaper::A4, false, false, 1},
                                             {6, 6, TPaper::A4, false, false, 1},
                                             {6, 6, TPaper::A4, true, false, 1},
                                             {30, 6, TPaper::Letter, true, true, 2}}) {
        TWorkbookJob job = Book(c.count, 1, TBookPart::Pupils);
        job.perPage = c.perPage;
        job.paper = c.paper;
        job.landscape = c.landscape;
        job.book.mixed = true;
        job.book.climb = c.climb;
        job.solveUrl = "https://school.example/tessaly/";
        const std::string what = Describe(job) + (c.climb ? ", climbing" : "");
        const auto puzzles = std::get<std::vector<TMagicPuzzle>>(MakeBook(job.book));
        QTemporaryDir folder;
        QFile file(folder.filePath("b.pdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Written(job, puzzles));
        file.close();
        QStringList expected;
        // The puzzles on the page that is read: page 2 at six a page holds indices 6 to 11. The
        // end is not capped at the size of the book, so a case has to name a page that is full.
        for (int i = (c.page - 1) * c.perPage; i < c.page * c.perPage; ++i) {
            const TMagicPuzzle& p = puzzles[static_cast<std::size_t>(i)];
            expected << QString::fromStdString(job.solveUrl + "#" + PuzzleCode(p.lowest, p.givens));
        }
        // Both lists are sorted because zbarimg reports the codes in an order of its own, not that
        // of the boards.
        expected.sort();
        // The case counts puzzle pages while pdftoppm counts pages of the PDF, so any cover pages
        // are added.
        const QString page = QString::number(WorkbookPages(job, c.count).cover + c.page);
        for (const char* dpi : {"150", "300"}) {
            QProcess render;
            // With -singlefile the picture is named page.png without a page number, which is the
            // name zbarimg is given below.
            render.start(
                QStandardPaths::findExecutable("pdftoppm"),
                {"-r", dpi, "-f", page, "-l", page, "-png", "-singlefile", file.fileName(), folder.filePath("page")});
            ASSERT_TRUE(render.waitForFinished(60000));
            QProcess read;
            // With --raw each code is printed as its bare content on a line of its own, and
            // --quiet drops the summary, so the lines can be compared directly.
            read.start(QStandardPaths::findExecutable("zbarimg"), {"--quiet", "--raw", folder.filePath("page.png")});
            ASSERT_TRUE(read.waitForFinished(60000));
            QStringList found = QString::fromUtf8(read.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            found.sort();
            // The whole lists are compared, so a code that is unread, read twice or belongs to
            // another page makes them differ. They are joined into strings so that a failure
            // prints both.
            EXPECT_EQ(found.join(' ').toStdString(), expected.join(' ').toStdString())
                << what << " at " << dpi << " dpi";
        }
        job.solveUrl.clear();
        EXPECT_TRUE(std::get<TWorkbookLayout>(PlanWorkbook(job)).qr.empty());
    }
}

// The file keeps the exact form the book's JSON always had (Qt's indented writer, keys in
// order), whatever it holds; with answers off it holds none, and a code's book no seed.
TEST(ClassSets, JsonKeepsItsFormAndDropsWhatIsOff) {
    // Eight jobs: fixed or mixed ranges, one set or three, answers on or off. The mixed ones also
    // have a title with quotes and an accent, so escaping and UTF-8 go through the comparison of
    // bytes.
    std::vector<TWorkbookJob> jobs;
    for (const bool mixed : {false, true})
        for (const int sets : {1, 3})
            for (const bool answers : {true, false}) {
                TWorkbookJob job = Book(4, sets, TBookPart::Whole);
                job.book.mixed = mixed;
                job.answers = answers;
                job.format = TWorkbookFormat::Json;
                job.title = mixed ? "Klasse 6b, Woche 3 \"Zauber\" é" : "";
                jobs.push_back(job);
            }
    for (const TWorkbookJob& job : jobs) {
        const QByteArray bytes = Written(job);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        // Parsing the bytes and writing them again with Qt must give them back unchanged. That
        // holds only if the indentation, order of keys, escapes and final line end are those of
        // Qt's writer.
        EXPECT_EQ(document.toJson(QJsonDocument::Indented), bytes);
        const QJsonArray puzzles = document.object()["puzzles"].toArray();
        ASSERT_EQ(puzzles.size(), 4 * job.sets);
        for (const auto& p : puzzles) {
            EXPECT_EQ(p.toObject().contains("answer"), job.answers);
            // A book of one set does not name it; with three sets the key must be there on each of
            // the 12 puzzles.
            EXPECT_EQ(p.toObject().contains("set"), job.sets > 1);
        }
        // The seed is stored as a string. A JSON number would make toString() give an empty string
        // and fail here.
        EXPECT_EQ(document.object()["seed"].toString(), "2027");
    }
    TWorkbookJob code;
    code.code = "1:A10,E18,N16,O15,R3,S9";
    code.format = TWorkbookFormat::Json;
    QBuffer json;
    json.open(QIODevice::WriteOnly);
    ASSERT_FALSE(WriteCodeBook(code, json));
    const QJsonDocument document = QJsonDocument::fromJson(json.data());
    EXPECT_FALSE(document.object().contains("seed"));
    EXPECT_EQ(document.toJson(QJsonDocument::Indented), json.data());
}

// A scratch board by each puzzle where the page has room for it, with its caption.
TEST(ClassSets, RoughWorkWhereThereIsRoom) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    for (const auto& [perPage, paper, room] : {std::tuple{1, TPaper::A4, true}, std::tuple{2, TPaper::Letter, true},
                                               std::tuple{1, TPaper::A5, true}, std::tuple{6, TPaper::A4, false}}) {
        // The book holds exactly one page of puzzles, so the first page shows them all and the
        // captions on it can be compared with perPage.
        TWorkbookJob job = Book(perPage, 1, TBookPart::Pupils);
        job.perPage = perPage;
        job.paper = paper;
        job.scratch = true;
        const TWorkbookLayout layout = std::get<TWorkbookLayout>(PlanWorkbook(job));
        // Without room, as at six a page on A4, the wish for rough work is dropped and the plan
        // still succeeds; it is not a refusal.
        EXPECT_EQ(layout.scratch.size(), room ? layout.boards.size() : 0u) << perPage;
        const QString page = PageTexts(Written(job)).front();
        EXPECT_EQ(page.count("Rough work"), room ? perPage : 0) << page.toStdString();
    }
}

// What a teacher needs to choose a book, on its cover.
TEST(ClassSets, TheCoverTellsWhatMatters) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    TWorkbookJob job = Book(6, 2, TBookPart::Teacher);
    job.book.lowest = 1;
    job.book.climb = true;
    job.title = "Class 6B, week 3";
    const QString cover = PageTexts(Written(job)).front().replace('\n', ' ');
    for (const char* says :
         {"Class 6B, week 3", "only one magic hexagon, seen in 12 images", "2 sets, Set A to Set B, of 6 puzzles each",
          "Levels:", "easy", "expert", "Magic hexagons in each range:", "\u22129 to 9: 26",
          "mixed ranges give the most variety", "The answer key from page 2"})
        EXPECT_TRUE(cover.contains(QString::fromUtf8(says))) << says << "\n" << cover.toStdString();
}

// A solution page's steps as pdftotext gives them: "Puzzle 7, medium" opens a puzzle (again
// after a page break, "continued"), "12. …" a step, and any other line goes on the step before.
std::map<int, std::vector<QString>> PrintedSteps(const QStringList& pages) {
    static const QRegularExpression heading(QStringLiteral(R"(^Puzzle (\d+), )"));
    static const QRegularExpression step(QStringLiteral(R"(^(\d+)\. (.*)$)"));
    // Keyed by the printed puzzle number, which starts again in each set, so this can read only
    // books of one set.
    std::map<int, std::vector<QString>> out;
    for (const QString& page : pages) {
        if (!page.startsWith(QStringLiteral("Worked solutions"))) continue;
        // Reset on each page: lines above a page's first puzzle heading belong to no step and are
        // skipped. A puzzle that goes on from the page before repeats its heading, so its further
        // steps join the same list.
        int puzzle = -1;
        for (const QString& raw : page.split('\n')) {
            const QString line = raw.trimmed();
            // The footer ends the page. Read on, it would be added to the last step.
            if (line.startsWith(QStringLiteral("Page ")) && line.contains(QStringLiteral("Solution page"))) break;
            if (const auto h = heading.match(line); h.hasMatch()) {
                puzzle = h.captured(1).toInt();
                continue;
            }
            if (puzzle < 0 || line.isEmpty()) continue;
            // A number opens a step only if it is the next one due. After three steps "4. ..."
            // starts the fourth, while a wrapped line that happens to begin "38. ..." is joined to
            // the third.
            if (const auto m = step.match(line); m.hasMatch() && m.captured(1).toInt() == int(out[puzzle].size()) + 1)
                out[puzzle].push_back(m.captured(2));
            else if (!out[puzzle].empty())
                out[puzzle].back() += QLatin1Char(' ') + line;
        }
    }
    return out;
}

// Counts a full stop, question mark or exclamation mark that is followed by a blank or the end.
// The step's own number must be off already, as PrintedSteps leaves it, or its full stop would
// count as a sentence.
int Sentences(const QString& text) {
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral(R"([.?!](\s|$))"))));
}

// Every level and range: about one step a tile (at most four more than the empty tiles), each
// step at most two sentences, read back from the book's pages and the same as the steps' words.
TEST(WorkedSolutions, AboutOneShortStepATile) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    int books = 0;
    for (const TLevel level : kAllLevels)
        for (const int lowest : kMagicRanges) {
            // Not each level can be reached in each range, so pairs that the library does not
            // support are passed over; the count of books at the end keeps that from emptying the
            // test.
            const std::vector<TLevel> reached = SupportedLevels(lowest);
            if (std::find(reached.begin(), reached.end(), level) == reached.end()) continue;
            TWorkbookJob job = Book(6, 1, TBookPart::Whole);
            job.book.level = level;
            job.book.lowest = lowest;
            // One range takes the other orientation, so the wording of both is tested.
            // SolutionSteps below must get the same orientation as the book, or the names of the
            // lines would differ.
            job.book.orientation = lowest == -9 ? TOrientation::LongColumn : TOrientation::LongRow;
            job.solutions = true;
            job.perPage = 6;
            const std::vector<TMagicPuzzle> puzzles = Puzzles(job);
            const auto printed = PrintedSteps(PageTexts(Written(job, puzzles)));
            ++books;
            for (const TMagicPuzzle& p : puzzles) {
                const std::string what = std::string(LevelName(level)) + " " + std::to_string(lowest) + ", puzzle " +
                                         std::to_string(p.number);
                // The givens are optional numbers, and an empty one is a tile left for the pupil
                // to fill.
                const int empty = static_cast<int>(std::count(p.givens.begin(), p.givens.end(), std::optional<int>{}));
                ASSERT_TRUE(printed.contains(p.number)) << what;
                const std::vector<QString>& steps = printed.at(p.number);
                EXPECT_LE(static_cast<int>(steps.size()), empty + 4) << what;
                EXPECT_GE(static_cast<int>(steps.size()), 1) << what;
                const std::vector<QString> words = SolutionSteps(p, job.book.orientation);
                // Fatal on purpose: the loop below uses one index for both lists.
                ASSERT_EQ(steps.size(), words.size()) << what;
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    EXPECT_LE(Sentences(steps[i]), 2) << what << ", step " << i + 1 << ": " << steps[i].toStdString();
                    EXPECT_EQ(steps[i], words[i]) << what << ", step " << i + 1;
                }
            }
        }
    EXPECT_GE(books, 15);
}

// 30 medium puzzles with their solutions: a cover, 30 puzzle pages and 3 answer pages, then
// solution pages of some 686 pt of room each, where a medium solution (one step an empty tile,
// 12 to 15, of one or two lines 12 pt apart) takes some 300 pt: two puzzles a page, 15 pages,
// 49 in all; 50 leaves a page for a book whose solutions pair less well.
TEST(WorkedSolutions, ThirtyMediumPuzzlesTakeAboutFiftyPages) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    for (const std::uint64_t seed : {2027u, 7u}) {
        TWorkbookJob job = Book(30, 1, TBookPart::Whole);
        job.book.lowest = 1;
        job.book.seed = seed;
        job.solutions = true;
        const QString info = QString::fromUtf8(RunOn(Written(job), "pdfinfo", {"IN"}));
        const int pages = info.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
        // The planned count leaves out the solution pages although they are switched on: 1 cover,
        // 30 puzzle pages and 3 answer pages. The real PDF must therefore be longer than 34. That
        // bound also catches a failed pdfinfo, whose empty output reads as 0 pages.
        EXPECT_EQ(WorkbookPageCount(job, 30), 34);
        EXPECT_LE(pages, 50) << "30 medium puzzles with solutions take " << pages << " pages (seed " << seed << ")";
        EXPECT_GT(pages, 34) << pages;
    }
}

// Each puzzle page says how to start for its level, on every layout kind: above the boards, in
// the footer where the tiles would shrink, and one line a level on a climbing book's pages.
TEST(WorkedSolutions, EveryPuzzlePageSaysHowToStart) {
    if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    // Joins wrapped lines and squeezes blanks, so that a sentence is found wherever the page
    // breaks it.
    const auto flat = [](QString text) { return text.replace('\n', ' ').simplified(); };
    for (const TLevel level : kAllLevels) {
        TWorkbookJob job = Book(3, 1, TBookPart::Pupils);
        job.book.level = level;
        job.book.lowest = level == TLevel::Challenge ? -9 : 1;
        const QStringList pages = PageTexts(Written(job));
        ASSERT_EQ(pages.size(), 3) << LevelName(level);
        for (const QString& page : pages)
            EXPECT_TRUE(flat(page).contains(QStringLiteral("How to start: ") +
                                            QString::fromStdString(English(HowToStart(level)))))
                << LevelName(level) << "\n"
                << page.toStdString();
    }
    struct TCase {
        int count, perPage;
        TPaper paper;
        bool landscape, climb;
        std::string url;
    };
    for (const TCase& c : std::vector<TCase>{{6, 6, TPaper::Letter, true, false, "https://example.org/solve/"},
                                             {30, 6, TPaper::A4, false, true, ""},
                                             {5, 2, TPaper::A5, true, true, ""},
                                             {9, 2, TPaper::A5, false, true, "https://example.org/solve/"}}) {
        TWorkbookJob job = Book(c.count, 1, TBookPart::Pupils);
        job.book.lowest = 1;
        job.book.climb = c.climb;
        job.perPage = c.perPage;
        job.paper = c.paper;
        job.landscape = c.landscape;
        job.solveUrl = c.url;
        const std::vector<TMagicPuzzle> puzzles = Puzzles(job);
        const QStringList pages = PageTexts(Written(job, puzzles));
        // Division rounded up: 5 puzzles at two a page give (5 + 1) / 2 = 3 pages, and 30 at six
        // give 35 / 6 = 5.
        ASSERT_EQ(pages.size(), (c.count + c.perPage - 1) / c.perPage);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const std::size_t first = static_cast<std::size_t>(p * c.perPage);
            // The end is capped for a last page that is part full: with 5 puzzles at two a page,
            // the third page runs from 4 to 5 and not to 6.
            const std::vector<QString> texts =
                StartTexts(puzzles, first, std::min(puzzles.size(), first + static_cast<std::size_t>(c.perPage)));
            const QString page = flat(pages[p]);
            EXPECT_TRUE(page.contains(QStringLiteral("How to start:"))) << page.toStdString();
            for (const QString& text : texts)
                EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
            std::set<TLevel> levels;
            for (std::size_t i = first; i < first + static_cast<std::size_t>(c.perPage) && i < puzzles.size(); ++i)
                levels.insert(puzzles[i].level);
            // Puzzles of one level share one text, so a page has as many texts as different
            // levels. Where there are several, a text has to say which puzzles it is for, and so
            // begins with "Puzzle".
            EXPECT_EQ(texts.size(), levels.size());
            if (levels.size() > 1) {
                EXPECT_TRUE(texts.front().startsWith(QStringLiteral("Puzzle"))) << texts.front().toStdString();
            }
        }
    }
}

// Another language by pattern: a translator that knows one pattern by its key gets it, with
// the arguments in its own order, and what it does not know stays English.
class TGermanLastEmpty : public QTranslator {
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator returns false for
    // an empty one. This one works by code alone, so it has to say that it is not.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
        // A null string tells Qt that there is no translation, and the English source is used. The
        // same return at the end leaves unknown patterns in English.
        if (QLatin1String(context) != QLatin1String(kTeachingWordsContext)) return {};
        // The pattern's key arrives as the disambiguation, which separates patterns with the same
        // English text. The German takes %5 first, so the arguments must be filled by number and
        // not by position.
        if (QLatin1String(disambiguation) == QLatin1String("last-empty.reason"))
            return QStringLiteral("%5 ist %4, denn Linie %1 ergibt %2: %3 = %4.");
        if (QLatin1String(disambiguation) == QLatin1String("nudge.try-both")) return QStringLiteral("Probiere %1!");
        return QString::fromUtf8(source) == QStringLiteral("%1 and %2") ? QStringLiteral("%1 und %2") : QString();
    }
};

TEST(WorkedSolutions, WordsAreEnglishUntilTranslatedByPattern) {
    TWorkbookJob job = Book(8, 1, TBookPart::Whole);
    std::vector<TMagicPuzzle> puzzles;
    for (const TLevel level : kAllLevels) {
        job.book.level = level;
        job.book.lowest = level == TLevel::Challenge ? -9 : 1;
        for (const TMagicPuzzle& p : Puzzles(job)) puzzles.push_back(p);
    }
    int sentences = 0;
    for (const TMagicPuzzle& p : puzzles) {
        // The position starts from the givens with the long row across. SolutionSteps is called
        // without an orientation, so its default has to agree with this for the texts to match.
        TTeachingPosition position{p.lowest, TOrientation::LongRow, p.givens, {}};
        const std::vector<QString> printed = SolutionSteps(p);
        const std::vector<TTeachingStep> steps = TeachingSolution(p.givens, p.lowest);
        ASSERT_EQ(printed.size(), steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The reason is worded from the position before the step is played, so Advance comes
            // last in the loop. Advancing first would describe a board on which the tile is
            // already filled.
            const std::vector<TPhrase> reason = StepReason(steps[i], position);
            EXPECT_EQ(printed[i], QString::fromStdString(English(reason)));
            for (const TPhrase& sentence : reason)
                EXPECT_EQ(PhraseText(sentence), QString::fromStdString(English(sentence)));
            sentences += static_cast<int>(reason.size());
            position = Advance(std::move(position), steps[i]);
        }
    }
    // Makes sure that the comparisons covered a good number of sentences and that the loops were
    // not nearly empty.
    EXPECT_GT(sentences, 200);
    for (const TLevel level : kAllLevels)
        EXPECT_EQ(PhraseText(HowToStart(level)), QString::fromStdString(English(HowToStart(level))));

    TGermanLastEmpty german;
    // A translator works for the whole application, so it is installed after the English
    // comparisons and taken out again at the end.
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const TPhrase last{TPhraseId::LastEmptyReason,
                       {},
                       {LinePhrase(0, TOrientation::LongRow), NumberPhrase(38), TextPhrase("38 \u2212 3 \u2212 17"),
                        NumberPhrase(18), TilePhrase(2)}};
    // Tile 2 is C, counting from A at 0, and 38 - 3 - 17 = 18. The translator does not know the
    // line's name, so that argument stays English inside the German sentence.
    EXPECT_EQ(PhraseText(last), QStringLiteral("C ist 18, denn Linie ") +
                                    QString::fromStdString(English(LinePhrase(0, TOrientation::LongRow))) +
                                    QStringLiteral(" ergibt 38: 38 \u2212 3 \u2212 17 = 18."));
    // Two patterns of the same English, told apart by their keys.
    const TPhrase cases{TPhraseId::TryBothCases, {}, {TilePhrase(13), NumberPhrase(16), NumberPhrase(19)}};
    const TPhrase nudge{TPhraseId::NudgeTryBoth, {}, {TilePhrase(13), NumberPhrase(16), NumberPhrase(19)}};
    EXPECT_EQ(PhraseText(cases), QString::fromStdString(English(cases)));
    // Tile 13 is N. The German pattern uses %1 alone, and the two numbers it leaves out must not
    // be appended or left as marks.
    EXPECT_EQ(PhraseText(nudge), QStringLiteral("Probiere N!"));
    // Arguments are rendered through the translator too, and an argument's own text is never filled again.
    EXPECT_EQ(PhraseText(ListPhrase({TilePhrase(0), TextPhrase("%1")})), QStringLiteral("A und %1"));
    // Taken out before the last check, which shows that the text is worked out at each call and
    // that the German sentence was not kept.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(PhraseText(last), QString::fromStdString(English(last)));
}

}  // namespace
}  // namespace tessaly
