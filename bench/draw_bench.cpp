// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing speed on the window's 473 × 481 raster: the drawer against plain QPainter calls
// for the same shapes, and every extreme setting against the 91-hexagon board.
// Prints the ratios that matter after the usual benchmark table, and how many rows of pixel
// runs each board's shapes had decided in integers and how many in double or long double.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"

namespace {

using namespace tessaly;

// Registers timing cases for the drawer and for bare QPainter, runs them under a reporter that
// remembers each case's time, and prints ratios between those times. The registered name ties the
// stages together: it is the key under which the reporter stores a time and by which main looks it
// up afterwards. The rows decided on each arithmetic path are gathered separately, by drawing each
// board once before the timed runs start.
constexpr int kW = 473, kH = 481;

const TBoardSettings kDefault{};
// The fields run shape, size index, diameter, orientation, hint mode, so this is size index 5 at
// diameter 36 without hints.
const TBoardSettings kHex91{TTileShape::Hexagons, 5, 36, TOrientation::LongRow, false};
// Both ends of the 32-bit range, values on either side of zero, and zero itself. The sweep in main
// takes these 12 diameters with every size index.
constexpr std::int32_t kExtremeDiameters[] = {INT32_MIN, -1000001, -36,  -1,     0,       1,
                                              36,        60,       2001, 200001, 2000001, INT32_MAX};

// The image is allocated once outside the timed loop, but the surface is built anew in each
// iteration, so its set-up counts towards the drawer's time. Nothing clears the image between
// iterations; each drawing goes over the last.
void DrawWithDrawer(benchmark::State& state, TBoardSettings settings, TDrawStyle style) {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (auto _ : state) {
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        DrawBoard(surface, settings, style);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The same board as bare QPainter calls on precomputed shapes: the floor the drawer is held to.
void DrawRaw(benchmark::State& state, TBoardSettings settings) {
    QImage image(kW, kH, QImage::Format_RGB32);
    std::vector<QPolygon> hexagons;
    std::vector<QRect> circles;
    const auto r = static_cast<int>(TileRadius(settings.diameter));
    // Layout and corner calculation happen here, before the timed loop, so that the loop measures
    // painting alone.
    for (const auto& tile : LayoutBoard(settings, kW, kH)) {
        if (settings.shape == TTileShape::Hexagons) {
            TPolygon poly;
            // Hexagons are built with a radius of r + kHexagonExtra, whereas circles below use r
            // itself.
            MakeHexagon(tile.x, tile.y, r + kHexagonExtra, tile.angle, poly);
            QPolygon q;
            for (const TPoint& p : poly) q << QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
            hexagons.push_back(q);
        } else {
            // QRect takes the top left corner and the size: with r = 18, a tile at x = 100 gets a
            // box starting at 82 and 36 wide.
            circles.emplace_back(static_cast<int>(tile.x) - r, static_cast<int>(tile.y) - r, 2 * r, 2 * r);
        }
    }
    const QColor field(192, 220, 192), fill(250, 250, 221);
    for (auto _ : state) {
        // Built inside the loop, as the surface is in DrawWithDrawer, so both sides pay for
        // starting and ending a painter or surface per board.
        QPainter painter(&image);
        QPen pen(Qt::black);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.fillRect(QRect(0, 0, kW, kH), field);
        // Both end points of a line are drawn, hence kH - 1 and kW - 1 for the last row and
        // column.
        painter.drawLine(0, 0, 0, kH - 1);
        painter.drawLine(kW - 1, 0, kW - 1, kH - 1);
        painter.drawLine(0, 0, kW - 1, 0);
        painter.drawLine(0, kH - 1, kW - 1, kH - 1);
        painter.setBrush(fill);
        for (const QRect& c : circles) painter.drawEllipse(QRectF(c));
        for (const QPolygon& h : hexagons) painter.drawPolygon(h);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Covers every setting that the sweep varies, because two cases with the same name would overwrite
// each other in the reporter's map. Size index 5 as hexagons at diameter 36 in a long row gives
// "hexagons/91/D36/row".
std::string Name(const TBoardSettings& s, const TDrawStyle& style) {
    return std::string(s.shape == TTileShape::Circles ? "circles" : "hexagons") + "/" +
           std::to_string(TileCount(s.sizeIndex)) + "/D" + std::to_string(s.diameter) +
           (s.orientation == TOrientation::LongRow ? "/row" : "/column") + (s.hintMode ? "/hints" : "") +
           (style.touching ? "/touching" : "");
}

// Keeps each run's time per iteration so the ratios can be printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that redirected output stays plain text.
    TRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    // Keyed by registered name. The values are in the benchmark's time unit, nanoseconds unless
    // set otherwise, and the unit cancels because only ratios are taken.
    std::map<std::string, double> seconds;

private:
    // Names whose median has been stored; a single run must no longer replace their time.
    std::set<std::string> medians_;

public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the run, otherwise the single run.
        for (const Run& run : runs) {
            // The function name leaves out suffixes such as the minimum time that the full run
            // name carries, so it equals the string given to RegisterBenchmark.
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !medians_.count(name)) seconds[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                seconds[name] = run.GetAdjustedRealTime();
                medians_.insert(name);
            }
        }
        // The base class prints the usual table; without this call the times would be kept but not
        // shown.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication is constructed, which is when Qt picks its platform
    // plugin. A value that the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    benchmark::RegisterBenchmark("BM_DrawBoard/default", DrawWithDrawer, kDefault, TDrawStyle{});
    benchmark::RegisterBenchmark("BM_RawQPainter/default", DrawRaw, kDefault);
    benchmark::RegisterBenchmark("BM_DrawBoard/hex91", DrawWithDrawer, kHex91, TDrawStyle{});
    benchmark::RegisterBenchmark("BM_RawQPainter/hex91", DrawRaw, kHex91);
    // Keeps the names in order of registration for the search for the slowest one.
    std::vector<std::string> extremes;
    for (std::int32_t d : kExtremeDiameters)
        for (int k = 0; k < kSizeCount; ++k)
            for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
                for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                    for (bool hints : {false, true})
                        // Touching hexagons take the sub-pixel polygon path.
                        for (bool touching : {false, true}) {
                            // Touching is swept for hexagons only, which leaves 4 circle and 8
                            // hexagon variants for each diameter and size: 12 × 12 = 144 cases per
                            // size index.
                            if (touching && shape == TTileShape::Circles) continue;
                            const TBoardSettings s{shape, k, d, orientation, hints};
                            const TDrawStyle style{false, touching};
                            extremes.push_back("BM_DrawBoard/extreme/" + Name(s, style));
                            // The library copies the name, so later growth of the vector does no
                            // harm. The short minimum time, 0.02 s per case, keeps a sweep of this
                            // size bearable.
                            benchmark::RegisterBenchmark(extremes.back().c_str(), DrawWithDrawer, s, style)
                                ->MinTime(0.02);
                        }

    // Every board once, for the rows its shapes take on each path.
    auto rowsOf = [](const TBoardSettings& s, const TDrawStyle& style) {
        // A fresh surface per board, so that the counts returned belong to that board alone.
        QImage image(kW, kH, QImage::Format_RGB32);
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        DrawBoard(surface, s, style);
        return surface.RowCounts();
    };
    const TRowCounts defaultRows = rowsOf(kDefault, {}), hex91Rows = rowsOf(kHex91, {});
    TRowCounts extremeRows;
    // These loops and the skip below must match the registration loops above, or the totals would
    // describe other boards than those timed.
    for (std::int32_t d : kExtremeDiameters)
        for (int k = 0; k < kSizeCount; ++k)
            for (auto shape : {TTileShape::Circles, TTileShape::Hexagons})
                for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
                    for (bool hints : {false, true})
                        for (bool touching : {false, true}) {
                            if (touching && shape == TTileShape::Circles) continue;
                            const TRowCounts r = rowsOf({shape, k, d, orientation, hints}, {false, touching});
                            extremeRows.integer += r.integer, extremeRows.inDouble += r.inDouble;
                            extremeRows.longDouble += r.longDouble;
                        }

    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Filled while the benchmarks run, so it can be read only from here on. A filter on the
    // command line may leave names out; each lookup is therefore guarded by count, as indexing a
    // missing name would insert a zero.
    auto& t = reporter.seconds;
    if (t.count("BM_DrawBoard/default") && t.count("BM_RawQPainter/default"))
        std::printf("drawer / raw QPainter, default board: %.3f\n",
                    t["BM_DrawBoard/default"] / t["BM_RawQPainter/default"]);
    if (t.count("BM_DrawBoard/hex91") && t.count("BM_RawQPainter/hex91"))
        std::printf("drawer / raw QPainter, 91 hexagons:   %.3f\n",
                    t["BM_DrawBoard/hex91"] / t["BM_RawQPainter/hex91"]);
    std::string worst;
    // Names that did not run are passed over, and on a tie the earlier one stays. If none ran,
    // worst remains empty and its line is not printed.
    for (const std::string& name : extremes)
        if (t.count(name) && (worst.empty() || t[name] > t[worst])) worst = name;
    if (!worst.empty() && t.count("BM_DrawBoard/hex91"))
        std::printf("slowest extreme setting / 91 hexagons: %.3f (%s)\n", t[worst] / t["BM_DrawBoard/hex91"],
                    worst.c_str());
    auto rows = [](const char* what, const TRowCounts& r) {
        std::printf("rows of %-22s integer %lld, double %lld, long double %lld\n", what,
                    static_cast<long long>(r.integer), static_cast<long long>(r.inDouble),
                    static_cast<long long>(r.longDouble));
    };
    rows("the default board:", defaultRows);
    rows("91 hexagons:", hex91Rows);
    rows("all extreme settings:", extremeRows);
    benchmark::Shutdown();
    return 0;
}
