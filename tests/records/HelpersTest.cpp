/*
 * Checks the conversions and lookups of the record types by calling them directly, without a scene
 * or a server. Most tests pair inputs with expected results and pick values at the edge of a
 * range, or ones that have no entry, to pin down the fallback. What a caller gets then differs by
 * function: a default value, an empty text, the bare name or number, or an empty optional.
 */
#include "engine/core/Base64.h"
#include "records/MathHelper.h"
#include "records/Records.h"
#include "records/language/SentenceDelimitersHelper.h"
#include "records/vocabulary/VocabularyInfoHelper.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

TEST(Weather, ClassifiesConditionsWindAndTemperature) {
    using enum WeatherCondition;
    // Codes outside the known groups count as clear, whether below them (-250, 199), between them
    // (450) or above (805). Within a group single codes can differ: 616 is icy rain among the snow
    // codes.
    const std::pair<int, WeatherCondition> conditions[] = {
        {-250, Clear},    {199, Clear},        {211, Thunderstorm}, {232, ThunderstormRainHeavy},
        {300, RainLight}, {450, Clear},        {511, IcyRain},      {521, RainMedium},
        {600, SnowLight}, {616, IcyRain},      {622, SnowHeavy},    {799, Mist},
        {800, Clear},     {804, BrokenClouds}, {805, Clear},
    };
    for (const auto& [code, condition] : conditions) {
        EXPECT_EQ(CityWeatherInfoDto{.ConditionId = code}.Condition, condition) << code;
    }

    // A limit belongs to the level above it: 2.999 is still calm and 3 is light.
    const std::pair<double, WindSpeed> winds[] = {
        {2.999, WindSpeed::Calm}, {3, WindSpeed::Light}, {10, WindSpeed::Moderate}, {20, WindSpeed::Strong}};
    for (const auto& [speed, level] : winds) EXPECT_EQ(CityWeatherInfoDto{.WindSpeed = speed}.WindLevel, level);

    // Halves go to the even neighbour, so 20.5 gives 20 while 21.5 gives 22. -0.5 becomes 0 and
    // must be shown without a minus sign.
    const std::pair<double, const char*> temperatures[] = {
        {20.5, "20°C"}, {21.5, "22°C"}, {-0.5, "0°C"}, {-1.5, "-2°C"}};
    for (const auto& [degrees, text] : temperatures) {
        EXPECT_EQ(CityWeatherInfoDto{.Temperature = degrees}.TemperatureDisplay, text);
    }
}

TEST(Weather, TheDefaultIsAMildClearDay) {
    // The season passed in is kept, but the desert zone does not make the default any warmer than
    // 20 degrees.
    const auto weather = CityWeatherInfoDto::GetDefault(ClimateZone::Desert, ClimateSeason::Dry);
    EXPECT_EQ(weather.TemperatureDisplay, "20°C");
    EXPECT_EQ(weather.SunsetTimeLocalized.Hour(), 18);
    EXPECT_EQ(weather.CurrentSeason, ClimateSeason::Dry);
}

TEST(MathHelper, RoundsUpAndMeasuresElevation) {
    // A type of the test's own: the angle is calculated for whatever has x, y and z.
    struct Point {
        float x, y, z;
    };
    EXPECT_EQ(MathHelper::RoundUp(0.41f, 1), 0.5f);
    // 0.4f is not exactly 0.4, and that small error must not push it up to 0.5.
    EXPECT_EQ(MathHelper::RoundUp(0.4f, 1), 0.4f);
    // The way from the first point to the second is (3, -5, 4): 5 along the ground, from 3 and 4,
    // and 5 down, hence -45 degrees.
    EXPECT_FLOAT_EQ(MathHelper::CalculateAngleFromGround(Point{1, 6, 1}, Point{4, 1, 5}), -45);
}

TEST(Difficulty, LaysOutTheReceivedOptions) {
    const auto settings = FromJson<DifficultySettingsDto>(
        R"({"SelectedSuggestionTiming":4,"SuggestionTimingScoreModifiers":{"Off":0.2,"ShortDelay":-0.1}})");
    const auto type = DifficultySettingType::SuggestionTiming;
    EXPECT_EQ(settings.value().GetSelectedOptionIndex(type), 4);
    // The options stand in the order received, but OptionIndex belongs to the option itself: "Off"
    // is first in the list and has index 4. Options that were not received are left out.
    EXPECT_EQ(ToJson(settings->GetSetting(type).Options),
              R"([{"OptionIndex":4,"LocalizedStringKey":"Setting.SuggestionTiming.Off","ScoreModifier":0.2},)"
              R"({"OptionIndex":0,"LocalizedStringKey":"Setting.SuggestionTiming.ShortDelay","ScoreModifier":-0.1}])");
}

TEST(TextToSpeech, MergesTheBytesAndTimingsOfAStream) {
    // The audio has to be decoded part by part, since the padding of the first text would
    // otherwise end up in the middle. The codec and sample rate come from the first part, and the
    // empty part adds nothing.
    const auto merged = TextToSpeechResponse::Merge({
        {"AAE=", AudioCodec::Opus, 24000, TimestampedTranscript{{"a"}, {0}, {0.1f}}},
        {},
        {"Ag==", AudioCodec::Pcm, 0, TimestampedTranscript{{"b"}, {0.1f}, {0.3f}}},
    });
    ASSERT_TRUE(merged);
    EXPECT_THAT(Base64::Decode(merged->audio_base64).value(), ElementsAre(0, 1, 2));
    EXPECT_EQ(std::pair(merged->codec, merged->sample_rate), std::pair(AudioCodec::Opus, 24000));
    EXPECT_THAT(merged->alignment.value().characters, ElementsAre("a", "b"));
    // The second part's times are taken over as they are, without adding the length of the first,
    // so they have to count from the start of the stream.
    EXPECT_THAT(merged->alignment->character_end_times_seconds, ElementsAre(0.1f, 0.3f));
    EXPECT_FALSE(merged->normalized_alignment);

    // Nothing to merge and audio that cannot be decoded both give an empty result.
    EXPECT_FALSE(TextToSpeechResponse::Merge({}));
    EXPECT_FALSE(TextToSpeechResponse::Merge({{"not Base64!"}}));
}

TEST(SentenceDelimiters, DifferByLanguage) {
    using namespace SentenceDelimitersHelper;
    EXPECT_EQ(GetLocalizedAllDelimiters("ES").size(), 22u);
    EXPECT_EQ(GetLocalizedAllDelimiters("es").back(), "¡");
    // Greek asks its questions with what looks like a semicolon.
    EXPECT_TRUE(ContainsDelimiter("Τι κάνεις;", GetLocalizedInterrogativeDelimiters("el")));
    EXPECT_FALSE(ContainsDelimiter("Really?", GetLocalizedInterrogativeDelimiters("ja")));
    EXPECT_TRUE(IsDelimiter("؟", GetLocalizedSentenceDelimiters("fa")));
    EXPECT_FALSE(IsDelimiter(";", GetLocalizedSentenceDelimiters("ko")));
    // The whole text has to be one delimiter; two in a row are not.
    EXPECT_FALSE(IsDelimiter("?!", GetLocalizedSentenceDelimiters("en")));
    EXPECT_EQ(RemoveDelimiters("«hola»", GetLocalizedQuotationDelimiters("es")), "hola");
}

TEST(Vocabulary, MapsCategories) {
    using namespace VocabularyInfoHelper;
    using namespace KnowledgeCategoryHelper;
    EXPECT_EQ(MapToWordCategory("PropN"), WordCategory::ProperNoun);
    // Just the full tag is recognized: a bare "n" is not taken for a noun.
    EXPECT_EQ(MapToWordCategory("n"), WordCategory::Other);
    EXPECT_EQ(GetWordCategoryColorHex(WordCategory::Adposition), "#2BC2BC");
    EXPECT_EQ(GetWordCategoryColorHex(WordCategory{-1}), "#767676");

    // A phrase is not a category of words, so this direction can come back empty.
    EXPECT_FALSE(MapKnowledgeCategoryFilterToWordCategory(KnowledgeCategoryFilter::Phrase));
    // Runs over the whole enum, so a category added later needs a filter of the same name, or this
    // test fails.
    for (const WordCategory category : EnumValues<WordCategory>()) {
        const KnowledgeCategoryFilter filter = MapWordCategoryToKnowledgeCategoryFilter(category).value();
        EXPECT_EQ(EnumName(filter), EnumName(category));
        EXPECT_EQ(MapKnowledgeCategoryFilterToWordCategory(filter), category);
    }
}

TEST(Vocabulary, GrammarTextsAndTheirFallbacks) {
    using namespace VocabularyInfoHelper;
    using enum WordNumber;
    // Language codes are matched by case: "EN" finds no text and falls back to the enum's name,
    // "ProperNoun". A category without a name gives its number, 18, and an unknown language
    // shortens the English name to "Nou". The determiners, examples and notes fall back to an
    // empty text instead.
    const std::pair<std::string, const char*> cases[] = {
        {GetWordCategoryName("en", WordCategory::ProperNoun), "Proper noun"},
        {GetWordCategoryName("EN", WordCategory::ProperNoun), "ProperNoun"},
        {GetWordCategoryName("zh", WordCategory{18}), "18"},
        {GetWordCategoryAbbreviation("ru", WordCategory::Adposition), "Адп"},
        {GetWordCategoryAbbreviation("xx", WordCategory::Noun), "Nou"},
        {GetWordNumberName("de", Singular), "Singular"},
        {GetWordNumberName("ja", Plural), "plural"},
        {GetNounClassText("sw", "KI-VI"), "Vitu"},
        {GetNounClassText("de", "n/a"), ""},
        {GetNounClassDeterminer("es", "F", Plural), "las"},
        {GetNounClassDeterminer("fr", "N", Plural), "les"},
        {GetNounClassDeterminer("sv", "C", Plural), ""},
        {GetNounClassDeterminer("de", "M", WordNumber{2}), ""},
        {GetNounClassDeterminer("sw", "N-N", WordNumber{2}), "n-"},
        {GetCanonicalNounFormExample("nb", Plural), ""},
        {GetVerbLemmaConjugationExample("en"), "Example: speak (past simple, 3rd person singular). "},
        {GetVerbLemmaConjugationExample("xx"), ""},
        {GetProperNounCapitalizationNote("nl"), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // "n/a" closes the list for Danish, and is the whole list for a language without noun classes,
    // such as Japanese.
    EXPECT_THAT(GetNounClasses("da"), ElementsAre("C", "N", "n/a"));
    EXPECT_THAT(GetNounClasses("ja"), ElementsAre("n/a"));
    EXPECT_THAT(GetProperNounCapitalizationNote("fr"), testing::HasSubstr("Do not capitalize weekdays"));
    // French has exceptions such as the weekdays named in its note, so the plain rule that holds
    // for German does not apply.
    EXPECT_FALSE(ShouldAlwaysCapitalizeProperNouns("fr"));
    EXPECT_TRUE(ShouldAlwaysCapitalizeProperNouns("de"));
    EXPECT_FALSE(ShouldAlwaysCapitalizeCommonNouns("en"));
}

}  // namespace
}  // namespace Velquor
