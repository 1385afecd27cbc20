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

// last replaces between before the final word: with ", " and " and ", three words read "a, b and
// c". Two words use only last, and no words give an empty string.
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
    // Replacing the diameter also removes a negative sign or a zero size, under which the centres
    // would be turned or coincide.
    reading.diameter = kReadingDiameter;
    std::vector<std::pair<double, std::string>> hints;
    double start = 0;
    // A 0 by 0 surface puts the board's centre at the origin, so tile.x and tile.y can go straight
    // into atan2.
    for (const TTilePlacement& tile : LayoutBoard(reading, 0, 0)) {
        const std::string& label = HintLabel(tile.letter);
        if (label == " ") continue;
        // y points down the page, so a growing angle turns clockwise.
        const double angle = std::atan2(static_cast<double>(tile.y), static_cast<double>(tile.x));
        // The first labelled tile in layout order is where the reading starts.
        if (hints.empty()) start = angle;
        // Adding two full turns keeps fmod's argument positive, so results lie in [0, 2π) and the
        // starting hint gets 0 and sorts first. With start at 150° and a tile at -90°, -240 + 720
        // = 480 leaves 120°.
        hints.emplace_back(std::fmod(angle - start + 4 * std::numbers::pi, 2 * std::numbers::pi), label);
    }
    std::stable_sort(hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> labels;
    for (auto& hint : hints) labels.push_back(std::move(hint.second));
    return labels;
}

std::ostream& operator<<(std::ostream& out, const TBoardFacts& facts) {
    out << facts.tiles << (facts.shape == TTileShape::Circles ? " round" : " hexagonal") << ", D=" << facts.diameter
        << ", across " << facts.across << ", " << OrientationWords(facts.orientation);
    if (facts.turned) out << ", turned";
    if (facts.puzzle) out << ", puzzle";
    for (const std::string& hint : facts.hints) out << ' ' << hint;
    return out;
}

// diameter keeps the command's value while across follows the halved radius: 37 gives radius 18
// and across 36. turned also reads the radius, so a diameter that halves to 0 is not turned,
// whatever its sign.
std::optional<TBoardFacts> BoardFacts(const std::optional<TBoardSettings>& settings) {
    if (!settings) return std::nullopt;
    const std::int64_t radius = TileRadius(settings->diameter);
    return TBoardFacts{.tiles = TileCount(settings->sizeIndex),
                       .shape = settings->shape,
                       .diameter = settings->diameter,
                       .across = 2 * std::abs(radius),
                       .orientation = settings->orientation,
                       .turned = radius < 0,
                       .puzzle = settings->hintMode,
                       .hints = HintsClockwise(*settings)};
}

// A puzzle sheet's line leaves out shape, diameter and orientation. Otherwise the diameter is
// printed as given, sign included.
std::string BoardLine(const std::optional<TBoardSettings>& settings) {
    if (!settings) return "Tessaly: empty field";
    if (settings->hintMode)
        return "Tessaly: " + std::to_string(TileCount(settings->sizeIndex)) +
               "-tile magic hexagon puzzle sheet, hints " + Joined(HintsClockwise(*settings), " ", " ");
    return "Tessaly: " + TileWords(*settings) + ", " + std::to_string(settings->diameter) + " px, " +
           OrientationWords(settings->orientation);
}

}  // namespace tessaly
