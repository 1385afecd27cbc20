// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/print_layout.h"

#include <QLocale>

#include <QCoreApplication>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "documents/board_writer.h"
#include "documents/sheet_layout.h"
#include "formats/vector_surface.h"

namespace tessaly {

namespace {

// reachX, reachY: board px from the board's middle to its tiles' farthest edges; trueScale:
// device units per board px at true size. The border keeps its true size on paper however
// far the board is scaled down.
TPrintLayout Plan(double reachX, double reachY, const QRectF& printable, double dpi, double trueScale) {
    const double border = kPrintBorderPx * dpi / kDesignDpi;
    const double band = kCaptionBandPt / 72 * dpi;
    TPrintLayout layout;
    layout.scale = trueScale;
    if (2 * (reachX * trueScale + border) > printable.width() ||
        2 * (reachY * trueScale + border) > printable.height()) {
        const double height = std::max(printable.height() - band, printable.height() / 2);
        double scale = std::numeric_limits<double>::infinity();
        if (reachX > 0) scale = std::max(printable.width() / 2 - border, 0.0) / reachX;
        if (reachY > 0) scale = std::min(scale, std::max(height / 2 - border, 0.0) / reachY);
        // A page too small even for the border still gets a scale above zero.
        layout.scale = std::clamp(scale, trueScale * 1e-300, trueScale);
        layout.scaledTo = layout.scale / trueScale;
    }
    const double fieldWidth = 2 * (reachX * layout.scale + border), fieldHeight = 2 * (reachY * layout.scale + border);
    const double block = fieldHeight + (layout.scaledTo ? band : 0);
    const QPointF centre = printable.center();
    layout.field = QRectF(centre.x() - fieldWidth / 2, centre.y() - block / 2, fieldWidth, fieldHeight);
    if (layout.scaledTo)
        layout.caption = QRectF(printable.left(), layout.field.bottom() + band / 2, printable.width(), band / 2);
    // The drawer centres the board on these; past int the field's box stands in for their edges.
    auto side = [&](double extent) {
        const double half = std::ceil(extent / (2 * layout.scale));
        return 2 * static_cast<int>(std::clamp(half, 1.0, static_cast<double>(kMaxFieldPx / 2)));
    };
    static_cast<TBoardOnPage&>(layout) = CentredOn(layout.scale, side(fieldWidth), side(fieldHeight),
                                                   layout.field.center().x(), layout.field.center().y());
    return layout;
}

void Draw(QPainter& painter, const TPrintLayout& layout, const QRectF& printable,
          const std::optional<TBoardSettings>& settings, const TDrawStyle& style, double dpi) {
    TDeviceMap map{layout.scale, layout.originX, layout.originY, printable.right(), printable.bottom(), layout.field};
    {
        TVectorSurface surface(painter, layout.fieldWidth, layout.fieldHeight, map);
        if (settings)
            DrawBoard(surface, *settings, style);
        else
            ClearBoard(surface, style);
    }
    if (!layout.scaledTo) return;
    painter.save();
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kCaptionPt / 72 * dpi))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(layout.caption, Qt::AlignHCenter | Qt::AlignTop, ScaleCaption(*layout.scaledTo));
    painter.restore();
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TPrintLayout& l) {
    out << "{scale " << l.scale << ", field " << l.fieldWidth << "x" << l.fieldHeight << " px at (" << l.field.x()
        << ", " << l.field.y() << ") " << l.field.width() << "x" << l.field.height() << ", origin (" << l.originX
        << ", " << l.originY << ")";
    if (l.scaledTo) out << ", scaled to " << *l.scaledTo;
    return out << "}";
}

TPrintLayout PlanPrint(const TBoardSettings& settings, const QRectF& printable, double dotsPerInch) {
    const TBoardReach reach = BoardReach(settings);
    // Tiles of no size have no true size: they print as the renderer's PDF draws them, 1 px = 1 pt.
    const double trueScale = TileRadius(settings.diameter) == 0 ? dotsPerInch / 72 : dotsPerInch / kDesignDpi;
    return Plan(reach.x, reach.y, printable, dotsPerInch, trueScale);
}

TPrintLayout PlanPrintField(int width, int height, const QRectF& printable, double dotsPerInch) {
    return Plan(std::max(width - 2 * kPrintBorderPx, 0) / 2.0, std::max(height - 2 * kPrintBorderPx, 0) / 2.0,
                printable, dotsPerInch, dotsPerInch / kDesignDpi);
}

QString ScaleCaption(double fraction) {
    const double percent = fraction * 100;
    // Below 1 % two significant digits, so that even the largest boards say something true.
    QString number = percent >= 1 ? QString::number(std::floor(percent), 'f', 0) : QString::number(percent, 'g', 2);
    number.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return QCoreApplication::translate("BoardPages", "Scaled to %1 %").arg(number);
}

void DrawPrintPage(QPainter& painter, const std::optional<TBoardSettings>& settings, const TDrawStyle& style,
                   const QRectF& printable, double dotsPerInch, int emptyWidth, int emptyHeight) {
    const TPrintLayout layout = settings ? PlanPrint(*settings, printable, dotsPerInch)
                                         : PlanPrintField(emptyWidth, emptyHeight, printable, dotsPerInch);
    Draw(painter, layout, printable, settings, style, dotsPerInch);
}

std::optional<QString> WritePrintPdf(QIODevice& device, const QPageLayout& page, const QString& title,
                                     const std::optional<TBoardSettings>& settings, const TDrawStyle& style,
                                     int emptyWidth, int emptyHeight) {
    constexpr double kPointsPerInch = 72;  // device units are points, as on the printer
    // QPdfWriter drops its device's write errors: the page is made in memory and written after.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(static_cast<int>(kPointsPerInch));
        if (!page.isValid() || !pdf.setPageLayout(page))
            return QStringLiteral("the page's size or margins are not usable");
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("tessaly"));
        QPainter painter;
        if (!painter.begin(&pdf)) return QStringLiteral("the PDF could not be started");
        const QRectF printable(QPointF(0, 0), QSizeF(page.paintRectPixels(static_cast<int>(kPointsPerInch)).size()));
        DrawPrintPage(painter, settings, style, printable, kPointsPerInch, emptyWidth, emptyHeight);
        if (!painter.end()) return QStringLiteral("the PDF could not be finished");
    }
    return WriteBytes(device, bytes);
}

}  // namespace tessaly
