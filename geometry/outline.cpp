#include "geometry/outline.h"

#include <cmath>
#include <ostream>

namespace tessaly {

namespace {
// Extended-precision constants: a double literal widened to long double is a different
// number and moves some vertices by a pixel.
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kStep = 1.04719755119659774613L;  // π/3, rad
}  // namespace

void MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly) {
    poly.resize(6);
    const long double radius = static_cast<long double>(R);
    long double theta = static_cast<long double>(angle) * kPi / 180.0L;
    for (TPoint& vertex : poly) {
        // llrintl rounds halves to even under the default rounding mode.
        vertex.x = std::llrint(std::cos(theta) * radius) + cx;
        vertex.y = std::llrint(std::sin(theta) * radius) + cy;
        theta += kStep;  // repeated addition, as the outline has always been built
    }
}

std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }

std::ostream& operator<<(std::ostream& out, const TCircleBox& b) {
    return out << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
}

}  // namespace tessaly
