#include "server/speech/Pronunciation.h"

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

}  // namespace
}  // namespace Velquor::Server
