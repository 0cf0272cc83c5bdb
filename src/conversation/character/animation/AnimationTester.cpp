/*
 * Builds a panel of buttons that call a `CharacterAnimatorV2` directly, without any speech.
 * `Created` fetches the animator, and `FirstFrame` starts an idle and then copies one template
 * button for each action. The test clip and its duration come from the component's fields.
 */
#include "conversation/character/animation/AnimationTester.h"

#include "conversation/character/animation/CharacterAnimatorV2.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/Button.h"

namespace Velquor {

VQ_REGISTER(AnimationTester);

void AnimationTester::Describe(Fields& fields) {
    VQ_FIELDS(fields, testClip, testDuration);
}

void AnimationTester::Created() {
    _characterAnimator = Require<CharacterAnimatorV2>();
}

void AnimationTester::FirstFrame() {
    _characterAnimator->PlayRandomIdleAnimation(0, 0);

    // Must be set before the first `AddButton`, which copies this object.
    _buttonTemplate = Instantiate("characters/AnimationTesterPanel", Self())->FindDeep("Button");
    // Without a clip there is no button, as the label needs the clip's name.
    if (testClip.clip) AddButton("Test " + testClip.clip->Name(), [this] { PlayTestClip(); });
    AddButton("START Sentence", [this] { StartTestSentence(); });
    AddButton("STOP Sentence", [this] { _characterAnimator->StopSentence(); });
    AddButton("Wave", [this] { _characterAnimator->StartWaveAnimation(0, 1, 1); });
    AddButton("Thinking ON", [this] { _characterAnimator->SetThinking(true); });
    AddButton("Thinking OFF", [this] { _characterAnimator->SetThinking(false); });
    AddButton("Long Wait Idle ON", [this] { _characterAnimator->SetUseLongWaitIdles(true); });
    AddButton("Long Wait Idle OFF", [this] { _characterAnimator->SetUseLongWaitIdles(false); });
}

void AnimationTester::AddButton(const std::string& label, std::function<void()> action) {
    const Ref<Object> button = Instantiate(_buttonTemplate, _buttonTemplate->Parent());
    // The copy is activated explicitly, so the template itself can stay inactive.
    button->SetActive(true);
    button->FindInChildren<TextField>()->SetText(label);
    Listen(button->Find<Button>()->OnClick, std::move(action));
}

void AnimationTester::PlayTestClip() {
    // A duration of 0, the default, plays the clip at its natural length.
    _characterAnimator->PlayAnimation(testClip, testDuration, CharacterAnimatorV2::AnimationLayer::Gesture, 0, false);
}

void AnimationTester::StartTestSentence() {
    // As a last sentence it gets a talk loop with a fixed end. With the default settings that is
    // 4.5 seconds for a statement of 4 seconds. The two tags fall at 1 and 3 seconds, so each can
    // get a gesture of its own.
    _characterAnimator->StartSentence({.IsLastSentence = true,
                                       .Duration = 4,
                                       .TagTimings = TagTimes{{SpeechTag::Me, 1.0f}, {SpeechTag::You, 3.0f}},
                                       .VoiceRate = 1});
}

}  // namespace Velquor
