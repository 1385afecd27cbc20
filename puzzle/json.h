// SPDX-License-Identifier: GPL-3.0-or-later
// A small strict JSON reader and writer for the puzzle library's documents. Numbers are whole
// (64-bit), text is ASCII; objects keep their keys in order and refuse a key twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessaly {

struct TJson;
struct TJsonMember;
using TJsonArray = std::vector<TJson>;
using TJsonObject = std::vector<TJsonMember>;

struct TJson {
    std::variant<std::nullptr_t, bool, std::int64_t, std::string, TJsonArray, TJsonObject> value;

    const TJson* Find(std::string_view key) const;  // in an object; nullptr otherwise
    friend bool operator==(const TJson&, const TJson&) = default;
};

struct TJsonMember {
    std::string first;  // the key
    TJson second;

    friend bool operator==(const TJsonMember&, const TJsonMember&) = default;
};

inline constexpr int kJsonMaxDepth = 64;  // nesting; deeper documents are refused, not recursed into

// The whole text as one value, or why not ("at byte 17: expected ':'").
std::variant<TJson, std::string> ReadJson(std::string_view text);
// Compact, keys in their order; strings escaped so that ReadJson gives the value back.
std::string WriteJson(const TJson& value);

}  // namespace tessaly
