// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

namespace tessaly {

namespace {

// Builds fixed lists of diameters and radii and folds the layouts and hexagons computed from them
// into one 64-bit hash, so that two implementations or processors can be compared by a single
// number. The lists join dense ranges and extremes with draws from a seeded generator, which uses
// only wrapping unsigned arithmetic and so repeats exactly. LayoutDigest takes the layout and
// hexagon functions as parameters and hashes their integer results in loop order, so changing a
// list, a seed or that order changes the digest.
struct TSplitMix {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
};

class TDigest {
public:
    void Add(std::int64_t value) {
        auto bits = static_cast<std::uint64_t>(value);
        // Bytes are taken from the low end by shifting, not read from memory, so the hash does not
        // depend on the machine's byte order.
        for (int i = 0; i < 8; ++i, bits >>= 8) hash_ = (hash_ ^ (bits & 0xff)) * 0x100000001b3ULL;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddPolygon(TDigest& digest, const TPolygon& poly) {
    for (const TPoint& p : poly) {
        digest.Add(p.x);
        digest.Add(p.y);
    }
}

}  // namespace

std::vector<std::int32_t> TableDiameters() {
    std::vector<std::int32_t> out;
    for (std::int32_t d = -3000; d <= 3000; ++d) out.push_back(d);
    for (std::int32_t d = 999000; d <= 1001000; ++d) out.push_back(d);
    for (std::int32_t d : {INT32_MIN, INT32_MIN + 1, INT32_MIN + 2, INT32_MIN + 3, INT32_MAX - 3, INT32_MAX - 2,
                           INT32_MAX - 1, INT32_MAX})
        out.push_back(d);
    TSplitMix random{0x7e55a1};
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t v = random.Next();
        // The shift of 32 to 63 leaves between 32 and 1 bits, sign included, so small and large
        // diameters are both sampled. A shift of 40, for example, gives values from −2^23 to 2^23
        // − 1.
        out.push_back(static_cast<std::int32_t>(static_cast<std::int64_t>(v) >> (32 + v % 32)));
    }
    return out;
}

std::vector<std::int64_t> TableRadii() {
    std::vector<std::int64_t> out = {0, 1, -1, 2, -2, INT64_MAX, INT64_MIN, INT64_MIN + 1, INT64_MAX - 1};
    TSplitMix random{0x4e7a90};
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t v = random.Next();
        out.push_back(static_cast<std::int64_t>(v) >> (random.Next() % 64));
    }
    return out;
}

std::uint64_t LayoutDigest(TLayoutFunction layout, THexagonFunction hexagon) {
    TDigest digest;
    TPolygon poly;
    for (std::int32_t diameter : TableDiameters()) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            for (int k = 0; k < kSizeCount; ++k) {
                TBoardSettings s;
                s.diameter = diameter;
                s.orientation = orientation;
                s.sizeIndex = k;
                const auto tiles = layout(s, kTableWidth, kTableHeight);
                for (const TTilePlacement& t : tiles) {
                    digest.Add(t.x);
                    digest.Add(t.y);
                    digest.Add(t.angle);
                    digest.Add(t.letter);
                }
                // The layout function must return at least one tile, since back() on an empty
                // vector is undefined.
                const TTilePlacement& last = tiles.back();
                hexagon(last.x, last.y, TileRadius(diameter) + kHexagonExtra, last.angle, poly);
                AddPolygon(digest, poly);
            }
        }
    }
    for (std::int64_t radius : TableRadii()) {
        for (int angle : {30, 0}) {
            hexagon(0, 0, radius, angle, poly);
            AddPolygon(digest, poly);
        }
    }
    return digest.Value();
}

}  // namespace tessaly
