// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QPainter;
class QPaintDevice;

namespace tessaly {

// Paints on a vector device (SVG, PDF) that writes to output; an allocation failure on the
// way is "out of memory", however deep in Qt it happens. On failure, why.
std::optional<QString> Paint(QPaintDevice& device, QIODevice& output, const std::function<void(QPainter&)>& paint);

// Every byte onto the device, each write checked; on failure the device's reason.
std::optional<QString> WriteBytes(QIODevice& device, const QByteArray& bytes);
// What draw writes, made in memory and then written onto the device: QSvgGenerator and
// QPdfWriter drop or garble their device's write errors, and the PDF writer closes its device.
std::optional<QString> ThroughBuffer(QIODevice& device, const std::function<std::optional<QString>(QIODevice&)>& draw);
// The same for a PDF that comes out byte for byte the same (see fixed_pdf.h): dated from
// SOURCE_DATE_EPOCH, else fallbackDate (s since 1970).
std::optional<QString> PdfThroughBuffer(QIODevice& device, std::int64_t fallbackDate,
                                        const std::function<std::optional<QString>(QIODevice&)>& draw);

}  // namespace tessaly
