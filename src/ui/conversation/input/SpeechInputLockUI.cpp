/*
 * Turns a release of the talk button into a locked recording if the lock is highlighted, and
 * otherwise just hides the lock. The base class follows the pointer and sets the highlight; this
 * class supplies the target area and the ending.
 */
#include "ui/conversation/input/SpeechInputLockUI.h"

#include "app/GameManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSpace.h"
#include "services/HapticsManager.h"
#include "ui/conversation/input/SpeechInputLockIndicator.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

constexpr float LOCK_EFFECT_SECONDS = 0.6f;

}  // namespace

VQ_REGISTER(SpeechInputLockUI);

void SpeechInputLockUI::Describe(Fields& fields) {
    SpeechInputGesture::Describe(fields);
    VQ_REQUIRED(fields, speechInputLockIndicator, speechInputLockIndicatorTransform);
}

SpeechInputIndicator& SpeechInputLockUI::Indicator() const {
    return *speechInputLockIndicator;
}

void SpeechInputLockUI::ShowIndicator() {
    // The last lock leaves the pill closed, so it is opened before it becomes visible.
    speechInputLockIndicator->LockEffectOffInstant();
    speechInputLockIndicator->Show();
}

bool SpeechInputLockUI::IsPointerOnTarget() const {
    const Object& target = *speechInputLockIndicatorTransform;
    const std::optional<Vec2> pointer = UiSpace::ScreenToLocal(target, Input::MousePosition());
    // Only the lower edge counts, so a finger that slides past the lock or to its side still
    // locks.
    return pointer && pointer->y >= target.LocalRect().min.y;
}

void SpeechInputLockUI::HandleTargetReached() {
    GameManager::Instance->HapticsManager->TriggerHoverSpeechInputLock();
}

void SpeechInputLockUI::HandleButtonUp() {
    _isSpeechInputButtonPressed = false;
    if (!_isIndicatorHighlighted) return Indicator().Hide();

    speechInputUI->LockActive();
    SetHighlighted(false);
    speechInputLockIndicator->LockEffectOn();
    // The closing takes 0.35 s, so the closed pill stays for another 0.25 s before it hides.
    After(LOCK_EFFECT_SECONDS, [this] { Indicator().Hide(); });
}

}  // namespace Velquor
