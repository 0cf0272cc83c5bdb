/*
 * Drives the real NetworkManager against a loopback server whose replies are scripted by path and
 * whose received requests can be read back. The tests first fix what is sent, then how replies and
 * failures are judged, shown and retried, and last how calls share the renewal of an expired
 * token. A script has to be in place before the call starts, and frames have to run for a call to
 * get anywhere, which Await, RunFrames and RunFor see to. The final test checks the configuration
 * that supplies addresses and the editor's token.
 */
#include "backend/BackendTest.h"
#include "backend/EditorNetworkManager.h"
#include "engine/core/Build.h"
#include "engine/device/AppOptions.h"
#include "engine/device/Device.h"
#include "services/localization/Localizor.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using NetworkManagerTest = BackendTest;

constexpr const char* UNLOCK = "/gameMenu/unlockLevel";
// Announced through ExpectError in the tests whose failures reach the learner.
constexpr const char* FAILURE_LOG = "NetworkManager | OnError";

TEST_F(NetworkManagerTest, SendsAJsonCallOnlyOnceStartedAndWithTheCredentialsOfThatMoment) {
    Device::SetDpi(160.5f);
    Device::SetScreenSize({540, 960});
    server.On(UNLOCK, {.body = R"({"LevelsGame":[{},{}]})"});
    // Only builds the call. The two frames that follow would give an early request time to arrive.
    const auto call = network->UnlockLevel({.LevelId = 7});
    RunFrames(2);
    EXPECT_THAT(server.Requests(), IsEmpty());

    // Changed between building and starting. The headers must show the new profile, so they are
    // put together at the start.
    network->ProfileUuid = "profile-2";
    const auto response = Await(call.Start());
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Body.LevelsGame.size(), 2);

    const auto request = server.Requests().at(0);
    EXPECT_EQ(std::tie(request.method, request.body), std::tuple("POST", R"({"LevelId":7})"));
    // Checked as a subset, because the HTTP library adds headers of its own.
    const LoopbackServer::Headers expected = {{"Content-Type", "application/json"},
                                              {"Authorization", "Bearer secret-token"},
                                              {"Profile-UUID", "profile-2"},
                                              {"X-Velquor-Profile-UUID", "profile-2"},
                                              {"X-Velquor-App-Version", std::string(Build::Version())},
                                              {"X-Velquor-OS", "Linux"},
                                              {"X-Velquor-Screen-Dpi", "160.5"},
                                              {"X-Velquor-Screen-Width", "540"},
                                              {"X-Velquor-Screen-Height", "960"}};
    EXPECT_THAT(request.headers, testing::IsSupersetOf(expected));
    EXPECT_FALSE(request.Header("X-Auth-Token"));
    EXPECT_EQ(CountInLog("/gameMenu/unlockLevel; UserAuth=True; Payload=UnlockLevelDto"), 1);
    // The log names the type of the payload and whether a token was used, but must not contain the
    // token itself.
    EXPECT_EQ(CountInLog("secret-token"), 0);
    EXPECT_FALSE(network->HasActiveNetworkCalls());
}

// Most of these calls have no use for a reply: only the requests are examined. The exact list of
// six also shows that none of them was repeated.
TEST_F(NetworkManagerTest, EndpointsCarryOnlyTheirOwnVerbAndCredentials) {
    ExpectError(FAILURE_LOG);
    Await(network->GetProfile().Start());
    Await(network->UpdateProfile({}).Start());
    Await(network->RegisterAnonymous({}).Start());
    Await(network->LoginGoogle({}).Start());
    Await(network->RefreshAccessToken({}).Start());
    Await(EditorNetworkManager(server.Url(), "editor").EditorLocalizeUI({}).Start());

    std::vector<std::string> seen;
    for (const auto& request : server.Requests()) {
        seen.push_back(request.method);
        // The names are tried in this fixed order, so the order of the words below says nothing
        // about the order of the headers.
        for (const char* name : {"Content-Type", "Authorization", "Profile-UUID", "X-Auth-Token"}) {
            if (request.Header(name)) seen.back() += fmt::format(" {}", name);
        }
    }
    // GET has no body and so no content type. Signing in anew sends the token without the profile,
    // and refreshing sends the profile without the token.
    EXPECT_THAT(seen, ElementsAre("GET Authorization Profile-UUID", "PUT Content-Type Authorization Profile-UUID",
                                  "POST Content-Type", "POST Content-Type Authorization",
                                  "POST Content-Type Profile-UUID", "POST Content-Type X-Auth-Token"));
}

TEST_F(NetworkManagerTest, UploadsTheRecordsFieldsAndThenTheFile) {
    server.On("/character/uploadProfilePicture", {.body = "{}"});
    // The zero and the line break would expose code that treats the file as text or stops at the
    // first zero.
    const std::vector<uint8_t> image = {'J', 0, '\r', '\n'};
    Await(network->UploadCharacterProfilePicture({"c-1", "FF8800"}, image).Start());

    const auto request = server.Requests().at(0);
    // The client chooses the boundary, so the test takes it from the header and expects the same
    // one in the body.
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_THAT(*request.Header("Content-Type"), StartsWith(prefix));
    EXPECT_EQ(
        request.body,
        fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"CharacterUuid\"\r\n\r\nc-1\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"BackgroundColorHex\"\r\n\r\nFF8800\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"File\"; filename=\"profilePicture.jpg\"\r\n"
                    "Content-Type: image/jpeg\r\n\r\n{1}\r\n--{0}--\r\n",
                    request.Header("Content-Type")->substr(prefix.size()), std::string(image.begin(), image.end())));
}

// With no bytes there is no file to attach, and the record goes out as plain JSON. Type was not
// set by the test and is still written, with its default.
TEST_F(NetworkManagerTest, AnUploadWithoutBytesSendsItsRecordAsJson) {
    server.On("/conversation/speechToText", {.body = "{}"});
    Await(network->SpeechToText({.ConversationUuid = "c-1"}, {}).Start());

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_THAT(request.body, StartsWith(R"({"Type":0,"ConversationUuid":"c-1",)"));
}

// The learner is told the status only when it is the server's refusal: an unreadable reply came with a success.
TEST_F(NetworkManagerTest, AnUnreadableReplyIsAFailureThatTheLearnerSees) {
    ExpectError(FAILURE_LOG);
    std::vector<std::optional<int64_t>> shownCodes;
    Listen(ErrorManager::OnNewError, [&](const auto& error) { shownCodes.push_back(error.Code); });
    // Besides empty and cut-off replies, these include a wrong type inside a list, a byte that is
    // not valid UTF-8, and 100,000 opened brackets, which would exhaust the stack of a parser that
    // recursed without a limit.
    const std::string bodies[] = {"",
                                  "null",
                                  "<html>",
                                  R"({"LevelsGame":[{},)",
                                  R"({"LevelsGame":[{},7]})",
                                  "{\"x\":\"\xff\"}",
                                  std::string(100'000, '[')};
    for (const std::string& body : bodies) {
        server.On(UNLOCK, {.body = body});
        const auto response = Await(network->UnlockLevel({}).Start());
        EXPECT_TRUE(response.HasError()) << body.substr(0, 30);
        EXPECT_EQ(response.ResponseCode, 200);
        // Nothing half read may get through: in the reply with the 7, the first element was valid
        // and is dropped as well.
        EXPECT_THAT(response.Body.LevelsGame, IsEmpty());
    }
    server.On(UNLOCK, Refusal(403, "NOPE"));
    Await(network->UnlockLevel({}).Start());
    EXPECT_EQ(shown, std::vector<std::string>(std::size(bodies) + 1, "Error unlocking level."));
    // Creates one empty optional for each body, seven in all. The refusal adds the only code, 403,
    // as the eighth.
    std::vector<std::optional<int64_t>> expectedCodes(std::size(bodies));
    expectedCodes.emplace_back(403);
    EXPECT_EQ(shownCodes, expectedCodes);
}

// An empty reply is an error where a record is expected, as with unlockLevel above, but not where
// the record has no fields. A reply of false is a value, not a missing body.
TEST_F(NetworkManagerTest, AnEmptyRecordNeedsNoBodyAndFalseIsAReply) {
    server.On("/session/discard", {});
    server.On("/notification/markAsRead", {.body = "false"});
    EXPECT_TRUE(Await(network->DiscardSession({}).Start()).IsSuccess());
    EXPECT_TRUE(Await(network->MarkNotificationCharacterMessageAsRead({}).Start()).IsSuccess());
}

TEST_F(NetworkManagerTest, DescribesFailuresByStatusAndErrorRecord) {
    // The replies are used in this order, one for each request.
    server.OnEach("/gameMenu/pingOnline", {Refusal(403, "NOPE"), {.status = 400, .body = "<html>"}});
    const auto refused = Await(network->PingOnline({}).Start());
    EXPECT_EQ(refused.ErrorMessage, "HTTP error: 403; NOPE: why");
    EXPECT_TRUE(refused.HasErrorCode("NOPE"));

    const auto garbled = Await(network->PingOnline({}).Start());
    EXPECT_EQ(garbled.ErrorMessage, "HTTP error: 400");
    // The body was no error record, so only the status is left to describe the failure.
    EXPECT_FALSE(garbled.ErrorDetails);

    network->ApiUrl = LoopbackServer::DeadUrl();
    const auto unreachable = Await(network->PingOnline({}).Start());
    EXPECT_EQ(unreachable.ErrorMessage, "System error: Cannot connect to destination host");
    // A server that cannot be reached is reported as 503, which is why this call is retried. The
    // four retries in the log are all its own, as neither 403 nor 400 is repeated.
    EXPECT_EQ(unreachable.ResponseCode, 503);
    EXPECT_EQ(CountInLog("retry #"), 4);
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(NetworkManagerTest, ChoosesWhatTheLearnerSeesByStatusAndCode) {
    ExpectError(FAILURE_LOG);
    server.OnEach("/conversation/speechToText", {Refusal(400, "SPEECH_TO_TEXT_NO_RESULT"),
                                                 Refusal(400, "OTHER"),
                                                 Refusal(413, "SPEECH_TO_TEXT_FILE_TOO_LARGE"),
                                                 {.status = 451}});
    // Four calls meet the four replies in order. The first, where no speech was recognised, shows
    // nothing, so only three messages come from this loop.
    for (int call = 0; call < 4; ++call) Await(network->SpeechToText({}, {}).Start());
    // The text for 451 is looked up asynchronously. These frames let it be shown before the next
    // failures add theirs, since the order is checked.
    RunFor(0.1);
    Await(network->LoginAnonymous({}).Start());
    Await(network->SendSessionFeedback({}, "The caller's own words").Start());

    EXPECT_THAT(shown, ElementsAre("Error during speech to text in conversation.",
                                   "Error during speech to text: recording too long.",
                                   Await(Localizor::GetText("Session", "policy_violation.error")),
                                   "Previous profile not found. Registering a new one.", "The caller's own words"));
}

TEST_F(NetworkManagerTest, PausesGrowAndTheFailureIsShownOnceEvenWithoutAWaiter) {
    ExpectError(FAILURE_LOG);
    server.OnEach(UNLOCK, {{.status = 503}, {.status = 500}});
    // Holds the time of each failed answer: four retries and then the completion.
    std::vector<double> answeredAt;
    Listen(NetworkManager::OnNetworkCallRetry, [&] { answeredAt.push_back(Clock::Time()); });
    Listen(NetworkManager::OnNetworkCallCompleted, [&] { answeredAt.push_back(Clock::Time()); });

    // The returned task is dropped on purpose. The call must run to its end and show its failure
    // without anyone waiting.
    network->UnlockLevel({}).Start();
    // The first two pauses last between 5 and 6 seconds together and the third at least 9 more, so
    // after 10 seconds the call is in its third pause with three requests sent.
    RunFor(10);
    EXPECT_TRUE(network->HasRetryingNetworkCalls(
        [](const auto& call) { return call.Type == NetworkCallType::Regular && call.Reason == RetryReason::Unknown; }));
    // The pause must follow the scaled clock: while it stands still, 30 seconds of frames bring no
    // further request.
    Clock::SetTimeScale(0);
    RunFor(30);
    EXPECT_EQ(server.Requests().size(), 3);
    Clock::SetTimeScale(1);
    RunFor(30);

    ASSERT_EQ(answeredAt.size(), 5);
    // The pause before retry n lies between n² and 1.2 n² seconds, with three frames allowed for
    // the exchange. For n = 3 that is 9 to 10.8 seconds.
    for (int retry = 1; retry <= 4; ++retry) {
        const double pause = answeredAt[retry] - answeredAt[retry - 1];
        EXPECT_GE(pause, retry * retry);
        EXPECT_LE(pause, retry * retry * 1.2 + 3 * FRAME_SECONDS);
    }
    EXPECT_THAT(shown, ElementsAre("Error unlocking level."));
    EXPECT_FALSE(network->HasRetryingNetworkCalls());
}

/// The server accepts only the token "fresh". The test decides how each renewal ends.
struct RenewalTest : BackendTest {
    RenewalTest() {
        server.Handle(UNLOCK, [](const auto& request) {
            return LoopbackServer::Reply{request.Header("Authorization") == "Bearer fresh" ? 200 : 401, "{}"};
        });
        // Each renewal adds an open task that stays pending until the test completes it, so the
        // size of the list is the number of renewals begun.
        network->RenewAccessToken = [this] { return renewals.emplace_back().GetTask(); };
    }

    // Two frames are enough for both calls to be answered with 401 and to meet at one renewal.
    // Neither task is finished when they are returned.
    auto StartTwoExpiredCalls() {
        network->AuthToken = "stale";
        const std::pair calls(network->UnlockLevel({}).Start(), network->UnlockLevel({}).Start());
        RunFrames(2);
        return calls;
    }

    // A deque does not move its elements when it grows, so earlier sources stay where they are.
    std::deque<TaskSource<bool>> renewals;
};

TEST_F(RenewalTest, ConcurrentCallsShareOneRenewal) {
    const auto [first, second] = StartTwoExpiredCalls();
    // The renewal of this fixture only reports its result and sets no token. The test sets it
    // before completing, so that the repeated calls pick it up.
    network->AuthToken = "fresh";
    renewals.at(0).Complete(true);
    EXPECT_TRUE(network->HasRetryingNetworkCalls());
    // Both calls are waiting to be repeated, but with a reason other than the one ordinary
    // failures have.
    EXPECT_FALSE(
        network->HasRetryingNetworkCalls([](const auto& call) { return call.Reason == RetryReason::Unknown; }));

    EXPECT_TRUE(Await(first).IsSuccess());
    EXPECT_TRUE(Await(second).IsSuccess());
    EXPECT_EQ(renewals.size(), 1);
}

TEST_F(RenewalTest, ARefusedRenewalCancelsEveryCallWithoutAMessage) {
    int cancelled = 0;
    Listen(NetworkManager::OnNetworkCallCancelled, [&] { ++cancelled; });
    const auto [first, second] = StartTwoExpiredCalls();
    renewals.at(0).Complete(false);

    EXPECT_TRUE(Await(first).HasUnauthorizedError());
    EXPECT_TRUE(Await(second).HasUnauthorizedError());
    // Each waiting call is cancelled, not only the one that began the renewal.
    EXPECT_EQ(cancelled, 2);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_FALSE(network->HasActiveNetworkCalls());
}

TEST_F(RenewalTest, ARenewalThatThrowsPassesOnTheLastFinishedOneAndLeavesNoCallInTheBooks) {
    // Leaves a finished, successful renewal behind. Its result is what the waiting call reads once
    // the next renewal throws.
    network->HandleAuthTokenExpired();
    renewals.at(0).Complete(true);

    const auto [first, second] = StartTwoExpiredCalls();
    renewals.at(1).Fail(std::make_exception_ptr(std::runtime_error("broken")));
    // The call that waited reads the earlier success, tries its stale token again and then renews by itself.
    ASSERT_TRUE(RunUntil([&] { return renewals.size() == 3; }));
    // Refusing this last renewal ends the remaining call.
    renewals.at(2).Complete(false);
    RunFrames();

    EXPECT_FALSE(network->HasActiveNetworkCalls());
    // Either reply may have come first and begun the renewal.
    const bool firstThrew = first.Status() == TaskStatus::Failed;
    EXPECT_THROW((firstThrew ? first : second).Result(), std::runtime_error);
    EXPECT_TRUE((firstThrew ? second : first).Result().HasUnauthorizedError());
    // Two first attempts and the one repeat with the stale token.
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(RenewalTest, NeitherSignInCallsNorSignedOutCallsRenew) {
    ExpectError(FAILURE_LOG);
    // A 401 to the refresh itself must come back as it is, since another renewal would lead to the
    // same request again.
    server.On("/auth/refreshAccessToken", Refusal(401, "OTHER"));
    EXPECT_TRUE(Await(network->RefreshAccessToken({}).Start()).HasErrorCode("OTHER"));
    // Without a token there is nothing to renew, so the 401 is final and is shown like any other
    // failure.
    network->AuthToken.clear();
    EXPECT_TRUE(Await(network->UnlockLevel({}).Start()).HasUnauthorizedError());

    EXPECT_THAT(renewals, IsEmpty());
    EXPECT_THAT(shown, ElementsAre("Error unlocking level."));
}

using BuildConfigTest = EngineTest;

TEST_F(BuildConfigTest, TheServerOptionAndLocalSettingsCompleteTheAsset) {
    const TemporaryFolder folder;
    const auto config = DataAsset::Load<BuildConfig>();
    unsetenv("VELQUOR_EDITOR_TOKEN");
    EXPECT_EQ(config->GetEditorAuthTokenForCurrentEnvironment(), "");

    // The same config object returned "" a moment ago, so the variable is read on each request and
    // not kept from loading.
    setenv("VELQUOR_EDITOR_TOKEN", "local-only", 1);
    AppOptions{.server = "http://localhost:9", .dataDir = folder.Path()}.Apply();
    EXPECT_EQ(config->GetEditorAuthTokenForCurrentEnvironment(), "local-only");
    EXPECT_EQ(config->GetApiUrlForCurrentEnvironment(), "http://localhost:9");
    EXPECT_EQ(config->GetStaticAssetUrlForCurrentEnvironment(), "http://localhost:9/qa-static-assets");

    config->environment = NetworkEnvironment::Production;
    EXPECT_THAT(config->GetApiUrlForCurrentEnvironment(), StartsWith("https://"));
    // An environment without an address must throw, not fall back to another one.
    config->environment = static_cast<NetworkEnvironment>(4);
    EXPECT_THROW(config->GetApiUrlForCurrentEnvironment(), std::runtime_error);
}

}  // namespace
}  // namespace Velquor
