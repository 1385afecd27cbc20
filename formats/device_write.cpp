// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/device_write.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QPainter>
#include <memory>
#include <new>

#include "formats/fixed_pdf.h"

namespace tessaly {

std::optional<QString> Paint(QPaintDevice& device, QIODevice& output, const std::function<void(QPainter&)>& paint) {
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device)) return QCoreApplication::translate("Formats", "cannot start drawing");
    try {
        paint(*painter);
        if (!painter->end()) return QCoreApplication::translate("Formats", "cannot finish drawing");
        return std::nullopt;
    } catch (const std::bad_alloc&) {
    }
    // The PDF engine allocates as it ends the document, and a painter destroyed while active
    // ends it: an allocation failing in that destructor ends the process. The bytes written
    // so far are given back first; should the end fail even so, the painter is left undestroyed.
    if (auto* buffer = qobject_cast<QBuffer*>(&output)) {
        buffer->buffer() = QByteArray();
        buffer->seek(0);
    }
    try {
        painter->end();
    } catch (const std::bad_alloc&) {
        (void)painter.release();
    }
    return QStringLiteral("out of memory");
}

std::optional<QString> WriteBytes(QIODevice& device, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = device.errorString();
            return reason.isEmpty() || reason == QStringLiteral("Unknown error")
                       ? QCoreApplication::translate("Formats", "write failed")
                       : reason;
        }
        done += written;
    }
    return std::nullopt;
}

std::optional<QString> ThroughBuffer(QIODevice& device, const std::function<std::optional<QString>(QIODevice&)>& draw) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = draw(buffer)) return error;
    }
    return WriteBytes(device, bytes);
}

std::optional<QString> PdfThroughBuffer(QIODevice& device, std::int64_t fallbackDate,
                                        const std::function<std::optional<QString>(QIODevice&)>& draw) {
    QByteArray bytes;
    {
        const TFixedHashOrder order;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const auto error = draw(buffer)) return error;
    }
    StampPdfDate(bytes, PdfDateSeconds(fallbackDate));
    return WriteBytes(device, bytes);
}

}  // namespace tessaly
