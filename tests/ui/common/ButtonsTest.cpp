/*
 * Checks what a tap on a button sets off: events, sound, haptics and the state of toggles. The
 * simulated hand taps a template on the screen, and listeners, an audio recorder or the haptics
 * journal collect what follows. Several tests rest on sequence, such as the order of the events, a
 * type changed just before the tap, or a button destroyed by its own click.
 */
#include "engine/audio/AudioRecorder.h"
#include "services/audio/AudioManager.h"
#include "ui/common/KitTest.h"
#include "ui/common/buttons/ToggleButtonUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ButtonsTest : public KitTest {};

TEST_F(ButtonsTest, AClickIsReportedInOrderAndADisabledButtonReportsNothing) {
    const Ref<ButtonUI> button = Show("ui/IconButton")->Find<ButtonUI>();
    std::vector<std::string> events;
    Listen(button->OnButtonDown, [&] { events.emplace_back("down"); });
    Listen(button->OnButtonUp, [&] { events.emplace_back("up"); });
    // Registered before the button's own click listener but expected after it, so the order
    // checked below comes from the button and not from the order of registration.
    Listen(ButtonUI::OnAnyButtonClicked, [&] { events.emplace_back("any"); });
    Listen(button->OnButtonClicked, [&] { events.emplace_back("clicked"); });

    hand.Tap(button->Self());
    button->SetInteractable(false);
    hand.Tap(button->Self());
    EXPECT_THAT(events, ElementsAre("down", "up", "clicked", "any"));
}

TEST_F(ButtonsTest, TheTypeAtTheMomentOfTheClickChoosesSoundAndHaptic) {
    StartManagers();
    // The sounds have to be loaded before the first tap, or a sound that is merely missing would
    // pass for a muted one.
    Await(Game().AudioManager->WaitUntilAssetsLoaded());
    const Ref<ButtonUI> button = Show("ui/IconButton")->Find<ButtonUI>();
    AudioRecorder ear;
    const auto isHeard = [&](ButtonUI::ButtonType type) {
        // The type is changed on a button that is already showing, so the choice has to be made at
        // the click and not at set-up.
        button->buttonType = type;
        ear.Clear();
        hand.Tap(button->Self());
        // Leaves the sound time to reach the recorder and to fade before the next type is tried; a
        // tail still ringing could make a muted button seem audible.
        RunFor(1.5);
        return std::ranges::any_of(ear.Samples(), [](float sample) { return std::abs(sample) > 0.001f; });
    };

    using enum ButtonUI::ButtonType;
    for (const auto type : {Muted, Default, Back, Switch}) EXPECT_EQ(isHeard(type), type != Muted);
    EXPECT_TRUE(isHeard(static_cast<ButtonUI::ButtonType>(7)));  // an unknown type clicks like a plain button
    // Has to come before the tap on Important, because that tap writes the very entry that must be
    // absent here.
    EXPECT_THAT(Journal("haptics"), testing::Not(HasSubstr("MediumImpact")));
    EXPECT_TRUE(isHeard(Important));
    EXPECT_THAT(Journal("haptics"), HasSubstr("MediumImpact"));
}

TEST_F(ButtonsTest, AButtonThatItsOwnClickDestroysEndsItsHoverOnce) {
    const Ref<ButtonUI> button = Show("ui/IconButton")->Find<ButtonUI>();
    int exits = 0;
    Listen(ButtonUI::OnAnyButtonHoverExit, [&] { ++exits; });
    // The button is gone in the middle of handling its own click, while the pointer is still over
    // it. The hover must end all the same, and once only.
    Listen(button->OnButtonClicked, [](Ref<ButtonUI> clicked) { clicked->Self()->DestroyNow(); });
    hand.Tap(button->Self());
    RunFor(0.1);
    // A Ref turns false when its object has been destroyed.
    EXPECT_FALSE(button);
    EXPECT_EQ(exits, 1);
}

TEST_F(ButtonsTest, AToggleReportsTapsAndNotifyingChangesAlike) {
    const Ref<ToggleButtonUI> toggle = Show("ui/Switch")->Find<ToggleButtonUI>();
    std::vector<bool> values;
    Listen(toggle->OnToggleValueChanged, [&](Ref<ToggleButtonUI>, bool on) { values.push_back(on); });
    hand.Tap(toggle->Self());
    toggle->SetOn(false);
    toggle->SetOnWithoutNotify(true);
    // The tap reports true and SetOn reports false. SetOnWithoutNotify changes the state without
    // adding a third entry.
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ButtonsTest, NamingAnIconShowsIt) {
    EXPECT_FALSE(Show("ui/PrimaryButton")->FindChild("Icon")->IsActive());
    // Setting the icon attribute is enough to show the icon's object, which stays inactive in the
    // plain template.
    EXPECT_TRUE(ShowXml(R"(<Object template="ui/PrimaryButton" icon="mic"/>)")->FindChild("Icon")->IsActive());
}

}  // namespace
}  // namespace Velquor
