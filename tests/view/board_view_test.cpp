// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include "drawing/board_drawer.h"
#include "drawing/qimage_surface.h"
#include "ui/board_view.h"

namespace tessaly {

class TBoardViewTest : public QObject {
    Q_OBJECT

    // What a fresh raster of the view's size at `ratio` shows for the command.
    static QImage Fresh(QSize size, qreal ratio, const std::optional<TBoardSettings>& settings) {
        QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        TQImageSurface surface(image, QGuiApplication::font(), QColor(Qt::black));
        if (settings)
            tessaly::DrawBoard(surface, *settings);
        else
            tessaly::ClearBoard(surface);
        return image;
    }

    // The platform lists its screens in an order of its own.
    static QScreen* Screen(const char* name) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name)) return screen;
        return nullptr;
    }

    static void MoveTo(QWidget& widget, QScreen* screen) {
        widget.windowHandle()->setScreen(screen);
        widget.move(screen->geometry().topLeft() + QPoint(20, 20));
        QVERIFY(QTest::qWaitFor([&] { return widget.devicePixelRatioF() == screen->devicePixelRatio(); }));
        QTest::qWait(20);  // the paint that follows a screen change
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 3);
        QVERIFY(Screen("one") && Screen("two") && Screen("three"));
        QCOMPARE(Screen("one")->devicePixelRatio(), 1.0);
        QCOMPARE(Screen("two")->devicePixelRatio(), 1.25);
        QCOMPARE(Screen("three")->devicePixelRatio(), 2.0);
    }

    // The board drawn on one screen is drawn again, at the other's ratio, when the window moves.
    void RasterFollowsTheDevicePixelRatio() {
        QScreen* one = Screen("one");
        QScreen* two = Screen("two");
        TBoardView view;
        view.resize(301, 203);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &TBoardView::boardChanged);

        const TBoardSettings settings{TTileShape::Hexagons, 3, 37, TOrientation::LongColumn, true};
        view.DrawBoard(settings);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(view.raster(), Fresh(QSize(301, 203), 1, settings));

        MoveTo(view, two);
        QCOMPARE(view.raster().devicePixelRatio(), 1.25);
        QCOMPARE(view.raster().size(), QSize(376, 254));
        QVERIFY(view.raster() == Fresh(QSize(301, 203), 1.25, settings));
        QCOMPARE(view.settings(), std::optional<TBoardSettings>(settings));
        QCOMPARE(changed.count(), 1);  // the same board, not a new one

        // A later resize does not change the raster's size in px, at any ratio.
        view.resize(400, 300);
        view.ClearBoard();
        QCOMPARE(changed.count(), 2);
        MoveTo(view, one);
        QCOMPARE(view.raster().devicePixelRatio(), 1.0);
        QVERIFY(view.raster() == Fresh(QSize(301, 203), 1, std::nullopt));
        QCOMPARE(changed.count(), 2);

        // What the widget shows is the raster at its own ratio, not a resampled one.
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(0, 0, 301, 203), view.raster());
    }

    // The empty field shows the raster's pixels at every ratio, whether painted from the raster
    // or straight onto the widget, and nothing past the raster's last row.
    void EmptyFieldShowsTheRastersPixels() {
        const QSize size(301, 203);
        for (QScreen* screen : QGuiApplication::screens()) {
            TBoardView view;
            view.resize(size);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            MoveTo(view, screen);
            view.resize(size);  // the move may keep the size in device pixels
            QTRY_COMPARE(view.size(), size);
            view.ClearBoard();
            view.resize(size + QSize(0, 40));
            const qreal ratio = screen->devicePixelRatio();
            const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage field = Fresh(size, ratio, std::nullopt);
            QCOMPARE(shown.copy(0, 0, field.width(), field.height()), field);
            const QRgb below = shown.pixel(field.width() / 2, field.height() + 1);
            QVERIFY2(below != field.pixel(field.width() / 2, field.height() / 2), qPrintable(screen->name()));
            QCOMPARE(view.raster(), field);
        }
    }

    // Before any command there is nothing to redraw.
    void NoRasterBeforeTheFirstCommand() {
        TBoardView view;
        view.resize(50, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        MoveTo(view, Screen("two"));
        QVERIFY(view.raster().isNull());
    }
};

}  // namespace tessaly

int main(int argc, char** argv) {
    // Three screens side by side, the second at 120 dpi over a base of 96 (a ratio of 1.25), the
    // third at 192 (2).
    QTemporaryFile config;
    if (!config.open()) return 2;
    config.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96},
        {"name": "two", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 120, "logicalBaseDpi": 96},
        {"name": "three", "x": 1600, "y": 0, "width": 800, "height": 600, "logicalDpi": 192, "logicalBaseDpi": 96}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    tessaly::TBoardViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "board_view_test.moc"
