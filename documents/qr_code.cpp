// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/qr_code.h"

#include <qrencode.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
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

// At a printer's or a scanner's 150 dpi a module of about two dots blurs into its neighbours
// unless it is two dots exactly, on their grid: such a code's modules are made so, on the grid of
// the page's dots from its top left corner, where it keeps three of its quiet zone's modules on
// every side.
constexpr double kDot = 72.0 / 150;  // pt

void DrawQr(QPainter& painter, const TQrCode& code, const QRectF& box) {
    const int modules = code.width + 2 * kQrQuietModules;
    const double side = std::min(box.width(), box.height());
    double module = side / modules;  // pt
    QPointF origin =
        box.center() - QPointF(side, side) / 2 + QPointF(kQrQuietModules * module, kQrQuietModules * module);
    if (std::abs(module / kDot - 2) < 0.25 && (code.width + 2 * (kQrQuietModules - 1)) * 2 * kDot <= side) {
        module = 2 * kDot;
        const QPointF corner = box.center() - QPointF(code.width, code.width) * module / 2;
        origin = QPointF(std::round(corner.x() / kDot) * kDot, std::round(corner.y() / kDot) * kDot);
    }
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
