// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching words in the language in use: each pattern of puzzle/teaching_words.h looked up in
// the catalogue (context "TeachingWords", the pattern's key as its disambiguation) and filled with
// its arguments, which are put into words the same way.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "puzzle/teaching_words.h"

namespace tessaly {

// One sentence, or a part of one, in the language of the catalogue installed; English without one.
QString TranslatedPhrase(const TPhrase& phrase);
// Sentences joined by spaces, as English(sentences) joins them.
QString TranslatedPhrases(const std::vector<TPhrase>& sentences);

// The patterns lupdate collects: every pattern but Text, its English words and its key.
struct TTranslatedPattern {
    TPhraseId id;
    const char* english;
    const char* key;
};
std::span<const TTranslatedPattern> TranslatedPatterns();

}  // namespace tessaly
