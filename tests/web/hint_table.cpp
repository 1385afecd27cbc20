// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the hints the puzzle library gives for each position of a table, one line per request:
//   row TAB request TAB kind TAB applied TAB cell TAB line TAB value TAB keep TAB pointer TAB sentence
// The page's test asks its WebAssembly module the same and compares the lines.
// Usage: hint_table TABLE [REQUESTS]  (REQUESTS per position, default 40: enough to play each position to the end)
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "puzzle/solve_session.h"

namespace {

using namespace tessaly;

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, by);) out.push_back(Trim(item));
    return out;
}

int Cell(const std::string& item) { return item.empty() ? -1 : item[0] - 'A'; }

std::string_view KindName(THintKind kind) {
    switch (kind) {
        case THintKind::Step:
            return "step";
        case THintKind::WrongEntry:
            return "wrong-entry";
        case THintKind::RulesStop:
            return "rules-stop";
        case THintKind::Solved:
            break;
    }
    return "solved";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: hint_table TABLE [REQUESTS]\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "hint_table: cannot read " << argv[1] << "\n";
        return 1;
    }
    const int requests = argc == 3 ? std::stoi(argv[2]) : 40;
    int row = 0;
    for (std::string text; std::getline(table, text);) {
        if (Trim(text).empty() || Trim(text)[0] == '#') continue;
        const std::vector<std::string> fields = Split(text, '|');
        if (fields.size() != 3) {
            std::cerr << "hint_table: row " << row << " has not three fields: " << text << "\n";
            return 1;
        }
        auto read = TSolveSession::FromCode(fields[0]);
        if (auto* reason = std::get_if<std::string>(&read)) {
            std::cerr << "hint_table: row " << row << ": " << *reason << "\n";
            return 1;
        }
        TSolveSession& session = std::get<TSolveSession>(read);
        bool placed = true;
        if (fields[1] != "-")
            for (const std::string& item : Split(fields[1], ','))
                placed = session.Enter(Cell(item), std::stoi(item.substr(1))) && placed;
        if (fields[2] != "-")
            for (const std::string& item : Split(fields[2], ',')) {
                const auto colon = item.find(':');
                for (const std::string& number : Split(item.substr(colon + 1), ' '))
                    placed = session.ToggleMark(Cell(item), std::stoi(number)) && placed;
            }
        if (!placed) {
            std::cerr << "hint_table: row " << row << " places something the session refuses\n";
            return 1;
        }
        for (int request = 0; request < requests; ++request) {
            const THint h = session.Hint();
            std::string keep;
            for (int n : h.keep) keep += (keep.empty() ? "" : " ") + std::to_string(n);
            std::cout << row << '\t' << request << '\t' << KindName(h.kind) << '\t' << h.request << '\t' << h.applied
                      << '\t' << h.cell << '\t' << h.line << '\t' << (h.value ? std::to_string(*h.value) : "-") << '\t'
                      << keep << '\t' << h.text << '\n';
            if (h.kind == THintKind::Solved) break;
        }
        ++row;
    }
    return 0;
}
