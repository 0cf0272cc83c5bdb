// The app's client against the real server. Between them, these tests call every endpoint.

#include <httplib.h>

#include "app/managers/ErrorManager.h"
#include "backend/EditorNetworkManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "records/profile/LocalIdToken.h"
#include "server/store/Database.h"
#include "support/EngineTest.h"
#include "support/Fixture.h"
#include "support/LocalServer.h"
#include "support/OpusUpload.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

using namespace testing;

// These ids must match the server's own content. NEIGHBOURHOOD is also the level that
// GetIntroLevel names for "es".
constexpr int MADRID = 1;
constexpr int NEIGHBOURHOOD = 101;
constexpr int CAFE = 102;

// The view carries its length, so zero bytes inside encoded images and audio are kept.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Holds a client and a real server that share one temporary folder. A test starts the server
// first, which gives the client its address, then sets or obtains a token, and from there talks to
// the server through Call. Starting the server again in the middle of a test keeps the folder and
// the token, so whatever later calls return has to come from what was stored.
class LocalServerTest : public EngineTest {
protected:
    // The template has to be written before Instantiate can build the client from it. The client
    // has no address of a test server until StartServer sets ApiUrl.
    LocalServerTest() {
        WriteAsset("templates/Client.xml",
                   R"(<Object name="Client"><ErrorManager/><NetworkManager buildConfig="BuildConfig"/></Object>)");
        api = Instantiate("Client")->Find<NetworkManager>();
    }

    /// Kills the server that is running, if there is one.
    void StartServer() { api->ApiUrl = server.emplace(LocalServer::Options{.dataDir = folder / "server"}).Address(); }

    // The fixture is put in place before the start, so that the server opens its data folder with
    // the records already there. The token belongs to the fixture's learner, which spares these
    // tests a registration.
    void StartServerWith(std::string_view fixture) {
        InstallFixture(fixture, folder / "app", folder / "server");
        StartServer();
        api->AuthToken = "fixture-access-token";
    }

    /// Also fetches every address of the server's that the reply names.
    template <class Reply>
    Reply Call(const NetworkCall<Reply>& call) {
        // Await hands over the final response, after any retries the call makes.
        const Response<Reply> response = Await(call.Start());
        // Throwing ends the test at the call that failed, instead of letting later checks run on
        // an empty Body. It also means that a bare Call without a check still tests that the
        // request succeeds. Tests that want a refusal use Await directly.
        if (response.HasError()) throw std::runtime_error(*response.ErrorMessage);
        // Cutting the JSON at its quotes turns each string value into a piece of its own, however
        // deeply it is nested: {"a":"b"} gives {, a, :, b and }. That finds addresses in a reply
        // of whatever type.
        for (const std::string& text : Strings::Split(ToJson(response.Body), "\"")) {
            // The prefix is tested first, so only the server's own addresses enter the set, and
            // insert reports true only for a new one. An address that comes back in many replies
            // is fetched once per test.
            if (text.starts_with(api->ApiUrl) && _fetched.insert(text).second) EXPECT_NE(Fetch(text), "") << text;
        }
        return response.Body;
    }

    // Goes round the client and sends no token, so the files must be readable without one. A
    // failed connection, a status other than 200 and an empty file all give "". The address must
    // begin with ApiUrl, as that many characters are cut off to get the path.
    std::string Fetch(const std::string& url) {
        const auto result = httplib::Client(api->ApiUrl).Get(url.substr(api->ApiUrl.size()));
        return result && result->status == 200 ? result->body : "";
    }

    // Takes the session from its start into a conversation: the first character offered, then the
    // first mission drawn for that character. The spot passed here is what ContinueSession is
    // later expected to return. An empty list throws at at(0) and ends the test.
    StartConversationResponseV2Dto Meet(const StartSessionV2ResponseDto& session) {
        const SessionCharacterInfoDto& partner = session.Characters.at(0);
        const auto draw = Call(api->DrawMissions({session.Session.Uuid, partner.Character.Uuid, partner.Role.Id}));
        EXPECT_THAT(draw.AvailableMissions, Not(IsEmpty()));
        return Call(api->StartConversation(
            {session.Session.Uuid, partner.Character.Uuid, partner.Role.Id, draw.Missions.at(0).Id, "Introduction.1"}));
    }

    // The server's own suggestion is a line that it will accept as a fitting answer, which lets
    // tests make progress without knowing the script.
    std::string Suggestion(const std::string& conversation) {
        return Call(api->SuggestionsForConversation({conversation, 0})).Suggestion.Text;
    }

    // Makes two calls, since the suggestion must be fetched before it can be spoken. Each use
    // therefore moves the conversation on by one answer.
    SpeakInConversationResponseV2Dto Answer(const std::string& conversation) {
        return Call(api->SpeakInConversation({conversation, Suggestion(conversation), 2, 1}));
    }

    // Lets the server speak the text and packs the sound as an upload, so that speech recognition
    // can be tested with audio that matches a known line.
    std::vector<uint8_t> Record(const std::string& text) {
        constexpr int RATE = VoiceEncoder::SAMPLE_RATE;
        const auto voice = Call(api->TextToSpeech({text, "es", "es-ES-Ash", AudioCodec::Pcm, 1}));
        const std::string pcm = Base64::DecodeToString(voice.audio_base64).value();
        // Starts with half a second of silence, as the vector's first RATE / 2 samples are zero.
        std::vector<int16_t> samples(RATE / 2);
        // Brings the voice to the encoder's rate by repeating or skipping samples. If the voice
        // has half of RATE, index 1 gives 2 * (1 / 2) = 0 and index 2 gives 2, so each sample is
        // taken twice. Doubling after the division keeps the offset even, on the first byte of a
        // sample, and the at + 1 test stops before an incomplete one.
        for (size_t index = 0, at = 0; at + 1 < pcm.size(); at = 2 * (++index * voice.sample_rate / RATE)) {
            // The low byte goes through uint8_t because a signed char would spread its sign over
            // the high byte: the bytes F0 01 mean 496, but without the cast they would give -16.
            samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(pcm[at]) | pcm[at + 1] << 8));
        }
        return Bytes(PackForUpload(samples));
    }

    // Fetches a new overview each time, so tests can compare the home screen before and after a
    // change.
    GameMenuCityHomeOverviewResponseDto Overview() { return Call(api->GetCityHomeOverview({})); }

    // Members are destroyed in reverse order, so the server is gone before the folder that holds
    // its data is removed.
    TemporaryFolder folder;
    std::optional<LocalServer> server;
    Ref<NetworkManager> api;

private:
    std::set<std::string> _fetched;
};

// Follows one learner from registration to the second finished session. The server is replaced
// twice, once in the middle of a conversation and once after the session is finished, and the
// values kept from before are compared with what the new server answers.
TEST_F(LocalServerTest, ANewcomerReachesASecondSessionAndLosesNothingToAKill) {
    StartServer();
    // The calls below act for this new account, so its token has to be set before them.
    api->AuthToken = Call(api->RegisterAnonymous({"en", 0, "device"})).AccessToken;
    EXPECT_THAT(Call(api->GetCities({})).AvailableCities,
                AllOf(SizeIs(3), Each(Field(&CityGameDto::HasStartedIntro, false))));
    EXPECT_FALSE(Call(api->GetCityIntroState({MADRID})).HasFinishedIntroPart1);

    const auto intro = Call(api->StartIntro({IntroType::Part1, MADRID}));
    EXPECT_EQ(intro.Profile.SelectedTargetLanguage.value().ShortName, "es");
    // The || checks two fields at once: the expectation holds only if neither has a value yet.
    EXPECT_FALSE(intro.Profile.PlayerName || intro.ExistingSkillSelfAssessment);
    EXPECT_EQ(Call(api->GetActiveIntro({})).ActiveIntroType, IntroType::Part1);
    // The name, the skill and the interests set here are read back much later, from the second
    // intro and from the home overview, with both restarts in between.
    Call(api->UpdateProfile({.PlayerName = "Sam"}));
    Call(api->SetInitialLanguageSkill({"es", {}, SkillSelfAssessment::Basic}));
    Call(api->SetProfileInterests({{"games", "technology"}}));
    const auto partner = Call(api->DrawIdealFirstCharacter({MADRID}));
    Call(api->FinishIntro({IntroType::Part1, MADRID}));

    // Passing the drawn character fixes the partner, which is why this session has a single
    // character while the later one offers three.
    const auto first = Call(api->StartSession({intro.IntroLevel.value().Id, "intro", partner.CharacterUuid}));
    const std::string session = first.Session.Uuid;
    EXPECT_EQ(first.ChosenCharacterUuid, partner.CharacterUuid);
    EXPECT_THAT(first.Characters, SizeIs(1));
    const auto opening = Meet(first);
    const std::string conversation = opening.ConversationUuid;
    // True until the upload below. The resumed conversation checks the same flag after the
    // restart.
    EXPECT_TRUE(opening.IsCharacterMissingProfilePicture);
    Call(api->UploadCharacterProfilePicture({partner.CharacterUuid, "#336699"}, Bytes(Bitmap(8, 8).EncodeJpeg())));
    Call(api->ListenToVocabulary({"es", opening.FirstMessage.value(), conversation}));

    // The suggestion is spoken, uploaded and recognised, and the recognised text is then used as
    // the answer. This joins the whole voice path to the conversation.
    const std::string line = Suggestion(conversation);
    const auto heard = Call(api->SpeechToText({{}, conversation, 48000, 1, true}, Record(line)));
    EXPECT_EQ(heard.Text, line);
    EXPECT_FALSE(Call(api->GetSpeechAnalysis({heard.SpeechTranscriptUuid.value()})).IndicateFeedback);
    const auto reply = Call(api->SpeakInConversation({conversation, heard.Text, 2, 1}));
    EXPECT_GT(Call(api->ReactToSpeak({conversation, reply.MessageId.value()})).AffectionScore, 0);

    // Replaces the server while the conversation is still open. The same token must go on working.
    StartServer();
    const auto active = Call(api->GetActiveIntro({}));
    // The first intro was finished above, so neither its city nor its type may come back. What
    // remains active is the session begun from it.
    EXPECT_FALSE(active.ActiveIntroCityId || active.ActiveIntroType);
    EXPECT_EQ(active.ActiveIntroSessionUuid, session);
    EXPECT_EQ(Call(api->ContinueSession({session})).SpotUuid, "Introduction.1");
    const auto resumed = Call(api->ContinueConversation({conversation}));
    // A resumed conversation opens with the last thing the character said, not with the original
    // opening.
    EXPECT_EQ(resumed.FirstMessage, reply.Text);
    EXPECT_FALSE(resumed.IsCharacterMissingProfilePicture);

    // Starts from the answer given before the restart, so the final score shows that those points
    // were kept.
    int points = reply.PointsEarnedEvent.AmountTotal;
    // Counts from 1 because one answer has already been given. With a goal of 4 the loop would add
    // three more.
    for (int step = 1; step < resumed.Mission.MissionProgressGoal; ++step) {
        points += Answer(conversation).PointsEarnedEvent.AmountTotal;
    }
    Call(api->RequestGoodbyeInConversation({conversation}));
    // Read before the session is finished and compared again after the second restart.
    const auto change = Call(api->GetSessionRelationshipChange({session}));
    EXPECT_TRUE(change.IsNewRelationship && change.RelationshipLevelEnd > change.RelationshipLevelStart);
    const auto summary = Call(api->FinishSession({session, 90}));
    EXPECT_EQ(summary.SessionSummary.Score, points);
    EXPECT_EQ(summary.ScoreDetails.StarRating.StarsAchieved, 3);
    EXPECT_EQ(summary.ScoreDetails.CurrentStreakCounter, 1);
    EXPECT_EQ(summary.DifficultyUnlock.value().UnlockType, DifficultyUnlockType::InitialPlacement);
    EXPECT_EQ(summary.City.Key, "madrid");

    StartServer();
    // Finishing a session twice must repeat the first result and not score it again. Comparing the
    // JSON covers all the serialised fields of the score at once.
    EXPECT_EQ(ToJson(Call(api->FinishSession({session, 90})).ScoreDetails), ToJson(summary.ScoreDetails));
    EXPECT_EQ(Call(api->GetSessionRelationshipChange({session})).RelationshipLevelEnd, change.RelationshipLevelEnd);
    EXPECT_NE(Call(api->GetSessionCoachMessage({session})).Message, "");
    EXPECT_EQ(Call(api->GetAssistantVoice({"madrid"})).TargetLanguage.ShortName, "es");
    EXPECT_THAT(Call(api->DrawBookmarkSuggestions({3, "es", session})).Suggestions, Optional(SizeIs(3)));
    EXPECT_FALSE(Call(api->CheckForFeedbackRequest({})).FeedbackRequestUuid);
    Call(api->SendSessionFeedback({session, 1}, ""));
    // The second feedback for the same session replaces the first or adds to it, so the count
    // stays at 1.
    EXPECT_EQ(Call(api->SendSessionFeedback({session, 1, "Fun"}, "")).FeedbackCount, 1);

    const auto outro = Call(api->StartIntro({IntroType::Part2, MADRID}));
    // Finishing the second intro is what unlocks the first level: the flag is still false here and
    // true in the city list afterwards.
    EXPECT_FALSE(outro.City.HasUnlockedFirstLevel);
    EXPECT_GT(outro.WordsUsedInFirstSession, 0);
    EXPECT_EQ(outro.SecondsSpokenInFirstSession, 8);
    EXPECT_EQ(outro.ExistingSkillSelfAssessment, SkillSelfAssessment::Basic);
    Call(api->SetLanguageMotivation({"es", LearningMotivation::Travel}));
    Call(api->SetLanguageAmbition({"es", LearningAmbition::Serious}));
    EXPECT_EQ(Call(api->FinishIntro({IntroType::Part2, MADRID})).ProfileGameDto.SelectedCity.value().Name, "Madrid");
    EXPECT_TRUE(Call(api->GetCities({})).AvailableCities.at(0).HasUnlockedFirstLevel);

    // Sends a single field. The name and interests checked below must survive an update that does
    // not mention them.
    Call(api->UpdateProfile({.ConfirmedEarlyAccessInfo = true}));
    const auto home = Overview();
    EXPECT_EQ(home.ProfileInfo.Name, "Sam");
    EXPECT_TRUE(home.ProfileInfo.ConfirmedEarlyAccessInfo);
    EXPECT_THAT(home.ProfileInfo.SelectedInterests, ElementsAre("games", "technology"));
    // Both sums that the summary reported must have reached the balance, with nothing else added.
    EXPECT_EQ(home.CoinInfo.CoinsAmount, summary.CoinsEarnedSession + summary.CoinsEarnedMissionProgression);
    EXPECT_EQ(home.DifficultyLevelResponse.value().DifficultyLevel, 1);
    EXPECT_EQ(home.UnreadMessagesInfo.value().UnreadMessagesAmount, 1);
    EXPECT_FALSE(home.SessionToContinue);

    // No character is named, so the server offers three and Meet takes the first.
    const auto second = Call(api->StartSession({NEIGHBOURHOOD}));
    EXPECT_THAT(second.Characters, SizeIs(3));
    const std::string talk = Meet(second).ConversationUuid;
    // The number of answers is left to the server, whose flag ends the loop. An error ends it too,
    // because Call throws.
    while (!Answer(talk).ConversationFinished) {
    }
    // After the last answer the session still counts as open, but it is ready to be finished.
    EXPECT_TRUE(Overview().SessionToContinue.value().HasPreparedFinish);
    const auto result = Call(api->FinishSession({second.Session.Uuid, 80}));
    const auto& score = result.ScoreDetails;
    // Without a bonus above zero, the sum below would not show that the bonus is part of the
    // score.
    EXPECT_GT(score.DifficultyBonus, 0);
    EXPECT_EQ(result.SessionSummary.Score, score.PointsBase + score.PointsFluencyBonus + score.PointsVocabularyBonus +
                                               score.PointsStreakBonus + score.DifficultyBonus);
    // Both belong to the first session alone: the initial placement and the mark for the day's
    // first session.
    EXPECT_FALSE(result.DifficultyUnlock || score.IsFirstSessionOfTheDay);
    EXPECT_EQ(result.CoinsBeforeSession, home.CoinInfo.CoinsAmount);
    // The history has the newest session first.
    EXPECT_EQ(Call(api->GetSessionHistory({})).SessionInfos.at(0).SessionUuid, second.Session.Uuid);
}

TEST_F(LocalServerTest, AnAccountSignsInAgainInEveryWay) {
    StartServer();
    // The token depends on nothing but the provider, so a later sign-in presents the same identity
    // as the registration did.
    const auto idToken = [](AuthProviderType provider) {
        return LocalIdToken{provider, EnumName(provider) + "@example.org", std::string(32, 's')}.Encode();
    };
    const auto account = Call(api->RegisterAnonymous({"ar", 2, "device"}));
    EXPECT_EQ(Call(api->LoginAnonymous({account.UserUuid, "device"})).SelectedOriginLanguage, "ar");
    // Uses Await because a refusal is expected, and Call would throw on it.
    const auto stale = Await(api->RefreshAccessToken({"stale", account.UserUuid}).Start());
    EXPECT_TRUE(stale.HasErrorCode(ErrorDetailsDto::ERROR_TOKEN_EXPIRED_ANONYMOUS));
    api->AuthToken = Call(api->RefreshAccessToken({account.RefreshToken, account.UserUuid})).AccessToken;
    // Turns the anonymous account into a lasting one: the user id is handed in, and the sign-in
    // below must lead back to that same id.
    EXPECT_FALSE(Call(api->RegisterGoogle({account.UserUuid, "", idToken(AuthProviderType::Google)})).UserIsAnonymous);
    EXPECT_EQ(Call(api->LoginGoogle({{"other"}, idToken(AuthProviderType::Google)})).UserUuid, account.UserUuid);

    // The inner call runs first, while the first account's token is still set, so the invitation
    // comes from that account.
    const auto invited = Call(api->RegisterAnonymous({"en", 0, "", Call(api->GetFriendInvite({})).InviteId}));
    // From here on the calls act for the invited user, including the deletion at the end.
    api->AuthToken = invited.AccessToken;
    Call(api->RegisterApple({invited.UserUuid, "", idToken(AuthProviderType::Apple)}));
    EXPECT_EQ(Call(api->LoginApple({{}, idToken(AuthProviderType::Apple)})).UserUuid, invited.UserUuid);
    // Accepting the invitation has linked the two profiles, as seen by the invited user.
    EXPECT_TRUE(Call(api->GetProfileDetails({account.ProfileUuid})).ProfileDetails.IsFollowedBy);

    // Deletes the invited account, whose token is set. Its identity must then lead to no user at
    // all, even though the token for it is still well formed.
    Call(api->DeleteAccount({}));
    const auto refusal = Await(api->LoginApple({{}, idToken(AuthProviderType::Apple)}).Start());
    EXPECT_TRUE(refusal.HasErrorCode(ErrorDetailsDto::ERROR_USER_NOT_FOUND));
}

TEST_F(LocalServerTest, TheProfileAndTheCityCanBeChanged) {
    StartServerWith("home");
    EXPECT_THAT(Call(api->GetLanguages()).OriginLanguages, SizeIs(3));
    EXPECT_EQ(Call(api->GetLanguage({"ar"})).Language.EnglishName, "Arabic");
    EXPECT_THAT(Call(api->GetLevels({"es"})).AvailableLevels, SizeIs(9));
    EXPECT_EQ(Call(api->GetIntroLevel({"es"})).IntroLevel.Id, NEIGHBOURHOOD);
    EXPECT_THAT(Call(api->GetProfileInterests({})).selectedInterestKeys, Contains("food"));
    // Nothing of these two replies is checked. It is enough that Call does not throw.
    Call(api->PingOnline({}));
    Call(api->SendPerformanceStats({.BatteryLevelStart = -1}));

    const auto offered = Call(api->GetDefaultProfilePictures({})).DefaultProfilePictures.at(1);
    EXPECT_EQ(Call(api->ChooseDefaultProfilePicture({offered.Uuid})).ProfilePicture.ImageUrl, offered.ImageUrl);
    const std::string png = Bitmap(8, 8).EncodePng();
    Call(api->UploadProfilePicture({}, Bytes(png), "image/png", "me.png"));
    // Compares byte for byte, so the server must hand the picture back as it was uploaded.
    EXPECT_EQ(Fetch(Overview().ProfileInfo.Picture.value().ImageUrl), png);

    // City names follow the profile's origin language at the time of each request, and the order
    // of the cities stays the same in each language. The underscore stands for the third city,
    // whose name is not compared, though ElementsAre still requires it to be there.
    for (const auto& [language, madrid, newYork] :
         {std::tuple("ar", "مدريد", "نيويورك"), std::tuple("es", "Madrid", "Nueva York"),
          std::tuple("en", "Madrid", "New York")}) {
        Call(api->UpdateProfile({.OriginLanguageShortName = language}));
        EXPECT_THAT(Call(api->GetCities({})).AvailableCities,
                    ElementsAre(Field(&CityGameDto::Name, madrid), Field(&CityGameDto::Name, newYork), _))
            << language;
        EXPECT_EQ(Overview().SelectedCity.Name, madrid) << language;
    }

    EXPECT_EQ(Call(api->StartIntro({IntroType::Part1, 3})).Profile.PlayerName, "Alex");
    // An intro that is cancelled must not move the learner to its city: Madrid is still selected
    // below.
    Call(api->CancelIntro({IntroType::Part1, 3}));
    EXPECT_EQ(Call(api->GetProfile()).Profile.SelectedCityId, MADRID);
    const auto moved = Call(api->UpdateProfile({.SelectedCityId = {{2, true}}})).Profile;
    // Choosing another city also changes the language being learned, but leaves the player's name
    // alone.
    EXPECT_EQ(moved.SelectedTargetLanguage.value().ShortName, "en");
    EXPECT_EQ(moved.PlayerName, "Alex");

    // The second pass asks for a level that is already unlocked. The balance is 3 after both, so
    // the repeat costs nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto unlocked = Call(api->UnlockLevel({CAFE}));
        EXPECT_EQ(unlocked.ProfileCoinInfo.CoinsAmount, 3);
        EXPECT_EQ(unlocked.LevelsGame.at(1).IsUnlocked, true);
    }
}

TEST_F(LocalServerTest, AFullStoreRefusesAWriteAtOnceWithItsFailureTextWhileReadsGoOn) {
    // StartServerWith does not fit here, because the filler script has to be written after the
    // fixture and before the start. SQLite does not set max_page_count below the current size, so
    // a limit of 1 holds the database at the pages it already has.
    InstallFixture("home", folder / "app", folder / "server");
    // Leaves the store without room. Dropping the filler makes room again, as freeing the disk would.
    Files::WriteAtomically(folder / "server/initial/zz-filler.sql",
                           "CREATE TABLE filler (bytes BLOB NOT NULL);"
                           "INSERT INTO filler VALUES (zeroblob(1000000)); PRAGMA max_page_count = 1;");
    StartServer();
    api->AuthToken = "fixture-access-token";
    // Announces the error that the refused upload will log.
    ExpectError("NetworkManager | OnError");
    std::vector<std::string> shown;
    Listen(ErrorManager::OnNewError, [&](const auto& error) { shown.push_back(error.Message); });
    // A plain image compresses to very little. The added bytes make sure that the picture takes
    // over 100,000 bytes and cannot fit into a few leftover pages.
    const std::string png = Bitmap(200, 200).EncodePng() + std::string(100'000, 'x');

    const auto refused = Await(api->UploadProfilePicture({}, Bytes(png), "image/png", "me.png").Start());
    EXPECT_EQ(refused.ResponseCode, 507);
    EXPECT_TRUE(refused.HasErrorCode("INSUFFICIENT_STORAGE"));
    // Though 507 is a server error, repeating the upload would not make room, so the call has to
    // fail on its first answer.
    EXPECT_EQ(CountInLog("retry #"), 0);
    EXPECT_THAT(shown, ElementsAre("Error uploading profile picture"));
    // A read needs no new pages and still works with the store full.
    EXPECT_EQ(Call(api->GetProfile()).Profile.PlayerName, "Alex");

    // Deleting the row gives its pages back to SQLite for reuse, so the server can store the
    // picture without growing the file past its limit. The temporary Database is closed at the end
    // of this statement, before the upload starts.
    Server::Database(folder / "server/server.sqlite").Execute("DELETE FROM filler");
    Call(api->UploadProfilePicture({}, Bytes(png), "image/png", "me.png"));
    EXPECT_EQ(Fetch(Overview().ProfileInfo.Picture.value().ImageUrl), png);
}

TEST_F(LocalServerTest, TheHomeTabsShowTheHistory) {
    StartServerWith("history");
    const auto stats = Call(api->GetCityHomeProfileStats({})).ProfileStats;
    EXPECT_EQ(stats.VornsTotal, 20);
    EXPECT_EQ(stats.RecentSessions.at(0).SessionCounter, 20);
    EXPECT_GT(stats.FluencyRating.Change, 0);
    EXPECT_EQ(stats.BookmarkStats.Total, 25);

    using enum StatisticsTimeInterval;
    // Each row has the interval, the number of points in the chart, the date of the first point
    // and the sessions it covers. The counts fit days, weeks, months and years that end around 14
    // May 2025: seven days from 8 May, or twelve months from June 2024.
    const std::tuple<StatisticsTimeInterval, size_t, DateTime, int> charts[] = {{LastSevenDays, 7, {2025, 5, 8}, 7},
                                                                                {LastThirtyDays, 5, {2025, 4, 14}, 17},
                                                                                {LastYear, 12, {2024, 6, 1}, 20},
                                                                                {AllTime, 2, {2024, 1, 1}, 20}};
    for (const auto& [interval, count, start, sessions] : charts) {
        const auto chart = Call(api->GetCityHomeProfileStatisticsForTime({interval}));
        // Stops here if the count is wrong, since the next line reads the first element without a
        // check.
        ASSERT_THAT(chart.DataPoints, SizeIs(count));
        EXPECT_EQ(chart.DataPoints[0].Date, start);
        EXPECT_EQ(chart.VornsTotal, sessions);
        // The points of the chart must add up to the total sent beside it.
        int points = 0;
        for (const auto& point : chart.DataPoints) points += point.Points;
        EXPECT_EQ(points, chart.PointsTotal);
    }

    const auto streak = Call(api->GetStreakDetails({}));
    EXPECT_EQ(streak.StreakInfo.StreakCounter, 5);
    EXPECT_EQ(streak.StreakRecord, 7);
    const auto month = Call(api->GetMonthlyStreaks({DateTime(2025, 5, 14, 8, 30)}));
    // The moment comes back exactly as sent, not cut down to the start of its month.
    EXPECT_EQ(month.RequestedMonth, DateTime(2025, 5, 14, 8, 30));
    EXPECT_THAT(month.StreakDates, SizeIs(7));

    const auto league = Call(api->GetCityHomeLeague({}));
    ASSERT_THAT(league.CityLeaguePlacements, SizeIs(13));
    // The highest score comes first, and equal scores are allowed next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(league.CityLeaguePlacements, std::greater(), &CityLeaguePlacement::Points));
    const auto home = Overview();
    // The position counts from 1 and the list from 0, so position 1 is element 0.
    EXPECT_EQ(league.CityLeaguePlacements.at(home.CityLeaguePosition.value() - 1).Profile.Uuid, home.ProfileInfo.Uuid);
    // Each competitor in the table must have a profile that can be opened and that carries the
    // same name.
    for (const CityLeaguePlacement& placement : league.CityLeaguePlacements) {
        EXPECT_EQ(Call(api->GetProfileDetails({placement.Profile.Uuid})).ProfileDetails.PlayerName,
                  placement.Profile.PlayerName);
    }
    const std::string last = league.CityLeaguePlacements.back().Profile.Uuid;
    Call(api->FollowProfile({last}));
    // The id comes from the list fetched before the follow, so this removes an old friend and not
    // the new one. One friend from before remains, with the new one after it.
    Call(api->UnfollowProfile({league.Friends.at(0).Uuid}));
    EXPECT_THAT(Call(api->GetCityHomeLeague({})).Friends, ElementsAre(_, Field(&ProfileFriendInfoDto::Uuid, last)));

    const float modifier = Call(api->SetDifficultyLevel({2})).TotalScoreModifier;
    // Only the speaking speed changes between the two modifiers, so the rise is due to it.
    EXPECT_GT(Call(api->UpdateDifficultySetting({SpeakingSpeedOption::VeryFast})).TotalScoreModifier, modifier);
    EXPECT_EQ(Call(api->GetCurrentDifficultyLevel({})).DifficultySettings.SelectedSpeakingSpeed,
              SpeakingSpeedOption::VeryFast);
}

TEST_F(LocalServerTest, WhatIsAnsweredLeavesTheInbox) {
    StartServerWith("inbox");
    // Taken before anything is answered, to set against the overview at the end.
    const auto before = Overview();
    EXPECT_TRUE(before.ProfileInfo.HasExperimentalAccess && before.HasUnreviewedCityLeagueParticipation);
    const std::string note = before.UnreadAdminMessagesInfo.value().UnreadAdminMessageUuIds.at(0);
    EXPECT_EQ(Call(api->GetAdminMessage({note})).AdminMessage.SessionFeedbackRating, 1);
    Call(api->MarkAdminMessageAsRead({note}));
    const auto result = Call(api->GetCityHomeLeague({})).UnreadCityLeagueDivisionResult.value();
    EXPECT_EQ(result.Score, 691);
    // The result is marked by the id of its division, which the result itself supplies.
    Call(api->MarkCityLeagueParticipationAsReviewed({result.CityLeagueDivision.Uuid}));

    const auto request = Call(api->CheckForFeedbackRequest({}));
    EXPECT_TRUE(request.Context && request.FeedbackToRequest == FeedbackRequestType::AppFeedback);
    // The reply to one feedback already carries the next request with an id of its own. The call
    // after it must answer that new id, and only then is no request left.
    const auto next = Call(api->SendAppFeedback({request.FeedbackRequestUuid.value(), 5}));
    EXPECT_EQ(next.FeedbackContext.value().lastAppFeedback, 5);
    Call(api->RespondToFeedbackRequest({next.FeedbackRequestUuid.value(), FeedbackRequestResponse::Yes}));
    EXPECT_FALSE(Call(api->CheckForFeedbackRequest({})).FeedbackRequestUuid);

    // The marker holds only the id of the message. The message has to be fetched to learn its
    // level and mission.
    const auto marker = Call(api->GetCityHomeRelationships({})).NotificationMessages.at(0);
    const auto message = Call(api->GetNotificationCharacterMessage({marker.NotificationCharacterMessageUuid}));
    EXPECT_TRUE(Call(api->MarkNotificationCharacterMessageAsRead({message.Uuid})));
    // Starting from the message passes its level, its character and its id, and the first mission
    // that Meet then draws must be the one the message spoke of.
    const auto session = Call(api->StartSession({message.Level.Id, {}, marker.CharacterUuid, message.Uuid}));
    EXPECT_EQ(Meet(session).Mission.MissionId, message.Mission.Id);

    const auto after = Overview();
    EXPECT_THAT(after.UnreadAdminMessagesInfo.value().UnreadAdminMessageUuIds, IsEmpty());
    EXPECT_EQ(after.UnreadMessagesInfo.value().UnreadMessagesAmount, 0);
    EXPECT_FALSE(after.HasUnreviewedCityLeagueParticipation);
}

TEST_F(LocalServerTest, AConversationIsHelpedAlongAndDiscarded) {
    StartServerWith("home");
    const auto started = Call(api->StartSession({NEIGHBOURHOOD}));
    const std::string session = started.Session.Uuid;
    EXPECT_THAT(Call(api->DrawCharacters({session, NEIGHBOURHOOD})).Characters, SizeIs(3));
    const std::string talk = Meet(started).ConversationUuid;
    EXPECT_NE(Call(api->ReactToSpeechNotRecognized({talk})).Text, "");
    EXPECT_TRUE(Call(api->WaitInConversation({talk})).Text);
    EXPECT_NE(Call(api->GetCustomSuggestionForConversation({talk, "Thank you", 5})).Suggestion, "");
    // A line that has nothing to do with the mission is accepted but earns no points. Its id is
    // needed for the coach's comment and for the retry below.
    const auto miss = Call(api->SpeakInConversation({talk, "Pingüino azul", 2, 1}));
    EXPECT_EQ(miss.PointsEarnedEvent.AmountTotal, 0);
    const auto comment = Call(api->GetCoachInputFeedback({talk, miss.PlayerMessageUuid}));

    const auto transcript = Call(api->GetSessionTranscript({session})).SessionTranscript;
    const auto& lines = transcript.ConversationTranscripts.at(0);
    // An open session has a transcript but no summary. The finished "session-1" of the fixture has
    // one.
    EXPECT_FALSE(transcript.SessionSummary);
    EXPECT_EQ(lines.CoachInputFeedbacks.at(0).Text, comment.Text);
    EXPECT_LT(lines.PlayerMessages.at(0).CreatedAt, lines.CoachInputFeedbacks[0].CreatedAt);
    // The comment was requested only after the character's reply had come back, yet it must be
    // dated before the character's last message. Sorted by time, it then stands directly after the
    // line it is about.
    EXPECT_LT(lines.CoachInputFeedbacks[0].CreatedAt, lines.CharacterMessages.back().CreatedAt);
    EXPECT_TRUE(Call(api->GetSessionTranscript({"session-1"})).SessionTranscript.SessionSummary);

    Call(api->RetryInConversation({talk, miss.PlayerMessageUuid}));
    // Leaving the conversation does not end the session: the overview still offers it until it is
    // discarded.
    Call(api->ExitConversation({talk}));
    const ContinueSessionInfoDto continued = Overview().SessionToContinue.value();
    EXPECT_NE(continued.Mission.MissionIconKey, "");
    // Whoever the learner is talking to is a stranger no more.
    EXPECT_NE(continued.CharacterRelationship.RelationshipStatus, CharacterRelationshipStatus::Stranger);
    Call(api->DiscardSession({session}));
    EXPECT_FALSE(Overview().SessionToContinue);
    EXPECT_EQ(Call(api->RespondToRankChange({7})).RankChangeId, 7);
}

TEST_F(LocalServerTest, TextsAreSpokenTranslatedAndExplained) {
    // Has to be set before the server starts, so that the server finds it in its environment. The
    // editor client below presents the same value.
    setenv("VELQUOR_EDITOR_TOKEN", "editor", true);
    StartServerWith("home");
    const std::string text = "Estoy bien, gracias.";
    const std::string english = "I'm fine, thank you.";
    // The same sentence goes through each way of translating a text, and all must agree.
    EXPECT_EQ(Call(api->Translate({text, "es", "en"})).Translation, english);
    EXPECT_EQ(Call(api->TranslateConversationMessage({text, {}, "es", "en"})).Translation, english);
    EXPECT_EQ(Call(api->TranslateConversationSuggestion({text, {}, "es", "en"})).Translation, english);
    EXPECT_EQ(Call(api->TranslatePhrase({"es", "en", text, text})).PhraseTranslated, english);
    EXPECT_EQ(Call(api->TranslateWord({"es", "en", "ciudad"})).WordTranslated, "city");
    // The callback ignores the pieces as they arrive. The finished reply must have content all the
    // same.
    EXPECT_THAT(Call(api->TextToSpeechStreamed({text, "es", "es-ES-Ash", AudioCodec::Opus, 1}, *api, [](auto&) {})),
                Not(IsEmpty()));
    const EditorNetworkManager editor(api->ApiUrl, "editor");
    const auto localized = Call(editor.EditorLocalizeUI({.References = {{"es", text}}, .TargetLanguages = {"en"}}));
    EXPECT_EQ(localized.Translations.at(0).Text, english);
}

TEST_F(LocalServerTest, BookmarksAreSavedPractisedAndListed) {
    StartServerWith("history");
    const auto word = Call(api->BookmarkWord({"es", "Quiero"}));
    // The fixture has 25 bookmarks, and this one makes 26. The later counts go on from there: the
    // phrase makes 27, and archiving it brings back 26.
    EXPECT_EQ(word.BookmarksTotalCount, 26);
    // Another form of the same verb finds the bookmark, so words are matched by their base form
    // and not by their spelling.
    EXPECT_EQ(Call(api->ExploreWord({"es", "en", "quieres"})).ExistingBookmark.value().Uuid, word.BookmarkInfo.Uuid);
    const auto phrase = Call(api->BookmarkPhrase({"es", "por favor"}));
    const std::string talk = Meet(Call(api->StartSession({CAFE}))).ConversationUuid;
    // The phrase is heard twice and then spoken once. After that the second update reports a step
    // up, and the phrase counts as familiar even when it is looked up with a capital letter.
    Call(api->ListenToVocabulary({"", "Un té, por favor."}));
    Call(api->ListenToVocabulary({"", "Un té, por favor."}));
    const auto updates = Call(api->SpeakInConversation({talk, "Quiero un té, por favor.", 2, 1})).FamiliarityUpdates;
    EXPECT_THAT(updates,
                ElementsAre(Field(&FamiliarityUpdateDto::Text, "querer"), Field(&FamiliarityUpdateDto::TierUp, true)));
    EXPECT_EQ(Call(api->ExplorePhrase({"es", "en", "Por favor"})).ExistingFamiliarityTier, FamiliarityTier::Familiar);
    EXPECT_EQ(Call(api->ArchiveBookmark({BookmarkType::Phrase, phrase.BookmarkInfo.Uuid})).BookmarksTotalCount, 26);

    // Asks for pages of 20. With 26 bookmarks the second page holds the remaining 6.
    GetBookmarkListDto query{"es", 1, 20, "", {}, {}, VocabularySortMode::Alphabetical};
    EXPECT_EQ(Call(api->GetBookmarkList(query)).Bookmarks.at(0).CanonicalForm, "azúcar");
    query.PageNumber = 2;
    EXPECT_THAT(Call(api->GetBookmarkList(query)).Bookmarks, SizeIs(6));
    // Assigning a whole new query also drops the sort mode and goes back to page 1. The English
    // word in capitals must find the Spanish one, so the search covers translations and ignores
    // case.
    query = {"es", 1, 20, "CHEESE", KnowledgeCategoryFilter::Noun};
    const auto found = Call(api->GetBookmarkList(query));
    EXPECT_THAT(found.Bookmarks, ElementsAre(Field(&BookmarkDto::CanonicalForm, "queso")));
    // The pages count what the search found, while the total still counts all 26 bookmarks.
    EXPECT_EQ(std::pair(found.TotalPages, found.TotalCount), std::pair(1, 26));
    EXPECT_THAT(found.CategoryFilters, Contains(FieldsAre(1, "Noun", Gt(1), true, _, _)));
    // Both rows of filters follow the interface language, whatever language the words are in.
    Call(api->UpdateProfile({.OriginLanguageShortName = "ar"}));
    const auto arabic = Call(api->GetBookmarkList({"es", 1, 20}));
    EXPECT_THAT(arabic.CategoryFilters,
                IsSupersetOf({Field(&FilterOptionDto::Name, "اسم"), Field(&FilterOptionDto::Name, "عبارة")}));
    EXPECT_THAT(arabic.FamiliarityTierFilters, Contains(Field(&FilterOptionDto::Name, "مألوفة")));
    // The export below gives English translations, so the language is set back first.
    Call(api->UpdateProfile({.OriginLanguageShortName = "en"}));
    EXPECT_EQ(Call(api->ExportBookmarksAsText({"es", "queso"})).Text, "queso\tcheese\n");

    const auto drawn = Call(api->DrawBookmarkSuggestions({4, "es"})).Suggestions.value();
    // The lines below read up to drawn[3], so the test cannot go on with fewer.
    ASSERT_THAT(drawn, SizeIs(4));
    EXPECT_EQ(Call(api->BookmarkSuggestion({drawn[0].Uuid})).BookmarksTotalCount, 27);
    Call(api->DismissBookmarkSuggestion({drawn[1].Uuid}));
    // Of the four suggestions drawn, the first is now a bookmark, the second is dismissed and the
    // third is excluded in this request. Only the fourth is left.
    EXPECT_THAT(Call(api->DrawBookmarkSuggestions({1, "es", {}, std::vector{drawn[2].Uuid}})).Suggestions,
                Optional(ElementsAre(Field(&BookmarkSuggestionDto::Uuid, drawn[3].Uuid))));
}

}  // namespace
}  // namespace Velquor
