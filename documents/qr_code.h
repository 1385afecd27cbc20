// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

class QPainter;

namespace tessaly {

// A QR code's modules, row by row from the top left, true for dark.
struct TQrCode {
    int width = 0;  // modules on a side
    std::vector<bool> dark;
    bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * width + x)]; }
    friend bool operator==(const TQrCode&, const TQrCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TQrCode& code) {
        return out << code.width << "x" << code.width << " modules";
    }
};

inline constexpr int kQrQuietModules = 4;  // the clear border a reader needs on every side

// The text at error correction level M, or nothing when it is too long for any QR code.
std::optional<TQrCode> EncodeQr(std::string_view text);

// The code as black squares within box, its quiet zone included and left unpainted; square
// and centred in box.
void DrawQr(QPainter& painter, const TQrCode& code, const QRectF& box);

}  // namespace tessaly
