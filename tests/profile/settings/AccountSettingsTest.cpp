#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "profile/settings/FpsDisplayUI.h"
#include "profile/settings/ReminderSettingsUI.h"
#include "records/wire/Wire.h"
#include "support/ServerTap.h"
#include "support/app/AppTest.h"
#include "ui/common/selectors/ValueSelectorListUI.h"

namespace Velquor {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class AccountSettingsTest : public AppTest {
protected:
    void SetUp() override {
        UseLocalServer("settings");
        options.server = tap.emplace(server->Address()).Address();
        StartManagers();
        SignIn();
        popup = Show("account/SettingsPopup");
        Game().ProfileManager->SetProfile(Profile());
        RunFor(0.5);
    }

    static ProfileInfoDto Profile() {
        return {.Uuid = "a1e40000-0000-4000-8000-000000000002",
                .DisplayId = "ALEX-42",
                .NotificationFrequency = NotificationFrequency::DAILY,
                .HasExperimentalAccess = true};
    }

    std::string Shown(std::string_view path) const { return popup->FindDeep(path)->Find<TextField>()->Text(); }

    std::optional<std::string> MarkedRow() const {
        return popup->FindDeep("Cadences")->Find<ValueSelectorListUI>()->GetSelectedKey();
    }

    std::vector<std::string> ProfileUpdates() const {
        std::vector<std::string> bodies;
        for (const auto& call : tap->Calls("/gameMenu/profile")) bodies.push_back(call.body);
        return bodies;
    }

    std::optional<ServerTap> tap;
    Ref<Object> popup;
};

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
    EXPECT_THROW(ReminderSettingsUI::GetKeyForFrequency(static_cast<NotificationFrequency>(5)), std::out_of_range);
    EXPECT_THROW(ReminderSettingsUI::GetFrequencyForKey("monthly"), std::out_of_range);
}

TEST_F(AccountSettingsTest, AReminderChoiceSendsOnlyItsCadenceAndAnUnknownOneMarksNoRow) {
    EXPECT_EQ(MarkedRow(), "daily");
    hand.Tap(ScreenTarget::Text("Every other day"));
    EXPECT_EQ(MarkedRow(), "semiweekly");
    RunFor(1);
    ASSERT_THAT(ProfileUpdates(), SizeIs(1));
    EXPECT_EQ(ProfileUpdates()[0],
              ToJson(UpdateGameMenuProfileDto{.NotificationFrequency = NotificationFrequency::EVERY_OTHER_DAY}));

    hand.Tap(ScreenTarget::Text("Every other day"));
    RunFor(1);
    EXPECT_THAT(ProfileUpdates(), SizeIs(1));

    ProfileInfoDto strange = Profile();
    strange.NotificationFrequency = static_cast<NotificationFrequency>(9);
    Game().ProfileManager->SetProfile(strange);
    RunFrames(1);
    EXPECT_EQ(MarkedRow(), std::nullopt);
}

TEST_F(AccountSettingsTest, TheExperimentalSectionFollowsEachProfileAndItsSwitchesReachTheServer) {
    const Ref<Object> section = popup->FindDeep("Experimental");
    EXPECT_TRUE(section->IsActive());
    EXPECT_EQ(Shown("AdvancedAI/Value"), "Off");

    hand.Tap(popup->FindDeep("AdvancedAI/Next"));
    hand.Tap(popup->FindDeep("ComedyMode/Next"));
    RunFor(1);
    EXPECT_EQ(Shown("AdvancedAI/Value"), "On");
    EXPECT_TRUE(Game().ProfileManager->Profile->IsUsingAdvancedAi);
    // Comedy mode is not copied back into the held profile.
    EXPECT_FALSE(Game().ProfileManager->Profile->IsUsingComedyMode);
    ASSERT_THAT(ProfileUpdates(), SizeIs(2));
    EXPECT_EQ(ProfileUpdates()[0], ToJson(UpdateGameMenuProfileDto{.IsUsingAdvancedAi = true}));

    ProfileInfoDto without = Profile();
    without.HasExperimentalAccess = false;
    Game().ProfileManager->SetProfile(without);
    EXPECT_FALSE(section->IsActive());
    Game().ProfileManager->SetProfile(Profile());
    EXPECT_TRUE(section->IsActive());
}

TEST_F(AccountSettingsTest, TheStatisticsModeDrivesTheOverlayAndIsStored) {
    const Ref<FpsDisplayUI> overlay = Show("account/FpsOverlay")->Find<FpsDisplayUI>();
    const Ref<Object> details = overlay->Self()->FindDeep("Details");
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::None);

    hand.Tap(popup->FindDeep("ShowMetrics/Next"));
    hand.Tap(popup->FindDeep("ShowMetrics/Next"));
    RunFor(0.5);
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::Detailed);
    EXPECT_TRUE(details->Find<TextField>()->IsEnabled());
    EXPECT_THAT(details->Find<TextField>()->Text(), HasSubstr("DrawCalls: "));
    EXPECT_EQ(Game().PreferencesManager->GetShowFps(), DisplayedStats::Detailed);

    // The switch stores the frame rate alone, and the overlay hears of it only when it starts again.
    hand.Tap(popup->FindDeep("ShowFps/Next"));
    EXPECT_EQ(Game().PreferencesManager->GetShowFps(), DisplayedStats::None);
    EXPECT_EQ(overlay->CurrentDisplayedStats(), DisplayedStats::Detailed);
}

TEST_F(AccountSettingsTest, TheFrameRatesDivideTheDisplaysRate) {
    const std::vector<std::pair<double, std::vector<std::string>>> table{
        {60, {"30", "60"}}, {120, {"30", "40", "60", "120"}}, {90, {"30", "45", "90"}}};
    for (const auto& [refreshRate, expected] : table) {
        Device::SetRefreshRates({refreshRate});
        Game().ProfileManager->SetProfile(Profile());
        std::vector<std::string> shown;
        for (size_t i = 0; i < expected.size(); ++i) {
            shown.push_back(Shown("FpsLimit/Value"));
            hand.Tap(popup->FindDeep("FpsLimit/Next"));
        }
        std::ranges::sort(shown, {}, [](const std::string& rate) { return std::stoi(rate); });
        EXPECT_EQ(shown, expected) << refreshRate;
    }
    EXPECT_EQ(Game().PreferencesManager->GetFpsTarget(0), 30);
}

TEST_F(AccountSettingsTest, TheAccountRowsShowTheStateAndTheProfileId) {
    EXPECT_FALSE(popup->FindDeep("SignIn")->IsActive());
    EXPECT_TRUE(popup->FindDeep("SignOut")->IsActive());
    CityHomeState::OnLoadCityHomeOverviewComplete.Raise({.ProfileInfo = Profile()});
    EXPECT_EQ(Shown("ProfileId"), "Profile ID ALEX-42");
}

}  // namespace
}  // namespace Velquor
