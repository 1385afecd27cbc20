// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/board_words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "drawing/board_drawer.h"

namespace tessaly {

namespace {

// Any diameter with whole, distinct tile centres gives the same order on the page.
constexpr std::int32_t kReadingDiameter = 36;

std::string TileWords(const TBoardSettings& settings) {
    const int count = TileCount(settings.sizeIndex);
    return std::to_string(count) + (settings.shape == TTileShape::Circles ? " round" : " hexagonal") +
           (count == 1 ? " tile" : " tiles");
}

const char* OrientationWords(TOrientation orientation) {
    return orientation == TOrientation::LongRow ? "long row" : "long column";
}

std::string Pixels(std::int64_t count) {
    return std::to_string(count) + (count == 1 || count == -1 ? " pixel" : " pixels");
}

std::string Joined(const std::vector<std::string>& words, const char* between, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? last : between;
        text += words[i];
    }
    return text;
}

}  // namespace

std::vector<std::string> HintsClockwise(const TBoardSettings& settings) {
    if (!settings.hintMode) return {};
    TBoardSettings reading = settings;
    reading.diameter = kReadingDiameter;
    std::vector<std::pair<double, std::string>> hints;
    double start = 0;
    for (const TTilePlacement& tile : LayoutBoard(reading, 0, 0)) {
        const std::string& label = HintLabel(tile.letter);
        if (label == " ") continue;
        // y points down the page, so a growing angle turns clockwise.
        const double angle = std::atan2(static_cast<double>(tile.y), static_cast<double>(tile.x));
        if (hints.empty()) start = angle;
        hints.emplace_back(std::fmod(angle - start + 4 * std::numbers::pi, 2 * std::numbers::pi), label);
    }
    std::stable_sort(hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> labels;
    for (auto& hint : hints) labels.push_back(std::move(hint.second));
    return labels;
}

std::string SpokenBoard(const std::optional<TBoardSettings>& settings) {
    if (!settings) return "Empty field";
    const std::int64_t radius = TileRadius(settings->diameter);
    const std::int64_t across = 2 * std::abs(radius);
    std::string text = TileWords(*settings);
    if (radius == 0) {
        text += ", diameter " + Pixels(settings->diameter) + ", drawn with no size at the centre";
    } else {
        if (across == settings->diameter)
            text += ", " + Pixels(across) + " across";
        else
            text += ", diameter " + Pixels(settings->diameter) + ", drawn " + Pixels(across) + " across";
        text += std::string(", ") + OrientationWords(settings->orientation);
        if (radius < 0) text += ", turned half a turn about the centre";
    }
    if (!settings->hintMode) return text;
    text = "Puzzle sheet: " + text;
    const std::vector<std::string> hints = HintsClockwise(*settings);
    if (hints.size() == 1) return text + "; corner hint " + hints.front();
    if (hints.size() > 1) return text + "; corner hints " + Joined(hints, ", ", " and ");
    return text;
}

std::string BoardLine(const std::optional<TBoardSettings>& settings) {
    if (!settings) return "Tessaly: empty field";
    if (settings->hintMode)
        return "Tessaly: " + std::to_string(TileCount(settings->sizeIndex)) +
               "-tile magic hexagon puzzle sheet, hints " + Joined(HintsClockwise(*settings), " ", " ");
    return "Tessaly: " + TileWords(*settings) + ", " + std::to_string(settings->diameter) + " px, " +
           OrientationWords(settings->orientation);
}

}  // namespace tessaly
