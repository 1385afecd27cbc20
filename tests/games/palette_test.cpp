// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "drawing/cell_palette.h"

namespace tessaly {
namespace {

TEST(CellPalette, GreyLevelIsRec601Luma) {
    EXPECT_EQ(GreyLevel({0, 0, 0}), 0);
    EXPECT_EQ(GreyLevel({255, 255, 255}), 255);
    EXPECT_EQ(GreyLevel({255, 0, 0}), 76);
    EXPECT_EQ(GreyLevel({0, 255, 0}), 150);
    EXPECT_EQ(GreyLevel({0, 0, 255}), 29);
    EXPECT_EQ(GreyLevel({128, 128, 128}), 128);
}

// In grey-scale every fill and every piece stays apart from every other, and each carries a
// pattern and a letter of its own for where shades alone would be all there is to go by.
TEST(CellPalette, EveryColourDistinctInGreyPatternAndLetter) {
    std::set<std::string_view> names;
    std::set<TFillPattern> patterns;
    std::set<char> letters;
    for (int i = 0; i < kPaletteSize; ++i) {
        const auto a = static_cast<TPaletteColor>(i);
        const TPaletteEntry& e = PaletteEntry(a);
        EXPECT_TRUE(names.insert(e.name).second) << e;
        EXPECT_TRUE(patterns.insert(e.pattern).second) << e;
        EXPECT_TRUE(letters.insert(e.letter).second) << e;
        for (int j = i + 1; j < kPaletteSize; ++j) {
            const TPaletteEntry& f = PaletteEntry(static_cast<TPaletteColor>(j));
            EXPECT_GE(std::abs(GreyLevel(e.rgb) - GreyLevel(f.rgb)), kMinGreyStep) << e << " and " << f;
        }
    }
    for (TPaletteColor player : kPlayerColors) EXPECT_NE(PaletteEntry(player).pattern, TFillPattern::Plain) << player;
    EXPECT_EQ(PaletteEntry(TPaletteColor::Blue).name, "blue");
    EXPECT_EQ(PaletteEntry(TPaletteColor::Light).name, "light");
}

// Light cells print lighter than medium ones, medium lighter than dark: the order a game's shades name.
TEST(CellPalette, CellShadesDarkenInOrder) {
    EXPECT_GT(GreyLevel(PaletteEntry(TPaletteColor::Light).rgb), GreyLevel(PaletteEntry(TPaletteColor::Medium).rgb));
    EXPECT_GT(GreyLevel(PaletteEntry(TPaletteColor::Medium).rgb), GreyLevel(PaletteEntry(TPaletteColor::Dark).rgb));
    EXPECT_GT(GreyLevel(PaletteEntry(TPaletteColor::White).rgb), GreyLevel(PaletteEntry(TPaletteColor::Light).rgb));
    EXPECT_LT(GreyLevel(PaletteEntry(TPaletteColor::Black).rgb), GreyLevel(PaletteEntry(TPaletteColor::Dark).rgb));
}

}  // namespace
}  // namespace tessaly
