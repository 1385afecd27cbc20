// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/book_text.h"
#include "language/teaching_words_tr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tessaly {

namespace {

// Advances of U+0020 to U+007E in thousandths of an em, as Liberation Sans 2 gives them.
constexpr std::array<short, 95> kRegular{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr std::array<short, 95> kBold{278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
                                      556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
                                      975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
                                      667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
                                      333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
                                      611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
constexpr int kMinusAdvance = 584;  // U+2212, both weights
constexpr int kEnDashAdvance = 556;  // U+2013, both weights: the teaching words' lines, "A–B–C"
constexpr int kUnknownAdvance = 1000;
constexpr double kSlack = 1.01;  // Qt rounds each advance to its device's grid

// The letters of U+00C0 to U+00FF that the face sets as wide as a plain letter: the translations'
// accented letters, "à" as "a". A zero for the others (× ÷ Æ Þ ß …).
constexpr char kLatin1Base[] = "AAAAAA\0CEEEEIIII\0NOOOOO\0OUUUUY\0\0aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y";
static_assert(sizeof(kLatin1Base) == 0x40 + 1);

int Advance(char16_t c, bool bold) {
    if (c >= 0x20 && c <= 0x7E) return (bold ? kBold : kRegular)[static_cast<std::size_t>(c - 0x20)];
    if (c == 0xA0) return Advance(u' ', bold);  // the blank French sets before a colon
    if (c >= 0xC0 && c <= 0xFF && kLatin1Base[c - 0xC0] != 0)
        return Advance(static_cast<char16_t>(kLatin1Base[c - 0xC0]), bold);
    if (c == u'\u2212') return kMinusAdvance;
    if (c == u'\u2013') return kEnDashAdvance;
    if (c >= 0xDC00 && c <= 0xDFFF) return 0;  // the second half of a pair: counted with the first
    return kUnknownAdvance;
}

}  // namespace

double TextWidth(QStringView text, double points, bool bold) {
    long total = 0;
    for (const QChar c : text) total += Advance(c.unicode(), bold);
    return static_cast<double>(total) * points / 1000 * kSlack;
}

QStringList WrapText(QStringView text, double width, double points, bool bold, TBreakAt at) {
    // The pieces with what follows them: a blank is dropped at a break, a comma kept.
    QStringList pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (at == TBreakAt::Blanks && c == QLatin1Char(' ')) {
            pieces << text.sliced(from, i - from).toString() + QLatin1Char(' ');
            from = i + 1;
        } else if (at == TBreakAt::Commas && c == QLatin1Char(',')) {
            pieces << text.sliced(from, i + 1 - from).toString();
            from = i + 1;
        }
    }
    if (from < text.size()) pieces << text.sliced(from).toString();
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        const QString trial = line + piece;
        if (!line.isEmpty() && TextWidth(QStringView(trial).trimmed(), points, bold) > width) {
            lines << line.trimmed();
            line = piece;
        } else {
            line = trial;
        }
    }
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

double FittingSize(QStringView text, double width, double points, double smallest, bool bold) {
    const double wide = TextWidth(text, points, bold);
    if (wide <= width) return points;
    // Whole pt: the PDF's text is set in whole px at 72 dpi, and a fraction would be rounded up.
    return std::max(smallest, std::floor(points * width / wide));
}

QString PhraseText(const TPhrase& phrase) { return TranslatedPhrase(phrase); }

QString PhraseText(const std::vector<TPhrase>& sentences) { return TranslatedPhrases(sentences); }

}  // namespace tessaly
