// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF's glyphs back through `mutool draw -F trace`: each glyph with its box on the
// page and the clip it is drawn under, so that a test can see text cut off or run together.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tessaly::test {

struct TTraceGlyph {
    QString text;  // the character
    QRectF box;  // pt, y upward as in the PDF: from the baseline's descent to its cap height
    std::optional<QRectF> clip;  // the innermost clip's bounds, if any
    int item = 0;  // the text item it belongs to, counted over the page
    friend std::ostream& operator<<(std::ostream& out, const TTraceGlyph& g) {
        return out << '"' << g.text.toStdString() << "\" at " << g.box.x() << "," << g.box.y() << " " << g.box.width()
                   << "x" << g.box.height();
    }
};

struct TTracePage {
    QRectF media;
    std::vector<TTraceGlyph> glyphs;
};

inline bool HaveMutool() { return !QStandardPaths::findExecutable(QStringLiteral("mutool")).isEmpty(); }

// Every page of the PDF held in bytes.
inline std::vector<TTracePage> TracePdf(const QByteArray& pdf) {
    QTemporaryFile file;
    if (!file.open()) return {};
    file.write(pdf);
    file.flush();
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("mutool")),
                  {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("trace"), QStringLiteral("-o"),
                   QStringLiteral("-"), file.fileName()});
    process.waitForFinished(120000);
    const QString trace = QString::fromUtf8(process.readAllStandardOutput());

    static const QRegularExpression number(QStringLiteral(R"re(([a-z]+)="(-?[\d.]+)")re"));
    static const QRegularExpression glyph(
        QStringLiteral(R"re(<g unicode="([^"]*)" glyph="\d+" x="(-?[\d.]+)" y="(-?[\d.]+)" adv="(-?[\d.]+)")re"));
    static const QRegularExpression trm(QStringLiteral(R"re(trm="(-?[\d.]+) )re"));
    static const QRegularExpression media(
        QStringLiteral(R"re(mediabox="(-?[\d.]+) (-?[\d.]+) (-?[\d.]+) (-?[\d.]+)")re"));
    std::vector<TTracePage> pages;
    std::vector<std::optional<QRectF>> clips;
    std::optional<QRectF> building;
    bool inClip = false;
    double size = 0;
    int item = 0;
    for (const QString& raw : trace.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("<page "))) {
            const auto m = media.match(line);
            pages.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                             {}});
            clips.clear();
            item = 0;
        } else if (line.startsWith(QStringLiteral("<clip_path")) || line.startsWith(QStringLiteral("<clip_stroke"))) {
            inClip = true;
            building.reset();
        } else if (inClip &&
                   (line.startsWith(QStringLiteral("<moveto")) || line.startsWith(QStringLiteral("<lineto")) ||
                    line.startsWith(QStringLiteral("<curveto")))) {
            double x = 0, y = 0;
            for (auto it = number.globalMatch(line); it.hasNext();) {
                const auto m = it.next();
                if (m.captured(1).startsWith('x')) x = m.captured(2).toDouble();
                if (m.captured(1).startsWith('y')) y = m.captured(2).toDouble();
            }
            // united() passes over empty rectangles, and a point is one.
            if (!building) building = QRectF(x, y, 0, 0);
            building->setCoords(std::min(building->left(), x), std::min(building->top(), y),
                                std::max(building->right(), x), std::max(building->bottom(), y));
        } else if (line.startsWith(QStringLiteral("</clip_path")) || line.startsWith(QStringLiteral("</clip_stroke"))) {
            inClip = false;
            const std::optional<QRectF> outer = clips.empty() ? std::nullopt : clips.back();
            std::optional<QRectF> inner = building;
            if (outer && inner) inner = outer->intersected(*inner);
            clips.push_back(inner ? inner : outer);
        } else if (line.startsWith(QStringLiteral("<pop_clip"))) {
            if (!clips.empty()) clips.pop_back();
        } else if (line.startsWith(QStringLiteral("<fill_text")) || line.startsWith(QStringLiteral("<stroke_text"))) {
            ++item;
        } else if (line.startsWith(QStringLiteral("<span "))) {
            size = trm.match(line).captured(1).toDouble();
        } else if (line.startsWith(QStringLiteral("<g ")) && !pages.empty()) {
            const auto m = glyph.match(line);
            if (!m.hasMatch() || m.captured(1) == QStringLiteral(" ")) continue;
            const double x = m.captured(2).toDouble(), y = m.captured(3).toDouble();
            const double advance = m.captured(4).toDouble() * size;
            pages.back().glyphs.push_back({m.captured(1), QRectF(x, y - 0.2 * size, advance, 0.92 * size),
                                           clips.empty() ? std::nullopt : clips.back(), item});
        }
    }
    return pages;
}

// What is wrong with a page's text, one line per fault: a glyph cut by its clip or the page's
// edge, or two text items' glyphs on one another.
inline std::vector<std::string> TextFaults(const TTracePage& page) {
    std::vector<std::string> faults;
    const auto describe = [](const TTraceGlyph& g) {
        std::ostringstream out;
        out << g;
        return out.str();
    };
    for (const TTraceGlyph& g : page.glyphs) {
        const QRectF ink = g.box.adjusted(0.3, 0.3, -0.3, -0.3);
        if (!page.media.contains(ink)) faults.push_back(describe(g) + " runs off the page");
        if (g.clip && !g.clip->adjusted(-0.3, -0.3, 0.3, 0.3).contains(ink))
            faults.push_back(describe(g) + " is cut by its clip");
    }
    for (std::size_t i = 0; i < page.glyphs.size(); ++i)
        for (std::size_t j = i + 1; j < page.glyphs.size(); ++j) {
            const TTraceGlyph &a = page.glyphs[i], &b = page.glyphs[j];
            if (a.item == b.item) continue;
            const QRectF both = a.box.intersected(b.box);
            if (both.width() > 0.6 && both.height() > 0.6) faults.push_back(describe(a) + " lies on " + describe(b));
        }
    return faults;
}

}  // namespace tessaly::test
