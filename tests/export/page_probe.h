// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// Reads printed PDF pages back through poppler's command-line tools (poppler-utils).

// The PDF's pages as images at dpi, or an empty list when pdftoppm fails.
std::vector<QImage> RenderPdfPages(const QString& pdf, int dpi);
// The PDF's text, from pdftotext; nullopt when it fails.
std::optional<QString> PdfText(const QString& pdf);

// x of the middle of each run of pixels equal to colour along row y.
std::vector<double> RunMiddles(const QImage& image, int y, QRgb colour, int tolerance = 6);
// The box of every pixel that is neither white nor near the given colour.
QRect InkBox(const QImage& image, QRgb paper, int tolerance = 40);
bool Near(QRgb a, QRgb b, int tolerance);
