// SPDX-License-Identifier: GPL-3.0-or-later
#include "poppler_read.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

namespace tessaly {

namespace {

// Standard output of the program; none after a failure, which is reported.
std::optional<QByteArray> Output(const QString& program, const QStringList& args) {
    // Looking the program up first lets a missing tool be told apart from one that runs and fails.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " (poppler-utils) is missing";
        return std::nullopt;
    }
    QProcess process;
    process.start(path, args);
    if (!process.waitForFinished(120000)) {
        // The killed process is waited for, so that it has really ended before the QProcess object
        // is destroyed.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return std::nullopt;
    }
    // Both are asked because after a crash the exit code means nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

}  // namespace

std::vector<TPdfPage> PdfPages(const QString& pdf, int first, int last) {
    // With this option pdftotext writes markup with a page element for each page and a word
    // element, with its corners, for each word; the two patterns below read those.
    QStringList args{QStringLiteral("-bbox")};
    // A 0 leaves the option out, and pdftotext then starts at the first page; the same goes for
    // the last one.
    if (first > 0) args << QStringLiteral("-f") << QString::number(first);
    if (last > 0) args << QStringLiteral("-l") << QString::number(last);
    args << pdf << QStringLiteral("-");
    // After a failure, which Output has already reported, the text is empty, no page matches and
    // the result is an empty vector.
    const QString html = QString::fromUtf8(Output(QStringLiteral("pdftotext"), args).value_or(QByteArray()));
    static const QRegularExpression kPage(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression kWord(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<TPdfPage> pages;
    for (auto it = kPage.globalMatch(html); it.hasNext();) {
        const auto page = it.next();
        // Words are searched only between this page's opening and closing tags, so none lands on a
        // neighbouring page.
        const qsizetype end = html.indexOf(QStringLiteral("</page>"), page.capturedEnd());
        TPdfPage out{page.captured(1).toDouble(), page.captured(2).toDouble(), {}};
        for (auto w = kWord.globalMatch(html.mid(page.capturedEnd(), end - page.capturedEnd())); w.hasNext();) {
            const auto m = w.next();
            // The corners make the box: 72, 100, 90 and 112 give one 18 pt wide and 12 pt tall.
            out.words.push_back(
                {m.captured(5).toStdString(), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                     QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        }
        pages.push_back(std::move(out));
    }
    return pages;
}

QImage PdfRaster(const QString& pdf, int page, double dpi, bool grey) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    // pdftoppm adds ".png" itself, and -singlefile keeps it from adding a page number, so the
    // file's name is known beforehand.
    const QString stem = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-r"), QString::number(dpi)};
    if (grey) args << QStringLiteral("-gray");
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page)
         << QStringLiteral("-singlefile") << QStringLiteral("-png") << pdf << stem;
    // A successful run prints nothing here, yet the optional still holds an empty array; only a
    // failure leaves it without a value.
    if (!Output(QStringLiteral("pdftoppm"), args)) return {};
    // The image is read into memory now, before the temporary folder is removed on return.
    return QImage(stem + QStringLiteral(".png"));
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

std::ostream& operator<<(std::ostream& out, const TPdfWord& word) {
    const QRectF& b = word.box;
    return out << '"' << word.text << "\" at (" << b.left() << ", " << b.top() << ")-(" << b.right() << ", "
               << b.bottom() << ") pt";
}

}  // namespace tessaly
