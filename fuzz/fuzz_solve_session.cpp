// SPDX-License-Identifier: GPL-3.0-or-later
// Random documents into the session reader, and random text into the code reader: a document is
// either refused with a reason or read into a session that writes the same document back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "puzzle/puzzle_code.h"
#include "puzzle/solve_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = tessaly::ReadSessionJson(text);
    if (const auto* session = std::get_if<tessaly::TSolveSession>(&read)) {
        const std::string written = tessaly::SessionJson(*session);
        const auto again = tessaly::ReadSessionJson(written);
        const auto* back = std::get_if<tessaly::TSolveSession>(&again);
        if (!back || !(*back == *session) || tessaly::SessionJson(*back) != written) std::abort();
    } else if (std::get<std::string>(read).empty()) {
        std::abort();
    }
    const auto code = tessaly::ReadPuzzleCode(text.substr(0, 200));
    if (const auto* puzzle = std::get_if<tessaly::TCodedPuzzle>(&code)) {
        const auto again = tessaly::ReadPuzzleCode(tessaly::PuzzleCode(*puzzle));
        if (!std::holds_alternative<tessaly::TCodedPuzzle>(again) || std::get<tessaly::TCodedPuzzle>(again) != *puzzle)
            std::abort();
    } else if (std::get<std::string>(code).empty()) {
        std::abort();
    }
    return 0;
}
