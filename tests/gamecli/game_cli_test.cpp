// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-render --board, run as a user runs it: every fact is read back from the files it
// writes (pixels, pdftotext -bbox, pdftoppm rasters, DXF and SVG text).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/cell_palette.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"
#include "colour_regions.h"
#include "poppler_read.h"

namespace tessaly {
namespace {

struct TRun {
    int status;
    QString err;
};

TRun Run(const QString& program, const QStringList& args, const QString& folder) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    process.setWorkingDirectory(folder);
    process.start();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

TRun Render(const QStringList& args, const QString& folder) {
    return Run(QStringLiteral(TESSALY_RENDER_EXE), args, folder);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TWord {
    std::string text;
    double x, y;  // centre, pt
};

std::vector<TWord> Words(const QString& pdf, int page = 1) {
    std::vector<TWord> words;
    for (const TPdfPage& p : PdfPages(pdf, page, page))
        for (const TPdfWord& w : p.words) words.push_back({w.text, w.Centre().x(), w.Centre().y()});
    return words;
}

const TGameBoard& Preset(const std::string& name, const std::string& start = {}) {
    static std::map<std::string, TGameBoard> boards;
    const std::string key = name + "/" + start;
    if (!boards.count(key)) boards.emplace(key, *FindGameBoard(name, start).board);
    return boards.at(key);
}

QRgb Rgb(TPaletteColor color) {
    const TColor c = PaletteEntry(color).rgb;
    return qRgb(c.r, c.g, c.b) & 0xffffff;
}

class GameCli : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Folder() const { return dir_.path(); }
    void RenderOk(const QStringList& args) {
        const TRun run = Render(args, Folder());
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
    }

    QTemporaryDir dir_;
};

struct TPresetFacts {
    const char* name;
    int cells;
    std::vector<int> shades;  // cells of each shade, fewest first
};

const std::vector<TPresetFacts> kPresets = {
    {"abalone", 61, {61}},      {"glinski", 91, {30, 30, 31}}, {"havannah8", 169, {169}},
    {"havannah10", 271, {271}}, {"hex11", 121, {121}},         {"hex13", 169, {169}},
    {"hex19", 361, {361}},      {"side:3", 19, {19}},          {"rhombus:4x7", 28, {28}},
};

// Each cell is one area of its shade in the PNG, neighbours (one pitch apart) never of one
// shade: Gliński's three colours, the others' one.
TEST_F(GameCli, EveryPresetsCellsAndShadesAreInThePicture) {
    const std::set<QRgb> shades{Rgb(TPaletteColor::Light), Rgb(TPaletteColor::Medium), Rgb(TPaletteColor::Dark)};
    for (const TPresetFacts& preset : kPresets) {
        SCOPED_TRACE(preset.name);
        RenderOk({"--board", preset.name, "--start", "empty", "--labels", "none", "--shape", "hexagons", "--plain",
                  "-o", "board.png"});
        const QImage image(Path("board.png"));
        ASSERT_FALSE(image.isNull());
        std::vector<TRegion> cells;
        for (const TRegion& r : Regions(image, shades))
            if (r.pixels > 200) cells.push_back(r);  // a 36 px cell has about 1100
        ASSERT_EQ(static_cast<int>(cells.size()), preset.cells);
        std::map<QRgb, int> perShade;
        for (const TRegion& r : cells) ++perShade[r.color];
        std::vector<int> counts;
        for (const auto& [color, n] : perShade) counts.push_back(n);
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts, preset.shades);
        if (preset.shades.size() > 1) {
            int neighbours = 0;
            for (const TRegion& a : cells)
                for (const TRegion& b : cells)
                    if (&a < &b && std::hypot(a.x - b.x, a.y - b.y) < 36 * 1.3) {
                        ++neighbours;
                        EXPECT_NE(a.color, b.color) << "cells at " << a.x << "," << a.y << " and " << b.x << "," << b.y;
                    }
            // Gliński's 91 cells share 240 edges: 306 less the 66 on the rim.
            EXPECT_EQ(neighbours, 240);
        }
    }
}

double CellPitchPt(const std::vector<TWord>& words) {
    for (std::size_t i = 0; i + 3 < words.size(); ++i)
        if (words[i].text == "cells" && words[i + 2].text == "mm") return std::stod(words[i + 1].text) * 72 / 25.4;
    ADD_FAILURE() << "no cell size printed";
    return 0;
}

// Inside labels: one per cell, its game's name, standing on its cell: neighbours' labels one
// pitch apart, everyone else's farther.
TEST_F(GameCli, InsideLabelsNameEachCellWhereItIs) {
    for (const char* name : {"abalone", "glinski", "havannah8", "hex11", "rhombus:3x5"}) {
        SCOPED_TRACE(name);
        RenderOk({"--board", name, "--start", "empty", "--labels", "inside", "-o", "board.pdf"});
        const std::vector<TWord> words = Words(Path("board.pdf"));
        const double pitch = CellPitchPt(words);
        const TGameBoard& board = Preset(name);
        std::map<std::string, TWord> byText;
        for (const TWord& w : words) byText.emplace(w.text, w);
        for (const TCellStyle& a : board.cells) {
            ASSERT_TRUE(byText.count(a.label)) << a.label;
            for (int k = 0; k < 6; ++k) {
                const TCellStyle* b = board.Find(Neighbour(a.cell, k));
                if (!b) continue;
                const TWord &wa = byText.at(a.label), &wb = byText.at(b->label);
                // Names beside a player's strip stand 0.06 pitch off their cell's middle.
                const double slack = board.edgeMarks.empty() ? 0.1 : 0.22;
                EXPECT_NEAR(std::hypot(wa.x - wb.x, wa.y - wb.y), pitch, pitch * slack) << a.label << " " << b->label;
            }
        }
        // Letters of the note aside, the page holds the labels and nothing else.
        EXPECT_EQ(words.size(), board.cells.size() + 4);
    }
}

// Outside labels: each row and column name where the game writes it, and no cell names.
TEST_F(GameCli, OutsideLabelsAreTheLineNames) {
    for (const char* name : {"abalone", "havannah10", "hex19"}) {
        SCOPED_TRACE(name);
        RenderOk({"--board", name, "--start", "empty", "-o", "board.pdf"});
        std::multiset<std::string> seen, expected;
        // The note in the page's bottom margin, "cells 12.3 mm across", aside: the line of "cells".
        const std::vector<TWord> words = Words(Path("board.pdf"));
        double noteY = -1;
        for (const TWord& w : words)
            if (w.text == "cells") noteY = w.y;
        for (const TWord& w : words)
            if (std::abs(w.y - noteY) > 1) seen.insert(w.text);
        for (const TEdgeLabel& l : Preset(name).edgeLabels) expected.insert(l.text);
        EXPECT_EQ(seen, expected);
    }
}

struct TStartFacts {
    const char* board;
    const char* start;
    int white, black;
};

// Pieces read back from the PDF: chess men are their glyphs; discs are plain filled discs,
// their letters only in the cutting files.
TEST_F(GameCli, StartsPutTheirPiecesOnTheBoard) {
    const std::vector<TStartFacts> starts = {{"abalone", "standard", 14, 14},     {"abalone", "belgian-daisy", 14, 14},
                                             {"abalone", "german-daisy", 14, 14}, {"abalone", "empty", 0, 0},
                                             {"glinski", "standard", 18, 18},     {"glinski", "empty", 0, 0}};
    const std::string whiteMen = "\u2654\u2655\u2656\u2657\u2658\u2659",
                      blackMen = "\u265a\u265b\u265c\u265d\u265e\u265f";
    for (const TStartFacts& s : starts) {
        SCOPED_TRACE(std::string(s.board) + " " + s.start);
        RenderOk({"--board", s.board, "--start", QString(s.start).toUpper(), "--labels", "none", "-o", "board.pdf"});
        int white = 0, black = 0;
        for (const TWord& w : Words(Path("board.pdf"))) {
            white += w.text == "W" || (w.text.size() == 3 && whiteMen.find(w.text) != std::string::npos);
            black += w.text == "B" || (w.text.size() == 3 && blackMen.find(w.text) != std::string::npos);
        }
        const bool discs = std::string(s.board) == "abalone";
        EXPECT_EQ(white, discs ? 0 : s.white);
        EXPECT_EQ(black, discs ? 0 : s.black);
    }
}

using TKey = std::pair<long long, long long>;
TKey Key(double x, double y) { return {std::llround(x * 1000), std::llround(y * 1000)}; }

// The DXF parsed back: the rim's closed LWPOLYLINE on CUT and every LINE on SCORE distinct
// segments, together each cell edge once, and the labels on ENGRAVE.
TEST_F(GameCli, DxfCutsEachEdgeOnceAndEngravesTheLabels) {
    for (const auto& [name, labels, texts] :
         {std::tuple{"abalone", "outside", 0}, std::tuple{"side:6", "inside", 91}, std::tuple{"hex11", "none", 0}}) {
        SCOPED_TRACE(name);
        RenderOk({"--board", name, "--shape", "hexagons", "--labels", labels, "--cell-mm", "25", "-o", "board.dxf"});
        std::istringstream in(Read(Path("board.dxf")).toStdString());
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::string code, value; std::getline(in, code) && std::getline(in, value);) {
            auto trim = [](std::string s) {
                s.erase(0, s.find_first_not_of(' '));
                while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
                return s;
            };
            pairs.emplace_back(trim(code), trim(value));
        }
        std::set<std::pair<TKey, TKey>> segments;
        int lines = 0, engraved = 0;
        double longest = 0, shortest = 1e9;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (pairs[i] != std::pair<std::string, std::string>{"0", "LINE"} &&
                pairs[i] != std::pair<std::string, std::string>{"0", "TEXT"} &&
                pairs[i] != std::pair<std::string, std::string>{"0", "LWPOLYLINE"})
                continue;
            std::map<std::string, std::string> group;
            std::vector<std::pair<double, double>> vertices;
            for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != "0"; ++j) {
                group[pairs[j].first] = pairs[j].second;
                if (pairs[j].first == "20")
                    vertices.emplace_back(std::stod(pairs[j - 1].second), std::stod(pairs[j].second));
            }
            if (pairs[i].second == "TEXT") {
                EXPECT_EQ(group["8"], "ENGRAVE");
                ++engraved;
                continue;
            }
            if (pairs[i].second == "LWPOLYLINE") {
                if (group["8"] != "CUT") continue;
                for (std::size_t v = 0; v < vertices.size(); ++v, ++lines) {
                    const auto [x1, y1] = vertices[v];
                    const auto [x2, y2] = vertices[(v + 1) % vertices.size()];
                    const double length = std::hypot(x2 - x1, y2 - y1);
                    longest = std::max(longest, length), shortest = std::min(shortest, length);
                    segments.insert(std::minmax(Key(x1, y1), Key(x2, y2)));
                }
                continue;
            }
            EXPECT_EQ(group["8"], "SCORE");
            ++lines;
            const double x1 = std::stod(group["10"]), y1 = std::stod(group["20"]);
            const double x2 = std::stod(group["11"]), y2 = std::stod(group["21"]);
            const double length = std::hypot(x2 - x1, y2 - y1);
            longest = std::max(longest, length), shortest = std::min(shortest, length);
            segments.insert(std::minmax(Key(x1, y1), Key(x2, y2)));
        }
        const TGameBoard& board = Preset(name);
        EXPECT_EQ(lines, GridEdgeCount(board.grid));
        EXPECT_EQ(static_cast<int>(segments.size()), lines);
        // A hexagon 25 mm across its flats has sides of 25 / √3 mm.
        EXPECT_NEAR(shortest, 25 / std::sqrt(3.0), 1e-3);
        EXPECT_NEAR(longest, 25 / std::sqrt(3.0), 1e-3);
        // Each piece of the start (Abalone's standard) adds its colour's letter.
        const auto pieces = std::count_if(board.cells.begin(), board.cells.end(),
                                          [](const TCellStyle& c) { return c.piece.has_value(); });
        const int expectedTexts = std::string(labels) == "outside" ? static_cast<int>(board.edgeLabels.size()) : texts;
        EXPECT_EQ(engraved, expectedTexts + pieces);
    }
    EXPECT_EQ(GridEdgeCount(HexagonGrid(6)), 306);
}

// The cutting SVG holds the same edges, sized in mm: the rim on CUT, the others on SCORE.
TEST_F(GameCli, CutSvgHasEachEdgeOnceInItsGroup) {
    RenderOk({"--board", "side:6", "--shape", "hexagons", "--cut", "--labels", "inside", "--cell-mm", "20", "-o",
              "cut.svg"});
    const QString svg = QString::fromUtf8(Read(Path("cut.svg")));
    const int cut = static_cast<int>(svg.indexOf(QStringLiteral("<g id=\"CUT\"")));
    const int engrave = static_cast<int>(svg.indexOf(QStringLiteral("<g id=\"ENGRAVE\"")));
    ASSERT_GT(cut, 0);
    ASSERT_GT(engrave, cut);
    std::set<std::pair<TKey, TKey>> segments;
    int lines = 0;
    static const QRegularExpression kLine(
        QStringLiteral(R"re(<line x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" y2="([\d.]+)"/>)re"));
    for (auto it = kLine.globalMatch(svg.left(engrave)); it.hasNext(); ++lines) {
        const auto m = it.next();
        segments.insert(std::minmax(Key(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    Key(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    static const QRegularExpression kRim(QStringLiteral(R"re(<polygon points="([\d., ]+)"/>)re"));
    const auto rim = kRim.match(svg.mid(cut, engrave - cut));
    ASSERT_TRUE(rim.hasMatch());
    const QStringList corners = rim.captured(1).split(u' ');
    for (qsizetype i = 0; i < corners.size(); ++i, ++lines) {
        const QStringList a = corners[i].split(u','), b = corners[(i + 1) % corners.size()].split(u',');
        segments.insert(std::minmax(Key(a[0].toDouble(), a[1].toDouble()), Key(b[0].toDouble(), b[1].toDouble())));
    }
    EXPECT_EQ(lines, 306);
    EXPECT_EQ(segments.size(), 306u);
    EXPECT_EQ(svg.mid(engrave).count(QStringLiteral("<text ")), 91);
    EXPECT_FALSE(svg.left(engrave).contains(QStringLiteral("<text")));
    // 11 cells across the flats of the long row, and half a cell of margin each side.
    static const QRegularExpression kWidth(QStringLiteral(R"re(width="([\d.]+)mm")re"));
    EXPECT_NEAR(kWidth.match(svg).captured(1).toDouble(), 11 * 20 + 20, 0.01);
}

// The picture SVG carries its size in mm: the board at its cell size and a 5 mm border.
TEST_F(GameCli, SvgIsSizedInMillimetres) {
    RenderOk({"--board", "side:4", "--shape", "hexagons", "--labels", "none", "--cell-mm", "30", "-o", "board.svg"});
    const QString svg = QString::fromUtf8(Read(Path("board.svg")));
    static const QRegularExpression kSize(QStringLiteral(R"re(width="([\d.]+)mm" height="([\d.]+)mm")re"));
    const auto m = kSize.match(svg);
    ASSERT_TRUE(m.hasMatch());
    // Long row of 7 cells: 210 mm; the height, 7 corner-to-corner rows: 30 × (1 + 3 × 6 / 2) / √3 mm. Whole pt round
    // up.
    EXPECT_NEAR(m.captured(1).toDouble(), 210 + 10, 0.36);
    EXPECT_NEAR(m.captured(2).toDouble(), 30 * (2 + 6 * 1.5) / std::sqrt(3.0) + 10, 0.36);
}

// Each run is a process of its own, with its own hash seed and clock: the file must not change.
TEST_F(GameCli, TheSameOptionsGiveTheSameBytes) {
    const QStringList boards[] = {
        {"--board", "glinski", "--shape", "hexagons"},
        {"--board", "havannah8", "--cell-mm", "30", "--tile-pages"},
    };
    for (const QStringList& board : boards) {
        RenderOk(board + QStringList{"-o", "first.pdf"});
        QThread::sleep(1);  // a date from the clock would now differ
        RenderOk(board + QStringList{"-o", "again.pdf"});
        EXPECT_EQ(Read(Path("first.pdf")), Read(Path("again.pdf"))) << board.join(' ').toStdString();
    }
}

// Dark pixels of a grey raster, as (x, y) lists per band.
struct TRaster {
    QImage image;
    double dpi;
    bool Dark(int x, int y) const { return qGray(image.pixel(x, y)) < 100; }
    double Mm(double px) const { return px * 25.4 / dpi; }
};

TRaster Raster(const QString& pdf, int page, double dpi) { return {PdfRaster(pdf, page, dpi, true), dpi}; }

// The centre of a registration mark near (xMm, yMm): the centroid of the dark pixels in a
// 9 mm square round it, and how many there are (none: the mark does not show).
struct TMark {
    double x = 0, y = 0;
    int dark = 0;
};
TMark MarkNear(const TRaster& r, double xMm, double yMm) {
    const double pxPerMm = r.dpi / 25.4;
    TMark mark;
    double sx = 0, sy = 0;
    for (int y = static_cast<int>((yMm - 4.5) * pxPerMm); y < (yMm + 4.5) * pxPerMm; ++y)
        for (int x = static_cast<int>((xMm - 4.5) * pxPerMm); x < (xMm + 4.5) * pxPerMm; ++x)
            if (r.Dark(x, y)) sx += x, sy += y, ++mark.dark;
    if (mark.dark) mark.x = sx / mark.dark, mark.y = sy / mark.dark;
    return mark;
}

// The leftmost or rightmost dark pixel of the board inside the content area.
double BoardEdge(const TRaster& r, double marginMm, bool left) {
    const int inset = static_cast<int>(std::ceil(r.dpi * (marginMm + 0.5) / 25.4));
    double found = left ? 1e9 : -1;
    for (int y = inset; y < r.image.height() - inset; ++y)
        for (int x = inset; x < r.image.width() - inset; ++x)
            if (r.Dark(x, y)) {
                found = left ? std::min(found, static_cast<double>(x)) : std::max(found, static_cast<double>(x));
                if (left) break;
            }
    return found;
}

// The first page says how to print and join; each sheet says where the glue goes and where to
// trim. Over three sheets side by side the board is assembled by the registration marks, which
// stand in the overlaps and so show on both sheets of a seam, and measured from its leftmost
// outline pixel on the first sheet to its rightmost on the last.
TEST_F(GameCli, TiledSheetsAssembleToTheTrueSize) {
    // side:9 in rows: 17 cells of 30 mm across the long row, 510 mm: three A4 sheets' width;
    // 433 mm high, two sheets'.
    RenderOk({"--board", "side:9", "--shape", "hexagons", "--labels", "none", "--plain", "--cell-mm", "30",
              "--tile-pages", "--overlap-mm", "10", "--orientation", "row", "-o", "tiled.pdf"});
    auto text = [&](int page) {
        std::string words;
        for (const TWord& w : Words(Path("tiled.pdf"), page)) words += w.text + " ";
        return words;
    };
    const std::string assembly = text(1);
    EXPECT_NE(assembly.find("Print at 100 % (actual size), not fit to page."), std::string::npos) << assembly;
    EXPECT_NE(assembly.find("overlap by 10 mm."), std::string::npos) << assembly;
    EXPECT_NE(assembly.find("6 sheets of A4 in 2 rows of 3; cells 30 mm across"), std::string::npos) << assembly;
    EXPECT_NE(assembly.find("Sheet 5 lies over the right edge of sheet 4 and the bottom edge of sheet 2."),
              std::string::npos)
        << assembly;
    const std::string first = text(2);
    ASSERT_NE(first.find("sheet 1 of 6, row 1, column 1 of 2 \u00d7 3;"), std::string::npos) << first;
    EXPECT_NE(first.find("glue under sheet 2"), std::string::npos) << first;
    EXPECT_NE(first.find("glue under sheet 4"), std::string::npos) << first;
    EXPECT_EQ(first.find("trim along this line"), std::string::npos) << first;
    const std::string second = text(3);
    EXPECT_NE(second.find("trim along this line"), std::string::npos) << second;
    const std::string last = text(7);
    EXPECT_NE(last.find("row 2, column 3 of 2 \u00d7 3;"), std::string::npos) << last;
    EXPECT_EQ(last.find("glue under"), std::string::npos) << last;
    const QByteArray pdf = Read(Path("tiled.pdf"));
    EXPECT_TRUE(pdf.contains("/ViewerPreferences << /PrintScaling /None >>"));

    constexpr double kDpi = 200, kMarginMm = 12, kOverlapMm = 10;
    const double contentMm = 210 - 2 * kMarginMm;
    // The top marks of each column seam, 18 mm below the content's top: above the board.
    const double markY = kMarginMm + kOverlapMm + 8;
    std::vector<TRaster> sheets;
    for (int page : {2, 3, 4}) sheets.push_back(Raster(Path("tiled.pdf"), page, kDpi));
    std::vector<TMark> rightMarks, leftMarks;
    for (int s = 0; s < 3; ++s) {
        rightMarks.push_back(MarkNear(sheets[s], kMarginMm + contentMm - kOverlapMm / 2, markY));
        leftMarks.push_back(MarkNear(sheets[s], kMarginMm + kOverlapMm / 2, markY));
    }
    // A ring of 2.5 mm and its cross are some 140 dark px at 200 dpi.
    for (int s : {0, 1}) EXPECT_GT(rightMarks[s].dark, 60) << "sheet " << s + 1;
    for (int s : {1, 2}) EXPECT_GT(leftMarks[s].dark, 60) << "sheet " << s + 1;
    EXPECT_LT(rightMarks[2].dark, 10) << "the last column has no seam on its right";
    EXPECT_LT(leftMarks[0].dark, 10) << "the first column has no seam on its left";
    // The row seam under sheet 1: its marks on sheet 1's bottom strip and on sheet 4's top strip,
    // over the same board, so the same picture on both.
    const double contentHighMm = 297 - 2 * kMarginMm;
    const TRaster below = Raster(Path("tiled.pdf"), 5, kDpi);
    for (const double xMm : {kMarginMm + kOverlapMm + 8, kMarginMm + contentMm - kOverlapMm - 8}) {
        const TMark upper = MarkNear(sheets[0], xMm, kMarginMm + contentHighMm - kOverlapMm / 2);
        const TMark lower = MarkNear(below, xMm, kMarginMm + kOverlapMm / 2);
        EXPECT_GT(upper.dark, 60) << xMm;
        EXPECT_GT(lower.dark, 60) << xMm;
        EXPECT_NEAR(upper.x, lower.x, 1.5) << xMm;  // 0.2 mm: the board under the mark is cut differently
        EXPECT_NEAR(upper.dark, lower.dark, upper.dark * 0.1) << xMm;
    }
    // Sheet k + 1 lies shifted by (the mark's x on k) − (the same mark's x on k + 1) px.
    const double shift1 = rightMarks[0].x - leftMarks[1].x, shift2 = rightMarks[1].x - leftMarks[2].x;
    EXPECT_NEAR(rightMarks[0].y, leftMarks[1].y, 0.5);
    const double leftPx = BoardEdge(sheets[0], kMarginMm, true);
    const double rightPx = shift1 + shift2 + BoardEdge(sheets[2], kMarginMm, false) + 1;
    // The outline (0.5 mm at 30 mm cells) straddles the edge: its outer sides lie that much further apart.
    const double measured = sheets[0].Mm(rightPx - leftPx) - 0.5;
    EXPECT_NEAR(measured, 17 * 30, 0.5);
}

struct TRefusal {
    std::vector<std::string> args;
    std::string message;
};

// Each refusal is one line, status 2, and no file is left.
TEST_F(GameCli, BadBoardsAreRefusedByName) {
    const std::vector<TRefusal> refusals = {
        {{"--board", "chess"}, "unknown board \"chess\""},
        {{"--board", "hex11", "--start", "standard"}, "has no start \"standard\""},
        {{"--board", "glinski", "--start", "belgian-daisy"}, "has no start \"belgian-daisy\""},
        {{"--board", "side:41"}, "the side must be a whole number in 1..40"},
        {{"--board", "side:0"}, "the side must be a whole number in 1..40"},
        {{"--board", "rhombus:3x0"}, "both sizes must be whole numbers in 1..40"},
        {{"--board", "rhombus:7"}, "both sizes must be whole numbers in 1..40"},
        {{"--board", "abalone", "--cell-mm", "2.5"}, "--cell-mm takes 3 to 250 mm, not 2.5"},
        {{"--board", "abalone", "--cell-mm", "300"}, "--cell-mm takes 3 to 250 mm, not 300"},
        {{"--board", "abalone", "--cell-mm", "0"}, "--cell-mm takes a number of mm above 0"},
        {{"--board", "side:40", "--cell-mm", "100", "--tile-pages"}, "more than 100"},
        {{"--board", "abalone", "--tile-pages"}, "--tile-pages needs --cell-mm"},
        {{"--board", "abalone", "--overlap-mm", "5"}, "--overlap-mm only applies with --tile-pages"},
        {{"--board", "abalone", "--labels", "around"}, "--labels takes none, inside or outside, not \"around\""},
        {{"--board", "abalone", "--tiles", "19"}, "--board cannot be combined with --tiles"},
        {{"--board", "abalone", "--puzzle"}, "--board cannot be combined with --puzzle"},
        {{"--board", "abalone", "--puzzles", "3"}, "--board cannot be combined with --puzzles"},
        {{"--board", "abalone", "--seed", "3"}, "--board cannot be combined with --seed"},
        {{"--board", "abalone", "--tile-mm", "20"}, "--board cannot be combined with --tile-mm"},
        {{"--board", "abalone", "--diameter", "40"}, "--diameter sets a game board's cells in px for PNG only"},
        {{"--board", "abalone", "--cut"}, "--cut only applies to SVG output"},
        {{"--start", "standard"}, "--start only applies to a game board, made with --board"},
        {{"--cell-mm", "20"}, "--cell-mm only applies to a game board"},
    };
    for (const TRefusal& r : refusals) {
        QStringList args;
        for (const std::string& a : r.args) args << QString::fromStdString(a);
        args << QStringLiteral("-o") << QStringLiteral("out.pdf");
        const TRun run = Render(args, Folder());
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_NE(run.err.toStdString().find(r.message), std::string::npos) << run.err.toStdString();
        EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
    }
    for (const auto& [args, message] : std::vector<std::pair<QStringList, std::string>>{
             {{"--board", "abalone", "--diameter", "4", "-o", "board.png"}, "--diameter takes 8 to 2000 px"},
             {{"--board", "side:40", "--diameter", "2000", "-o", "board.png"}, "more than 16384 a side"},
             {{"--board", "abalone", "--cell-mm", "20", "--diameter", "40", "-o", "board.png"},
              "--diameter and --cell-mm both size a PNG's cells"},
             {{"--tiles", "7", "-o", "board.dxf"}, "DXF is written only for a game board"}}) {
        const TRun run = Render(args, Folder());
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.toStdString().find(message), std::string::npos) << run.err.toStdString();
        EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
    }
}

// Option words in any case, and a board larger than the page scaled down with its scale printed.
TEST_F(GameCli, WordsInAnyCaseAndScaledBoardsSaySo) {
    RenderOk({"--board", "HAVANNAH10", "--labels", "Inside", "--shape", "HEXAGONS", "--cell-mm", "40", "-o", "b.PDF"});
    std::string text;
    for (const TWord& w : Words(Path("b.PDF"))) text += w.text + " ";
    EXPECT_NE(text.find("% of the 40 mm asked"), std::string::npos) << text.substr(text.size() - 80);
    const double pitch = CellPitchPt(Words(Path("b.PDF")));
    EXPECT_LT(pitch, 40 * 72 / 25.4);
}

}  // namespace
}  // namespace tessaly
