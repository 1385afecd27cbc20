// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "geometry/board.h"

namespace tessaly {

// A choice and the one lower-case word that writes it, on the command line, in a workbook's
// footer and in its JSON: what writes the word also reads it.
template <typename T>
struct TWord {
    T value;
    std::string_view word;
};

inline constexpr std::array<TWord<TTileShape>, 2> kShapeWords{{
    {TTileShape::Circles, "circles"},
    {TTileShape::Hexagons, "hexagons"},
}};

inline constexpr std::array<TWord<TOrientation>, 2> kOrientationWords{{
    {TOrientation::LongRow, "row"},
    {TOrientation::LongColumn, "column"},
}};

template <typename T, std::size_t N>
constexpr std::string_view WordOf(const std::array<TWord<T>, N>& words, T value) {
    for (const TWord<T>& w : words)
        if (w.value == value) return w.word;
    return "?";
}

// Exact words only; a caller that takes any case lowers the text first.
template <typename T, std::size_t N>
constexpr std::optional<T> ValueOf(const std::array<TWord<T>, N>& words, std::string_view word) {
    for (const TWord<T>& w : words)
        if (w.word == word) return w.value;
    return std::nullopt;
}

}  // namespace tessaly
