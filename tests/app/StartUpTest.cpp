/*
 * Follows the app from its start, or from a switch of state, to the first state it settles in when
 * logins, renewals, intros and sessions succeed or fail. A test stores an account in the
 * preferences, scripts the backend's replies, lets the router or a helper run and then checks the
 * state, the stored tokens and the requests that were sent. The fixture collects the three results
 * of authentication in one list, so both their kind and their number can be checked. Times are
 * taken from the simulated clock, which makes the waits measurable.
 */
#include "app/InitState.h"
#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "services/localization/LocalizationManager.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"
#include "support/app/IdleGameManager.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The app against a backend whose every reply is scripted.
class StartUpTest : public AppTest {
protected:
    StartUpTest() {
        options.server = backend.Url();
        // These two paths get an empty object as their reply, so that pings and profile updates
        // succeed in tests that are about something else.
        backend.On("/gameMenu/pingOnline", {.body = "{}"});
        backend.On("/gameMenu/profile", {.body = "{}"});
        StartManagers();
        Listen(AuthHelper::OnAuthSuccess, [this] { outcomes.push_back("success"); });
        Listen(AuthHelper::OnAuthFailed, [this] { outcomes.push_back("failed"); });
        Listen(AuthHelper::OnAuthLoginRequired, [this] { outcomes.push_back("login"); });
    }

    static PreferencesManager& Stored() { return *Game().PreferencesManager; }

    // The preferences are written first, because the last call brings the network manager into
    // line with them. An empty text stands for a token that the account does not have.
    static void StoreAccount(bool isAnonymous, std::string accessToken, std::string refreshToken) {
        Stored().SetUserUuid("user");
        Stored().SetUserIsAnonymous(isAnonymous);
        Stored().SetAuthAccessToken(accessToken);
        Stored().SetAuthRefreshToken(refreshToken);
        AuthHelper::RefreshNetworkManagerAccessTokenAndActiveProfile(GameManager::Instance);
    }

    // The body has the form of the backend's error details. The code decides what the app does;
    // the message is arbitrary.
    static LoopbackServer::Reply Refusal(int status, std::string code) {
        return {.status = status, .body = ToJson(ErrorDetailsDto{std::move(code), "why"})};
    }

    /// The state that the router leads to, without running that state any further.
    std::string FirstState() {
        Game().InitGame();
        // If the router is still undecided when the time is up, the name is still InitState and
        // the caller's comparison fails.
        RunUntil([] { return StateName() != "InitState"; }, 30);
        return StateName();
    }

    const LoopbackServer::Reply loggedIn{.body = R"({"AccessToken":"login","UserUuid":"user","UserIsAnonymous":true})"};
    LoopbackServer backend;
    std::vector<std::string> outcomes;
};

TEST_F(StartUpTest, ARenewalTakesTheWayThatTheAccountAndTheReplyAllow) {
    // A registered account is never logged in anonymously: it gets a new token or has to log in.
    // An anonymous one falls back to the anonymous login if it has no refresh token or if that
    // token has expired, but not after another refusal. In the three rows that do not succeed the
    // old token is gone afterwards.
    const struct {
        bool isAnonymous;
        std::string refreshToken;
        LoopbackServer::Reply refreshReply;
        std::string tokenAfterwards;
        std::string outcome;
    } cases[] = {
        {false, "refresh", {.body = R"({"AccessToken":"renewed","UserUuid":"user"})"}, "renewed", "success"},
        {true, "", {.status = 400}, "login", "success"},
        {true, "refresh", Refusal(400, "TOKEN_EXPIRED_ANONYMOUS"), "login", "success"},
        {true, "refresh", Refusal(400, "OTHER"), "", "failed"},
        {false, "refresh", Refusal(400, "TOKEN_EXPIRED_REGISTERED"), "", "login"},
        {false, "", {.status = 400}, "", "login"},
    };
    ExpectError("400");
    // This login would succeed in all rows, so one made where it is not allowed would show up as
    // the token login.
    backend.On("/auth/anonymous/login", loggedIn);
    for (const auto& test : cases) {
        StoreAccount(test.isAnonymous, "old", test.refreshToken);
        backend.On("/auth/refreshAccessToken", test.refreshReply);
        EXPECT_EQ(Await(AuthHelper::HandleAuthTokenExpired(GameManager::Instance)), test.outcome == "success");
        EXPECT_EQ(Stored().GetAuthAccessToken(), test.tokenAfterwards);
        // The exchange empties the list for the next row, and the matcher demands exactly one
        // result, so a failure followed by a success would not pass.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(test.outcome));
    }
}

TEST_F(StartUpTest, AnAccountThatTheBackendForgotLeadsToTheStartScreen) {
    ExpectError("404");
    ExpectError("user not found, removing profile");
    // Without an access token the start has to log in, and that login is what the backend refuses.
    StoreAccount(true, "", "");
    backend.On("/auth/anonymous/login", Refusal(404, "USER_NOT_FOUND"));
    EXPECT_EQ(FirstState(), "FirstStartState");
    EXPECT_EQ(Stored().GetUserUuid(), "");
}

TEST_F(StartUpTest, AnyOtherFailedLoginKeepsTheAccountAndIsTriedAgainAfterTenSeconds) {
    ExpectError("400");
    StoreAccount(true, "", "");
    // City 0 counts as a chosen city, so the start ends at home and not at the choice of cities.
    Stored().SetSelectedCityId(0);
    // The replies are used in turn: the first login is refused and the second one succeeds.
    backend.OnEach("/auth/anonymous/login", {Refusal(400, "OTHER"), loggedIn});
    const double start = Clock::Time();
    EXPECT_EQ(FirstState(), "CityHomeState");
    // The clock was read before the start, so nearly all of the 10 seconds is the wait between the
    // two logins.
    EXPECT_NEAR(Clock::Time() - start, 10, 0.2);
}

// Without a language of its own on this device the app speaks the device's, and an account made before is told so,
// since the backend writes its texts in the account's language. A language that was set since is the account's.
TEST_F(StartUpTest, AnAccountLearnsTheInterfaceLanguageThatTheDeviceChoseForIt) {
    StoreAccount(true, "token", "");
    // The empty reply names no open intro, and no city is stored, which leaves the choice of
    // cities.
    backend.On("/gameMenu/getActiveIntro", {.body = "{}"});
    EXPECT_EQ(FirstState(), "SelectCityState");
    // An ASSERT, because front() needs at least one request.
    ASSERT_EQ(backend.Requests("/gameMenu/profile").size(), 1);
    EXPECT_THAT(backend.Requests("/gameMenu/profile").front().body, HasSubstr(R"("OriginLanguageShortName":"en")"));
}

TEST_F(StartUpTest, AnInterfaceLanguageThatWasSetIsNotSentAgain) {
    StoreAccount(true, "token", "");
    backend.On("/gameMenu/getActiveIntro", {.body = "{}"});
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    EXPECT_EQ(FirstState(), "SelectCityState");
    // The list covers the whole test, so neither setting the language nor the start has sent a
    // profile update.
    EXPECT_TRUE(backend.Requests("/gameMenu/profile").empty());
}

TEST_F(StartUpTest, AnOpenIntroThatCannotStartLeadsToTheCities) {
    ExpectError("StartIntro: the reply names no target language");
    StoreAccount(true, "token", "");
    backend.On("/gameMenu/getActiveIntro",
               {.body = R"({"ActiveIntroCityId":2,"ActiveIntroType":1,"ActiveIntroSessionUuid":"open"})"});
    // The start of the intro is answered, but without a target language, so the intro cannot
    // begin.
    backend.On("/intro/start", {.body = "{}"});
    EXPECT_EQ(FirstState(), "SelectCityState");
    // City 2 and type 1 come from the reply about the open intro.
    EXPECT_EQ(backend.Requests("/intro/start").at(0).body, R"({"IntroType":1,"CityId":2})");
    // Its session is not continued as a way out.
    EXPECT_TRUE(backend.Requests("/session/continue").empty());
}

// A scene that begins in a session goes where the app's start goes after a failed continue: home, with a city chosen.
TEST_F(StartUpTest, ASessionSceneWhoseSessionCannotBeEnteredLeadsWhereTheStartWould) {
    ExpectError("Unreadable reply");
    StoreAccount(true, "token", "");
    Stored().SetSelectedCityId(1);
    // This is valid JSON, but an array where an object is needed, so the reply arrives and cannot
    // be read.
    backend.On("/session/continue", {.body = "[]"});
    LoadSceneUncovered(*this, "session/Continue");
    // The name is empty until a first state is entered, so an empty name must not end the wait.
    RunUntil([] { return StateName() != "" && StateName() != "InitState"; }, 30);
    EXPECT_EQ(StateName(), "CityHomeState");
    // A single request shows that the way home does not try the session again.
    EXPECT_EQ(backend.Requests("/session/continue").size(), 1u);
}

TEST_F(StartUpTest, AnUnauthorisedSwitchCountsAsHandledOnlyWhenTheLoginScreenTakesOver) {
    ExpectError("HTTP error");
    backend.On("/session/start", {.status = 401});
    // The order matters: the first row expects that no state has been entered, which would no
    // longer hold after the second. The 401 leads to a renewal, and its refusal either just fails
    // or asks for a login, which opens the start screen and counts as success.
    for (const auto& [code, isHandled] : {std::pair("OTHER", false), std::pair("TOKEN_EXPIRED_REGISTERED", true)}) {
        StoreAccount(false, "old", "refresh");
        backend.On("/auth/refreshAccessToken", Refusal(400, code));
        EXPECT_EQ(Await(StateSwitchHelper::StartSession(GameManager::Instance, {})).Success, isHandled);
        EXPECT_EQ(StateName(), isHandled ? "FirstStartState" : "");
    }
}

TEST_F(StartUpTest, ASuspensionIsShownForFiveSecondsAfterTheMinimumDelay) {
    StoreAccount(true, "token", "");
    backend.On("/session/continue", Refusal(403, "USER_TEMPORARILY_SUSPENDED"));
    const double start = Clock::Time();
    EXPECT_FALSE(Await(StateSwitchHelper::ContinueSession(GameManager::Instance, {}, 0.25f)).Success);
    // The minimum delay of 0.25 seconds and the 5 seconds of the message add up to 5.25; they do
    // not overlap.
    EXPECT_NEAR(Clock::Time() - start, 5.25, 0.05);
    EXPECT_EQ(shownErrors.size(), 1u);
}

}  // namespace
}  // namespace Velquor
