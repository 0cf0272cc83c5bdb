/*
 * Tests how records turn into wire text and back: ToJson and FromJson for JSON bodies,
 * ToFormFields and FromFormFields for forms. The tests build a record or parse a literal body,
 * then compare the other side as exact text or by a fragment of it. Bodies that must parse mostly
 * go through Read, while tests of refusal call FromJson directly to see the empty result and the
 * error text. No state is shared, so the tests can run in any order.
 */
#include "records/Records.h"
#include "records/admin/CharacterEditing.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// A failed read is reported with the reader's own error, and the test goes on with a default
// record instead of an exception from an empty optional.
template <class Record>
Record Read(std::string_view text) {
    std::string error;
    const auto record = FromJson<Record>(text, &error);
    EXPECT_TRUE(record) << error;
    return record.value_or(Record());
}

TEST(Wire, WritesEveryMemberInOrderWithNulls) {
    // An empty text and an absent one differ on the wire: CharacterUuid was set to "" and stays
    // "", while the members left unset become null.
    EXPECT_EQ(ToJson(StartSessionV2Dto{.LevelId = 3, .CharacterUuid = ""}),
              R"({"LevelId":3,"SpecialSessionKey":null,"CharacterUuid":"","NotificationCharacterMessageUuid":null})");
    // Widened to double, 0.9f would print as 0.8999999761581421, so this also pins that a float is
    // written with no more digits than it needs.
    EXPECT_EQ(ToJson(SpeakInConversationV2Dto{"c", "¿Sí?", 0.9f, 2}),
              R"({"ConversationUuid":"c","Text":"¿Sí?","Duration":0.9,"Delay":2})");
    // The part filled by the inner braces is written flat and ahead of the record's own member.
    EXPECT_EQ(ToJson(LoginGoogleRequestDto{{"device"}, "id"}), R"({"DeviceId":"device","GoogleIdToken":"id"})");
    EXPECT_EQ(ToJson(GetMonthlyStreaksRequestDto{DateTime(2024, 3, 1)}), R"({"CurrentMonth":"2024-03-01T00:00:00"})");
    EXPECT_EQ(ToJson(PingOnlineDto{}), "{}");
    // Enumerators go out as numbers. The comma that ends the fragment keeps a longer number, such
    // as 40, from passing.
    EXPECT_THAT(ToJson(UpdateDifficultySettingDto{.SelectedSuggestionTiming = SuggestionTimingOption::Off}),
                HasSubstr(R"("SelectedResponseTiming":null,"SelectedSuggestionTiming":4,)"));
    // A chosen city of 0 must stay distinct from no choice, which is why the value travels
    // together with IsSet.
    EXPECT_THAT(ToJson(UpdateGameMenuProfileDto{.SelectedCityId = {{.Value = 0, .IsSet = true}}}),
                HasSubstr(R"("DebugSkillLevel":null,"SelectedCityId":{"Value":0,"IsSet":true},)"));
    EXPECT_THAT(ToJson(UpdateCharacterRoleDto{}), HasSubstr(R"("RestrictMissionsIfStranger":false)"));
}

TEST(Wire, ReadsAnyCaseAndOrderAndSkipsWhatItDoesNotKnow) {
    const auto level = Read<LevelGameDto>(R"({"recentPlayers": [{"picture": null}, {"PICTURE": {"imageUrl": "u"}}],
        "news": {"a": [1]}, "id": 7, "devStatus": "beta", "isUnlocked": false, "price": null, "name": null})");
    EXPECT_EQ(level.Id, 7);
    EXPECT_EQ(level.DevStatus, DevStatus::Beta);
    // Compared by value because IsUnlocked can be null: EXPECT_FALSE would also pass if the member
    // had not been read at all.
    EXPECT_EQ(level.IsUnlocked, false);
    EXPECT_FALSE(level.Price);
    // An assertion, since the lines below index into the list and must not run when it is shorter.
    ASSERT_EQ(level.RecentPlayers.size(), 2u);
    EXPECT_FALSE(level.RecentPlayers[0].Picture);
    EXPECT_EQ(level.RecentPlayers[1].Picture.value().ImageUrl, "u");
}

TEST(Wire, MissingMembersKeepTheirStartValuesAndNewEnumeratorsTheirNumbers) {
    // This flag starts as true, so an absent member must not be reset to false.
    EXPECT_TRUE(Read<DrawMissionsResponseDto>("{}").CanAffordReRoll);
    EXPECT_TRUE(Read<SpeakInConversationResponseV2Dto>(R"({"FamiliarityUpdates":null})").FamiliarityUpdates.empty());
    // A number is kept even if no enumerator has it, whereas an unknown name fails the read, as
    // "secret" does further down.
    EXPECT_EQ(Read<ProfileLanguageDifficultyUnlockedDto>(R"({"UnlockType":9})").UnlockType, DifficultyUnlockType{9});
}

TEST(Wire, ReadsTheShapesThatRepliesTakeAndWritesThemBack) {
    // Each body is read and written again; the written member must say what was understood.
    const std::pair<const char*, const char*> levels[] = {
        {R"({"DescriptionLocalized":""})", R"("DescriptionLocalized":"")"},
        {R"({"DescriptionLocalized":null})", R"("DescriptionLocalized":null)"},
        {R"({})", R"("DescriptionLocalized":null)"},
        {R"({"Name":null})", R"("Name":"")"},
        {R"({"RecentPlayers":null})", R"("RecentPlayers":[])"},
        {R"({"recentplayers":[{}]})", R"("RecentPlayers":[{"Picture":null}])"},
        {R"({"devstatus":"DEV"})", R"("DevStatus":2)"},
        {R"({"DevStatus":"1"})", R"("DevStatus":1)"},
        {R"({"DevStatus":7})", R"("DevStatus":7)"},
        {R"({"DevStatus":null})", R"("DevStatus":null)"},
        {R"({"IsUnlocked":null,"Price":0})", R"("IsUnlocked":null,"CanAffordUnlock":null,)"},
        {R"({"Price":0})", R"("Price":0,)"},
        {R"({"Id":1,"Id":2})", R"({"Id":2,)"},
    };
    // Among the rows, "DEV" is matched by name in any case, "1" is taken as a number inside a
    // text, and of two equal members the later wins, so Id 1 followed by Id 2 is written as 2.
    for (const auto& [body, written] : levels)
        EXPECT_THAT(ToJson(Read<LevelGameDto>(body)), HasSubstr(written)) << body;

    // The closing brace rules out further digits, such as the 0.10000000149011612 that a float
    // gives once widened to double.
    EXPECT_THAT(ToJson(Read<DifficultySettingsOptionDto>(R"({"ScoreModifier":0.1})")), HasSubstr(":0.1}"));
    // The offset is dropped and not applied: 10:30 at +02:00 stays 10:30 and does not become
    // 08:30.
    EXPECT_THAT(ToJson(Read<StreakInfoDto>(R"({"StreakStartedDate":"2024-03-01T10:30:00+02:00"})")),
                HasSubstr(R"("StreakStartedDate":"2024-03-01T10:30:00")"));
    EXPECT_THAT(ToJson(Read<StreakInfoDto>(R"({"StreakStartedDate":null})")), HasSubstr(R"("StreakStartedDate":null)"));
}

TEST(Wire, MapsKeepTheReceivedOrder) {
    const char* body = R"({"Total":3,"TierCounts":{"Mastered":1,"Seen":2}})";
    const auto stats = Read<BookmarkStatsInfo>(body);
    EXPECT_THAT(stats.TierCounts.Entries,
                ElementsAre(Pair(FamiliarityTier::Mastered, 1), Pair(FamiliarityTier::Seen, 2)));
    // A tier that the body did not name is absent, which is not the same as a count of 0.
    EXPECT_FALSE(stats.TierCounts.Find(FamiliarityTier::Familiar));
    EXPECT_EQ(ToJson(stats), body);
}

TEST(Wire, DerivedMembersAreComputedUnlessTheBodyHasThem) {
    const auto weather =
        Read<CityWeatherInfoDto>(R"({"WindLevel":3,"ConditionId":511,"Temperature":212,"UnitSystem":1})");
    // The body names no condition; it is worked out from ConditionId 511.
    EXPECT_EQ(weather.Condition, WeatherCondition::IcyRain);
    EXPECT_EQ(weather.TemperatureDisplay, "212°F");
    // (212 - 32) * 5 / 9 = 100, as UnitSystem 1 makes the temperature Fahrenheit.
    EXPECT_DOUBLE_EQ(weather.TemperatureCelsius, 100);
    EXPECT_EQ(weather.WindLevel, WindSpeed::Strong);
    // The level taken from the body does not carry over to the clone, so code that clones a
    // weather record must not count on it.
    EXPECT_EQ(CityWeatherInfoDto::Clone(weather).WindLevel, WindSpeed::Calm);

    const auto stats = Read<ProfileStatsDto>(R"({"SpeechRate":{"Average":3,"AverageComparison":2,"Change":9},
                                                 "ResponseDelay":{"Average":3}})");
    // The Change of 9 from the body wins over the computed 3 - 2 = 1, while the missing percentage
    // is still computed: 1 / 2 * 100 = 50.
    EXPECT_EQ(std::pair(stats.SpeechRate.Change, stats.SpeechRate.ChangePercentage), std::pair(9.f, 50.f));
    // With no average to compare with, the change is the whole 3, and the percentage is 0 instead
    // of a division by zero.
    EXPECT_EQ(std::pair(stats.ResponseDelay.Change, stats.ResponseDelay.ChangePercentage), std::pair(3.f, 0.f));

    using Message = SessionTranscriptDto::PlayerMessageDto;
    EXPECT_EQ(Read<Message>(R"({"TextWithTokenInfo":{"Text":"Hi"}})").Text, "Hi");
    EXPECT_EQ(Read<Message>(R"({"Uuid":"m","TextWithTokenInfo":null})").Text, "");
    EXPECT_EQ(Read<LoginAnonymousResponseDto>(R"({"AccessToken":"t"})").Token, "t");
}

TEST(Wire, AMisfitFailsTheWholeReadAndNamesItsPlace) {
    // Paths use the record's spelling, so "id" in the body is reported as Id. 2147483648 is one
    // more than a 32-bit integer holds, and 1e39 is beyond a float's largest value of about
    // 3.4e38. Bytes count from 1: the unclosed body has 29 bytes and fails at byte 30, and the
    // stray \xff is the 26th.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "expected an object at $"},
        {R"({"LevelsGame":{}})", "expected an array at $.LevelsGame"},
        {R"({"LevelsGame":[{},{"id":2147483648}]})", "expected a 32-bit integer at $.LevelsGame[1].Id"},
        {R"({"CoinInfo":{"CoinsAmount":null}})", "expected a 32-bit integer at $.CoinInfo.CoinsAmount"},
        {R"({"ProfileInfo":{"LanguageSkill":1e39}})", "expected a 32-bit number at $.ProfileInfo.LanguageSkill"},
        {R"({"ProfileInfo":{"Name":5}})", "expected a text at $.ProfileInfo.Name"},
        {R"({"SelectedCity":{"DevStatus":"secret"}})", "expected an enumerator at $.SelectedCity.DevStatus"},
        {R"({"StreakInfo":{"StreakStartedDate":"soon"}})", "expected a date at $.StreakInfo.StreakStartedDate"},
        {R"({"CoinInfo":{"CoinsAmount":1})", "malformed JSON at byte 30"},
        {R"({"HasUnreviewedCityLeagueParticipation":1})",
         "expected true or false at $.HasUnreviewedCityLeagueParticipation"},
        {R"({"CityLeaguePosition":"3"})", "expected a 32-bit integer at $.CityLeaguePosition"},
        {R"({"CityLeaguePosition":2.5})", "expected a 32-bit integer at $.CityLeaguePosition"},
        {R"({"LevelsGame":"none"})", "expected an array at $.LevelsGame"},
        {R"({"SelectedCity":[]})", "expected an object at $.SelectedCity"},
        {R"({"DifficultyLevelResponse":{"DifficultySettings":{"SpeakingSpeedScoreModifiers":{"Warp":1}}}})",
         "expected enumerators as names at $.DifficultyLevelResponse.DifficultySettings.SpeakingSpeedScoreModifiers"},
        {"{\"SelectedCity\":{\"Name\":\"\xff\"}}", "malformed JSON at byte 26"},
        {"null", "the body is empty or null"},
        {" ", "the body is empty or null"},
    };
    for (const auto& [body, expected] : cases) {
        // Declared inside the loop so that a row cannot pass on the error left by the row before.
        std::string error;
        EXPECT_FALSE(FromJson<GameMenuCityHomeOverviewResponseDto>(body, &error)) << body;
        EXPECT_EQ(error, expected);
    }
}

TEST(Wire, RefusesDeepNestingWithoutRunningOutOfStack) {
    std::string error;
    // A reader that recursed once per bracket would use up the stack here, so the depth has to be
    // limited while reading.
    EXPECT_FALSE(FromJson<GameMenuCityHomeOverviewResponseDto>(std::string(100'000, '['), &error));
    EXPECT_EQ(error, "JSON nested too deeply");
    // The same limit must hold for objects nested under a member, not only for arrays.
    EXPECT_FALSE(FromJson<SessionTranscriptDto>(
        [] {
            std::string body;
            for (int i = 0; i < 100'000; ++i) body += R"({"Level":)";
            return body;
        }(),
        &error));
}

TEST(Wire, ReadsBareFlagsAndBodilessReplies) {
    // The result must hold false; an empty optional, as the next line gets for an empty body,
    // would not equal it.
    EXPECT_EQ(FromJson<bool>("false"), false);
    EXPECT_FALSE(FromJson<bool>(""));
    // A reply without members accepts an empty body or null, which other records refuse, but the
    // text must still be JSON, as the next line shows.
    for (const char* body : {"", "null", R"({"a":1})"}) EXPECT_TRUE(FromJson<PingOnlineResponseDto>(body)) << body;
    EXPECT_FALSE(FromJson<PingOnlineResponseDto>("<html>"));
}

TEST(Wire, FormsHoldFlatMembersAsText) {
    const SpeechToTextDto upload{SpeechToTextType::GetCustomSuggestion, "123", 16000, 1, true};
    const FormFields fields = ToFormFields(upload);
    EXPECT_THAT(fields,
                ElementsAre(Pair("Type", "1"), Pair("ConversationUuid", "123"), Pair("AudioSampleRate", "16000"),
                            Pair("AudioChannels", "1"), Pair("TriggerAnalysis", "true")));
    // FromFormFields must undo ToFormFields; comparing both records as JSON covers all their
    // written members at once.
    EXPECT_EQ(ToJson(FromFormFields<SpeechToTextDto>(fields).value()), ToJson(upload));
    EXPECT_FALSE(FromFormFields<SpeechToTextDto>({{"AudioChannels", "two"}}));

    // A form has no null, so unset members are left out, and the word "null" in a field is plain
    // text, as the next line shows.
    EXPECT_THAT(ToFormFields(StartSessionV2Dto{.LevelId = 3}), ElementsAre(Pair("LevelId", "3")));
    EXPECT_EQ(FromFormFields<StartSessionV2Dto>({{"CharacterUuid", "null"}}).value().CharacterUuid, "null");
    // A list of interests has no flat text form, so it is refused with an exception instead of
    // being dropped silently.
    EXPECT_THROW(ToFormFields(SetProfileInterestsDto{}), std::invalid_argument);
}

}  // namespace
}  // namespace Velquor
