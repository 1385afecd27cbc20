// SPDX-License-Identifier: GPL-3.0-or-later
// The footer's whole text, descenders and underline included, inside its 23-pixel line at
// the scale this process runs at (QT_SCALE_FACTOR).
#include "ui/form1.h"
#include "ui_TForm1.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include "ui/link_opener.h"

using namespace tessaly;

namespace {

class TNoOpener final : public TLinkOpener {
public:
    void Open(const QUrl&) override {}
};

// Rows and columns, in device pixels, of whatever differs from the background.
QRect InkBox(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class FooterFitTest : public QObject {
    Q_OBJECT

private slots:
    void textFitsItsLine();
};

void FooterFitTest::textFitsItsLine() {
    TNoOpener opener;
    TForm1 form(opener);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLabel* footer = form.form().StaticText1;
    QCOMPARE(footer->height(), 23);
    const qreal ratio = form.devicePixelRatioF();

    const QImage window = form.grab().toImage();
    const QRect device(QPoint(qRound(footer->x() * ratio), qRound(footer->y() * ratio)),
                       QPoint(qRound((footer->x() + footer->width()) * ratio) - 1,
                              qRound((footer->y() + footer->height()) * ratio) - 1));
    const QImage line = window.copy(device);
    const QRgb background = line.pixel(0, 0);
    const QRect ink = InkBox(line, background);
    QVERIFY(!ink.isEmpty());

    // The same text drawn with room to spare: what the footer must show in full.
    QImage free(QSize(footer->width(), 4 * footer->height()) * ratio, QImage::Format_RGB32);
    free.setDevicePixelRatio(ratio);
    free.fill(background);
    {
        QPainter painter(&free);
        painter.setFont(footer->font());
        painter.setPen(footer->palette().color(QPalette::WindowText));
        painter.drawText(QRectF(0, 0, footer->width(), 4 * footer->height()), Qt::AlignCenter, footer->text());
    }
    const QRect whole = InkBox(free, background);

    const QString where = QStringLiteral("scale %1: ink rows %2..%3 of %4, whole text %5 rows")
                              .arg(ratio)
                              .arg(ink.top())
                              .arg(ink.bottom())
                              .arg(line.height())
                              .arg(whole.height());
    QVERIFY2(ink.height() == whole.height() && ink.width() == whole.width(), qPrintable(where));
    // Not touching the line's edges either: a pixel of the text on the last row is cut.
    QVERIFY2(ink.top() > 0 && ink.bottom() < line.height() - 1, qPrintable(where));
}

QTEST_MAIN(FooterFitTest)
#include "footer_fit_test.moc"
