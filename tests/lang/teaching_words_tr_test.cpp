// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <set>
#include <string>

#include "language/language.h"
#include "language/teaching_words_tr.h"

namespace tessaly {
namespace {

// Every pattern the words module has, Text aside: past the last, PhraseKey falls back to Text's.
std::vector<TPhraseId> ModulePatterns() {
    std::vector<TPhraseId> out;
    // Text is left out by starting at 1, and its key ends the scan, so the ids have to follow each
    // other without a gap.
    for (int i = 1; i < 1000 && PhraseKey(static_cast<TPhraseId>(i)) != PhraseKey(TPhraseId::Text); ++i)
        out.push_back(static_cast<TPhraseId>(i));
    return out;
}

// `id` with a marker ("<1>", "<2>", ...) for each argument its English pattern has.
TPhrase Marked(TPhraseId id) {
    // The count is the highest place number in the pattern, not how often places occur: "%2 of %1,
    // %1" would give two arguments, <1> and <2>. The loop bound is written as i + 1 < size because
    // size - 1 would wrap round for an empty pattern.
    TPhrase phrase{id, "", {}};
    const std::string_view pattern = EnglishPattern(id);
    int count = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            count = std::max(count, pattern[i + 1] - '0');
    for (int n = 1; n <= count; ++n) phrase.args.push_back(TextPhrase("<" + std::to_string(n) + ">"));
    return phrase;
}

class TeachingWordsTr : public testing::Test {
protected:
    // Tests here switch the language for the whole program, so each starts and ends with the
    // default one.
    void SetUp() override { UseLanguage(TLanguage{}); }
    void TearDown() override { UseLanguage(TLanguage{}); }
};

TEST_F(TeachingWordsTr, TheTableHoldsEveryPatternOfTheWordsModuleWithItsWordsAndKey) {
    const std::vector<TPhraseId> module = ModulePatterns();
    ASSERT_FALSE(module.empty());
    std::set<TPhraseId> listed;
    for (const TTranslatedPattern& row : TranslatedPatterns()) {
        EXPECT_TRUE(listed.insert(row.id).second) << row.key << " is listed twice";
        EXPECT_EQ(std::string(row.english), EnglishPattern(row.id)) << row.key;
        EXPECT_EQ(std::string(row.key), PhraseKey(row.id));
    }
    // The insert check finds ids listed twice; this comparison finds patterns missing from the
    // table and rows the scan does not know.
    EXPECT_EQ(listed, std::set<TPhraseId>(module.begin(), module.end()));
}

TEST_F(TeachingWordsTr, WithoutACatalogueEveryPhraseReadsAsTheModulesEnglish) {
    std::vector<TPhrase> phrases;
    for (const TPhraseId id : ModulePatterns()) {
        TPhrase phrase = Marked(id);
        // Nested patterns, a real minus sign, a line's en dashes, and an argument that looks like a place.
        if (!phrase.args.empty()) phrase.args[0] = ListPhrase({TilePhrase(0), TilePhrase(5), TextPhrase("%2")});
        // With -4 in second place, a substitution that went over its own output would turn the
        // "%2" inside the first argument into -4, and the text would no longer match the English.
        // The size checks are needed because patterns take different numbers of arguments.
        if (phrase.args.size() > 1) phrase.args[1] = NumberPhrase(-4);
        if (phrase.args.size() > 2) phrase.args[2] = LinePhrase(3, TOrientation::LongRow);
        phrases.push_back(phrase);
    }
    for (const TLevel level : kAllLevels) phrases.push_back(HowToStart(level));
    phrases.push_back(SolvedPhrase(38));
    phrases.push_back(TextPhrase(""));
    for (const TPhrase& phrase : phrases)
        EXPECT_EQ(TranslatedPhrase(phrase).toStdString(), English(phrase)) << PhraseKey(phrase.id);
    EXPECT_EQ(TranslatedPhrases(phrases).toStdString(), English(phrases));
    // An empty phrase in first place tests the joining: the translated text has to treat the gap
    // before the second phrase just as the English does.
    const std::vector<TPhrase> emptyFirst = {TextPhrase(""), SolvedPhrase(38)};
    EXPECT_EQ(TranslatedPhrases(emptyFirst).toStdString(), English(emptyFirst));
}

// Each language says every pattern in its own words, and keeps every argument the English has.
TEST_F(TeachingWordsTr, EveryLanguageTranslatesEveryPatternKeepingItsArguments) {
    for (const char* code : {"de", "fr", "es"}) {
        const TLanguageChoice choice = LanguageNamed(QString::fromLatin1(code));
        ASSERT_TRUE(choice.language) << code;
        // This is required before any wording is compared, as a language that did not load would
        // show up only as a long run of untranslated patterns.
        ASSERT_TRUE(UseLanguage(*choice.language).program) << code;
        for (const TPhraseId id : ModulePatterns()) {
            const TPhrase phrase = Marked(id);
            const QString said = TranslatedPhrase(phrase);
            // "%1, %2" joins a list the same way in every language.
            if (id != TPhraseId::ListMore) {
                EXPECT_NE(said.toStdString(), English(phrase)) << code << " " << PhraseKey(id);
            }
            // Only the presence of each marker is checked, not its position, since a translation
            // may need its arguments in another order.
            for (const TPhrase& arg : phrase.args)
                EXPECT_TRUE(said.contains(QString::fromStdString(arg.text)))
                    << code << " " << PhraseKey(id) << " lost " << arg.text << ": " << said.toStdString();
            // The markers hold no percent sign, so one left in the text comes from the translated
            // pattern itself, such as a place with no argument to fill it.
            EXPECT_FALSE(said.contains(u'%')) << code << " " << PhraseKey(id);
        }
    }
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
