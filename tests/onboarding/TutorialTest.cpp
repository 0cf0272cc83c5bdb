/*
 * Checks when tutorial hints and overlays appear, how long they stay and what ends them.
 * TutorialTest puts single templates on the screen and raises the events they listen to, while
 * ConversationHintsTest plays inside a running conversation. Hints are judged by whether they can
 * be seen. Overlays are judged by Clock::TimeScale, which is 0.1 while one is open and 1
 * otherwise. The waits end just before or just after a limit, so changing a delay in a hint means
 * changing them too.
 */
#include "app/managers/MultiplatformManager.h"
#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/ConversationController.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/core/AssetFiles.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "onboarding/tutorial/TutorialHintsManager.h"
#include "onboarding/tutorial/TutorialOverlaysManager.h"
#include "onboarding/tutorial/hints/TutorialVrControlsHintUI.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "support/Picture.h"
#include "support/app/ConversationTest.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/input/SpeechInputCancelUI.h"
#include "ui/conversation/response/ResponseUI.h"

namespace Velquor {
namespace {

using HintType = TutorialHintsManager::TutorialHintType;

bool Shows(const char* target) {
    return ScreenTarget(target).IsVisible();
}

class TutorialTest : public AppTest {
protected:
    // The managers have to run before a test instantiates a hint or reaches them through Game().
    TutorialTest() { StartManagers(); }
};

TEST_F(TutorialTest, TheGlobeHintComesAfterThreeSecondsUnlessTheGlobeWasTouched) {
    Instantiate("tutorial/GlobeHint");
    SelectCityState::OnLoadCitiesComplete.Raise({});
    RunFor(2);
    // The touch comes 2 seconds into the wait and cancels the hint for good: 7 seconds after
    // loading it is still absent.
    EarthController::OnPlayerInteraction.Raise();
    RunFor(5);
    EXPECT_FALSE(Shows("GlobeHint(Copy)/Card"));

    // A new load starts a new wait, and the earlier touch no longer counts.
    SelectCityState::OnLoadCitiesComplete.Raise({});
    RunFor(3.3);
    EXPECT_TRUE(Shows("GlobeHint(Copy)/Card"));
}

TEST_F(TutorialTest, TheGlobeHintIsAsWideAsItsWordsInEveryLanguage) {
    Instantiate("tutorial/GlobeHint");
    SelectCityState::OnLoadCitiesComplete.Raise({});
    RunFor(3.3);
    const Ref<Object> card = ScreenTarget("GlobeHint(Copy)/Card").Find().at(0).object;
    for (const char* locale : {"en", "es", "ar"}) {
        SCOPED_TRACE(locale);
        StringTables::SelectLocale(locale);
        // The new words need a layout pass before their sizes can be measured.
        RunFrames(2);
        const Rect whole = UiSpace::ScreenRect(*card);
        const Rect icon = UiSpace::ScreenRect(*card->FindChild("Icon"));
        const Rect text = UiSpace::ScreenRect(*card->FindChild("Text"));
        const Ref<Object> words = card->FindChild("Text");
        EXPECT_NEAR(words->Width(), words->Find<TextField>()->PreferredWidth(), 1) << "on one line";
        // Takes whichever of icon and text lies further out, so the margins come out right even if
        // a right-to-left language swaps the two.
        const float before = std::min(icon.min.x, text.min.x) - whole.min.x;
        const float after = whole.Max().x - std::max(icon.Max().x, text.Max().x);
        EXPECT_NEAR(before, after, 1) << "no room is left over on one side";
    }
}

TEST_F(TutorialTest, AnOverlaySlowsTheGameUntilItIsDismissedOrItsSceneEnds) {
    TutorialOverlaysManager& overlays = *Game().TutorialOverlaysManager;
    overlays.TriggerTutorial("unknown");
    overlays.TriggerTutorial("response");
    RunFor(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Both requests fail alike: one id is unknown, the other has no element on the screen yet.
    // Neither may slow the game.
    EXPECT_EQ(CountInLog("not found."), 2);

    WriteAsset("templates/Corner.xml", R"(<Object name="Corner" anchor="bottom-right" pos="-40 40" size="200 80">
                                            <Image style="primary"/><UIElementIdentifier elementId="response"/></Object>)");
    // Puts an element with the id "response" near the bottom right corner, where the box has no
    // room below or to the right.
    const Rect target = UiSpace::ScreenRect(*Show("Corner"));
    overlays.TriggerTutorial("response");
    RunFor(1);
    TakePicture("tutorial-overlay");
    const Rect box = UiSpace::ScreenRect(*Scenes::FindObject("InfoBox"));
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
    EXPECT_LT(box.Max().x, target.Max().x);
    // The box lies above its target, as y grows upwards on the screen.
    EXPECT_GT(box.min.y, target.Max().y);
    EXPECT_LT(glm::distance(UiSpace::ScreenRect(*Scenes::FindObject("Cutout")).Center(), target.Center()), 0.5f);

    hand.Tap(ScreenTarget::Text("Got it"));
    RunFor(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    overlays.TriggerTutorial("response");
    // Destroys the overlay without dismissing it. If the time scale were reset only by the button,
    // the game would stay at a tenth of its speed.
    Scenes::FindObject("InfoBox")->Root()->Destroy();
    RunFor(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

class ConversationHintsTest : public ConversationTest {
protected:
    // Looks the controller up in the scene at each call, so it may be used only after
    // EnterConversation.
    static ConversationController& Talk() { return *Scenes::Find<ConversationController>(); }
};

TEST_F(ConversationHintsTest, AFailedPressOrALongWaitBringsItsHintForItsTime) {
    EnterConversation();
    // A tap is too short to record anything, which brings the hint on how to talk; it is gone
    // again 3.5 seconds later.
    hand.TapKey("Space");
    RunFor(0.5);
    EXPECT_TRUE(Shows("HowToTalk"));
    TakePicture("tutorial-hint");
    RunFor(3);
    EXPECT_FALSE(Shows("HowToTalk"));

    hand.SetKey("Space", true);
    // Cancelling is deliberate, so the release that follows must not count as a failed press.
    SpeechInputCancelUI::OnCancel.Raise();
    hand.SetKey("Space", false);
    RunFor(0.5);
    EXPECT_FALSE(Shows("HowToTalk"));

    // A press that was held and still gave nothing is told of by its failure, not told to hold.
    ExpectError("SpeechDetector: Error while recording");
    Microphone::SetSimulatedConnected(false);
    hand.SetKey("Space", true);
    RunFor(1);
    hand.SetKey("Space", false);
    RunFor(0.5);
    EXPECT_FALSE(Shows("HowToTalk"));
    EXPECT_EQ(shownErrors, std::vector<std::string>{"There is no microphone. Connect one to talk."});
    Microphone::SetSimulatedConnected(true);

    Talk().OnSpeakInConversationLoadingChanged.Raise(true);
    RunFor(4);
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(true);
    RunFor(5);
    // Reading the recognized speech holds the hint back. It appears between 4.8 and 5.3 seconds
    // after the focus ends, although loading has by then lasted 4 + 5 + 4.8 = 13.8 seconds.
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(false);
    RunFor(4.8);
    EXPECT_FALSE(Shows("SlowReply"));
    RunFor(0.5);
    EXPECT_TRUE(Shows("SlowReply"));
    Talk().OnSpeakInConversationLoadingChanged.Raise(false);
    RunFor(0.5);
    EXPECT_FALSE(Shows("SlowReply"));
}

TEST_F(ConversationHintsTest, AdviceFollowsTheLineThatAnswersUnrecognisedSpeech) {
    EnterConversation();
    Talk().SpeechDetectionController->OnSpeechNotRecognized.Raise(SpeechToTextType::SpeakInConversation);
    // The advice waits for the spoken answer to end, whose length varies, hence a generous limit
    // instead of a fixed wait.
    EXPECT_TRUE(RunUntil([] { return Shows("NotUnderstood"); }, 20));
    RunFor(3.3);
    EXPECT_FALSE(Shows("NotUnderstood"));
}

TEST_F(ConversationHintsTest, TheReplyAsksForItsOverlayHalfASecondAfterEachTimeItShows) {
    std::string marked = AssetFiles::Read("templates/conversation/replies/Reply.xml");
    // Adds the identifier and the trigger in front of the reply's own element. This must happen
    // before EnterConversation, which builds the reply from the template.
    marked.insert(marked.find("<ResponseUI"),
                  R"(<UIElementIdentifier elementId="response"/><ResponseTutorialTrigger responseUI="."/>)");
    WriteAsset("templates/conversation/replies/Reply.xml", marked);
    EnterConversation();
    ASSERT_TRUE(RunUntil([] { return Clock::TimeScale() == 0.1f; }, 30));
    TakePicture("tutorial-response");
    hand.Tap(ScreenTarget::Text("Got it"));
    RunFor(1);
    EXPECT_EQ(Clock::TimeScale(), 1);

    Scenes::Find<ResponseUI>()->OnResponseUIVisibilityChanged.Raise(true);
    // At 0.45 seconds the overlay is not yet due; by 1.45 it must have opened, though it was
    // dismissed once before.
    RunFor(0.45);
    EXPECT_EQ(Clock::TimeScale(), 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
}

TEST_F(ConversationHintsTest, TheHeadsetsTalkHintLiesOnTheDominantHandUntilTheLearnerTalks) {
    Device::SetKind(DeviceKind::VR);
    // The platform is chosen in Init, so it runs again once the device counts as a headset and
    // before the conversation is entered.
    Game().MultiplatformManager->Init();
    EnterConversation();
    // Collects the hands whose talk hint is shown. The registry also holds hidden hints, so
    // finding exactly one hand proves that the other is off.
    const auto handsShown = [] {
        std::vector<VrManager::Hand> hands;
        for (const auto& visual :
             Game().TutorialHintsManager->GetRegisteredTutorialUIsForType(HintType::VrControlsTalk)) {
            if (visual->IsShown()) hands.push_back(visual.As<TutorialVrControlsHintUI>()->GetHand());
        }
        return hands;
    };
    RunFor(6);
    TakePicture("tutorial-headset");
    EXPECT_THAT(handsShown(), testing::ElementsAre(VrManager::Hand::Right));
    Game().VrManager->SetDominantHand(VrManager::Hand::Left);
    // No frame runs in between: the hint changes hands as soon as the setting does.
    EXPECT_THAT(handsShown(), testing::ElementsAre(VrManager::Hand::Left));
    // Talking starts with the button of the hand that is now dominant, and the hint goes at once.
    hand.SetKey("LeftPrimary", true);
    EXPECT_THAT(handsShown(), testing::IsEmpty());
}

}  // namespace
}  // namespace Velquor
