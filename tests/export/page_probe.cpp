// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_probe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

// Runs poppler's tools on a PDF and measures pixels in the resulting images. Pages come out as
// RGB32 because InkBox reads scan lines as QRgb. RunMiddles and InkBox both match colours through
// Near.
std::vector<QImage> RenderPdfPages(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, dir.filePath("page")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    std::vector<QImage> pages;
    // pdftoppm pads page numbers to one width, so name order is page order.
    const QStringList names = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

std::optional<QString> PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool Near(QRgb a, QRgb b, int tolerance) {
    // Each channel must be within tolerance by itself; alpha is ignored.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::vector<double> RunMiddles(const QImage& image, int y, QRgb colour, int tolerance) {
    std::vector<double> middles;
    int start = -1;
    // One step past the last column closes a run that touches the right edge.
    for (int x = 0; x <= image.width(); ++x) {
        const bool in = x < image.width() && Near(image.pixel(x, y), colour, tolerance);
        if (in && start < 0) start = x;
        if (!in && start >= 0) {
            // Runs under 3 px are dropped; columns 10 to 14 end at x = 15 and give 12.
            if (x - start >= 3) middles.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return middles;
}

QRect InkBox(const QImage& image, QRgb paper, int tolerance) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The box starts null and grows pixel by pixel, so it stays null when everything matches
        // paper.
        for (int x = 0; x < image.width(); ++x)
            if (!Near(line[x], paper, tolerance)) box |= QRect(x, y, 1, 1);
    }
    return box;
}
