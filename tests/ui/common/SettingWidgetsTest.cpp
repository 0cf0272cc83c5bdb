/*
 * Operates the setting controls as a learner would, with taps, swipes and drags, and checks both
 * what they report and what they store. Selectors and lists are watched through their
 * OnItemSelected event, whose values are collected in order, so a report too many or too few fails
 * the test. Audio and haptics controls are compared with the state of their managers. Arrow
 * directions are read from rendered pixels, in a left-to-right and a right-to-left language.
 */
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/Slider.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "support/Picture.h"
#include "ui/common/KitTest.h"
#include "ui/common/selectors/ValueSelectorListUI.h"
#include "ui/common/selectors/ValueSelectorUI.h"
#include "ui/common/settings/SettingAudioUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingWidgetsTest : public KitTest {
protected:
    SettingWidgetsTest() { StartManagers(); }
};

TEST_F(SettingWidgetsTest, TheArrowSelectorStepsInARingAndReportsOnlyTheLearnersSteps) {
    const auto selector = ShowXml(R"(<Object template="ui/IntSelector" width="650"/>)")->Find<ValueSelectorIntUI>();
    std::vector<int> chosen;
    Listen(selector->OnItemSelected, [&](const auto& option) { chosen.push_back(option.value); });
    // The selector has no options from the test yet, so these two taps must report nothing.
    hand.Tap("Next");
    hand.Tap("Previous");

    selector->InitWithOptions({{.displayText = "One", .localizationKey = "Unused", .value = 1},
                               {.displayText = "Two", .value = 2},
                               {.localizationTable = "Common", .localizationKey = "Done", .value = 3}});
    selector->SetSelectedOption(2);
    // No option has the value 7, so the selection stays at Two.
    selector->SetSelectedOption(7);
    EXPECT_TRUE(Sees("Two"));
    // From 2 the steps go to 3 and then wrap round to 1.
    hand.Tap("Next");
    hand.Tap("Next");
    // Mostly vertical, so it doesn't count as a step. The next swipe, to the right, goes back one
    // and wraps from 1 to 3.
    Swipe(hand.Reach("Value"), {10, 300});
    Swipe(hand.Reach("Value"), {200, 0});
    EXPECT_THAT(chosen, ElementsAre(3, 1, 3));

    // The option still shown is 3, which takes its text from a table and so has to change with the
    // language.
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    EXPECT_TRUE(Sees("Listo"));
}

/// Whether the chevron drawn inside an object points left: its tip, in the middle rows, lies left of its arms.
bool PointsLeft(const Bitmap& picture, const Object& icon) {
    const Rect box = UiSpace::ScreenRect(icon);
    float tips = 0, arms = 0;
    int tipCount = 0, armCount = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.Max().y); ++y) {
        // Position within the icon from 0 to 1. The middle fifth holds the tip, and since that
        // band is symmetric it doesn't matter from which end the rows are counted.
        const float row = (y - box.min.y) / box.size.y;
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.Max().x); ++x) {
            // Light pixels are background; only dark ones belong to the chevron.
            if (picture.At(x, picture.Height() - 1 - y).r > 128) continue;
            const bool isMiddle = row > 0.4f && row < 0.6f;
            (isMiddle ? tips : arms) += static_cast<float>(x);
            ++(isMiddle ? tipCount : armCount);
        }
    }
    // Fails if either part has no pixels, for then the averages mean nothing. The max calls below
    // only keep the division from being by zero.
    EXPECT_GT(tipCount * armCount, 0) << icon.Path();
    return tips / static_cast<float>(std::max(tipCount, 1)) < arms / static_cast<float>(std::max(armCount, 1));
}

// Right to left the buttons change sides, and each arrow still points away from the value.
TEST_F(SettingWidgetsTest, TheSelectorsArrowsPointOutwardsInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        Await(Game().LocalizationManager->SetOriginLanguage(language));
        const Ref<Object> selector = ShowXml(R"(<Object template="ui/IntSelector" width="650"/>)");
        RunFor(0.1);
        const Bitmap picture = TakePicture(fmt::format("arrows-{}", language));
        const float value = UiSpace::ScreenRect(*selector->FindChild("Arrows/Value")).Center().x;
        for (const char* button : {"Arrows/Previous/Icon", "Arrows/Next/Icon"}) {
            const Object& icon = *selector->FindChild(button);
            // The side is measured rather than assumed: a button left of the value must point
            // left, whichever of the two it is.
            const bool isOnTheLeft = UiSpace::ScreenRect(icon).Center().x < value;
            EXPECT_EQ(PointsLeft(picture, icon), isOnTheLeft) << language << " " << button;
        }
        // Removed at once, so the next language's picture doesn't contain this selector.
        selector->DestroyNow();
    }
}

TEST_F(SettingWidgetsTest, TheListReportsEveryRowButTheMarkedOne) {
    const auto list = ShowXml(R"(<Object template="ui/ListSelector" width="600"><ValueSelectorListUI><options>
        <Option key="yes" localizationTable="Common" localizationKey="On"/>
        <Option key="no" localizationTable="Common" localizationKey="Off"/>
        </options></ValueSelectorListUI></Object>)")
                          ->Find<ValueSelectorListUI>();
    std::vector<std::string> chosen;
    Listen(list->OnItemSelected, [&](const std::string& key) { chosen.push_back(key); });
    list->SetSelectedOption("yes");
    // On is marked, so its tap is silent. Off reports twice, because a tap doesn't move the mark;
    // only SetSelectedOption does.
    for (const char* label : {"On", "Off", "Off"}) hand.Tap(ScreenTarget::Text(label));
    EXPECT_THAT(chosen, ElementsAre("no", "no"));
}

TEST_F(SettingWidgetsTest, AnAudioRowKeepsItsVolumeWhileMutedAndFollowsTheSliderThroughZero) {
    AudioManager& audio = *Game().AudioManager;
    audio.SetSettingMusicVolume(0.4f);
    const Ref<Object> row = ShowXml(R"(<Object template="ui/MusicRow" width="650"/>)");
    const Ref<Slider> slider = row->FindInChildren<Slider>();
    // Reads the stored setting, the indicator and the slider together, so that a control out of
    // step with the others fails the comparison.
    const auto state = [&] {
        return std::tuple(audio.IsSettingMusicEnabled(), row->FindDeep("Off")->IsActive(), slider->Value());
    };

    hand.Tap("Mute");
    // Muting shows the slider at 0 but keeps the volume, which the next tap brings back as 0.4.
    EXPECT_EQ(state(), std::tuple(false, true, 0.f));
    hand.Tap("Mute");
    EXPECT_EQ(state(), std::tuple(true, false, 0.4f));
    // Far enough to reach 0, which must switch the music off just as the button does.
    hand.Drag("Volume", {-340, 0});
    EXPECT_EQ(state(), std::tuple(false, true, 0.f));
    hand.Tap("Mute");
    // After a drag to zero the music comes back at 0.66, not at the 0.4 it had before.
    EXPECT_EQ(state(), std::tuple(true, false, 0.66f));
    hand.Tap("Mute");
    // Touching the slider while muted switches the music on again. The tap lands in the middle,
    // hence a volume near 0.5.
    hand.Tap("Volume");
    EXPECT_TRUE(audio.IsSettingMusicEnabled());
    EXPECT_NEAR(audio.GetSettingMusicVolume(), 0.5, 0.01);
    EXPECT_TRUE(audio.IsSettingSfxEnabled());

    // A popup that opens again shows what another screen has changed meanwhile.
    audio.SetSettingMusicEnabled(false);
    // The row doesn't learn of a change made directly in the manager, so it has to be told to read
    // the state again.
    row->Find<SettingAudioMusicUI>()->UpdateOffIndicator();
    EXPECT_EQ(state(), std::tuple(false, true, 0.f));
}

TEST_F(SettingWidgetsTest, AFloatSelectorReadsItsAuthoredFractionsAndReportsThem) {
    const auto selector = ShowXml(R"(<Object template="ui/ListRow" width="650">
        <ValueSelectorFloatUI buttonPrevious="#Previous" buttonNext="#Next" text="#Value" textLocalizationFixer="#Value"
                              swipeDetection="#Arrows"><options><Option displayText="Slow" value="0.75"/>
                              <Option displayText="Normal" value="1"/><Option displayText="Quick" value="1.25"/></options>
        </ValueSelectorFloatUI><Object name="Arrows" template="ui/ArrowSelector" width="320"/></Object>)")
                              ->Find<ValueSelectorFloatUI>();
    std::vector<float> chosen;
    Listen(selector->OnItemSelected, [&](const auto& option) { chosen.push_back(option.value); });
    // Set by code, so not reported. Next then wraps from 1.25 to 0.75, Previous wraps back to 1.25
    // and the second Previous reaches 1.
    selector->SetSelectedOption(1.25f);
    EXPECT_TRUE(Sees("Quick"));
    hand.Tap("Next");
    hand.Tap("Previous");
    hand.Tap("Previous");
    EXPECT_TRUE(Sees("Normal"));
    // These fractions are exact in binary, so comparing the floats for equality is sound.
    EXPECT_THAT(chosen, ElementsAre(0.75f, 1.25f, 1.f));
}

TEST_F(SettingWidgetsTest, TheMusicAndSoundButtonsSwitchTheirSettings) {
    ShowXml(
        R"(<Object name="Music" template="ui/SettingButton" pos="0 100"><MusicSettingToggleButtonUI offIndicator="#Off"/></Object>)");
    ShowXml(
        R"(<Object name="Sound" template="ui/SettingButton"><SoundSettingToggleButtonUI offIndicator="#Off"/></Object>)");
    hand.Tap("Music");
    EXPECT_FALSE(Game().AudioManager->IsSettingMusicEnabled());
    EXPECT_TRUE(ScreenTarget("Music/Off").IsVisible());
    // The two settings are independent: switching the music off must leave the sound effects on.
    EXPECT_TRUE(Game().AudioManager->IsSettingSfxEnabled());
    hand.Tap("Sound");
    EXPECT_FALSE(Game().AudioManager->IsSettingSfxEnabled());
}

TEST_F(SettingWidgetsTest, HapticsAreFeltAndSeenOnlyWhenSwitchedOn) {
    const Ref<Object> label = ShowXml(R"(<Object template="ui/HapticsRow" width="650"/>)")->FindDeep("Label");
    const auto shakesAfterTap = [&] {
        hand.Tap("Toggle");
        // Polls for up to 0.2 s, so that a shake is caught in whichever frame the label leaves its
        // resting position.
        return RunUntil([&] { return label->AnchoredPosition() != Vec2(0); }, 0.2);
    };
    // Haptics start out enabled, so the first tap switches them off and must cause no shake. The
    // second switches them on.
    EXPECT_FALSE(shakesAfterTap());
    EXPECT_TRUE(Sees("Vibration is off"));
    EXPECT_FALSE(Game().HapticsManager->IsHapticsEnabled());
    EXPECT_TRUE(shakesAfterTap());
    EXPECT_TRUE(Sees("Vibration is on"));
    EXPECT_THAT(Journal("haptics"), HasSubstr("HeavyImpact"));
}

}  // namespace
}  // namespace Velquor
