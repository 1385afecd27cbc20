// SPDX-License-Identifier: GPL-3.0-or-later
// Game-board PDFs read back as a reader sees them: the words by pdftotext, the colours by
// pdftoppm. What the presets' tables say is only used to name what should be found.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "colour_regions.h"
#include "drawing/cell_palette.h"
#include "geometry/game_presets.h"
#include "poppler_read.h"
#include "documents/game_board_writer.h"

namespace tessaly {
namespace {

constexpr double kRasterDpi = 144;
constexpr double kPtPerPx = 72 / kRasterDpi;
constexpr double kMarginPt = kGameMarginMm * 72 / 25.4;

QRgb Rgb(TPaletteColor color) {
    const TColor c = PaletteEntry(color).rgb;
    return qRgb(c.r, c.g, c.b) & 0xffffff;
}

const std::set<QRgb>& Shades() {
    static const std::set<QRgb> shades{Rgb(TPaletteColor::Light), Rgb(TPaletteColor::Medium), Rgb(TPaletteColor::Dark)};
    return shades;
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// From p to the nearest point of the box; 0 inside it.
double Distance(QPointF p, const QRectF& box) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

class GamePdf : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are missing";
    }

    // The empty board's PDF on A4, filling the page.
    QString Write(const std::string& preset, TLabelPlace labels, const QString& name) {
        TGameBoardJob job;
        job.preset = preset;
        job.start = "empty";
        job.labels = labels;
        const QString path = dir_.filePath(name);
        const auto error = WriteGameBoardFile(job, path);
        EXPECT_FALSE(error) << error->toStdString();
        return path;
    }

    QTemporaryDir dir_;
};

// A cell of the picture: its centre in pt, read from the raster, and the name written on it.
struct TCellSeen {
    QPointF centre;
    std::string name;
};

// Each round cell of the board with outside labels is one area of its shade; the same board
// with inside labels (laid out at another scale, as the labels take other room) names them.
// The two sets of centres are matched by their mean and spread.
std::vector<TCellSeen> NamedCells(const QString& outsidePdf, const QString& insidePdf, std::size_t cells) {
    std::vector<TCellSeen> out;
    const QImage image = PdfRaster(outsidePdf, 1, kRasterDpi);
    if (image.isNull()) return out;
    for (const TRegion& r : Regions(image, Shades()))
        if (r.pixels > 200) out.push_back({QPointF((r.x + 0.5) * kPtPerPx, (r.y + 0.5) * kPtPerPx), {}});
    EXPECT_EQ(out.size(), cells);
    const std::vector<TPdfPage> pages = PdfPages(insidePdf);
    if (pages.empty() || out.empty()) return {};
    std::vector<TPdfWord> names;
    for (const TPdfWord& w : pages[0].words)
        if (w.Centre().y() < pages[0].height - kMarginPt) names.push_back(w);
    EXPECT_EQ(names.size(), cells);
    if (names.size() != out.size()) return {};
    auto meanAndSpread = [](const std::vector<QPointF>& points) {
        QPointF mean;
        for (const QPointF& p : points) mean += p / static_cast<double>(points.size());
        double square = 0;
        for (const QPointF& p : points) square += std::pow(Distance(p, mean), 2) / static_cast<double>(points.size());
        return std::pair{mean, std::sqrt(square)};
    };
    std::vector<QPointF> a, b;
    for (const TCellSeen& c : out) a.push_back(c.centre);
    for (const TPdfWord& w : names) b.push_back(w.Centre());
    const auto [meanA, spreadA] = meanAndSpread(a);
    const auto [meanB, spreadB] = meanAndSpread(b);
    for (TCellSeen& c : out) {
        const QPointF there = meanB + (c.centre - meanA) * (spreadB / spreadA);
        const auto nearest = std::min_element(names.begin(), names.end(), [&](const TPdfWord& x, const TPdfWord& y) {
            return Distance(x.Centre(), there) < Distance(y.Centre(), there);
        });
        c.name = nearest->text;
    }
    std::set<std::string> distinct;
    for (const TCellSeen& c : out) distinct.insert(c.name);
    EXPECT_EQ(distinct.size(), out.size()) << "two cells took one name: the pictures do not match";
    return out;
}

// Every preset's outside labels, read from its PDF: on the page's printed area; clear of every
// cell (round cells of radius half the pitch, less 2 % for pdftotext's boxes); a pitch (± 15 %, 65 % on Hex:
// Hex's third-of-a-cell edge strips pull the centre of an edge cell's colour inward) from the edge
// cell the label names, no other cell nearer by more than a tenth of a pitch, and farther than
// it from the board's middle; all of them there once; no two overlapping.
TEST_F(GamePdf, OutsideLabelsStandBesideTheirEdgeCells) {
    for (const char* name :
         {"abalone", "glinski", "havannah8", "havannah10", "hex11", "hex13", "hex19", "side:3", "rhombus:4x7"}) {
        SCOPED_TRACE(name);
        const TGameBoard board = *FindGameBoard(name).board;
        const QString outside = Write(name, TLabelPlace::Outside, QStringLiteral("outside.pdf"));
        const QString inside = Write(name, TLabelPlace::Inside, QStringLiteral("inside.pdf"));
        const std::vector<TCellSeen> cells = NamedCells(outside, inside, board.cells.size());
        ASSERT_FALSE(cells.empty());
        const std::vector<TPdfPage> pages = PdfPages(outside);
        ASSERT_EQ(pages.size(), 1u);
        const TPdfPage& page = pages[0];

        double pitch = 1e9;
        QPointF middle;
        for (const TCellSeen& a : cells) {
            middle += a.centre / static_cast<double>(cells.size());
            for (const TCellSeen& b : cells)
                if (&a != &b) pitch = std::min(pitch, Distance(a.centre, b.centre));
        }
        const double radius = pitch / 2;
        // A player's strip, a third of a cell wide, moves what is seen of its cell's shade inward.
        const double slack = board.edgeMarks.empty() ? 0.1 : 0.6;

        // The note in the bottom margin, "cells 12.3 mm across", aside.
        std::vector<TPdfWord> labels;
        for (const TPdfWord& w : page.words)
            if (w.Centre().y() < page.height - kMarginPt) labels.push_back(w);
        std::multimap<std::string, std::string> unclaimed;  // label text to its edge cell's name
        for (const TEdgeLabel& l : board.edgeLabels) unclaimed.emplace(l.text, board.Find(l.cell)->label);
        ASSERT_EQ(labels.size(), unclaimed.size());

        const QRectF printed(kMarginPt, kMarginPt, page.width - 2 * kMarginPt, page.height - 2 * kMarginPt);
        for (const TPdfWord& label : labels) {
            SCOPED_TRACE(testing::PrintToString(label));
            EXPECT_TRUE(printed.contains(label.box));
            double nearest = 1e9;
            for (const TCellSeen& c : cells) {
                EXPECT_GE(Distance(c.centre, label.box), radius * 0.98) << "over cell " << c.name;
                nearest = std::min(nearest, Distance(c.centre, label.Centre()));
            }
            // A label stands where a cell beyond the rim would, often as near to a second edge cell.
            const TCellSeen* beside = nullptr;
            auto [it, end] = unclaimed.equal_range(label.text);
            for (; it != end && !beside; ++it)
                for (const TCellSeen& c : cells)
                    if (c.name == it->second && Distance(c.centre, label.Centre()) < nearest + pitch * slack)
                        beside = &c;
            if (beside) unclaimed.erase(std::prev(it));
            if (!beside) {
                ADD_FAILURE() << "not beside the cell it names; nearest cell " << nearest << " pt away";
                continue;
            }
            EXPECT_NEAR(Distance(beside->centre, label.Centre()), pitch, pitch * (0.05 + slack))
                << "from " << beside->name;
            EXPECT_GT(Distance(label.Centre(), middle), Distance(beside->centre, middle)) << "inside " << beside->name;
        }
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const QRectF common = labels[i].box.intersected(labels[j].box);
                EXPECT_TRUE(common.isEmpty()) << labels[i] << " over " << labels[j];
            }
    }
}

// Gliński's shades read from its PDF by name: each cell's colour sampled just above its inside
// label, where only the cell's fill is. 30 light, 30 dark and 31 medium cells, the centre f6
// medium, and no two cells a pitch apart alike.
TEST_F(GamePdf, GlinskiShadesByName) {
    const QString pdf = Write("glinski", TLabelPlace::Inside, QStringLiteral("glinski.pdf"));
    const QImage image = PdfRaster(pdf, 1, kRasterDpi);
    const std::vector<TPdfPage> pages = PdfPages(pdf);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(pages.size(), 1u);
    std::map<std::string, QPointF> centres;
    std::map<std::string, TPaletteColor> shades;
    std::map<TPaletteColor, int> counts;
    for (const TPdfWord& w : pages[0].words) {
        if (w.Centre().y() > pages[0].height - kMarginPt) continue;  // the note
        const QPointF probe(w.Centre().x(), w.box.top() - w.box.height() / 2);
        const QRgb seen = image.pixel(static_cast<int>(probe.x() / kPtPerPx), static_cast<int>(probe.y() / kPtPerPx));
        std::optional<TPaletteColor> shade;
        for (TPaletteColor c : {TPaletteColor::Light, TPaletteColor::Medium, TPaletteColor::Dark})
            if ((seen & 0xffffff) == Rgb(c)) shade = c;
        if (!shade) {
            ADD_FAILURE() << w << ": the colour above it, " << std::hex << (seen & 0xffffff) << ", is no shade";
            continue;
        }
        centres[w.text] = w.Centre();
        shades[w.text] = *shade;
        ++counts[*shade];
    }
    EXPECT_EQ(counts[TPaletteColor::Light], 30);
    EXPECT_EQ(counts[TPaletteColor::Dark], 30);
    EXPECT_EQ(counts[TPaletteColor::Medium], 31);
    ASSERT_TRUE(shades.count("f6"));
    EXPECT_EQ(shades.at("f6"), TPaletteColor::Medium);

    double pitch = 1e9;
    for (const auto& [a, p] : centres)
        for (const auto& [b, q] : centres)
            if (a != b) pitch = std::min(pitch, Distance(p, q));
    int neighbours = 0;
    for (const auto& [a, p] : centres)
        for (const auto& [b, q] : centres)
            if (a < b && Distance(p, q) < pitch * 1.1) {
                ++neighbours;
                EXPECT_NE(shades.at(a), shades.at(b)) << a << " and " << b;
            }
    // The 91 cells share 240 edges: 306 less the 66 on the rim.
    EXPECT_EQ(neighbours, 240);
}

}  // namespace
}  // namespace tessaly
