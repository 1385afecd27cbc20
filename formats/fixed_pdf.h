// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>

namespace tessaly {

// While one lives, new hashes use a fixed seed: QPdfWriter orders its fonts by a hash, and a
// book must come out the same byte for byte.
class TFixedHashOrder {
public:
    TFixedHashOrder();
    ~TFixedHashOrder();
    TFixedHashOrder(const TFixedHashOrder&) = delete;
    TFixedHashOrder& operator=(const TFixedHashOrder&) = delete;
};

// 2000-01-01 00:00:00 UTC, in seconds since 1970: the date of a PDF that nothing else dates.
inline constexpr std::int64_t kFixedPdfDate = 946684800;

// Seconds since 1970 for a PDF's creation date: SOURCE_DATE_EPOCH when it is a decimal number
// of seconds in the years 1970 to 9999, otherwise fallback.
std::int64_t PdfDateSeconds(std::int64_t fallback);

// Replaces the clock's creation date that QPdfWriter wrote with this one, of the same length,
// so that no offset in the file moves. False when the PDF has no such date.
bool StampPdfDate(QByteArray& pdf, std::int64_t seconds);

}  // namespace tessaly
