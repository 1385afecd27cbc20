// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

namespace tessaly {

// A word as `pdftotext -bbox` finds it; its box in pt from the page's top-left corner.
struct TPdfWord {
    std::string text;
    QRectF box;

    QPointF Centre() const { return box.center(); }
    friend bool operator==(const TPdfWord&, const TPdfWord&) = default;
};

struct TPdfPage {
    double width = 0, height = 0;  // pt
    std::vector<TPdfWord> words;
};

// Pages first..last (1-based; 0: from the first, to the last) of the PDF, read by pdftotext.
// A failure to run it is reported as a test failure and gives no pages.
std::vector<TPdfPage> PdfPages(const QString& pdf, int first = 0, int last = 0);

// One page drawn by pdftoppm at dpi, in colour or grey; null on a failure, reported as a test failure.
QImage PdfRaster(const QString& pdf, int page, double dpi, bool grey = false);

// Whether both poppler programs are on the path.
bool HavePoppler();

std::ostream& operator<<(std::ostream& out, const TPdfWord& word);

}  // namespace tessaly
