#include "server/speech/Pronunciation.h"

#include <ranges>

#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

TEST(ServerPronunciation, ShortWordsAreSaidWithinTheSentenceAsTheyAreThere) {
    struct Case {
        std::string sentence;
        std::string language;
        size_t word;
        std::string said;
    };
    // Said alone, "a" is the letter's name ("EY") and "for" keeps its full vowel; eSpeak runs "for a" together.
    const Case cases[] = {
        {"For a week.", "en", 0, "F ER"},
        {"For a week.", "en", 1, "AH"},
        {"I have a cough.", "en", 2, "AH"},
        {"Sí, un poco.", "es", 1, "UW M"},
    };
    for (const Case& one : cases) {
        const auto words = Tokenizer::Words(one.sentence);
        const auto within = Pronunciation::WithinSentence(words, one.language);
        ASSERT_EQ(within.size(), words.size()) << one.sentence;
        EXPECT_TRUE(within[one.word].contains(one.said)) << one.sentence << ": " << words[one.word];
        EXPECT_FALSE(Pronunciation::Of(words[one.word], one.language).contains(one.said)) << words[one.word];
    }
    // A word said as it is alone has no other way.
    const auto within = Pronunciation::WithinSentence(Tokenizer::Words("For a week."), "en");
    EXPECT_TRUE(within[2].empty());
}

TEST(ServerPronunciation, AWordSaidHastilyKeepsItsOwnPhonesInOrder) {
    struct Case {
        std::string word;
        std::string heard;
        bool isReduced;
    };
    const Case cases[] = {
        {"F ER", "TH", true},             // "for" with its vowel gone and its "F" taken for "TH"
        {"L AA", "AA", true},             // "la" as "a"
        {"P AA R AA", "AA", true},        // "para" as "a"
        {"L AH", "AA", true},             // "la" as "a", with its vowel heard full
        {"D OW S", "T OW", true},         // "dos" with a light "D" and no "S"
        {"M EY", "L EY", false},          // "le" for "me": another person
        {"L AA", "L AO", false},          // "lo" for "la"
        {"D OW S", "D OW TH EY", false},  // "doce" for "dos": phones put in
        {"T UW", "UW T", false},          // out of order
        {"AA", "", false},                // nothing heard
    };
    const auto phones = [](const std::string& text) {
        std::vector<std::string_view> result;
        for (const auto phone : std::views::split(std::string_view(text), ' ')) {
            if (!phone.empty()) result.emplace_back(phone.begin(), phone.end());
        }
        return result;
    };
    for (const Case& one : cases) {
        const auto word = phones(one.word);
        const auto heard = phones(one.heard);
        EXPECT_EQ(Pronunciation::IsReducedForm(word, heard), one.isReduced) << one.word << " heard as " << one.heard;
    }
}

}  // namespace
}  // namespace Velquor::Server
