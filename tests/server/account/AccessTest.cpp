/*
 * Checks who may call the server's endpoints and what refused calls leave behind, by handing
 * requests straight to the routes of a complete application. Each test gets its own folder and
 * database, a clock that stands still until it is set, and two accounts: Alex from the initial
 * data and a newly registered stranger. Requests go through Send, which Post and Call build on;
 * Call is for steps that must succeed, and Post for those whose status is being tested. Start may
 * be called again within a test to restart the server on the same database.
 */
#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "records/Records.h"
#include "records/profile/LocalIdToken.h"
#include "server/Application.h"
#include "server/AsSent.h"
#include "server/account/Tokens.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

using namespace testing;

// This token and the user below must agree with the initial data that Start loads, since no test
// registers Alex.
constexpr const char* ALEX = "fixture-access-token";
constexpr const char* ALEX_USER = "a1e40000-0000-4000-8000-000000000001";
constexpr const char* OVERVIEW = "/gameMenu/cityHomeOverview";

/// The whole server without its socket, holding Alex's inbox, and a stranger who has just chosen Madrid.
class ServerAccess : public Test {
protected:
    ServerAccess() {
        // Set before anything is issued: the stranger's tokens date from noon on 14 May 2025, and
        // the expiry test counts from there.
        SetClock(DateTime(2025, 5, 14, 12));
        Start();
        stranger =
            Call<RegisterResponseDto>("", "/auth/anonymous/register", RegisterAnonymousRequestDto{"en", 0, "phone"});
        Post(stranger.AccessToken, "/intro/start", R"({"CityId":1})");
    }

    // The lambda holds its own copy of the time, so the clock does not move until the next call.
    static void SetClock(DateTime time) {
        WallClock::SetSource([time] { return WallClock::Reading{time.ToUnixMilliseconds()}; });
    }

    // Calling this again is a restart: emplace destroys the running application before it builds
    // the next one on the same database file.
    void Start(std::string editorToken = "") {
        const auto fixtures = AssetFiles::ProgramFolder() / "../share/velquor-tests/fixtures";
        application.emplace(Application::Options{.databaseFile = folder / "server.sqlite",
                                                 .editorToken = std::move(editorToken),
                                                 .initialData = fixtures / "inbox/server/initial"});
    }

    // Fills in the method that the route expects, PUT for the profile and POST elsewhere, unless
    // the request names one. An empty token still sends the header, with nothing after "Bearer ".
    Response Send(const std::string& token, Request request) {
        if (request.method.empty()) request.method = request.path == "/gameMenu/profile" ? "PUT" : "POST";
        request.headers.Add("authorization", "Bearer " + token);
        return application->Routes().Handle(AsSent(std::move(request)));
    }

    Response Post(const std::string& token, const std::string& path, const std::string& body = "{}") {
        return Send(token, {.path = path, .body = body});
    }

    template <class Reply, class Body>
    Reply Call(const std::string& token, const std::string& path, const Body& body) {
        const Response response = Post(token, path, ToJson(body));
        // Throws with the server's answer, so a failed preparation step is not mistaken for the
        // refusal under test.
        if (response.status != 200) throw std::runtime_error(response.body);
        return FromJson<Reply>(response.body).value();
    }

    static std::string CodeOf(const Response& response) {
        return FromJson<ErrorDetailsDto>(response.body).value().ErrorCode;
    }

    // Declared before the application and therefore destroyed after it, so the database is closed
    // by the time its folder goes.
    TemporaryFolder folder;
    std::optional<Application> application;
    RegisterResponseDto stranger;
};

TEST_F(ServerAccess, WhatIsPrivateAnswersOnlyItsOwner) {
    const auto drawn = Call<DrawBookmarkSuggestionsResponseDto>(ALEX, "/bookmark/drawSuggestions",
                                                                DrawBookmarkSuggestionsDto{1, "es"});
    const std::string suggestion = ToJson(DismissBookmarkSuggestionDto{drawn.Suggestions->at(0).Uuid});
    const std::string open =
        Call<StartSessionV2ResponseDto>(ALEX, "/session/start", StartSessionV2Dto{101}).Session.Uuid;
    const StartConversationV2Dto meeting{open, "00000001-0000-4000-8000-000000000101", 1, 3};
    const std::string talk =
        Call<StartConversationResponseV2Dto>(ALEX, "/conversation/start", meeting).ConversationUuid;
    // One body serves all the session calls: each reads the members it knows and skips the rest.
    const std::string session = ToJson(meeting);
    const std::string message = R"({"LevelId":101,"NotificationCharacterMessageUuid":"character-message-2"})";

    // The rows run in order on one server, and each successful call changes it for the next.
    // Speaking therefore comes before the session is finished and discarded, and a suggestion is
    // bookmarked before it is dismissed. A new row has to go where its call can still succeed.
    const std::pair<const char*, std::string> calls[] = {
        {"/conversation/speak", ToJson(SpeakInConversationV2Dto{talk, "Hola"})},
        {"/conversation/continue", ToJson(ContinueConversationDto{talk})},
        {"/conversation/start", session},
        {"/session/continue", session},
        {"/session/drawCharacters", session},
        {"/session/drawMissions", session},
        {"/session/getSessionRelationshipChange", session},
        {"/session/finish", session},
        {"/session/getCoachMessage", session},
        {"/session/transcript", session},
        {"/session/discard", session},
        {"/sessionFeedback/send", session},
        {"/session/start", message},
        {"/notification/getCharacterMessage", message},
        {"/notification/markAsRead", message},
        {"/bookmark/drawSuggestions", ToJson(DrawBookmarkSuggestionsDto{1, "es", open})},
        {"/bookmark/bookmarkSuggestion", suggestion},
        {"/bookmark/dismissSuggestion", suggestion},
        {"/bookmark/archive", R"({"BookmarkUuid":"bookmark-1"})"},
        {"/gameMenu/getAdminMessage", R"({"AdminMessageUuid":"admin-message-1"})"},
        {"/gameMenu/markAdminMessageAsRead", R"({"AdminMessageUuid":"admin-message-1"})"},
        {"/gameMenu/respondToFeedbackRequest", R"({"RequestUuid":"rating"})"},
        {"/gameMenu/sendAppFeedback", R"({"FeedbackRequestUuid":"rating"})"},
    };
    for (const auto& [path, body] : calls) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Post("", path, body).status, 401);
        // A refresh token is not accepted in place of an access token.
        EXPECT_EQ(Post("fixture-refresh-token", path, body).status, 401);
        // The stranger is logged in, so the answer is 404, the same as for something that does not
        // exist.
        EXPECT_EQ(Post(stranger.AccessToken, path, body).status, 404);
        // Without its first character, the opening brace, the body is malformed JSON.
        EXPECT_EQ(Post(ALEX, path, body.substr(1)).status, 400);
        // Comes last because it changes state. It also shows that the four refused calls before it
        // left Alex's data usable.
        EXPECT_EQ(Post(ALEX, path, body).status, 200);
    }
    // The stranger has chosen Madrid too, so the league may show Alex by name but must not give
    // away the user's identifier.
    const Response league = Post(stranger.AccessToken, "/gameMenu/cityHomeLeague");
    EXPECT_THAT(league.body, AllOf(HasSubstr("Alex"), Not(HasSubstr(ALEX_USER))));
}

TEST_F(ServerAccess, BadInputIsRefusedAndChangesNothing) {
    // Some rows mix good and bad values, such as a valid name with frequency 9, or "food" with
    // "knitting". The good half must not be saved either, which the comparison at the end checks.
    const std::tuple<const char*, std::string, int> calls[] = {
        {"/gameMenu/profile", R"({"PlayerName":"Kim","NotificationFrequency":9})", 400},
        {"/gameMenu/profile", R"({"PlayerName":" "})", 400},
        {"/gameMenu/profile", R"({"PlayerName":7})", 400},
        {"/gameMenu/profile", R"({"SelectedCityId":{"Value":99,"IsSet":true}})", 404},
        {"/gameMenu/profile", ToJson(UpdateGameMenuProfileDto{.PlayerName = std::string(100'000, 'x')}), 413},
        {"/gameMenu/setProfileInterests", R"({"InterestKeys":["food","knitting"]})", 404},
        {"/gameMenu/initialLanguageSkill", R"({"LanguageShortName":"es","SelfAssessment":6})", 400},
        {"/gameMenu/selectDifficultyLevel", R"({"SelectedDifficulty":3})", 400},
        {"/gameMenu/selectDifficultyLevel", R"({"SelectedDifficulty":-1})", 400},
        {"/gameMenu/updateDifficultySetting", R"({"SelectedResponseTiming":4})", 400},
        {"/gameMenu/unlockLevel", R"({"LevelId":109})", 409},
        {"/gameMenu/unlockLevel", R"({"LevelId":205})", 403},
        {"/gameMenu/unlockLevel", R"({"LevelId":7})", 404},
        {"/gameMenu/chooseDefaultProfilePicture", R"({"Uuid":"../emojis/compass"})", 404},
        {"/gameMenu/followProfile", R"({"ProfileUuid":"' OR 1=1 --"})", 404},
        {"/gameMenu/markCityLeagueParticipationAsReviewed", R"({"CityLeagueDivisionUuid":"madrid:9999"})", 404},
        {"/gameMenu/uploadProfilePicture", "{}", 400},
        {OVERVIEW, R"({"TimeZoneOffset":2000000000})", 400},
        {"/intro/start", R"({"CityId":2,"IntroType":2})", 400},
        {"/session/start", R"({"LevelId":104})", 403},
        {"/session/start", R"({"LevelId":101,"CharacterUuid":"00000001-0000-4000-8000-000000000201"})", 400},
        {"/session/continue", R"({"SessionUuid":"session-3"})", 409},
        {"/bookmark/bookmarkWord", R"({"TargetLanguageShortName":"es","Word":"?!"})", 400},
        {"/bookmark/getList", R"({"TargetLanguageShortName":"es","PageNumber":1,"PageSize":0})", 400},
    };
    const std::string before = Post(ALEX, OVERVIEW).body;
    for (const auto& [path, body, status] : calls) {
        const Response response = Post(ALEX, path, body);
        // The body is cut to 80 characters because one row carries a name of 100,000.
        EXPECT_EQ(response.status, status) << path << ' ' << body.substr(0, 80);
        EXPECT_NE(CodeOf(response), "");
    }

    const std::string png = AssetFiles::Read("server/static/profiles/fox.png");
    // The second file starts as a real PNG and breaks off halfway, so checking its first bytes is
    // not enough to refuse it. The third is a whole picture made too large by 11 million bytes
    // behind it.
    const std::pair<std::string, const char*> uploads[] = {{"GIF89a", "FILE_FORMAT_NOT_SUPPORTED"},
                                                           {png.substr(0, png.size() / 2), "FILE_FORMAT_NOT_SUPPORTED"},
                                                           {png + std::string(11'000'000, 'x'), "FILE_TOO_LARGE"}};
    for (const auto& [file, code] : uploads) {
        EXPECT_EQ(CodeOf(Send(ALEX, {.path = "/gameMenu/uploadProfilePicture", .file = file})), code);
    }
    // The overviews can be compared as text because the clock has not moved between them, so
    // passing time cannot account for a difference.
    EXPECT_EQ(Post(ALEX, OVERVIEW).body, before);
}

TEST_F(ServerAccess, TokensExpireAndAreNotStored) {
    const auto refresh = [&](const std::string& userUuid) {
        return Post("", "/auth/refreshAccessToken",
                    ToJson(RefreshAccessTokenRequestDto{stranger.RefreshToken, userUuid}));
    };
    // Searches the raw bytes of every file in the folder, which includes any journal that SQLite
    // keeps beside the database.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        const std::string bytes = Files::Read(file).value();
        EXPECT_FALSE(Strings::Contains(bytes, stranger.AccessToken) || Strings::Contains(bytes, stranger.RefreshToken));
    }
    // Each is kept as its SHA-256, which tokens stored before a restart were kept as too.
    EXPECT_EQ(Tokens::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(refresh("nobody").status, 404);
    // The refresh token is genuine but belongs to the stranger, so naming another user with it is
    // refused.
    EXPECT_EQ(refresh(ALEX_USER).status, 401);

    // 36 hours after registration the access token has run out, while the refresh token still
    // works.
    SetClock(DateTime(2025, 5, 16));
    EXPECT_EQ(Post(stranger.AccessToken, OVERVIEW).status, 401);
    EXPECT_EQ(refresh(stranger.UserUuid).status, 200);
    // A year later the refresh token has run out as well. The code names the account as anonymous;
    // a registered one gets another code, as the next test shows.
    SetClock(DateTime(2026, 5, 16));
    EXPECT_EQ(CodeOf(refresh(stranger.UserUuid)), "TOKEN_EXPIRED_ANONYMOUS");
}

TEST_F(ServerAccess, ALoginNeedsItsSecret) {
    const auto anonymous = [&](const LoginAnonymousRequestDto& body) {
        return Post("", "/auth/anonymous/login", ToJson(body)).status;
    };
    EXPECT_EQ(anonymous({{}, "phone", stranger.ProfileUuid}), 200);
    // The user is known, but the device does not match. The answer is 404, as for an unknown
    // account.
    EXPECT_EQ(anonymous({stranger.UserUuid, "another phone"}), 404);
    EXPECT_EQ(anonymous({.ProfileUuid = "a1e40000-0000-4000-8000-000000000002"}), 404);

    // The address is the same in each token, so 'a' and 'b' give tokens that differ in nothing but
    // the secret.
    const auto idToken = [](char secret, AuthProviderType provider = AuthProviderType::Google) {
        return LocalIdToken{provider, "kim@example.org", std::string(32, secret)}.Encode();
    };
    const auto enrol = [&](const std::string& token, const std::string& userUuid) {
        return Post(token, "/auth/google/register", ToJson(RegisterGoogleRequestDto{userUuid, "", idToken('a')}));
    };
    // The caller may enrol only the account that its access token belongs to.
    EXPECT_EQ(enrol(stranger.AccessToken, ALEX_USER).status, 403);
    EXPECT_EQ(enrol(stranger.AccessToken, stranger.UserUuid).status, 200);
    // The address was taken by the stranger's enrolment just above, so the order of these calls
    // matters.
    EXPECT_EQ(CodeOf(enrol(ALEX, ALEX_USER)), "ERROR_EMAIL_ALREADY_IN_USE");
    // The same device and user could log in before; once the account is registered, the anonymous
    // way in is closed to it.
    EXPECT_EQ(anonymous({stranger.UserUuid, "phone"}), 403);
    // A wrong secret, the wrong provider and plain junk all get the same code, so the answer does
    // not tell which part was wrong.
    for (const std::string& forged : {idToken('b'), idToken('a', AuthProviderType::Apple), std::string("junk")}) {
        EXPECT_EQ(CodeOf(Post("", "/auth/google/login", ToJson(LoginGoogleRequestDto{{}, forged}))),
                  "PROVIDER_TOKEN_INVALID");
    }
    const RefreshAccessTokenRequestDto stale{"stale", stranger.UserUuid};
    EXPECT_EQ(CodeOf(Post("", "/auth/refreshAccessToken", ToJson(stale))), "TOKEN_EXPIRED_REGISTERED");
}

TEST_F(ServerAccess, TheEditorNeedsATokenThatIsSet) {
    const auto localize = [&](const char* token) {
        return Send(ALEX, {.path = "/admin/editor/localization/localizeUI",
                           .headers = {{"x-auth-token", token}},
                           .body = ToJson(EditorLocalizeUIDto{.References = {{"en", "city"}}})})
            .status;
    };
    // Without a configured token the editor is closed: an empty header must not count as a match
    // for the empty setting. Alex's own login, sent along each time, does not help.
    EXPECT_EQ(localize(""), 403);
    Start("editor");
    EXPECT_EQ(localize("guess"), 401);
    EXPECT_EQ(localize("editor"), 200);
}

TEST_F(ServerAccess, ADeletedAccountLeavesNoRowAndDoesNotComeBack) {
    EXPECT_EQ(Post(stranger.AccessToken, "/gameMenu/deleteAccount").status, 200);
    EXPECT_EQ(Post(ALEX, "/gameMenu/deleteAccount").status, 200);
    // Restarts with the same initial data, which must not bring the deleted Alex back.
    Start();
    EXPECT_EQ(Post(ALEX, OVERVIEW).status, 401);
    // Reads the file through a connection of its own. Each table that still has a row contributes
    // a 1, and UNION merges them, so the result is empty only if all six tables are.
    const auto rest = Database(folder / "server.sqlite")
                          .Query(
                              "SELECT 1 FROM results UNION SELECT 1 FROM messages UNION SELECT 1 FROM bookmarks "
                              "UNION SELECT 1 FROM tokens UNION SELECT 1 FROM follows UNION SELECT 1 FROM courses");
    EXPECT_THAT(rest, IsEmpty());
}

TEST_F(ServerAccess, TheStreakTurnsAtTheLearnersOwnMidnight) {
    // At 22:00 an offset of 1 hour makes it 23:00 on the same day, and the streak of 5 stands. An
    // offset of 2 makes it midnight, the next day has begun, and the streak is 0.
    SetClock(DateTime(2025, 5, 14, 22));
    const auto streakAt = [&](int offset) {
        return Call<GameMenuCityHomeOverviewResponseDto>(ALEX, OVERVIEW, GetGameMenuCityHomeOverviewDto{offset})
            .StreakInfo.StreakCounter;
    };
    EXPECT_EQ(streakAt(1), 5);
    EXPECT_EQ(streakAt(2), 0);
}

}  // namespace
}  // namespace Velquor::Server
