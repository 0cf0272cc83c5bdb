/*
 * Calls the translation and word explorer endpoints through a router and compares their answers
 * with the content's own texts. Sentences are answered from the scripted lines or word by word,
 * and single words from the glossary, with the machine translator for a word that it lacks. Two
 * further tests hold the Arabic phonetics to exact readings and then to general rules over the
 * whole glossary. Tokens are tested directly, without an endpoint.
 */
#include "engine/core/Utf16.h"
#include "server/FakeProgress.h"
#include "server/RouterFixture.h"
#include "server/speech/Espeak.h"
#include "server/text/TokenInfo.h"
#include "server/text/TranslationEndpoints.h"

namespace Velquor::Server {
namespace {

// The endpoints are built from the members before them, so they are declared last: members are
// made in the order of declaration and destroyed in reverse.
class ServerTranslation : public RouterFixture {
protected:
    ExploreWordResponseDto Explore(const char* language, const char* word) {
        return Call<ExploreWordResponseDto>("/wordExplorer/exploreWord", ExploreWordDto{language, "en", word});
    }

    FakeProgress progress;
    const Translator translator{content};
    const MachineTranslator machine;
    WaitingLine translations{4, 5};
    TranslationEndpoints endpoints{router, content, translator, synthesizer, progress, machine, translations};
};

TEST(ServerTokens, CountUtf16AndKeepMarksApart) {
    std::vector<std::string> tokens;
    // Positions count UTF-16 units and the end is exclusive. The emoji takes two units, hence 0-2,
    // and the Arabic word's two vowel marks count as units of their own, hence six for 15-21. The
    // apostrophe and the decimal point do not split their tokens.
    for (const auto& token : TokenInfo("😀 ¿It's 3.5€, حَالُك؟", "en").Tokens) {
        tokens.push_back(
            fmt::format("{} {}-{}{}", token.Text, token.StartIndex, token.EndIndex, token.IsWord() ? " word" : ""));
    }
    EXPECT_THAT(tokens, testing::ElementsAre("😀 0-2", "¿ 3-4", "It's 4-8 word", "3.5 9-12", "€ 12-13", ", 13-14",
                                             "حَالُك 15-21 word", "؟ 21-22"));
}

TEST_F(ServerTranslation, ScriptedLinesTranslateAsWrittenAndOthersWordByWord) {
    // The expected translation comes first in a row, then the text, its language and the language
    // wanted. In the row with apples the commas are gone and the unknown name stays as it is; in
    // the last one both languages are the same and the text comes back unchanged.
    const TranslateTextResponseDto cases[] = {
        {"Hello! My name is Lucía. How are you?", "¡Hola! Me llamo Lucía. ¿Cómo estás?", "es", "en"},
        {"No hay problema. ¿Cómo estás?", "لا مشكلة. كيف حالك؟", "ar", "es"},
        {"أريد الشاي.", "I would like a tea.", "en", "ar"},
        {"two apples please Zorro", "dos manzanas, por favor, Zorro", "es", "en"},
        {"Hi there.", "Hi there.", "en", "en"},
    };
    for (const auto& [translation, text, from, to] : cases) {
        const TranslateConversationMessageDto request{text, std::nullopt, from, to};
        EXPECT_EQ(Call<TranslateTextResponseDto>("/translation/translateConversationMessage", request).Translation,
                  translation);
    }
    // A language without content is answered with 404, not with the text unchanged.
    EXPECT_EQ(Post("/translation/translate", TranslateTextDto{"Hallo", "de", "en"}).status, 404);
}

TEST_F(ServerTranslation, TheExplorerExplainsAWordInItsForm) {
    // Set before the call, as the answer's familiarity comes from this bookmark. The capital and
    // the plural do not keep the word from its glossary entry.
    progress.bookmark = "Manzanas";
    const auto noun = Explore("es", "Manzanas");
    EXPECT_EQ(std::tie(noun.WordCategoryName, noun.NounGenderAbbreviation, noun.Number, noun.Definition),
              std::tuple("Sustantivo", "F", "plural", "Una fruta roja o verde."));
    EXPECT_EQ(noun.ExistingFamiliarityTier, FamiliarityTier::Familiar);

    const auto verb = Explore("es", "quieres");
    EXPECT_EQ(verb.VerbConjugation, "querer (2.ª persona singular)");
    EXPECT_FALSE(verb.ExistingBookmark);
    EXPECT_EQ(Explore("ar", "مرحبا").Phonetics, "mˈarħabˌan");
    // A word unknown in the language asked for gets a category of its own and not an error.
    EXPECT_EQ(Explore("en", "zorro").WordCategory, WordCategory::Other);

    // The Arabic word joins "with" and "the" to the noun, and is still explained as the noun.
    // Definition and category are in the origin language here, while Explore gives them in the
    // word's.
    const auto translated =
        Call<TranslateWordResponseDto>("/wordExplorer/translateWord", TranslateWordDto{"ar", "en", "بالحليب"});
    EXPECT_EQ(std::tie(translated.WordTranslated, translated.DefinitionTranslated, translated.CategoryTranslated),
              std::tuple("milk", "A white drink from cows.", "Noun"));
}

// The words are sent without vowel marks, so the vowels and doubled letters must be supplied:
// three letters for sugar give "sukːˌar".
TEST_F(ServerTranslation, AnArabicWordReadsAsItIsSaid) {
    // Among them a sun letter with its shadda after the article, a vowel after a shadda, and diphthongs.
    const std::pair<const char*, const char*> readings[] = {
        {"السلامة", "ʔassalˌaːmah"},
        {"السمك", "ʔassamˌak"},
        {"النافذة", "ʔannˈaːfiðˌah"},
        {"السبت", "ʔassabt"},
        {"مرة", "mˈarrah"},
        {"سكر", "sukːˌar"},
        {"محطة", "mˈaħat̪ːˌah"},
        {"الشاي", "ʔaʃʃˈaːj"},
        {"الليل", "ʔallˌajl"},
        {"يوم", "jˈawm"},
        {"صيف", "s̪ˈajf"},
    };
    for (const auto& [word, reading] : readings) EXPECT_EQ(Explore("ar", word).Phonetics, reading) << word;
}

TEST_F(ServerTranslation, NoArabicReadingTriplesALetterSplitsADiphthongOrShowsASyllableBreak) {
    const auto isTripled = [](std::u32string_view reading) {
        // Starts at the third sound, so that both comparisons stay within the text; a shorter
        // reading cannot be tripled.
        for (size_t index = 2; index < reading.size(); ++index) {
            if (reading[index] == reading[index - 1] && reading[index] == reading[index - 2]) return true;
        }
        return false;
    };
    // No Arabic syllable begins with a vowel: "a" and then a short vowel is a diphthong read as two.
    const auto hasVowelsMeeting = [](std::u32string reading) {
        // A stress mark may stand between the two vowels and would hide that they meet. The
        // reading is taken by value, so the caller's keeps its marks.
        std::erase_if(reading, [](char32_t c) { return c == U'ˈ' || c == U'ˌ'; });
        for (size_t index = 1; index < reading.size(); ++index) {
            // A vowel is short if it ends the reading or no length mark follows: "ai" counts as
            // meeting, "aiː" does not.
            const bool isShort = index + 1 == reading.size() || reading[index + 1] != U'ː';
            if (reading[index - 1] == U'a' && (reading[index] == U'i' || reading[index] == U'u') && isShort)
                return true;
        }
        return false;
    };
    for (const auto& [word, spelling] : content.glossary.Readings()) {
        const std::string reading = Espeak::Phonetics(spelling, "ar");
        // Compared as code points, since many phonetic letters take more than one byte in UTF-8.
        const std::u32string sounds = Utf16::ToCodePoints(reading);
        EXPECT_FALSE(isTripled(sounds)) << word << " reads " << reading;
        EXPECT_FALSE(hasVowelsMeeting(sounds)) << word << " reads " << reading;
        EXPECT_FALSE(Strings::Contains(reading, ".")) << word << " reads " << reading;
    }
}

TEST_F(ServerTranslation, TheExplorerOpensOnTheWordAndTranslatesWhatTheGlossaryLacks) {
    const auto word = Explore("es", "ciudad");
    EXPECT_EQ(word.Word, "ciudad");
    EXPECT_FALSE(word.ShouldAutoTranslate);
    EXPECT_FALSE(
        Call<ExplorePhraseResponseDto>("/wordExplorer/explorePhrase", ExplorePhraseDto{"es", "en", "la ciudad"})
            .ShouldAutoTranslate);

    const auto translate = [&](const char* language, const char* origin, const char* text) {
        return Call<TranslateWordResponseDto>("/wordExplorer/translateWord", TranslateWordDto{language, origin, text})
            .WordTranslated;
    };
    EXPECT_EQ(translate("es", "en", "visitaré"), "I will visit");
    EXPECT_EQ(translate("es", "en", "Barcelona"), "Barcelona");
    // With Arabic as the origin language the word comes back as it was sent, not as an error or an
    // empty text.
    EXPECT_EQ(translate("es", "ar", "visitaré"), "visitaré");
}

}  // namespace
}  // namespace Velquor::Server
