// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/diameter_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

// Checks DiameterFromText, which turns typed text into an optional 32-bit number, and
// StepDiameter, which adds a delta and stops at the 32-bit limits. Tables of cases feed two
// parameterised suites, where a single EXPECT_EQ judges a row and the stream operators let a
// failing row print itself. Inputs too long for a table are built at run time in a plain test. The
// cases share no state, so they can run in any order.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The view owns nothing, and the parameters are kept until the suite runs, so text must point at
// storage that lives that long; the string literals below do.
struct TextCase {
    std::string_view text;
    std::optional<std::int32_t> value;  // nullopt: not a number
};

// GoogleTest finds this operator by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it a failing row is printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    out << '"' << c.text << "\" -> ";
    return c.value ? out << *c.value : out << "not a number";
}

class DiameterFromTextTest : public ::testing::TestWithParam<TextCase> {};

// Comparing optionals checks acceptance and value at once: nullopt equals only nullopt, so a
// reader that gave 0 for bad text would fail here.
TEST_P(DiameterFromTextTest, ReadsValue) { EXPECT_EQ(DiameterFromText(GetParam().text), GetParam().value); }

// Leading blanks and tabs, then one sign, are accepted. A leading zero does not mean octal: "0036"
// is 36, not 30. The magnitude of kMin is one more than kMax, so a reader cannot hold it in a
// positive int32 before negating.
INSTANTIATE_TEST_SUITE_P(Decimal, DiameterFromTextTest,
                         ::testing::Values(TextCase{"36", 36}, TextCase{"0", 0}, TextCase{"7", 7}, TextCase{"0036", 36},
                                           TextCase{"  36", 36}, TextCase{"\t36", 36}, TextCase{" \t -36", -36},
                                           TextCase{"+36", 36}, TextCase{"-36", -36}, TextCase{"-0", 0},
                                           TextCase{"2147483647", kMax}, TextCase{"-2147483648", kMin},
                                           TextCase{"+2147483647", kMax},
                                           TextCase{"00000000000000000000002147483647", kMax}));

// The sign comes before the prefix, which is $, x or 0x in either case. "0x0036" is 3 * 16 + 6 =
// 54, and "-0x80000000" is in range only because of its sign.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, DiameterFromTextTest,
                         ::testing::Values(TextCase{"$1F", 31}, TextCase{"$1f", 31}, TextCase{"0x1f", 31},
                                           TextCase{"0X1F", 31}, TextCase{"x1F", 31}, TextCase{"X1f", 31},
                                           TextCase{"$0", 0}, TextCase{"0x0036", 54}, TextCase{"$abcdef", 0xABCDEF},
                                           TextCase{"-$10", -16}, TextCase{"+$10", 16}, TextCase{"-x10", -16},
                                           TextCase{"  -0x10", -16}, TextCase{"0x7FFFFFFF", kMax},
                                           TextCase{"-0x80000000", kMin},
                                           TextCase{"$00000000000000000000007FFFFFFF", kMax}));

// Blanks are refused after the number and between sign and digits, and hexadecimal digits without
// a prefix are refused too. The last row gives its length as 3 so that the NUL belongs to the
// text; a plain literal would end before it and read as 36.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, DiameterFromTextTest,
    ::testing::Values(TextCase{"", std::nullopt}, TextCase{" ", std::nullopt}, TextCase{" \t ", std::nullopt},
                      TextCase{"+", std::nullopt}, TextCase{"-", std::nullopt}, TextCase{"$", std::nullopt},
                      TextCase{"x", std::nullopt}, TextCase{"0x", std::nullopt}, TextCase{"-0x", std::nullopt},
                      TextCase{"36 ", std::nullopt}, TextCase{"36\t", std::nullopt}, TextCase{"3.5", std::nullopt},
                      TextCase{"3,5", std::nullopt}, TextCase{"abc", std::nullopt}, TextCase{"36a", std::nullopt},
                      TextCase{"a36", std::nullopt}, TextCase{"$1G", std::nullopt}, TextCase{"1F", std::nullopt},
                      TextCase{"+-36", std::nullopt}, TextCase{"--36", std::nullopt}, TextCase{"- 36", std::nullopt},
                      TextCase{"\n36", std::nullopt}, TextCase{"0$1F", std::nullopt}, TextCase{"00x1F", std::nullopt},
                      TextCase{"0xx1F", std::nullopt}, TextCase{"$0x1F", std::nullopt}, TextCase{"x$1F", std::nullopt},
                      TextCase{"1e3", std::nullopt},
                      TextCase{"\xEF\xBC\x93\xEF\xBC\x96", std::nullopt},  // full-width "36" in UTF-8
                      TextCase{"\xC2\xA0"
                               "36",
                               std::nullopt},  // no-break space is not a blank
                      TextCase{std::string_view("36\0", 3), std::nullopt}));

// Hexadecimal text is a magnitude, not a bit pattern, so $FFFFFFFF is out of range rather than -1.
// 0x100000024 is 2^32 + 36 again, for the hexadecimal path.
INSTANTIATE_TEST_SUITE_P(OutOfRange, DiameterFromTextTest,
                         ::testing::Values(TextCase{"2147483648", std::nullopt}, TextCase{"-2147483649", std::nullopt},
                                           TextCase{"4294967296", std::nullopt},
                                           TextCase{"4294967332",
                                                    std::nullopt},  // 2^32 + 36: a wrapping reader would give 36
                                           TextCase{"99999999999999999999999", std::nullopt},
                                           TextCase{"-99999999999999999999999", std::nullopt},
                                           TextCase{"0x80000000", std::nullopt}, TextCase{"$FFFFFFFF", std::nullopt},
                                           TextCase{"-0x80000001", std::nullopt}, TextCase{"0x100000024", std::nullopt},
                                           TextCase{"$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", std::nullopt}));

// Length alone must not decide: 10000 nines are out of range, but 10000 zeros before 36 still give
// 36. A reader therefore has to detect overflow digit by digit and not by counting characters.
TEST(DiameterFromText, VeryLongInputsDoNotOverflow) {
    EXPECT_EQ(DiameterFromText(std::string(10000, '9')), std::nullopt);
    EXPECT_EQ(DiameterFromText(std::string(10000, '0') + "36"), 36);
    EXPECT_EQ(DiameterFromText("-0x" + std::string(10000, '0') + "80000000"), kMin);
}

struct StepCase {
    std::int32_t value;
    int delta;
    std::int32_t result;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.value << " + " << c.delta << " -> " << c.result;
}

class StepDiameterTest : public ::testing::TestWithParam<StepCase> {};

// The sum can need more than 32 bits: kMax + kMax is 4294967294, which must come back as kMax and
// not wrap to -2.
TEST_P(StepDiameterTest, AddsWithSaturation) {
    EXPECT_EQ(StepDiameter(GetParam().value, GetParam().delta), GetParam().result);
}

// The rows stand on both sides of each limit, so a clamp that is off by one shows up. kMax + kMin
// is -1, which fits and must not be clamped.
INSTANTIATE_TEST_SUITE_P(All, StepDiameterTest,
                         ::testing::Values(StepCase{36, +1, 37}, StepCase{36, -1, 35}, StepCase{0, -1, -1},
                                           StepCase{-1, +1, 0}, StepCase{kMax - 1, +1, kMax}, StepCase{kMax, +1, kMax},
                                           StepCase{kMax, -1, kMax - 1}, StepCase{kMin + 1, -1, kMin},
                                           StepCase{kMin, -1, kMin}, StepCase{kMin, +1, kMin + 1},
                                           StepCase{kMax, kMax, kMax}, StepCase{kMin, kMin, kMin},
                                           StepCase{kMax, kMin, -1}));

}  // namespace
}  // namespace tessaly
