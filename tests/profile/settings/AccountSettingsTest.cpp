/*
 * Runs the account settings popup in the test app against a local server and checks what it shows,
 * sends and keeps. The fixture places a tap between app and server, so that a test can count,
 * refuse or alter the traffic on `/gameMenu/profile`. Tests act by scrolling the list and tapping,
 * then compare up to three places: the texts and colours on screen, the profile held by
 * `ProfileManager`, and the request bodies that passed the tap. Setting a profile by hand plays
 * the part of a profile load, and `Stored` builds such a profile from what the server holds.
 */
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/assets/Theme.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "profile/settings/FpsDisplayUI.h"
#include "profile/settings/ProfileSettingsUI.h"
#include "profile/settings/ReminderSettingsUI.h"
#include "records/wire/Wire.h"
#include "services/NotificationManager.h"
#include "support/ServerTap.h"
#include "support/app/AppTest.h"
#include "support/app/DeepPath.h"
#include "support/app/Journal.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class AccountSettingsTest : public AppTest {
protected:
    // The order matters: the tap needs the server's address, and the app must be given the tap's
    // address before the managers start, or its calls would bypass the tap. The popup is created
    // before the profile is set and the opening event raised, so that both find it in place.
    void SetUp() override {
        UseLocalServer("settings");
        options.server = tap.emplace(server->Address()).Address();
        StartManagers();
        SignIn();
        popup = Show("account/SettingsPopup");
        Game().ProfileManager->SetProfile(Profile());
        OpenProfileSettingsButtonUI::OnOpenProfileSettingsClicked.Raise();
        RunFor(0.5);
    }

    // Daily cadence and experimental access are the starting point that the tests count on. The
    // three experimental switches are left at their defaults, which the screen shows as "Off".
    // Each call builds a new value, so a test can change its copy freely.
    static ProfileInfoDto Profile() {
        return {.Uuid = "a1e40000-0000-4000-8000-000000000002",
                .DisplayId = "ALEX-42",
                .NotificationFrequency = NotificationFrequency::DAILY,
                .HasExperimentalAccess = true};
    }

    /// The test's profile with the settings that the server now holds, as the next start would load it.
    ProfileInfoDto Stored() {
        // Only these four settings come from the server; the ids and the experimental access stay
        // those of `Profile`.
        const ProfileGameDto stored = Await(Game().NetworkManager->GetProfile().Start()).Body.Profile;
        ProfileInfoDto profile = Profile();
        profile.NotificationFrequency = stored.NotificationFrequency;
        profile.IsUsingAdvancedAi = stored.IsUsingAdvancedAi;
        profile.IsUsingAdvancedVoice = stored.IsUsingAdvancedVoice;
        profile.IsUsingComedyMode = stored.IsUsingComedyMode;
        return profile;
    }

    /// Scrolls the settings down until the target shows, and taps it.
    void TapInList(const ScreenTarget& target) {
        const Ref<ScrollView> list = FindDeepPath(popup, "List")->Find<ScrollView>();
        // A target already in view leaves the list where it is. Otherwise the search starts at 1
        // and goes towards 0 in steps of 0.05, with a frame after each step so that visibility is
        // judged on the moved list. If no position shows the target, the loop simply ends and the
        // tap is tried all the same.
        for (float y = 1; y >= 0 && !target.IsVisible(); y -= 0.05f) {
            list->SetNormalizedY(y);
            RunFrames(1);
        }
        hand.Tap(target);
    }

    std::string Shown(std::string_view path) const { return FindDeepPath(popup, path)->Find<TextField>()->Text(); }

    /// The row drawn in the marked colour; none when every row looks unmarked.
    std::optional<std::string> MarkedRow() const {
        std::optional<std::string> marked;
        for (const Ref<Object>& row : FindDeepPath(popup, "Cadences")->Children()) {
            // Inactive rows are passed over, so a hidden row in the marked colour does not count.
            if (!row->IsActive() || row->Find<Image>()->GetColor() != Theme::GetColor("primary")) continue;
            // This has to come before the assignment. A second marked row fails the test but does
            // not stop it, and the last one found is returned.
            EXPECT_FALSE(marked) << "two rows are marked";
            marked = row->Name();
        }
        return marked;
    }

    // Bodies in the order in which the tap saw the calls. Refused calls are among them, which the
    // test of refusals relies on.
    std::vector<std::string> ProfileUpdates() const {
        std::vector<std::string> bodies;
        for (const auto& call : tap->Calls("/gameMenu/profile")) bodies.push_back(call.body);
        return bodies;
    }

    // Optional because it can only be built in `SetUp`, once the server's address is known.
    std::optional<ServerTap> tap;
    Ref<Object> popup;
};

// The table is checked in both directions, so two cadences sharing a key would fail on the way
// back. The keys are also the names of the rows that `MarkedRow` returns.
TEST(ReminderKeysTest, EachCadenceHasOneKeyAndOthersAreRefused) {
    const std::vector<std::pair<NotificationFrequency, std::string>> table{
        {NotificationFrequency::NONE, "off"},
        {NotificationFrequency::AUTO, "auto"},
        {NotificationFrequency::DAILY, "daily"},
        {NotificationFrequency::EVERY_OTHER_DAY, "semiweekly"},
        {NotificationFrequency::WEEKLY, "weekly"}};
    for (const auto& [frequency, key] : table) {
        EXPECT_EQ(ReminderSettingsUI::GetKeyForFrequency(frequency), key);
        EXPECT_EQ(ReminderSettingsUI::GetFrequencyForKey(key), frequency);
    }
    // A number outside the table and a key outside it must both throw instead of falling back to
    // some cadence.
    EXPECT_THROW(ReminderSettingsUI::GetKeyForFrequency(static_cast<NotificationFrequency>(5)), std::out_of_range);
    EXPECT_THROW(ReminderSettingsUI::GetFrequencyForKey("monthly"), std::out_of_range);
}

TEST_F(AccountSettingsTest, AReminderChoiceSendsOnlyItsCadenceAndAnUnknownOneMarksNoRow) {
    EXPECT_EQ(MarkedRow(), "daily");
    TapInList(ScreenTarget::Text("Every other day"));
    // Read right after the tap, before the second that gives the request time to finish: the mark
    // does not wait for the server.
    EXPECT_EQ(MarkedRow(), "semiweekly");
    RunFor(1);
    ASSERT_THAT(ProfileUpdates(), SizeIs(1));
    // The whole body is compared, so any other setting sent along with the cadence would show up
    // as a difference.
    EXPECT_EQ(ProfileUpdates()[0],
              ToJson(UpdateGameMenuProfileDto{.NotificationFrequency = NotificationFrequency::EVERY_OTHER_DAY}));

    // Choosing the row that is already marked sends nothing, so the count stays at one.
    TapInList(ScreenTarget::Text("Every other day"));
    RunFor(1);
    EXPECT_THAT(ProfileUpdates(), SizeIs(1));
    Game().ProfileManager->SetProfile(Stored());
    EXPECT_EQ(MarkedRow(), "semiweekly");

    ProfileInfoDto strange = Profile();
    // 9 is no cadence in the key table. The old mark on "semiweekly" must go, and no other row may
    // take it.
    strange.NotificationFrequency = static_cast<NotificationFrequency>(9);
    Game().ProfileManager->SetProfile(strange);
    RunFrames(1);
    EXPECT_EQ(MarkedRow(), std::nullopt);
}

TEST_F(AccountSettingsTest, ThePermissionButtonShowsUntilPermissionIsGrantedAndTheHeaderFollows) {
    const Ref<Object> header = FindDeepPath(popup, "ReminderHeader");
    const Ref<Object> allow = FindDeepPath(popup, "AllowNotifications");
    ASSERT_FALSE(Game().NotificationManager->HasNotificationPermission());
    EXPECT_TRUE(allow->IsActive());
    // The header makes room for the button: 160 with it, 72 once permission is granted and the 88
    // are given back.
    EXPECT_FLOAT_EQ(header->Height(), 72 + 88);

    TapInList(allow);
    RunFor(0.5);
    EXPECT_TRUE(Game().NotificationManager->HasNotificationPermission());
    EXPECT_FALSE(allow->IsActive());
    EXPECT_FLOAT_EQ(header->Height(), 72);
    // The next profile load keeps it that way.
    Game().ProfileManager->SetProfile(Profile());
    EXPECT_FALSE(allow->IsActive());
}

TEST_F(AccountSettingsTest, TheExperimentalSectionFollowsEachProfileAndItsSwitchesReachTheServer) {
    const Ref<Object> section = FindDeepPath(popup, "Experimental");
    EXPECT_TRUE(section->IsActive());
    EXPECT_EQ(Shown("AdvancedAI/Value"), "Off");

    TapInList(FindDeepPath(popup, "AdvancedAI/Next"));
    TapInList(FindDeepPath(popup, "ComedyMode/Next"));
    RunFor(1);
    EXPECT_EQ(Shown("AdvancedAI/Value"), "On");
    EXPECT_TRUE(Game().ProfileManager->Profile->IsUsingAdvancedAi);
    // Comedy mode is not copied back into the held profile.
    EXPECT_FALSE(Game().ProfileManager->Profile->IsUsingComedyMode);
    ASSERT_THAT(ProfileUpdates(), SizeIs(2));
    // The first body holds the first switch alone; each switch sends its own request.
    EXPECT_EQ(ProfileUpdates()[0], ToJson(UpdateGameMenuProfileDto{.IsUsingAdvancedAi = true}));
    // The held profile knows nothing of comedy mode, so only a profile read back from the server
    // can show that this switch arrived there too. Advanced voice was never tapped and stays
    // "Off".
    Game().ProfileManager->SetProfile(Stored());
    EXPECT_EQ(Shown("AdvancedAI/Value"), "On");
    EXPECT_EQ(Shown("AdvancedVoice/Value"), "Off");
    EXPECT_EQ(Shown("ComedyMode/Value"), "On");

    // Access is taken away and given back while the popup is open, so the section must follow
    // every profile that is set and not just the first.
    ProfileInfoDto without = Profile();
    without.HasExperimentalAccess = false;
    Game().ProfileManager->SetProfile(without);
    EXPECT_FALSE(section->IsActive());
    Game().ProfileManager->SetProfile(Profile());
    EXPECT_TRUE(section->IsActive());
}

TEST_F(AccountSettingsTest, ARefusedChoiceGoesBackToWhatTheServerKeeps) {
    ExpectError("400");
    tap->Refuse("/gameMenu/profile");
    TapInList(ScreenTarget::Text("Every other day"));
    for (const char* name : {"AdvancedAI", "AdvancedVoice", "ComedyMode"})
        TapInList(FindDeepPath(popup, std::string(name) + "/Next"));
    RunFor(1);
    // One cadence and three switches make four requests, each of them refused.
    EXPECT_THAT(ProfileUpdates(), SizeIs(4));
    // The screen and the held profile both return to the values of `Profile`, which is what the
    // server still has.
    EXPECT_EQ(MarkedRow(), "daily");
    for (const char* name : {"AdvancedAI", "AdvancedVoice", "ComedyMode"})
        EXPECT_EQ(Shown(std::string(name) + "/Value"), "Off") << name;
    EXPECT_FALSE(Game().ProfileManager->Profile->IsUsingAdvancedAi);
}

// The server stored each choice, but its replies could not be read: the screen keeps what the server now holds.
TEST_F(AccountSettingsTest, AChoiceWhoseReplyIsLostStaysAsTheServerMayHaveStoredIt) {
    ExpectError("Unreadable reply");
    // The request still reaches the server and is carried out. Only the reply is swapped for an
    // array, which cannot be read as the expected object.
    tap->EditReply("/gameMenu/profile", [](const std::string&) { return std::string("[]"); });
    TapInList(ScreenTarget::Text("Every other day"));
    for (const char* name : {"AdvancedAI", "AdvancedVoice", "ComedyMode"})
        TapInList(FindDeepPath(popup, std::string(name) + "/Next"));
    RunFor(1);
    EXPECT_THAT(ProfileUpdates(), SizeIs(4));
    // Lifted before `Stored` asks the server, so that no altered reply stands between the test and
    // the stored values.
    tap->Restore("/gameMenu/profile");
    const ProfileInfoDto stored = Stored();
    EXPECT_EQ(stored.NotificationFrequency, NotificationFrequency::EVERY_OTHER_DAY);
    EXPECT_TRUE(stored.IsUsingAdvancedAi && stored.IsUsingAdvancedVoice && stored.IsUsingComedyMode);
    EXPECT_EQ(MarkedRow(), "semiweekly");
    for (const char* name : {"AdvancedAI", "AdvancedVoice", "ComedyMode"})
        EXPECT_EQ(Shown(std::string(name) + "/Value"), "On") << name;
    EXPECT_TRUE(Game().ProfileManager->Profile->IsUsingAdvancedAi);
}

TEST_F(AccountSettingsTest, TheStatisticsModeDrivesTheOverlayAndIsStored) {
    const Ref<FpsDisplayUI> overlay = Show("account/FpsOverlay")->Find<FpsDisplayUI>();
    const Ref<Object> details = overlay->Self()->FindDeep("Details");
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::None);

    // Two steps forward from `None` end at `Detailed`.
    TapInList(FindDeepPath(popup, "ShowMetrics/Next"));
    TapInList(FindDeepPath(popup, "ShowMetrics/Next"));
    RunFor(0.5);
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::Detailed);
    EXPECT_TRUE(details->Find<TextField>()->IsEnabled());
    EXPECT_THAT(details->Find<TextField>()->Text(), HasSubstr("DrawCalls: "));
    EXPECT_EQ(Game().PreferencesManager->GetShowFps(), DisplayedStats::Detailed);

    // Switched on, the switch stores the frame rate alone, even over the details; switched off, nothing. The overlay
    // hears of it only when it starts again.
    TapInList(FindDeepPath(popup, "ShowFps/Next"));
    EXPECT_EQ(Game().PreferencesManager->GetShowFps(), DisplayedStats::FpsOnly);
    TapInList(FindDeepPath(popup, "ShowFps/Next"));
    EXPECT_EQ(Game().PreferencesManager->GetShowFps(), DisplayedStats::None);
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::Detailed);
}

TEST_F(AccountSettingsTest, TheFrameRatesDivideTheDisplaysRate) {
    // The choices are whole fractions of the display's rate, down to 30: 120 gives 120, 60, 40 and
    // 30, while 60 stops at 30 because a third would be 20.
    const std::vector<std::pair<double, std::vector<std::string>>> table{
        {60, {"30", "60"}}, {120, {"30", "40", "60", "120"}}, {90, {"30", "45", "90"}}};
    for (const auto& [refreshRate, expected] : table) {
        Device::SetRefreshRates({refreshRate});
        // The profile is set again after the rate has changed, and the choices read next are those
        // of the new rate.
        Game().ProfileManager->SetProfile(Profile());
        std::vector<std::string> shown;
        // Reading and then stepping once per expected choice makes a full round, wherever it
        // starts. A missing or an extra choice breaks the round and shows up as a repeated or
        // absent value.
        for (size_t i = 0; i < expected.size(); ++i) {
            shown.push_back(Shown("FpsLimit/Value"));
            TapInList(FindDeepPath(popup, "FpsLimit/Next"));
        }
        // Sorted by number because the round may start at any rate, and as text "120" would come
        // before "30".
        std::ranges::sort(shown, {}, [](const std::string& rate) { return std::stoi(rate); });
        EXPECT_EQ(shown, expected) << refreshRate;
    }
    // A full round ends on the value it began with, so the steps above leave 30 as the stored
    // target.
    EXPECT_EQ(Game().PreferencesManager->GetFpsTarget(0), 30);
}

TEST_F(AccountSettingsTest, TheAccountRowsShowTheStateAndTheProfileId) {
    EXPECT_FALSE(FindDeepPath(popup, "SignIn")->IsActive());
    EXPECT_TRUE(FindDeepPath(popup, "SignOut")->IsActive());
    // The row takes the display id, not the uuid, from the profile that comes with the home
    // overview.
    CityHomeState::OnLoadCityHomeOverviewComplete.Raise({.ProfileInfo = Profile()});
    EXPECT_EQ(Shown("ProfileId"), "Profile ID ALEX-42");
}

TEST_F(AccountSettingsTest, OpeningCountsOncePerShowingAndDeletingClosesThePopup) {
    const auto opened = [] { return std::ranges::count(AnalyticsEvents(), "Profile Settings Opened"); };
    // `SetUp` has already opened the popup, so this second request finds it showing and must not
    // be counted.
    OpenProfileSettingsButtonUI::OnOpenProfileSettingsClicked.Raise();
    RunFor(0.5);
    EXPECT_EQ(opened(), 1);

    TapInList(FindDeepPath(popup, "DeleteAccount"));
    RunFor(0.5);
    EXPECT_FALSE(popup->Find<PopupUI>()->IsShown());
    OpenProfileSettingsButtonUI::OnOpenProfileSettingsClicked.Raise();
    RunFor(0.5);
    EXPECT_TRUE(popup->Find<PopupUI>()->IsShown());
    // Only the opening after the popup was closed adds to the count.
    EXPECT_EQ(opened(), 2);
}

}  // namespace
}  // namespace Velquor
