// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/fixed_pdf.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QTimeZone>
#include <algorithm>

namespace tessaly {

namespace {

// Keeps two things that vary between runs out of a PDF: Qt's random hash order and the clock's
// date. A guard object fixes the global hash seed while the PDF is made; then one function picks
// the date and another writes it over the digits in the finished bytes.
constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59 UTC: a PDF date has four year digits

}  // namespace

TFixedHashOrder::TFixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
TFixedHashOrder::~TFixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }

std::int64_t PdfDateSeconds(std::int64_t fallback) {
    const QByteArray text = qgetenv("SOURCE_DATE_EPOCH");
    // The last second allowed has 12 digits, and any number that short fits in 64 bits.
    const bool digits = !text.isEmpty() && text.size() <= 12 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return fallback;
    const std::int64_t seconds = text.toLongLong();
    return seconds <= kLastSecond ? seconds : fallback;
}

bool StampPdfDate(QByteArray& pdf, std::int64_t seconds) {
    static const QByteArray kKey = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(kKey);
    constexpr qsizetype kDigits = 14;  // YYYYMMDDHHmmSS
    if (at < 0 || at + kKey.size() + kDigits >= pdf.size()) return false;
    const qsizetype from = at + kKey.size();
    for (qsizetype i = from; i < from + kDigits; ++i)
        if (pdf[i] < '0' || pdf[i] > '9') return false;
    // Clamping keeps the year at four digits, so the stamp is always 14 characters.
    const QDateTime date =
        QDateTime::fromSecsSinceEpoch(std::clamp<std::int64_t>(seconds, 0, kLastSecond), QTimeZone::utc());
    const QByteArray stamp = date.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    pdf.replace(from, kDigits, stamp);
    return true;
}

}  // namespace tessaly
