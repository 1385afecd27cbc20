// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/diameter_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct TextCase {
    std::string_view text;
    std::int32_t value;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << '"' << c.text << "\" -> " << c.value;
}

class DiameterFromTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DiameterFromTextTest, ReadsValue) {
    EXPECT_EQ(DiameterFromText(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Decimal, DiameterFromTextTest, ::testing::Values(
    TextCase{"36", 36},
    TextCase{"0", 0},
    TextCase{"7", 7},
    TextCase{"0036", 36},
    TextCase{"  36", 36},
    TextCase{"\t36", 36},
    TextCase{" \t -36", -36},
    TextCase{"+36", 36},
    TextCase{"-36", -36},
    TextCase{"-0", 0},
    TextCase{"2147483647", kMax},
    TextCase{"-2147483648", kMin},
    TextCase{"+2147483647", kMax},
    TextCase{"00000000000000000000002147483647", kMax}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, DiameterFromTextTest, ::testing::Values(
    TextCase{"$1F", 31},
    TextCase{"$1f", 31},
    TextCase{"0x1f", 31},
    TextCase{"0X1F", 31},
    TextCase{"x1F", 31},
    TextCase{"X1f", 31},
    TextCase{"$0", 0},
    TextCase{"0x0036", 54},
    TextCase{"$abcdef", 0xABCDEF},
    TextCase{"-$10", -16},
    TextCase{"+$10", 16},
    TextCase{"-x10", -16},
    TextCase{"  -0x10", -16},
    TextCase{"0x7FFFFFFF", kMax},
    TextCase{"-0x80000000", kMin},
    TextCase{"$00000000000000000000007FFFFFFF", kMax}));

INSTANTIATE_TEST_SUITE_P(ReadsAsZero, DiameterFromTextTest, ::testing::Values(
    TextCase{"", 0},
    TextCase{" ", 0},
    TextCase{" \t ", 0},
    TextCase{"+", 0},
    TextCase{"-", 0},
    TextCase{"$", 0},
    TextCase{"x", 0},
    TextCase{"0x", 0},
    TextCase{"-0x", 0},
    TextCase{"36 ", 0},
    TextCase{"36\t", 0},
    TextCase{"3.5", 0},
    TextCase{"3,5", 0},
    TextCase{"abc", 0},
    TextCase{"36a", 0},
    TextCase{"a36", 0},
    TextCase{"$1G", 0},
    TextCase{"1F", 0},
    TextCase{"+-36", 0},
    TextCase{"--36", 0},
    TextCase{"- 36", 0},
    TextCase{"\n36", 0},
    TextCase{"0$1F", 0},
    TextCase{"00x1F", 0},
    TextCase{"0xx1F", 0},
    TextCase{"$0x1F", 0},
    TextCase{"x$1F", 0},
    TextCase{"1e3", 0},
    TextCase{"\xEF\xBC\x93\xEF\xBC\x96", 0},  // full-width "36" in UTF-8
    TextCase{"\xC2\xA0" "36", 0},             // no-break space is not a blank
    TextCase{std::string_view("36\0", 3), 0}));

INSTANTIATE_TEST_SUITE_P(OutOfRange, DiameterFromTextTest, ::testing::Values(
    TextCase{"2147483648", 0},
    TextCase{"-2147483649", 0},
    TextCase{"4294967296", 0},
    TextCase{"4294967332", 0},  // 2^32 + 36: a wrapping reader would give 36
    TextCase{"99999999999999999999999", 0},
    TextCase{"-99999999999999999999999", 0},
    TextCase{"0x80000000", 0},
    TextCase{"$FFFFFFFF", 0},
    TextCase{"-0x80000001", 0},
    TextCase{"0x100000024", 0},
    TextCase{"$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 0}));

TEST(DiameterFromText, VeryLongInputsDoNotOverflow) {
    EXPECT_EQ(DiameterFromText(std::string(10000, '9')), 0);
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

TEST_P(StepDiameterTest, AddsWithSaturation) {
    EXPECT_EQ(StepDiameter(GetParam().value, GetParam().delta), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(All, StepDiameterTest, ::testing::Values(
    StepCase{36, +1, 37},
    StepCase{36, -1, 35},
    StepCase{0, -1, -1},
    StepCase{-1, +1, 0},
    StepCase{kMax - 1, +1, kMax},
    StepCase{kMax, +1, kMax},
    StepCase{kMax, -1, kMax - 1},
    StepCase{kMin + 1, -1, kMin},
    StepCase{kMin, -1, kMin},
    StepCase{kMin, +1, kMin + 1},
    StepCase{kMax, kMax, kMax},
    StepCase{kMin, kMin, kMin},
    StepCase{kMax, kMin, -1}));

}  // namespace
}  // namespace tessaly
