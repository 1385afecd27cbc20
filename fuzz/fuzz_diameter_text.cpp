// SPDX-License-Identifier: GPL-3.0-or-later
// The diameter field's reader against a second reader built another way: the text is
// matched whole against each accepted form, the digits are compared as strings with the
// range limits, and only a magnitude already known to fit is turned into a number.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/diameter_text.h"

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool AllOf(std::string_view s, bool (*pred)(char)) { return !s.empty() && std::all_of(s.begin(), s.end(), pred); }

struct TReading {
    bool negative;
    int base;
    std::string_view digits;
};

// Blanks, sign, then the rest must be exactly one of the forms; if two forms matched
// the rule would be ambiguous, which the reader reports by aborting.
std::optional<TReading> Classify(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(start);
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }

    std::optional<TReading> found;
    int matches = 0;
    if (AllOf(body, IsDecimalDigit)) found = TReading{negative, 10, body}, ++matches;
    for (std::string_view marker : {"$", "x", "X", "0x", "0X"}) {
        if (body.size() <= marker.size() || body.substr(0, marker.size()) != marker) continue;
        const std::string_view digits = body.substr(marker.size());
        if (AllOf(digits, IsHexDigit)) found = TReading{negative, 16, digits}, ++matches;
    }
    if (matches > 1) {
        std::fprintf(stderr, "reference reader: text matches %d forms\n", matches);
        std::abort();
    }
    return found;
}

int DigitValue(char c) {
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

std::optional<std::int32_t> Reference(std::string_view text) {
    const std::optional<TReading> reading = Classify(text);
    if (!reading) return std::nullopt;

    std::string magnitude(
        reading->digits.substr(std::min(reading->digits.find_first_not_of('0'), reading->digits.size())));
    for (char& c : magnitude)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // |INT32_MIN| and INT32_MAX written out; equal-length digit strings compare as numbers.
    std::string_view limit;
    if (reading->base == 10)
        limit = reading->negative ? "2147483648" : "2147483647";
    else
        limit = reading->negative ? "80000000" : "7FFFFFFF";
    if (magnitude.size() > limit.size()) return std::nullopt;
    if (magnitude.size() == limit.size() && magnitude > limit) return std::nullopt;

    std::int64_t value = 0;  // at most ten decimal or eight hex digits: well inside 64 bits
    for (char c : magnitude) value = value * reading->base + DigitValue(c);
    if (reading->negative) value = -value;
    if (value < kMin || value > kMax) {
        std::fprintf(stderr, "reference reader: %lld passed the limit check\n", static_cast<long long>(value));
        std::abort();
    }
    return static_cast<std::int32_t>(value);
}

void PrintText(std::string_view text) {
    std::fprintf(stderr, "text (%zu bytes):", text.size());
    for (unsigned char c : text) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
}

void CheckStep(std::int32_t value, int delta) {
    const std::int64_t expected = std::clamp(std::int64_t{value} + delta, kMin, kMax);
    const std::int32_t got = tessaly::StepDiameter(value, delta);
    if (got != expected) {
        std::fprintf(stderr, "StepDiameter(%d, %d) = %d, expected %lld\n", value, delta, got,
                     static_cast<long long>(expected));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> got = tessaly::DiameterFromText(text);
    const std::optional<std::int32_t> expected = Reference(text);
    if (got != expected) {
        PrintText(text);
        const auto shown = [](std::optional<std::int32_t> v) { return v ? std::to_string(*v) : std::string("none"); };
        std::fprintf(stderr, "DiameterFromText gives %s, the reference reader %s\n", shown(got).c_str(),
                     shown(expected).c_str());
        std::abort();
    }

    // The stepper sees the value just read and the input's first bytes as a raw value and delta.
    std::int32_t raw = 0;
    int rawDelta = 0;
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    if (size > sizeof raw) std::memcpy(&rawDelta, data + sizeof raw, std::min(size - sizeof raw, sizeof rawDelta));
    for (std::int32_t value : {got.value_or(0), raw}) {
        CheckStep(value, +1);
        CheckStep(value, -1);
        CheckStep(value, rawDelta);
    }
    return 0;
}
