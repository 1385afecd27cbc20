// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks written in the pseudo-translation, where every text is 40 % longer than its English,
// and each page's glyphs read back through mutool: none cut by its clip or the page's edge, none
// on another line's glyphs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <string>
#include <variant>
#include <vector>

#include "page_trace.h"
#include "documents/workbook.h"
#include "language/language.h"

namespace tessaly {
namespace {

struct TCase {
    const char* what;
    TPaper paper;
    bool landscape;
    int perPage;
    bool qr, scratch, climb;
    TBookPart part;
    const char* title;
};

// The papers and the tightest layouts each, with every kind of page: cover, puzzles with and
// without QR codes and rough work, answers and worked solutions.
const std::vector<TCase> kCases = {
    {"a4, one a page", TPaper::A4, false, 1, false, true, false, TBookPart::Whole, ""},
    {"a4, two a page, QR", TPaper::A4, false, 2, true, false, false, TBookPart::Whole, "Class 6B, week 3"},
    {"a4 landscape, four a page, climbing", TPaper::A4, true, 4, false, true, true, TBookPart::Teacher, "6B"},
    {"a4, six a page, QR", TPaper::A4, false, 6, true, false, false, TBookPart::Pupils, ""},
    {"letter landscape, six a page, QR, climbing", TPaper::Letter, true, 6, true, false, true, TBookPart::Whole,
     "Class 6B, week 3: magic hexagons for the whole class"},
    {"letter, two a page", TPaper::Letter, false, 2, false, true, false, TBookPart::Whole, ""},
    {"a5, one a page, QR", TPaper::A5, false, 1, true, true, false, TBookPart::Whole, "6B"},
    {"a5 landscape, two a page", TPaper::A5, true, 2, false, false, true, TBookPart::Teacher, ""},
};

TEST(PseudoWorkbook, EveryPageIsLegibleInTheLongerWords) {
    ASSERT_TRUE(test::HaveMutool()) << "mutool (mupdf-tools) is missing";
    const QStringList directories = QStringList{QStringLiteral(PSEUDO_TRANSLATIONS_DIR)} + TranslationDirectories();
    const TLanguageChoice choice = LanguageNamed(QStringLiteral("pseudo"), directories);
    ASSERT_TRUE(choice.language);
    ASSERT_TRUE(UseLanguage(*choice.language, directories).program);
    for (const TCase& c : kCases) {
        TWorkbookJob job;
        job.book.count = c.climb ? 30 : 7;
        job.book.seed = 41;
        job.book.lowest = -9;
        job.book.climb = c.climb;
        job.paper = c.paper;
        job.landscape = c.landscape;
        job.perPage = c.perPage;
        job.solveUrl = c.qr ? "https://example.org/tessaly/" : "";
        job.scratch = c.scratch;
        job.part = c.part;
        job.title = c.title;
        job.solutions = true;
        job.cover = true;
        const auto planned = PlanWorkbook(job);
        ASSERT_TRUE(std::holds_alternative<TWorkbookLayout>(planned)) << c.what;
        const auto made = MakeWorkbookPuzzles(job);
        ASSERT_TRUE(std::holds_alternative<std::vector<TMagicPuzzle>>(made)) << c.what;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto error = WriteWorkbookTo(job, std::get<std::vector<TMagicPuzzle>>(made), buffer);
        ASSERT_FALSE(error) << c.what << ": " << error->toStdString();
        const auto pages = test::TracePdf(buffer.data());
        ASSERT_FALSE(pages.empty()) << c.what;
        // The pseudo-translation's words reached the pages: "ŵ", which English never writes, is in the
        // padding of every message of 16 letters or more.
        int pseudo = 0;
        for (const test::TTracePage& page : pages)
            for (const test::TTraceGlyph& glyph : page.glyphs) pseudo += glyph.text == QStringLiteral("ŵ");
        EXPECT_GT(pseudo, 0) << c.what;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string> faults = test::TextFaults(pages[p]);
            std::string lines;
            for (std::size_t f = 0; f < faults.size() && f < 5; ++f) lines += "\n  " + faults[f];
            EXPECT_TRUE(faults.empty()) << c.what << ", page " << p + 1 << " of " << pages.size() << ": "
                                        << faults.size() << " faults" << lines;
        }
    }
    UseLanguage(TLanguage{});
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
