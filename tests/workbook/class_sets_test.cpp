// SPDX-License-Identifier: GPL-3.0-or-later
// Books as a class gets them: every layout legible, the pupils' and the teacher's copies,
// several sets, papers and titles, read back from the PDFs the writer makes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "page_trace.h"
#include "writers/workbook.h"

namespace tessaly {
namespace {

std::vector<TMagicPuzzle> Puzzles(const TWorkbookJob& job) {
    auto made = MakeBook(job.book);
    if (const auto* reason = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *reason;
        return {};
    }
    return std::get<std::vector<TMagicPuzzle>>(made);
}

QByteArray Written(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (const auto error = WriteWorkbookTo(job, puzzles, buffer)) ADD_FAILURE() << error->toStdString();
    return buffer.data();
}

QByteArray Written(const TWorkbookJob& job) { return Written(job, Puzzles(job)); }

std::string Describe(const TWorkbookJob& job) {
    return std::string(job.book.mixed ? "mixed" : "fixed") + ", " + std::to_string(job.perPage) + " a page, " +
           std::string(PaperName(job.paper)) + (job.landscape ? " landscape" : " portrait") + ", " +
           std::string(WordOf(kOrientationWords, job.book.orientation)) + ", " +
           std::string(WordOf(kShapeWords, job.shape));
}

// Every layout a teacher can ask for, with and without rough work and QR codes.
std::vector<TWorkbookJob> EveryLayout() {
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
// write in; A5 refuses more than two a page, saying so.
TEST(ClassSets, EveryLayoutHasRoomForItsParts) {
    for (TWorkbookJob job : EveryLayout())
        for (const bool scratch : {false, true})
            for (const bool qr : {false, true}) {
                job.scratch = scratch;
                job.solveUrl = qr ? "https://example.org/solve/" : "";
                const std::string what = Describe(job) + (scratch ? ", rough work" : "") + (qr ? ", QR" : "");
                const auto planned = PlanWorkbook(job);
                if (job.paper == TPaper::A5 && job.perPage > 2) {
                    ASSERT_TRUE(std::holds_alternative<std::string>(planned)) << what;
                    EXPECT_EQ(std::get<std::string>(planned),
                              "--per-page " + std::to_string(job.perPage) +
                                  " does not fit on a5: a5 takes 1 or 2 puzzles a page, so that tiles stay large "
                                  "enough to write in");
                    continue;
                }
                ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(planned))
                    << what << ": " << std::get<std::string>(planned);
                const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
                EXPECT_GE(layout.pitch / kPointsPerMm, kWorkbookMinTileMm - 1e-9) << what;
                EXPECT_EQ(layout.pageWidth > layout.pageHeight, job.landscape) << what;
                std::vector<QRectF> parts{layout.heading, layout.rule, layout.diagram};
                for (const auto* list : {&layout.boards, &layout.codes, &layout.scratch, &layout.qr})
                    parts.insert(parts.end(), list->begin(), list->end());
                EXPECT_EQ(layout.qr.size(), qr ? layout.boards.size() : 0u) << what;
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    EXPECT_TRUE(QRectF(0, 0, layout.pageWidth, layout.pageHeight).contains(parts[i]))
                        << what << " " << i;
                    for (std::size_t j = i + 1; j < parts.size(); ++j) {
                        const QRectF both = parts[i].intersected(parts[j]);
                        EXPECT_FALSE(both.width() > 0.01 && both.height() > 0.01)
                            << what << ": parts " << i << " and " << j;
                    }
                }
                if (!scratch) {
                    EXPECT_TRUE(layout.scratch.empty()) << what;
                }
                EXPECT_GE(layout.diagram.width() / kPointsPerMm, 20) << what;
            }
}

// Every combination a teacher can ask for, each page's glyphs read back: none cut by a clip
// or the page's edge, none on another text's glyphs. Rough work, QR codes, sets, titles and
// the three copies take turns over the table.
TEST(ClassSets, EveryLayoutIsLegible) {
    if (!test::HaveMutool()) GTEST_SKIP() << "mutool (mupdf-tools) is missing";
    int books = 0;
    const std::vector<TWorkbookJob> layouts = EveryLayout();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        TWorkbookJob job = layouts[i];
        if (std::holds_alternative<std::string>(PlanWorkbook(job))) continue;
        job.scratch = i % 2 == 0;
        job.solveUrl = i % 3 == 0 ? "https://example.org/tessaly/" : "";
        job.sets = 1 + static_cast<int>(i % 3);
        job.book.count = 5;
        job.title = i % 4 == 0 ? "Class 6B, week 3: magic hexagons for the whole class" : i % 4 == 1 ? "6B" : "";
        job.part = std::array{TBookPart::Whole, TBookPart::Pupils, TBookPart::Teacher}[i % 3];
        job.solutions = true;
        job.cover = true;
        ++books;
        const std::string what = Describe(job) + ", sets " + std::to_string(job.sets) + ", title \"" + job.title + "\"";
        const auto planned = PlanWorkbook(job);
        ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(planned)) << what << ": " << std::get<std::string>(planned);
        const auto pages = test::TracePdf(Written(job));
        ASSERT_FALSE(pages.empty()) << what;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto faults = test::TextFaults(pages[p]);
            EXPECT_TRUE(faults.empty()) << what << ", page " << p + 1 << ": " << faults.size() << " faults, first "
                                        << (faults.empty() ? "" : faults.front());
        }
    }
    EXPECT_GT(books, 150);
}

}  // namespace
}  // namespace tessaly
