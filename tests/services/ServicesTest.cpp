/*
 * Drives the started services through the same events, console commands and preferences that the
 * app uses, and judges them by what they leave behind. Calls to outside services show up as lines
 * in a journal, which the tests read back by service and action, while requests to the game's
 * server land in a loopback server that answers with canned bodies. Order matters: options, the
 * loopback address among them, are set before the managers start, and preferences are stored
 * before the event that makes a service read them. Work that finishes in later frames is awaited
 * by running frames until a condition holds.
 */
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/session/SessionState.h"
#include "engine/core/WallClock.h"
#include "engine/device/Console.h"
#include "platform/ErrorReporting.h"
#include "platform/InviteLinks.h"
#include "records/wire/Wire.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/DeviceHelper.h"
#include "services/HapticsManager.h"
#include "services/NotificationManager.h"
#include "services/PerformanceStatsManager.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"
#include "support/app/Journal.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ServicesTest : public AppTest {
protected:
    // The address goes into the options first, because the managers are started with whatever the
    // options hold at that moment.
    void StartWithLoopback() {
        options.server = loopback.Url();
        StartManagers();
    }

    // The event carries no arguments, so both ids are stored before it is raised; listeners can
    // then find them in the preferences.
    static void AnnounceSignIn(std::string_view user, std::string_view profile) {
        Game().PreferencesManager->SetUserUuid(user);
        Game().PreferencesManager->SetActiveProfileUuid(profile);
        AuthHelper::OnAuthSuccess.Raise();
    }

    /// The properties of an event that is sent now.
    static Json AnalyticsProperties() {
        // Sends a real event and reads the newest journal line, so the result shows the identity
        // in force now. The two arguments come back as isStranger and characterSex beside the
        // registered ids.
        Game().AnalyticsManager->TriggerVornCharacterSelected(true, CharacterSex::Female);
        return JournalLines("analytics", "event").back()["properties"];
    }

    LoopbackServer loopback;
};

TEST_F(ServicesTest, AnalyticsKeepsItsIdentityForOneProfileAndResetsItForAnother) {
    StartManagers();
    AnnounceSignIn("user", "A");
    AnnounceSignIn("user", "A");
    const Json first = AnalyticsProperties();
    EXPECT_EQ(first, Json(Json::Object{{"$device_id", Game().PreferencesManager->GetAnalyticsDeviceId()},
                                       {"$user_id", "A"},
                                       {"isStranger", true},
                                       {"characterSex", "Female"}}));
    // Two sign-ins lie behind this, yet each name is registered once: repeating the same profile
    // is not a new identity.
    EXPECT_THAT(JournalTexts("analytics", "register", "name"), ElementsAre("$device_id", "$user_id"));

    AnnounceSignIn("user", "B");
    EXPECT_EQ(AnalyticsProperties()["$user_id"].Text(), "B");
    // The device id changes along with the profile, so events of A and B cannot be joined through
    // it.
    EXPECT_NE(AnalyticsProperties()["$device_id"], first["$device_id"]);
    ErrorReporting::CaptureMessage("signed in");

    AuthHelper::OnAuthLogout.Raise();
    EXPECT_TRUE(AnalyticsProperties()["$user_id"].IsNull());
    ErrorReporting::CaptureMessage("signed out");
    AnnounceSignIn("user", "A");
    // One reset comes from the change from A to B and one from the logout. The sign-in after the
    // logout adds none, since there is no identity left to replace.
    EXPECT_EQ(JournalLines("analytics", "reset").size(), 2);
    EXPECT_THAT(JournalTexts("errors", "message", "user"), ElementsAre("user", ""));
    // Four sign-ins and a logout leave three entries. Attribution goes by the user, not the
    // profile, so neither the repeated A nor the change to B is reported.
    EXPECT_THAT(JournalTexts("attribution", "user", "user"), ElementsAre("user", "", "user"));
    // Push logs in with the profile's id, where error reports and attribution use the user's.
    EXPECT_EQ(JournalTexts("push", "login", "user").back(), "A");
}

TEST_F(ServicesTest, WithoutABuildConfigurationNothingIsSent) {
    // The options are applied without starting the managers; the two services are then put on a
    // bare object, so they initialize without a build configuration. Even the journal's folder
    // must not come into being.
    options.Apply();
    ExpectError("BuildConfig is null");
    ExpectError("AnalyticsManager is not initialized");
    const Ref<Object> holder = Object::Create("Holder");
    holder->Add<AnalyticsManager>()->Initialize();
    holder->Add<AttributionManager>()->Initialize();
    holder->Find<AnalyticsManager>()->TriggerGetStartedClicked();
    holder->Find<AttributionManager>()->TriggerGetStartedClicked();
    EXPECT_FALSE(std::filesystem::exists(ServiceJournal::Folder()));
}

TEST_F(ServicesTest, HapticsPlayOnlyOnAPhoneWithTheSettingOn) {
    StartManagers();
    HapticsManager& haptics = *Game().HapticsManager;
    haptics.TriggerStarEarned();
    haptics.SetHapticsEnabled(false);
    haptics.TriggerSelection();
    EXPECT_FALSE(Game().PreferencesManager->GetHapticsEnabled());
    // The setting is switched back on first, so that only the kind of device can hold back the
    // next effect.
    haptics.SetHapticsEnabled(true);
    Device::SetKind(DeviceKind::Desktop);
    haptics.TriggerCoinEarned();
    // Three effects were triggered and one was played: the star. The selection fell to the setting
    // and the coin to the desktop.
    EXPECT_THAT(JournalTexts("haptics", "play", "preset"), ElementsAre("HeavyImpact"));
}

TEST_F(ServicesTest, FrameRatesDivideTheDisplaysHighest) {
    // The highest rate is divided by whole numbers and quotients under 30 are dropped: 120 gives
    // 120, 60, 40 and 30. 59.94 counts as 60 and gives 60 and 30, as 20 is too low. A 24 Hz
    // display would be left with no choice, so it gets 30.
    const std::pair<std::vector<double>, std::vector<int>> cases[] = {
        {{60, 120}, {30, 40, 60, 120}}, {{90}, {30, 45, 90}}, {{59.94}, {30, 60}}, {{24}, {30}}};
    for (const auto& [display, rates] : cases) {
        Device::SetRefreshRates(display);
        EXPECT_EQ(DeviceHelper::GetPossibleTargetFrameRates(), rates);
    }
    StartManagers();
    // The display is still the 24 Hz one of the last case.
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    Game().PreferencesManager->SetFpsTarget(45);
    DeviceHelper::SetApplicationTargetFrameRateFromPreferences();
    EXPECT_EQ(Device::TargetFrameRate(), 45);
}

TEST_F(ServicesTest, ATappedNotificationIsReadByItsFirstKnownKey) {
    StartManagers();
    std::optional<std::string> opened;
    Listen(NotificationManager::OnNotificationOpened, [&](const auto& info) {
        // A tap may be reported from another thread, but listeners are called on the main one.
        EXPECT_TRUE(MainThread::IsCurrent());
        opened = !info ? "none"
                       : fmt::format("{} {} {}/{}/{}", info->Type, info->CityId, info->CharacterMessageUuid,
                                     info->SessionToContinueUuid, info->AdminMessageUuid);
    });
    // A notificationMessageUuid beats an adminMessageUuid whatever their order in the payload.
    // Values must be text: the number 12 as city or 7 as id makes the whole payload unknown, which
    // is announced as empty. A missing city reads as 0.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"adminMessageUuid":"a","notificationMessageUuid":"m","cityId":"12"})", "CharacterMessage 12 m//"},
        {R"({"continueSessionUuid":"s","cityId":"3"})", "ContinueSession 3 /s/"},
        {R"({"notificationMessageUuid":"m","cityId":12})", "none"},
        {R"({"adminMessageUuid":7})", "none"},
        {"[]", "none"},
        {R"({"adminMessageUuid":"a"})", "AdminMessage 0 //a"}};
    for (const auto& [payload, expected] : cases) {
        // Cleared before each push, so that a value can only come from this payload and not from
        // the one before.
        opened.reset();
        Console::Run("Push " + payload);
        ASSERT_TRUE(RunUntil([&] { return opened.has_value(); })) << payload;
        EXPECT_EQ(*opened, expected);
    }

    ExpectError("Error handling notification clicked event");
    Console::Run(R"(Push {"continueSessionUuid":"s","cityId":"x"})");
    // No announcement can be awaited here, so a few frames give the push time to be handled. The
    // latest notification stays that of the last good payload, the one with "a".
    RunFrames(3);
    EXPECT_EQ(Game().NotificationManager->GetLatestOpenedNotification()->AdminMessageUuid, "a");
    Game().NotificationManager->ClearLatestOpenedNotification();
    EXPECT_FALSE(Game().NotificationManager->GetLatestOpenedNotification());
}

TEST_F(ServicesTest, ThePauseBetweenPermissionPromptsGrowsUntilThereIsAnAnswer) {
    StartManagers();
    NotificationManager& notifications = *Game().NotificationManager;
    // Times asked, hours since then, and whether to ask. After one prompt the pause is 7 days: 167
    // hours are too few and 168 are enough. After seven it is 90 days. With no prompt so far the
    // time does not matter.
    const std::tuple<int, int, bool> cases[] = {{0, 0, true},        {1, 7 * 24 - 1, false}, {1, 7 * 24, true},
                                                {4, 89 * 24, false}, {7, 89 * 24, false},    {7, 90 * 24, true}};
    for (const auto& [timesAsked, hoursAgo, asks] : cases) {
        Game().PreferencesManager->SetNotificationPermissionAskedCount(timesAsked);
        Game().PreferencesManager->SetNotificationPermissionLastAskedAt(WallClock::UnixSeconds() - hoursAgo * 3600L);
        EXPECT_EQ(notifications.ShouldAskForNotificationPermission(), asks) << timesAsked << ", " << hoursAgo;
    }
    EXPECT_TRUE(Await(notifications.RequestNotificationPermission()));
    EXPECT_FALSE(notifications.ShouldAskForNotificationPermission());
    EXPECT_THAT(AnalyticsEvents(), Contains("Notification Permission Granted"));
}

TEST_F(ServicesTest, AnInviteLinkCarriesItsIdIntoTheNextRegistration) {
    struct Receiver : Lifetime, InviteLinkReceiver {
        void OnInviteLinkGenerated(const std::string& generated) override { link = generated; }
        void OnInviteLinkFailed(const std::string& error) override { ADD_FAILURE() << error; }
        void OnStoreLinkGenerated(const std::string&) override {}
        std::string link;
    } receiver;
    StartWithLoopback();
    loopback.On("/auth/anonymous/register", {.body = "{}"});

    // A link with another value is stored but is no invite, so its "x" must not reach the
    // registration.
    Console::Run("DeepLink velquor://open?deep_link_value=other&deep_link_sub1=x");
    EXPECT_FALSE(Game().AttributionManager->GetDeepLinkInfo()->IsFriendInvite());
    // The id holds the characters that separate parameters. Written unescaped, it would be read
    // back as "a" followed by a parameter b.
    Await(InviteLinks::Generate({{"deep_link_value", "friend_invite"}, {"deep_link_sub1", "a&b=c"}}, &receiver));
    Console::Run("DeepLink " + receiver.link);
    // A later link without parameters must not wipe out the invite that is waiting.
    Console::Run("DeepLink velquor://open");
    Await(AuthHelper::RegisterAnonymously(GameManager::Instance));
    EXPECT_EQ(FromJson<RegisterAnonymousRequestDto>(loopback.Requests().at(0).body)->InviteId, "a&b=c");
}

TEST_F(ServicesTest, AConversationsStatisticsAreSentAtItsEndAndAgainAtTheSessions) {
    StartWithLoopback();
    const std::string path = "/session/sendPerformanceStats";
    loopback.On(path, {.body = "{}"});
    // Sets what the device reports for a frame, with the main thread's time in milliseconds, and
    // runs frames under those values.
    const auto record = [this](int frames, int64_t milliseconds, int64_t drawCalls) {
        Device::Counters() = {.mainThreadNanoseconds = milliseconds * 1'000'000, .drawCalls = drawCalls};
        RunFrames(frames);
    };
    // The events differ in their parameters, so each is raised with default values of its own
    // types.
    const auto raise = []<class... Args>(Event<Args...>& event) { event.Raise(Args{}...); };

    raise(SessionState::OnFinishChooseMission);
    raise(SessionState::OnStartConversation);
    // No environment is known yet. The frame is not counted, and the conversation's end sends no
    // report, so two requests remain in total below.
    record(1, 99, 99);
    raise(SessionState::OnFinishedConversation);
    EXPECT_EQ(CountInLog("Recorded 0 frames"), 1);
    EXPECT_EQ(CountInLog("EnvironmentInfo is null"), 1);

    EnvironmentInfo environment;
    environment.cityInfo.Name = "Madrid";
    DynamicEnvironmentController::OnInitialized.Raise(environment);
    raise(SessionState::OnStartConversation);
    record(3, 10, 4);
    record(1, 30, 7);
    raise(SessionState::OnFinishedConversation);
    // These frames lie outside the conversation. If they were counted, the second report would
    // show 99 draw calls as its maximum.
    record(30, 99, 99);
    raise(SessionState::OnSessionEnded);
    ASSERT_TRUE(RunUntil([&] { return loopback.Requests(path).size() == 2; }));

    std::vector<float> seconds;
    for (const auto& request : loopback.Requests(path)) {
        const auto report = FromJson<SendPerformanceStatsDto>(request.body).value();
        EXPECT_EQ(std::tie(report.GameState, report.City), std::tuple("Conversation", "Madrid"));
        // Three frames with 4 draw calls and one with 7 make 19 / 4 = 4.75, cut to 4. The frame
        // time is (3 * 10 + 30) / 4 = 15 ms.
        EXPECT_EQ(std::tie(report.MinDrawCalls, report.MaxDrawCalls, report.AverageDrawCalls), std::tuple(4, 7, 4));
        EXPECT_FLOAT_EQ(report.AverageFrameTime, 15);
        EXPECT_GT(report.MinSystemMemory, 0);
        seconds.push_back(report.RecordedSeconds);
    }
    // Both reports hold the same figures; only the recorded time has gone on growing between them.
    EXPECT_GT(seconds[1], seconds[0]);
}

TEST_F(ServicesTest, MemoryIsReadAgainInEveryFrame) {
    StartWithLoopback();
    const std::string path = "/session/sendPerformanceStats";
    loopback.On(path, {.body = "{}"});
    // A default environment is enough, but without one no report would be sent.
    DynamicEnvironmentController::OnInitialized.Raise(EnvironmentInfo());
    PerformanceStatsManager& stats = *Game().PerformanceStatsManager;
    SessionState::OnStartConversation.Raise();
    RunFrames(1);
    const int64_t before = stats.GetCurrentSystemMemory();

    // Written to, so that it is resident. Allocators may keep it after it is freed, so only the growth is checked.
    constexpr size_t HELD_MEGABYTES = 64;
    const std::vector<char> held(HELD_MEGABYTES << 20, 1);
    // Storing the address in a volatile static keeps the compiler from dropping the vector as
    // unused.
    [[maybe_unused]] static const char* volatile kept = nullptr;
    kept = held.data();
    RunFrames(1);
    EXPECT_GE(stats.GetCurrentSystemMemory(), before + static_cast<int64_t>(HELD_MEGABYTES));

    SessionState::OnFinishedConversation.Raise();
    ASSERT_TRUE(RunUntil([&] { return loopback.Requests(path).size() == 1; }));
    const auto report = FromJson<SendPerformanceStatsDto>(loopback.Requests(path)[0].body).value();
    // The frame before the allocation supplies the minimum and the one after it the maximum, so
    // the report must span the growth.
    EXPECT_GE(report.MaxSystemMemory, report.MinSystemMemory + static_cast<int>(HELD_MEGABYTES));
}

}  // namespace
}  // namespace Velquor
