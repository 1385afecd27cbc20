// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the layout table's digest on this processor; fails unless it is x86-64's.
#include <cfloat>
#include <cinttypes>
#include <cstdio>

#include "layout_table.h"

int main() {
    const std::uint64_t digest = tessaly::LayoutDigest();
    std::printf("layout digest %016" PRIx64 " (long double: %d-bit significand)\n", digest, LDBL_MANT_DIG);
    if (digest == tessaly::kLayoutDigest) return 0;
    std::printf("expected      %016" PRIx64 "\n", tessaly::kLayoutDigest);
    return 1;
}
