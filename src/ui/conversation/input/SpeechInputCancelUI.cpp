/*
 * Cancels a recording in two ways: by releasing the talk button over the bin, or by clicking the
 * bin while the recording is locked. Both go through TriggerCancel, which announces the
 * cancellation. The locked flag decides which way applies, and it follows the event from
 * SpeechInputUI.
 */
#include "ui/conversation/input/SpeechInputCancelUI.h"

#include "app/GameManager.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/input/SpeechInputCancelIndicator.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

constexpr float HIGHLIGHT_AFTER_GESTURE_SECONDS = 0.2f;
constexpr float HIGHLIGHT_AFTER_TAP_SECONDS = 0.1f;

}  // namespace

VQ_REGISTER(SpeechInputCancelUI);

void SpeechInputCancelUI::Describe(Fields& fields) {
    SpeechInputGesture::Describe(fields);
    VQ_REQUIRED(fields, speechInputCancelIndicator, speechInputCancelButton, speechInputCancelIndicatorTransform);
}

void SpeechInputCancelUI::Created() {
    SpeechInputGesture::Created();
    Listen(SpeechInputUI::OnLockedActiveChanged, &SpeechInputCancelUI::HandleLockedActiveChanged);
    Listen(speechInputCancelButton->OnButtonDown, [this] { SetHighlighted(true); });
    Listen(speechInputCancelButton->OnButtonUp, &SpeechInputCancelUI::HandleCancelButtonUp);
    Listen(speechInputCancelButton->OnButtonClicked, &SpeechInputCancelUI::HandleCancelButtonClicked);
}

SpeechInputIndicator& SpeechInputCancelUI::Indicator() const {
    return *speechInputCancelIndicator;
}

void SpeechInputCancelUI::HandleTargetReached() {
    GameManager::Instance->HapticsManager->TriggerHoverSpeechInputCancel();
}

void SpeechInputCancelUI::HandleButtonUp() {
    // While locked, the bin stays up as a button. If the lock came before this handler on the same
    // release, the pressed flag would stay set and Update would go on following the pointer.
    if (_isInputLockedActive) return;
    _isSpeechInputButtonPressed = false;
    if (!_isIndicatorHighlighted) return Indicator().Hide();

    TriggerCancel();
    After(HIGHLIGHT_AFTER_GESTURE_SECONDS, [this] {
        // Hide comes last because both calls set the scale tween, and the shrink to 0 must replace
        // the return to 1.
        SetHighlighted(false);
        Indicator().Hide();
    });
}

void SpeechInputCancelUI::HandleLockedActiveChanged(bool locked) {
    _isInputLockedActive = locked;
    locked ? Indicator().Show() : Indicator().Hide();
}

void SpeechInputCancelUI::HandleCancelButtonUp() {
    // The delay keeps a short tap visible: a press of 0.03 s is highlighted for about 0.13 s.
    if (_isIndicatorHighlighted) After(HIGHLIGHT_AFTER_TAP_SECONDS, [this] { SetHighlighted(false); });
}

void SpeechInputCancelUI::HandleCancelButtonClicked() {
    if (!_isInputLockedActive) return;
    TriggerCancel();
    speechInputUI->FinishLockActive();
}

void SpeechInputCancelUI::TriggerCancel() {
    OnCancel.Raise();
    GameManager::Instance->AnalyticsManager->TriggerVornSpeechPlayerCancel();
    GameManager::Instance->AudioManager->PlaySpeechInputCanceled();
    // Cleared at once, so a further click on the bin is ignored.
    _isInputLockedActive = false;
}

}  // namespace Velquor
