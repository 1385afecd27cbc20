// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "programs/command_text.h"

namespace tessaly {

// A manual page's option list, item by item: ".BI \-\-tiles " N"" gives {"--tiles", "N"}.
// Empty when the page cannot be read.
inline std::set<std::vector<std::string>> ManPageOptions(const std::string& path) {
    std::ifstream in(path);
    std::set<std::vector<std::string>> items;
    bool item = false, inOptions = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".SH")) inOptions = line == ".SH OPTIONS";
        if (line == ".TP") {
            item = inOptions;
            continue;
        }
        if (!item) continue;
        item = false;
        line = std::regex_replace(line, std::regex(R"(\\f[IRB]|\\(?=-)|"|,)"), "");
        std::istringstream words(line);
        std::vector<std::string> names;
        for (std::string word; words >> word;)
            if (!word.starts_with('.')) names.push_back(word);
        items.insert(names);
    }
    return items;
}

// The same list as the option table gives it: the shorter name first, then the value's word.
inline std::set<std::vector<std::string>> TableOptions(std::span<const TCliOption> options) {
    std::set<std::vector<std::string>> expected;
    for (const TCliOption& o : options) {
        std::vector<std::string> names{std::string(o.name)};
        if (!o.alias.empty()) names.emplace_back(o.alias);
        if (names.size() == 2 && names[1].size() < names[0].size()) std::swap(names[0], names[1]);
        if (!o.valueName.empty()) names.emplace_back(o.valueName);
        expected.insert(names);
    }
    return expected;
}

// Each line of a usage at most kUsageColumns long, and its option lines ("  -h, --help  ...")
// exactly the table's options.
inline std::vector<std::string> UsageFaults(const std::string& usage, std::span<const TCliOption> options) {
    std::vector<std::string> faults;
    std::istringstream lines(usage);
    std::set<std::string> listed, expected;
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > kUsageColumns) faults.push_back("too long: " + line);
        if (line.starts_with("  -")) listed.insert(line.substr(2, line.find("  ", 2) - 2));
    }
    for (const TCliOption& o : options) {
        const bool shortFirst = !o.alias.empty() && o.alias.size() < o.name.size();
        std::string names(shortFirst ? o.alias : o.name);
        if (!o.alias.empty()) names += ", " + std::string(shortFirst ? o.name : o.alias);
        if (!o.valueName.empty()) names += " " + std::string(o.valueName);
        expected.insert(names);
    }
    for (const std::string& name : expected)
        if (!listed.count(name)) faults.push_back("not listed: " + name);
    for (const std::string& name : listed)
        if (!expected.count(name)) faults.push_back("listed but no option: " + name);
    return faults;
}

}  // namespace tessaly
