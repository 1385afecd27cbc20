// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_identity.h"

#include <png.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <cstddef>
#include <utility>

// The icons sit in the static library's resource, which nothing else may have pulled in.
static void InitResources() { Q_INIT_RESOURCE(tessaly); }

namespace tessaly {

namespace {

constexpr png_uint_32 kMaxIconSide = 1024;  // px

// Read with libpng rather than QImageReader, which would first look through every
// image-format plugin: about 2.5 ms of start-up. A null pixmap on any failure.
QPixmap IconPixmap(const QString& path) {
    const QByteArray bytes = QResource(path).uncompressedData();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<std::size_t>(bytes.size()))) return {};
    if (png.width > kMaxIconSide || png.height > kMaxIconSide) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

void SetAppIdentity() {
    InitResources();
    // Also X11's WM_CLASS, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    // Qt appends " — Tessaly" to every window title that does not already end in the
    // display name, so the window's own title "Tessaly" is shown unchanged.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tessaly"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    // PNGs rather than the SVG: no image plugin needs loading at start-up.
    QIcon icon;
    for (const char* path : {":/icons/tessaly-48.png", ":/icons/tessaly-256.png"}) {
        const QPixmap pixmap = IconPixmap(QString::fromLatin1(path));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace tessaly
