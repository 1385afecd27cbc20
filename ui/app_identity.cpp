// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_identity.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLockFile>
#include <QPixmap>
#include <QResource>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

// The icons sit in the static library's resource, which nothing else may have pulled in.
static void InitResources() { Q_INIT_RESOURCE(tessaly); }

namespace tessaly {

QString AboutText() {
    return QStringLiteral(
               "tessaly %1\n"
               "Copyright (C) 2026 The Tessaly authors\n"
               "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QString::fromLatin1(kVersion));
}

void SetAppIdentity() {
    InitResources();
    // Also X11's WM_CLASS, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // Qt appends " — Tessaly" to every window title that does not already end in the
    // display name, so the window's own title "Tessaly" is shown unchanged.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tessaly"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QIcon icon;
    for (const int side : {48, 256}) {
        const QString name = QStringLiteral(":/icons/tessaly-%1").arg(side);
        // The PNG's pixels as a pixmap holds them, shown in place: no image reader and its
        // plugins, no decoding. The SVG would also load Qt SVG's icon engine.
        const QResource ready(name + QStringLiteral(".argb32pm"));
        if (ready.isValid() && ready.compressionAlgorithm() == QResource::NoCompression &&
            ready.size() == qint64(side) * side * 4)
            icon.addPixmap(QPixmap::fromImage(QImage(ready.data(), side, side, QImage::Format_ARGB32_Premultiplied)));
        else
            icon.addFile(name + QStringLiteral(".png"));
    }
    QApplication::setWindowIcon(icon);
}

QString SettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tessaly");
}

std::unique_ptr<QSettings> OpenSettings(TSettingsAccess access) {
    const QString path = SettingsFolder() + QStringLiteral("/tessaly.conf");
    const QString lock = path + QStringLiteral(".lock");
    for (const QString& file : {path, lock}) {
        const QFileInfo info(file);
        // exists() follows links: a dangling one is absent, a link to a FIFO is a FIFO.
        if (info.exists() && !info.isFile()) return nullptr;
    }
    if (access == TSettingsAccess::Write && QFileInfo::exists(lock)) {
        // QSettings waits without end for a lock another live program holds; this wait ends.
        // Taken and let go at once: QSettings takes it again for its own write.
        QLockFile probe(lock);
        if (!probe.tryLock(kSettingsLockWaitMs) && probe.error() == QLockFile::LockFailedError) return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace tessaly
