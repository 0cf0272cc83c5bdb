/*
 * Runs the showing and hiding that the derived buttons share. Detected speech hides the button,
 * while a failed load or the speech input's return to its default state calls the virtual
 * `HandleIdle`. `_isShown` lets an animation start only on a real change. `_isClickable` gates the
 * clicks apart from that, so a button on its way out no longer reacts.
 */
#include "ui/conversation/buttons/HudButton.h"

#include "conversation/ConversationController.h"
#include "engine/ui/CanvasGroup.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/input/SpeechInputButtonUI.h"

namespace Velquor {

void HudButton::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, alphaGroup);
}

void HudButton::Created() {
    // The conversation counts as one of the button's references, and is reported as they are.
    _conversation = FindInParents<ConversationController>();
    if (!_conversation) {
        const char* text = ListFields().MissingText();
        throw std::runtime_error(text ? text : TypeName() + " is missing required components");
    }
    Listen(button->OnButtonClicked, [this] {
        if (_isClickable) HandleClick();
    });
    Listen(_conversation->SpeechDetectionController->OnSpeechDetectionStarted, &HudButton::Hide);
    Listen(_conversation->OnSpeakInConversationLoadingFailed, &HudButton::HandleIdle);
    Listen(SpeechInputButtonUI::OnSpeechInputStateChanged, [this](SpeechInputButtonUI::SpeechInputState state) {
        if (state == SpeechInputButtonUI::SpeechInputState::Default) HandleIdle();
    });
}

void HudButton::ShowBetweenRecordings() {
    // Set without an animation, since the button starts out visible. A `Show` that follows only
    // renews its clickability.
    _isShown = true;
    SetClickable(true);
    Listen(_conversation->CharacterController->OnCharacterSpeakText, &HudButton::Show);
    Listen(_conversation->OnRetryResponse, &HudButton::Show);
}

void HudButton::Show() {
    SetClickable(true);
    if (!std::exchange(_isShown, true)) AnimateIn();
}

void HudButton::Hide() {
    SetClickable(false);
    if (std::exchange(_isShown, false)) AnimateOut();
}

void HudButton::Withdraw() {
    // `SetClickable(false)` would also switch the `ButtonUI` off and change its look. The flag and
    // the raycasts stop clicks without that.
    _isClickable = false;
    alphaGroup->SetBlocksRaycasts(false);
    if (std::exchange(_isShown, false)) AnimateOut();
}

void HudButton::SetClickable(bool clickable) {
    _isClickable = clickable;
    button->SetInteractable(clickable);
    alphaGroup->SetBlocksRaycasts(clickable);
}

void HudButton::AnimateIn() {
    // One that is still on its way out turns round at once.
    Fade(1, _fade.IsPlaying() ? 0 : SHOW_DELAY);
    // Read before `Kill` ends the tween. A shrinking button grows back from its present size at
    // once; one at rest starts from 0 after 0.25 seconds.
    const bool isShrinking = _scale.IsPlaying();
    if (!isShrinking) Self()->SetLocalScale(0);
    _scale.Kill();
    _scale = Animate(Self(), Prop::Scale, Vec3(1), DURATION).SetEase(Ease::OutCubic);
    _scale.SetDelay(isShrinking ? 0 : SHOW_DELAY);
}

void HudButton::AnimateOut() {
    Fade(0, 0);
    _scale.Kill();
    _scale = Animate(Self(), Prop::Scale, Vec3(0), DURATION).SetEase(Ease::InCubic);
}

void HudButton::Fade(float alpha, float delay) {
    // The old tween has to go first, or both would write the same alpha.
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, alpha, DURATION).SetDelay(delay);
}

}  // namespace Velquor
