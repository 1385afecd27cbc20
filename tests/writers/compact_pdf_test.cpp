// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

#include "pdf_runs.h"
#include "formats/compact_pdf.h"
#include "formats/font_subset.h"

namespace tessaly {
namespace {

using test::ReadObjects;
using test::TPdfObjects;

// The pdftoppm calls below rasterise at 72 dpi, where one point becomes one pixel, so the pixel
// coordinates that the checks sample are the coordinates the painter drew at.
constexpr QSizeF kA4(595, 842);  // pt

// The time is fixed so that files can be compared byte for byte: 1700000000 seconds is 2023-11-14
// 22:13:20 UTC, which the tests look for as D:20231114221320Z.
TPdfInfo Info() { return {QStringLiteral("A test"), QStringLiteral("compact_pdf_test"), 1700000000}; }

// The file of what paint draws on one page, or the writer's refusal.
std::variant<QByteArray, QString> Draw(const std::function<void(QPainter&, TCompactPdf&)>& paint,
                                       bool compress = true) {
    // A pack level of 0 is for tests that look into the file's objects; the others use the level
    // kPdfPackLevel.
    TCompactPdf pdf(kA4, Info(), compress ? kPdfPackLevel : 0);
    QPainter painter;
    if (!painter.begin(&pdf)) return QStringLiteral("no painter");
    paint(painter, pdf);
    // The painter is ended before Finish() so that the drawing is complete when the file is put
    // together. The painter is declared after the device and so is also destroyed before it.
    painter.end();
    return pdf.Finish();
}

// Unwraps what Draw() made where a file is expected. A refusal is recorded as a failure with its
// reason, but the test goes on with an empty array, so callers must cope with empty bytes.
QByteArray File(const std::variant<QByteArray, QString>& made) {
    if (const auto* error = std::get_if<QString>(&made)) ADD_FAILURE() << error->toStdString();
    return std::holds_alternative<QByteArray>(made) ? std::get<QByteArray>(made) : QByteArray();
}

QFont Face(double px, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The size is set in pixels, which on this device are points of the page; a fraction is cut
    // off, so 12.9 would give 12.
    font.setPixelSize(static_cast<int>(px));
    font.setBold(bold);
    return font;
}

// What the tool wrote to its two output streams. Tests compare err with an empty string, since
// poppler reports damage in a file there.
struct TTool {
    QString out, err;
};

// A poppler tool on the file; empty when it is not installed.
std::optional<TTool> Poppler(const QString& tool, QStringList args, const QByteArray& pdf,
                             const QTemporaryDir& folder) {
    // A missing tool gives nullopt, which callers turn into a skip or leave out the check, while a
    // file that cannot be written comes back as text in err and so fails the tests that expect err
    // to be empty.
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("in.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return TTool{{}, QStringLiteral("cannot write")};
    file.close();
    // IN and OUT are placeholders, replaced wherever they occur inside an argument. The match is
    // case-sensitive, so an option such as -singlefile is left alone. OUT becomes a path without
    // an extension, to which pdftoppm adds its own ending.
    args.replaceInStrings(QStringLiteral("IN"), path);
    args.replaceInStrings(QStringLiteral("OUT"), folder.filePath(QStringLiteral("out")));
    QProcess process;
    process.start(exe, args);
    // Waits up to a minute, as the output is read from the finished process.
    process.waitForFinished(60000);
    return TTool{QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Lines drawn through the painter (Qt's layout) and through DrawLine, in the main face and in
// characters it lacks that a second family has, come back from pdftotext as they were drawn,
// each word where Qt's layout of the line puts it.
TEST(CompactPdf, TextReadsBackAsDrawnAndWhereDrawn) {
    // Qt's font database knows only the fonts it is given here: a second face to fall back to.
    static const bool second =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) >= 0;
    // Families are tried in order: characters the first one lacks are taken from the second, so
    // one line of text needs two fonts in the file.
    QFont withStars = Face(12);
    withStars.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    std::vector<std::pair<QString, QFont>> lines = {
        {QStringLiteral("Every line adds up to 38."), Face(12)},
        {QStringLiteral("\u22125 \u2013 3 \u00d7 2 = \u221211, caf\u00e9 \u00c5"), Face(12, true)},
        {QStringLiteral("Line A\u2013B\u2013C needs 38. A is 19, so B and C add up to 19."), Face(12)},
    };
    // Without the second face the stars and the arrow could not be drawn as such, so the line is
    // left out, and the word count at the end allows for that.
    if (second) lines.emplace_back(QStringLiteral("Stars \u2605\u2606 and arrows \u21d2 from another face"), withStars);
    const QByteArray pdf = File(Draw([&](QPainter& painter, TCompactPdf& device) {
        painter.setPen(Qt::black);
        // Line i has its baseline at 100 + 30i when drawn by the painter and at 400 + 30i when
        // drawn by DrawLine. With at most four lines the two blocks end at 190 and 490 and cannot
        // overlap; the box check below relies on these numbers to tell which line a word belongs
        // to.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            painter.setFont(lines[i].second);
            painter.drawText(QPointF(40, 100 + 30 * static_cast<double>(i)), lines[i].first);
            device.DrawLine(painter.transform(), QPointF(40, 400 + 30 * static_cast<double>(i)), lines[i].second,
                            lines[i].first, Qt::black);
        }
    }));
    QTemporaryDir folder;
    const auto text = Poppler(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), QStringLiteral("IN"), QStringLiteral("-")}, pdf, folder);
    // Skipping returns from the test, so the second pdftotext run below can be dereferenced
    // without another check.
    if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    EXPECT_EQ(text->err, QString());
    // Two occurrences are wanted: one from drawText and one from DrawLine.
    for (const auto& [line, font] : lines)
        EXPECT_EQ(text->out.count(line), 2) << line.toStdString() << "\n" << text->out.toStdString();

    const auto boxes = Poppler(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QStringLiteral("IN"), QStringLiteral("-")}, pdf, folder);
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    // The painter's lines use their index as key and DrawLine's use the index plus 10, which keeps
    // the two copies of a line apart as long as there are no more than ten lines.
    std::map<int, qsizetype> searched;  // per line drawn: where its next word is looked for
    int checked = 0;
    for (auto it = word.globalMatch(boxes->out); it.hasNext();) {
        const auto m = it.next();
        // Turns the top of the word's box into its baseline by adding the ascent, then measures
        // from the first baseline. A word on the third line of DrawLine has its baseline near 460,
        // which gives 360; that is over 250, so 300 is taken off, and 60 / 30 is index 2.
        double fromFirst =
            m.captured(2).toDouble() + QFontMetricsF(Face(12)).ascent() - 100;  // pt to the first baseline
        // The painter's block ends 90 pt below the first baseline and DrawLine's starts 300 pt
        // below it, so 250 separates them. Inside the loop this name hides the outer one, which
        // says whether the second face was registered.
        const bool second = fromFirst > 250;
        if (second) fromFirst -= 300;
        // Rounding absorbs differences between the box's top and the ascent of the plain 12 px
        // face, which bold or fallback text may have, up to half the 30 pt line distance.
        const int index = static_cast<int>(std::lround(fromFirst / 30));
        ASSERT_TRUE(index >= 0 && index < static_cast<int>(lines.size())) << m.captured(0).toStdString();
        const auto& [line, font] = lines[static_cast<std::size_t>(index)];
        // The search starts behind the previous word, so that a short word is not found inside an
        // earlier one. In the third line the lone "A" is looked for from position 20, after "38.",
        // and found at 21; a search from the start would stop at the "A" of "A–B–C" at 5.
        const qsizetype at = line.indexOf(m.captured(3), searched[index + (second ? 10 : 0)]);
        ASSERT_GE(at, 0) << m.captured(3).toStdString() << " in " << line.toStdString();
        searched[index + (second ? 10 : 0)] = at + m.captured(3).size();
        // Where the word's first letter starts, after any kerning with the blank before it.
        const QFontMetricsF metrics(font);
        const double expected =
            40 + metrics.horizontalAdvance(line.left(at + 1)) - metrics.horizontalAdvance(line.mid(at, 1));
        EXPECT_NEAR(m.captured(1).toDouble(), expected, 0.3)
            << m.captured(3).toStdString() << " in " << line.toStdString();
        ++checked;
    }
    // Makes sure that the loop really saw the words: had the pattern matched nothing, the checks
    // inside it would have passed without running. The factor 2 is for the two ways of drawing.
    EXPECT_EQ(checked, 2 * (5 + 9 + 17 + (second ? 7 : 0)));
}

// Each embedded font keeps the glyph ids and holds the outlines of the glyphs drawn, glyph 0
// and the few they are made of (the accents), and nothing else, read back by Qt from the file
// itself; it is embedded as its outlines make it (TrueType: FontFile2, CFF: FontFile3 as
// OpenType); the pages rasterise without complaint and the accented letters have their accents.
TEST(CompactPdf, SubsetFontsHoldOnlyTheGlyphsDrawn) {
    struct TCase {
        const char* family;
        QByteArray program, subtype;  // the descriptor's key and the CIDFont's
    };
    const std::vector<TCase> cases = {
        {"Liberation Sans", "/FontFile2", "/CIDFontType2"},
        // OpenType/CFF, from fonts-urw-base35, which has Type 1 faces of the family too (foundry urw).
        {"Nimbus Sans [UKWN]", "/FontFile3", "/CIDFontType0"},
    };
    const QString text = QStringLiteral("caf\u00e9 \u00c5 19");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.family);
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(40);
        // Qt silently replaces a family it does not have, and the test would then examine some
        // other font's outlines. QFontInfo gives the family really used; a mismatch fails this
        // case and goes on with the next.
        if (QFontInfo(font).family() != QString::fromLatin1(c.family)) {
            ADD_FAILURE() << c.family << " is not installed";
            continue;
        }
        const QByteArray pdf = File(Draw(
            [&](QPainter& painter, TCompactPdf&) {
                painter.setFont(font);
                painter.drawText(QPointF(100, 200), text);
            },
            false));
        const TPdfObjects objects = ReadObjects(pdf);
        std::vector<QByteArray> files;
        QByteArray descriptor, cidFont;
        // Objects are told apart by their keys. The CIDFont refers to a descriptor and also has
        // CIDSystemInfo, which the descriptor itself lacks; a font program is a stream with
        // Length1 (TrueType) or the subtype OpenType (CFF).
        for (const auto& [n, dictionary] : objects.dictionaries) {
            if (dictionary.contains("/FontDescriptor") && dictionary.contains("/CIDSystemInfo")) cidFont = dictionary;
            if (dictionary.contains("/Type /FontDescriptor")) descriptor = dictionary;
            if (objects.streams.count(n) && (dictionary.contains("/Length1") || dictionary.contains("/OpenType")))
                files.push_back(objects.streams.at(n));
        }
        // One face was used, so one program is expected, and files.front() below relies on there
        // being one.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(descriptor.contains(c.program)) << descriptor.toStdString();
        EXPECT_TRUE(cidFont.contains("/Subtype " + c.subtype)) << cidFont.toStdString();
        // An OpenType font program in FontFile3 came with PDF 1.6, so the header must announce
        // that version for the CFF font, while the TrueType font can do with 1.4.
        EXPECT_TRUE(pdf.startsWith(c.program == "/FontFile3" ? "%PDF-1.6" : "%PDF-1.4"));

        const QRawFont raw = QRawFont::fromFont(font);
        // Confirms that the installed face has the kind of outlines the case is meant to cover.
        // Table tags have four characters, hence the blank after CFF.
        EXPECT_EQ(raw.fontTable("CFF ").isEmpty(), c.program == "/FontFile2");
        // Loaded at 40 px, the size of the original face, so that the outlines of the two can be
        // compared without scaling.
        const QRawFont subset(files.front(), 40);
        ASSERT_TRUE(subset.isValid());
        // Glyph 0, the one for missing characters, has to be in a font program even when the text
        // does not use it.
        std::set<quint32> drawn{0};
        for (const quint32 g : raw.glyphIndexesForString(text)) drawn.insert(g);
        const auto read = TFontProgram::Read(files.front());
        ASSERT_TRUE(std::holds_alternative<TFontProgram>(read)) << std::get<QString>(read).toStdString();
        const std::size_t glyphs = std::get<TFontProgram>(read).Face().advances.size();
        // With ids kept, the subset must still reach up to the highest glyph drawn: if that is
        // 200, there have to be at least 201 glyphs. A subset that renumbered its glyphs would be
        // far shorter.
        EXPECT_GT(glyphs, *drawn.rbegin()) << "glyph ids moved";
        std::set<quint32> outlined, extra;
        for (quint32 g = 0; g < glyphs; ++g) {
            const QPainterPath kept = subset.pathForGlyph(g);
            // A glyph dropped from the subset keeps its id but has no outline, and a blank has
            // none in the first place, so neither counts as kept.
            if (kept.isEmpty()) continue;
            outlined.insert(g);
            if (drawn.count(g))
                EXPECT_EQ(kept, raw.pathForGlyph(g)) << "glyph " << g;
            else
                extra.insert(g);
        }
        // The reverse check: a drawn glyph may be without an outline only if the original has none
        // either, as with the blank in the text.
        for (const quint32 g : drawn)
            EXPECT_TRUE(raw.pathForGlyph(g).isEmpty() || outlined.count(g)) << "glyph " << g << " lost";
        EXPECT_LE(extra.size(), 4u) << "glyphs kept that were not drawn: more than é's e and acute, Å's A and ring";

        QTemporaryDir folder;
        const auto raster = Poppler(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), QStringLiteral("IN"), QStringLiteral("OUT")},
                                    pdf, folder);
        if (!raster) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
        EXPECT_EQ(raster->err, QString());
        const QImage page(folder.filePath(QStringLiteral("out.png")));
        ASSERT_FALSE(page.isNull());
        // Above the x-height of "caf", where only the é's accent and the Å's ring reach.
        const auto ink = [&](int left, int right) {
            int count = 0;
            for (int y = 200 - 30; y < 200 - 22; ++y)
                for (int x = left; x < right; ++x) count += qGray(page.pixel(x, y)) < 128;
            return count;
        };
        // The é starts where the advance of "caf" ends, counted from the text's left edge at 100.
        const double e = 100 + QFontMetricsF(font).horizontalAdvance(QStringLiteral("caf"));
        EXPECT_GT(ink(static_cast<int>(e), static_cast<int>(e) + 20), 5);
        // The range stops 12 px before the é to leave out the f, whose stem rises into these rows;
        // c and a must leave them empty.
        EXPECT_EQ(ink(100, static_cast<int>(e) - 12), 0);
    }
}

// Two separate devices get the same drawing, with aligned text, a dashed curve, a second page and
// a form, and the whole files are compared. Anything that varies from run to run, such as a clock
// time or an order by address, would show up here.
TEST(CompactPdf, TheSameDrawingGivesTheSameBytes) {
    const auto paint = [](QPainter& painter, TCompactPdf& pdf) {
        painter.setFont(Face(14, true));
        painter.drawText(QRectF(10, 10, 200, 20), Qt::AlignCenter, QStringLiteral("Answers \u2605"));
        painter.setPen(QPen(Qt::red, 2, Qt::DashLine));
        painter.drawEllipse(QPointF(300, 300), 50, 30);
        pdf.NewPage();
        pdf.Repeat(3, [&] { painter.drawRect(QRectF(20, 20, 40, 40)); });
    };
    const QByteArray first = File(Draw(paint));
    EXPECT_EQ(File(Draw(paint)), first);
    EXPECT_TRUE(first.contains("/Title (A test) /Creator (compact_pdf_test) /CreationDate (D:20231114221320Z)"))
        << first.left(600).toStdString();
    // The blank after the number keeps counts such as 20 from matching.
    EXPECT_TRUE(first.contains("/Count 2 "));
}

// A rectangle clipped to a smaller one, rotated, dashed, and a form shown on a second page:
// ink where the drawing is, none where the clip cuts it off.
TEST(CompactPdf, ShapesClipsTransformsAndFormsRasteriseAsDrawn) {
    const QByteArray pdf = File(Draw([](QPainter& painter, TCompactPdf& pdf) {
        painter.save();
        // The fill covers 50 to 250 in both directions but may show only from 100 to 150. The
        // points 75 and 200 checked below lie inside the fill and outside the clip, one on either
        // side.
        painter.setClipRect(QRectF(100, 100, 50, 50));
        painter.fillRect(QRectF(50, 50, 200, 200), Qt::black);
        painter.restore();
        painter.fillRect(QRectF(300, 100, 20, 20), Qt::black);  // after the clip: whole
        painter.save();
        // The painter applies the last transform first: the end point (40, 0) is scaled to (80,
        // 0), turned to about (56.6, 56.6) and moved to about (456.6, 456.6). Another order of
        // these calls would put the line elsewhere.
        painter.translate(400, 400);
        painter.rotate(45);
        painter.scale(2, 1);
        painter.setPen(QPen(Qt::black, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(0, 0), QPointF(40, 0));
        painter.restore();
        // The number is the form's key. The second page uses the same key with a callback that
        // would blacken the whole page, so a page that shows just the small square proves that the
        // first drawing was reused.
        pdf.Repeat(1, [&] { painter.fillRect(QRectF(500, 700, 30, 30), Qt::black); });
        pdf.NewPage();
        pdf.Repeat(1, [&] { painter.fillRect(QRectF(0, 0, 595, 842), Qt::black); });  // shown, not drawn
    }));
    QTemporaryDir folder;
    const auto raster = Poppler(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                 QStringLiteral("IN"), QStringLiteral("OUT")},
                                pdf, folder);
    if (!raster) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    EXPECT_EQ(raster->err, QString());
    // Without -singlefile pdftoppm numbers its pages, hence out-1 and out-2.
    const QImage one(folder.filePath(QStringLiteral("out-1.png"))), two(folder.filePath(QStringLiteral("out-2.png")));
    ASSERT_FALSE(one.isNull() || two.isNull());
    const auto dark = [](const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 64; };
    const auto black = [&](int x, int y) { return dark(one, x, y); };
    EXPECT_TRUE(black(125, 125));
    EXPECT_FALSE(black(75, 75));
    EXPECT_FALSE(black(200, 200));
    EXPECT_TRUE(black(310, 110));
    // The line, scaled twice along its length and turned 45°, ends about 57 pt down and right.
    EXPECT_TRUE(black(400 + 50, 400 + 50));
    // The pen's square cap lengthens the line by 2 units, scaled to 4, so its ink ends about 59 to
    // 61 px from the start in each direction and 62 is clear. At 50 it would be clear too if the
    // scaling were lost, as the line would then end near 28.
    EXPECT_FALSE(black(400 + 62, 400 + 62));
    EXPECT_TRUE(black(515, 715));
    EXPECT_TRUE(dark(two, 515, 715)) << "the form is not shown again";
    EXPECT_FALSE(dark(two, 100, 100)) << "the form's second drawing was drawn";
}

// What the writer cannot draw is a reason, never a page with something missing.
// A workbook of 0.001 mm tiles sets its numbers far below a pixel, where Qt's face for them has
// no family and no tables: the writer crashed on it.
TEST(CompactPdf, TextBelowAPixelIsLeftOutAndTheRestDrawn) {
    QFont tiny(QStringLiteral("Liberation Sans"));
    tiny.setPointSizeF(0.01);
    const QByteArray pdf = File(Draw([&](QPainter& painter, TCompactPdf& device) {
        painter.setFont(tiny);
        painter.drawText(QPointF(10, 10), QStringLiteral("unseen"));
        device.DrawLine(painter.transform(), QPointF(10, 20), tiny, QStringLiteral("unseen too"), Qt::black);
        painter.setFont(Face(12));
        painter.drawText(QPointF(100, 100), QStringLiteral("Seen"));
    }));
    // An empty array would mean that the writer refused the page; text too small to see must not
    // cost the rest of it. This holds even where pdftotext is missing and the check below is left
    // out.
    ASSERT_FALSE(pdf.isEmpty());
    const QTemporaryDir folder;
    if (const auto text =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("IN"), QStringLiteral("-")}, pdf, folder)) {
        // Trimming removes the line ends and the form feed that pdftotext puts after a page.
        EXPECT_EQ(text->out.trimmed(), QStringLiteral("Seen"));
        EXPECT_EQ(text->err, QString());
    }
}

// Each case paints one unsupported thing, and the result must be the reason instead of a file. The
// wording is compared in full, so changing a message in the writer means changing it here.
TEST(CompactPdf, WhatItCannotDrawIsRefusedWithTheReason) {
    struct TCase {
        const char* what;
        std::function<void(QPainter&)> paint;
        // The part of the message that differs; the comparison below puts it into the common
        // sentence.
        QString says;
    };
    const std::vector<TCase> cases = {
        {"picture", [](QPainter& p) { p.drawImage(QPointF(0, 0), QImage(4, 4, QImage::Format_RGB32)); }, "pictures"},
        {"gradient", [](QPainter& p) { p.fillRect(QRectF(0, 0, 10, 10), QBrush(QLinearGradient(0, 0, 10, 10))); },
         "brushes other than solid colours"},
        {"opacity",
         [](QPainter& p) {
             p.setOpacity(0.5);
             p.fillRect(QRectF(0, 0, 10, 10), Qt::black);
         },
         "transparency"},
        {"translucent colour", [](QPainter& p) { p.fillRect(QRectF(0, 0, 10, 10), QColor(0, 0, 0, 100)); },
         "transparency"},
        {"composition",
         [](QPainter& p) {
             p.setCompositionMode(QPainter::CompositionMode_Multiply);
             p.fillRect(QRectF(0, 0, 10, 10), Qt::black);
         },
         "composition modes"},
        {"perspective",
         [](QPainter& p) {
             QTransform t;
             // The third value is the horizontal projection term; being other than 0, it makes the
             // transform a perspective one, which the affine matrices of PDF cannot express.
             t.setMatrix(1, 0, 0.001, 0, 1, 0, 0, 0, 1);
             p.setTransform(t);
             p.drawLine(QPointF(0, 0), QPointF(10, 10));
         },
         "perspective"},
        {"capitals",
         [](QPainter& p) {
             QFont font = Face(10);
             font.setCapitalization(QFont::AllUppercase);
             p.setFont(font);
             p.drawText(QPointF(10, 10), QStringLiteral("loud"));
         },
         "capitalised text"},
    };
    for (const TCase& c : cases) {
        const auto made = Draw([&](QPainter& painter, TCompactPdf&) {
            // An ordinary fill comes first, so that the case also shows that a page with something
            // good on it is refused as a whole.
            painter.fillRect(QRectF(0, 0, 5, 5), Qt::black);
            c.paint(painter);
        });
        ASSERT_TRUE(std::holds_alternative<QString>(made)) << c.what;
        EXPECT_EQ(std::get<QString>(made), QStringLiteral("cannot draw %1 into the PDF").arg(c.says)) << c.what;
    }
    // Refusal depends on what is drawn, not on the painter's state in passing: half opacity that
    // is reset before the fill must still give a file.
    EXPECT_TRUE(std::holds_alternative<QByteArray>(Draw([](QPainter& p, TCompactPdf&) {
        p.setOpacity(0.5);  // set, but nothing drawn with it
        p.setOpacity(1);
        p.fillRect(QRectF(0, 0, 10, 10), QColor(10, 20, 30));
    })));
}

// What the compact device cannot draw, WriteCompactPdf draws again through Qt's PDF writer: the
// same pages, forms, lines and title, dated as asked and the same bytes from run to run.
TEST(CompactPdf, WhatItCannotDrawGoesThroughQtsWriterInstead) {
    // The drawing is the same for both routes but for the alpha of the first square, which alone
    // decides whether the compact device can take it.
    const auto write = [](bool translucent) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const auto error =
            WriteCompactPdf(kA4, Info(), kPdfPackLevel, buffer, [&](QPainter& painter, TCompactPdf& pdf) {
                painter.fillRect(QRectF(100, 100, 50, 50), translucent ? QColor(255, 0, 0, 128) : QColor(Qt::red));
                pdf.DrawLine(painter.transform(), QPointF(40, 300), Face(12), QStringLiteral("Seen on page one"),
                             Qt::black);
                pdf.NewPage();
                pdf.Repeat(1, [&] { painter.fillRect(QRectF(500, 700, 30, 30), Qt::black); });
                // No value means that the painting itself went well; WriteCompactPdf reports
                // success in the same way.
                return std::optional<QString>();
            });
        EXPECT_EQ(error, std::nullopt);
        return buffer.data();
    };
    const QByteArray compact = write(false), qt = write(true);
    // Qt writes its text strings in UTF-16.
    static constexpr char kProducer[] = "/Producer (\xFE\xFF\0Q\0t", kTitle[] = "/Title (\xFE\xFF\0A\0 \0t\0e\0s\0t";
    // The lengths are given because the UTF-16 text contains zero bytes, at which a plain C string
    // would end. One is taken off for the terminator that sizeof counts.
    const QByteArray producer(kProducer, sizeof kProducer - 1), title(kTitle, sizeof kTitle - 1);
    // The producer entry tells which writer made the file, so these two checks prove that the
    // routes really differ.
    EXPECT_FALSE(compact.contains(producer));
    EXPECT_TRUE(qt.contains(producer)) << qt.left(400).toStdString();
    EXPECT_TRUE(qt.contains(title));
    EXPECT_TRUE(qt.contains("/CreationDate (D:20231114221320Z)")) << "dated by the clock";
    EXPECT_EQ(write(true), qt);

    QTemporaryDir folder;
    // Both files must pass the same checks, apart from the colour of the translucent square. The
    // second pass writes over the first one's images in the folder.
    for (const bool throughQt : {false, true}) {
        const QByteArray& pdf = throughQt ? qt : compact;
        const auto text =
            Poppler(QStringLiteral("pdftotext"), {QStringLiteral("IN"), QStringLiteral("-")}, pdf, folder);
        if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
        // pdftotext ends a page with a form feed, so two pages split into three pieces, the last
        // being what follows the second page.
        EXPECT_EQ(text->out.split(QLatin1Char('\f')).size(), 3) << "two pages and the end";
        EXPECT_TRUE(text->out.contains(QStringLiteral("Seen on page one"))) << text->out.toStdString();
        const auto raster = Poppler(QStringLiteral("pdftoppm"),
                                    {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                     QStringLiteral("IN"), QStringLiteral("OUT")},
                                    pdf, folder);
        const QImage one(folder.filePath(QStringLiteral("out-1.png"))),
            two(folder.filePath(QStringLiteral("out-2.png")));
        ASSERT_FALSE(one.isNull() || two.isNull());
        EXPECT_EQ(qRed(one.pixel(125, 125)), 255);
        // Red with alpha 128 over white paper lets 255 - 128 = 127 of the green through, while
        // opaque red leaves 0; the red channel is 255 either way.
        EXPECT_EQ(qGreen(one.pixel(125, 125)), throughQt ? 127 : 0) << "the red's transparency";
        EXPECT_LT(qGray(two.pixel(515, 715)), 64) << "the form";
    }
}

}  // namespace
}  // namespace tessaly
