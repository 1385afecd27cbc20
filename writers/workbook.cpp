// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/workbook.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "drawing/board_drawer.h"
#include "puzzle/puzzle_code.h"
#include "writers/board_writer.h"
#include "writers/number_text.h"
#include "writers/png_encode.h"
#include "writers/vector_surface.h"

namespace tessaly {

namespace {

// Boards are laid out at this diameter and scaled onto the page, so that whole board px are
// far finer than the printer's dots.
constexpr std::int32_t kBoardDiameter = 1000;  // px
constexpr double kMargin = kSheetMarginMm * kPointsPerMm;  // pt
constexpr double kHeaderHeight = 142;                      // pt: title, rule, level, name and date
constexpr double kFooterHeight = 24;                       // pt: two lines of 8 pt
constexpr double kGap = 5 * kPointsPerMm;                  // pt between the board and the text
constexpr double kAnswerTitleHeight = 30;                  // pt
constexpr double kAnswerLabelHeight = 16;                  // pt
constexpr double kOutlineReach = 1;                        // pt: an outline's half width, and some

const QString kFamily = QStringLiteral("Liberation Sans");

TBoardSettings BoardSettings(const TWorkbookJob& job) {
    return {job.shape, 2, kBoardDiameter, job.book.orientation, false};
}

constexpr TDrawStyle kPaperStyle{.plain = true, .touching = true};

// Fixed notation, because the footer's options must read back: --tile-mm takes no exponent.
std::string Decimal(double value) { return NumberText(value, std::chars_format::fixed); }

// The largest pitch (pt) at which the board fits inside box, outlines included.
double FitPitch(const TWorkbookJob& job, const QRectF& box) {
    const TBoardReach reach = BoardReach(BoardSettings(job), kPaperStyle);
    const double scale = std::min((box.width() / 2 - kOutlineReach) / reach.x, (box.height() / 2 - kOutlineReach) / reach.y);
    return scale * kBoardDiameter;
}

// The painter's units are pt on every device: the font's size is made so at the device's dpi.
QFont Font(const QPainter& painter, double points, bool bold = false) {
    QFont font(kFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points * 72 / painter.device()->logicalDpiY());
    font.setBold(bold);
    return font;
}

QString Number(int value) { return QString::number(value); }

// One board of the book in box, scaled to pitch, with numbers written at its tiles' centres.
void DrawBookBoard(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, const QRectF& box,
                   double pitch, const TCellValues& values) {
    const TBoardSettings settings = BoardSettings(job);
    const double scale = pitch / kBoardDiameter;  // pt per board px
    const int width = 2 * static_cast<int>(std::ceil(box.width() / scale / 2));
    const int height = 2 * static_cast<int>(std::ceil(box.height() / scale / 2));
    TDeviceMap map;
    map.scale = scale;
    map.originX = box.center().x() - width / 2 * scale;
    map.originY = box.center().y() - height / 2 * scale;
    map.pageWidth = layout.pageWidth;
    map.pageHeight = layout.pageHeight;
    map.area = box;
    {
        TVectorSurface surface(painter, width, height, map, Font(painter, 12), QColor(Qt::black));
        DrawBoard(surface, settings, kPaperStyle);
    }
    painter.setFont(Font(painter, 0.36 * pitch));
    painter.setPen(Qt::black);
    const bool lattice = job.shape == TTileShape::Hexagons;
    for (const TTilePlacement& tile : LayoutBoard(settings, width, height)) {
        const auto& value = values[static_cast<std::size_t>(tile.letter - 'A')];
        if (!value) continue;
        const TPointF centre = lattice ? LatticeCentre(settings, width, height, tile)
                                       : TPointF{static_cast<long double>(tile.x), static_cast<long double>(tile.y)};
        const QPointF at(map.originX + static_cast<double>(centre.x) * scale,
                         map.originY + static_cast<double>(centre.y) * scale);
        painter.drawText(QRectF(at.x() - pitch / 2, at.y() - pitch / 2, pitch, pitch), Qt::AlignCenter, Number(*value));
    }
}

// `code`: the puzzle page's own, printed so that the puzzle can be typed into the window.
void DrawFooter(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout, int page, int pages,
                const std::string& code = {}) {
    const QRectF box(kMargin, layout.pageHeight - kMargin - kFooterHeight, layout.pageWidth - 2 * kMargin, kFooterHeight);
    painter.setPen(Qt::black);
    // The options stay on one line, in smaller type when they are many.
    const QString made = QStringLiteral("Made by: tessaly-render %1").arg(QString::fromStdString(WorkbookOptions(job)));
    const double wide = QFontMetricsF(Font(painter, 8), painter.device()).horizontalAdvance(made);
    painter.setFont(Font(painter, std::min(8.0, 8 * box.width() / wide * 0.98)));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, made);
    painter.setFont(Font(painter, 8));
    if (job.code.empty()) painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Seed %1").arg(job.book.seed));
    if (!code.empty())
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Code %1").arg(QString::fromStdString(code)));
    painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

void DrawPuzzlePage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const TMagicPuzzle& puzzle) {
    const double width = layout.pageWidth - 2 * kMargin;
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 20, true));
    painter.drawText(QRectF(kMargin, kMargin, width, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Magic hexagon %1").arg(puzzle.number));
    painter.setFont(Font(painter, 11));
    painter.drawText(QRectF(kMargin, kMargin + 32, width, 46), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromStdString(WorkbookRule(job.book.lowest)));
    painter.drawText(QRectF(kMargin, kMargin + 80, width, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Level: %1").arg(QString::fromUtf8(LevelName(puzzle.level).data(),
                                                                       static_cast<int>(LevelName(puzzle.level).size()))));
    const double lineY = kMargin + 126;  // pt: the baseline written on
    painter.drawText(QPointF(kMargin, lineY - 3), QStringLiteral("Name"));
    painter.drawText(QPointF(kMargin + width * 0.62, lineY - 3), QStringLiteral("Date"));
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(kMargin + 36, lineY), QPointF(kMargin + width * 0.58, lineY));
    painter.drawLine(QPointF(kMargin + width * 0.62 + 32, lineY), QPointF(kMargin + width, lineY));
    DrawBookBoard(painter, job, layout, layout.boardArea, layout.pitch, puzzle.givens);
}

void DrawAnswerPage(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
                    const std::vector<TMagicPuzzle>& puzzles, std::size_t first) {
    painter.setPen(Qt::black);
    painter.setFont(Font(painter, 20, true));
    painter.drawText(QRectF(kMargin, kMargin, layout.pageWidth - 2 * kMargin, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Answers"));
    for (std::size_t i = 0; i < layout.answerBoards.size() && first + i < puzzles.size(); ++i) {
        const TMagicPuzzle& puzzle = puzzles[first + i];
        const QRectF& board = layout.answerBoards[i];
        painter.setPen(Qt::black);
        painter.setFont(Font(painter, 11, true));
        painter.drawText(QRectF(board.left(), board.top() - kAnswerLabelHeight, board.width(), kAnswerLabelHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Answer %1").arg(puzzle.number));
        TCellValues values;
        for (int cell = 0; cell < kMagicCells; ++cell) values[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
        DrawBookBoard(painter, job, layout, board, layout.answerPitch, values);
    }
}

// Every page of the book, nextPage() before each one.
template <typename TNextPage>
void DrawBook(QPainter& painter, const TWorkbookJob& job, const TWorkbookLayout& layout,
              const std::vector<TMagicPuzzle>& puzzles, TNextPage nextPage) {
    const int pages = WorkbookPageCount(job, static_cast<int>(puzzles.size()));
    int page = 0;
    for (const TMagicPuzzle& puzzle : puzzles) {
        nextPage(page++);
        DrawPuzzlePage(painter, job, layout, puzzle);
        DrawFooter(painter, job, layout, page, pages, PuzzleCode(job.book.lowest, puzzle.givens));
    }
    if (job.answers) {
        for (std::size_t first = 0; first < puzzles.size(); first += layout.answerBoards.size()) {
            nextPage(page++);
            DrawAnswerPage(painter, job, layout, puzzles, first);
            const bool one = first + 1 == puzzles.size();  // a page of one answer names its puzzle too
            DrawFooter(painter, job, layout, page, pages, one ? PuzzleCode(job.book.lowest, puzzles[first].givens) : "");
        }
    }
}

std::optional<QString> DrawOnPaged(const TWorkbookJob& job, const TWorkbookLayout& layout,
                                   const std::vector<TMagicPuzzle>& puzzles, QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(job.paper == TPaper::A4 ? QPageSize::A4 : QPageSize::Letter));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) return QStringLiteral("cannot start drawing");
    const double scale = device.width() / layout.pageWidth;  // device px per pt
    DrawBook(painter, job, layout, puzzles, [&](int page) {
        if (page > 0) device.newPage();
        painter.resetTransform();
        painter.scale(scale, scale);
    });
    if (!painter.end()) return QStringLiteral("cannot finish drawing");
    return std::nullopt;
}

std::optional<QString> DrawWorkbookPdf(const TWorkbookJob& job, const TWorkbookLayout& layout,
                                       const std::vector<TMagicPuzzle>& puzzles, QIODevice& device) {
    QPdfWriter pdf(&device);
    SetUpPage(pdf, job.paper, QStringLiteral("Magic hexagon puzzles"));
    pdf.setCreator(QStringLiteral("tessaly-render"));
    return DrawOnPaged(job, layout, puzzles, pdf);
}

// The PDF in memory, then onto the device: QPdfWriter drops its device's write errors.
std::optional<QString> WritePdfBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles, QIODevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = DrawWorkbookPdf(job, std::get<TWorkbookLayout>(planned), puzzles, buffer)) return error;
    }
    return WriteBytes(device, bytes);
}

constexpr double kPngScale = 2;  // px per pt: 144 dpi

// The pages one below the other, as PNG or SVG.
std::optional<QString> WriteStackedBook(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                        QIODevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    const TWorkbookLayout& layout = std::get<TWorkbookLayout>(planned);
    const int pages = WorkbookPageCount(job, static_cast<int>(puzzles.size()));
    const double scale = job.format == TWorkbookFormat::Png ? kPngScale : 1;
    const QSize size(static_cast<int>(std::ceil(layout.pageWidth * scale)),
                     static_cast<int>(std::ceil(layout.pageHeight * pages * scale)));
    const auto draw = [&](QPaintDevice& target) -> std::optional<QString> {
        QPainter painter;
        if (!painter.begin(&target)) return QStringLiteral("cannot start drawing");
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, size.width(), size.height()), Qt::white);
        DrawBook(painter, job, layout, puzzles, [&](int page) {
            painter.resetTransform();
            painter.scale(scale, scale);
            painter.translate(0, page * layout.pageHeight);
        });
        if (!painter.end()) return QStringLiteral("cannot finish drawing");
        return std::nullopt;
    };
    if (job.format == TWorkbookFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return QStringLiteral("out of memory for a %1 by %2 image").arg(size.width()).arg(size.height());
        image.setDotsPerMeterX(static_cast<int>(std::lround(scale * 72 / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        if (const auto error = draw(image)) return error;
        return WriteBytes(device, EncodePng(image));
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(72);  // one SVG unit a pt
        svg.setTitle(QStringLiteral("Magic hexagon puzzle"));
        if (const auto error = draw(svg)) return error;
    }
    return WriteBytes(device, bytes);
}

QJsonObject ByLetter(const TCellValues& values) {
    QJsonObject out;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (const auto& value = values[static_cast<std::size_t>(cell)]) out.insert(QString(QChar('A' + cell)), *value);
    return out;
}

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::string WorkbookRule(int lowest) {
    const int sum = MagicLineSum(lowest).value_or(0);
    return "Place the numbers " + std::to_string(lowest) + " to " + std::to_string(lowest + kMagicValues - 1) +
           " in the tiles so that every straight line of 3, 4 or 5 tiles adds up to " + std::to_string(sum) + ".";
}

std::string WorkbookOptions(const TWorkbookJob& job) {
    std::string out = job.code.empty() ? "--puzzles " + std::to_string(job.book.count) + " --level " +
                                             std::string(LevelName(job.book.level)) + " --numbers " +
                                             std::to_string(job.book.lowest) + " --seed " + std::to_string(job.book.seed)
                                       : "--puzzle-code " + job.code;
    out += std::string(" --shape ") + (job.shape == TTileShape::Hexagons ? "hexagons" : "circles") + " --orientation " +
           (job.book.orientation == TOrientation::LongRow ? "row" : "column") + " --paper " + PaperName(job.paper);
    if (job.tileMm) out += " --tile-mm " + Decimal(*job.tileMm);
    if (!job.answers) out += " --no-answers";
    return out;
}

int WorkbookPageCount(const TWorkbookJob& job, int puzzles) {
    constexpr int kPerPage = kAnswerColumns * kAnswerRows;
    return puzzles + (job.answers ? (puzzles + kPerPage - 1) / kPerPage : 0);
}

std::variant<TWorkbookLayout, std::string> PlanWorkbook(const TWorkbookJob& job) {
    TWorkbookLayout layout;
    const bool a4 = job.paper == TPaper::A4;
    layout.pageWidth = a4 ? 595 : 612;  // pt, as the PDF writer makes the page
    layout.pageHeight = a4 ? 842 : 792;
    const double width = layout.pageWidth - 2 * kMargin;
    const double bottom = layout.pageHeight - kMargin - kFooterHeight - kGap;
    layout.boardArea = QRectF(QPointF(kMargin, kMargin + kHeaderHeight + kGap), QPointF(kMargin + width, bottom));
    const double fit = FitPitch(job, layout.boardArea);
    layout.pitch = fit;
    if (job.tileMm) {
        layout.pitch = *job.tileMm * kPointsPerMm;
        if (!std::isnormal(layout.pitch / kBoardDiameter))  // pt per board px, as the boards are drawn
            return "--tile-mm " + NumberText(*job.tileMm, std::chars_format::general) + " is too small to draw";
        if (layout.pitch > fit * (1 + 1e-12)) {
            const double largest = std::floor(fit / kPointsPerMm * 10) / 10;
            return "--tile-mm " + Decimal(*job.tileMm) + " does not fit on " + PaperName(job.paper) +
                   " below the title, the rule and the lines for name and date; the largest that fits is " +
                   Decimal(largest);
        }
    }

    const double top = kMargin + kAnswerTitleHeight;
    const double cellWidth = width / kAnswerColumns, cellHeight = (bottom - top) / kAnswerRows;
    for (int row = 0; row < kAnswerRows; ++row)
        for (int column = 0; column < kAnswerColumns; ++column)
            layout.answerBoards.emplace_back(kMargin + column * cellWidth + kGap / 2,
                                             top + row * cellHeight + kAnswerLabelHeight,
                                             cellWidth - kGap, cellHeight - kAnswerLabelHeight - kGap / 2);
    layout.answerPitch = FitPitch(job, layout.answerBoards.front());
    return layout;
}

QByteArray WorkbookJson(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles) {
    QJsonArray list;
    for (const TMagicPuzzle& puzzle : puzzles) {
        TCellValues answer;
        for (int cell = 0; cell < kMagicCells; ++cell) answer[static_cast<std::size_t>(cell)] = puzzle.answer[static_cast<std::size_t>(cell)];
        list.append(QJsonObject{{"number", puzzle.number},
                                {"level", Latin1(LevelName(puzzle.level))},
                                {"rule", QString::fromStdString(puzzle.rule)},
                                {"steps", puzzle.steps},
                                {"givens", ByLetter(puzzle.givens)},
                                {"code", QString::fromStdString(PuzzleCode(job.book.lowest, puzzle.givens))},
                                {"answer", ByLetter(answer)}});
    }
    const QJsonObject book{
        {"seed", QString::number(job.book.seed)},
        {"numbers", QJsonArray{job.book.lowest, job.book.lowest + kMagicValues - 1}},
        {"line_sum", MagicLineSum(job.book.lowest).value_or(0)},
        {"orientation", job.book.orientation == TOrientation::LongRow ? "row" : "column"},
        {"puzzles", list},
    };
    return QJsonDocument(book).toJson(QJsonDocument::Indented);
}

std::optional<QString> WriteWorkbookTo(const TWorkbookJob& job, const std::vector<TMagicPuzzle>& puzzles,
                                       QIODevice& device) {
    switch (job.format) {
        case TWorkbookFormat::Json: return WriteBytes(device, WorkbookJson(job, puzzles));
        case TWorkbookFormat::Pdf: return WritePdfBook(job, puzzles, device);
        case TWorkbookFormat::Png:
        case TWorkbookFormat::Svg: return WriteStackedBook(job, puzzles, device);
    }
    return QStringLiteral("unknown format");
}

std::optional<QString> PaintPuzzlePages(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QPagedPaintDevice& device) {
    const auto planned = PlanWorkbook(job);
    if (const auto* reason = std::get_if<std::string>(&planned)) return QString::fromStdString(*reason);
    return DrawOnPaged(job, std::get<TWorkbookLayout>(planned), {puzzle}, device);
}

std::optional<QString> WritePuzzlePdf(const TWorkbookJob& job, const TMagicPuzzle& puzzle, QIODevice& device) {
    return WritePdfBook(job, {puzzle}, device);
}

std::optional<QString> WriteCodeBook(const TWorkbookJob& job, QIODevice& device) {
    const auto read = ReadPuzzleCode(job.code);
    if (const auto* reason = std::get_if<std::string>(&read)) return QString::fromStdString(*reason);
    const TCodedPuzzle& coded = std::get<TCodedPuzzle>(read);
    TWorkbookJob one = job;
    one.code = PuzzleCode(coded);
    one.book.lowest = coded.lowest;
    one.book.count = 1;
    const TMagicPuzzle puzzle = BookPuzzle(coded, 1, job.book.orientation);
    one.book.level = puzzle.level;
    return WriteWorkbookTo(one, {puzzle}, device);
}

}  // namespace tessaly
