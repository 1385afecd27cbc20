// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/qr_code.h"

#include <qrencode.h>

#include <QPainter>
#include <algorithm>
#include <memory>
#include <string>

namespace tessaly {

std::optional<TQrCode> EncodeQr(std::string_view text) {
    const std::string whole(text);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeString8bit(whole.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!encoded || encoded->width <= 0) return std::nullopt;
    TQrCode code;
    code.width = encoded->width;
    code.dark.resize(static_cast<std::size_t>(code.width) * static_cast<std::size_t>(code.width));
    for (std::size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = (encoded->data[i] & 1) != 0;
    return code;
}

void DrawQr(QPainter& painter, const TQrCode& code, const QRectF& box) {
    const int modules = code.width + 2 * kQrQuietModules;
    const double side = std::min(box.width(), box.height()), module = side / modules;  // pt
    const QPointF origin =
        box.center() - QPointF(side, side) / 2 + QPointF(kQrQuietModules * module, kQrQuietModules * module);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // A row's run of dark modules as one rectangle: fewer shapes, and no hairline between them.
    for (int y = 0; y < code.width; ++y)
        for (int x = 0; x < code.width;) {
            if (!code.Dark(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < code.width && code.Dark(end, y)) ++end;
            painter.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, (end - x) * module, module));
            x = end;
        }
    painter.restore();
}

}  // namespace tessaly
