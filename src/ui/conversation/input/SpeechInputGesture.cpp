/*
 * Tracks a held talk button frame by frame and drives the indicator of the derived class. A press
 * starts the tracking, and the derived HandleButtonUp must clear the pressed flag to end it.
 */
#include "ui/conversation/input/SpeechInputGesture.h"

#include "conversation/ConversationController.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSpace.h"
#include "ui/conversation/input/SpeechInputIndicator.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {

void SpeechInputGesture::Describe(Fields& fields) {
    VQ_REQUIRED(fields, conversationController, speechInputUI, speechInputButtonTransform);
}

void SpeechInputGesture::Created() {
    Listen(SpeechInputUI::OnButtonDown, [this] { _isSpeechInputButtonPressed = true; });
    Listen(SpeechInputUI::OnButtonUp, [this] { HandleButtonUp(); });
    Listen(conversationController->OnSpeakInConversationLoadingChanged, [this] { Indicator().Hide(); });
}

// Takes one step per frame: the indicator is shown in one frame, and its target is tested from the
// next. Acting only on a change gives one HandleTargetReached per entry.
void SpeechInputGesture::Update() {
    if (!_isSpeechInputButtonPressed) return;
    if (IsPointerInCircle(*speechInputButtonTransform)) {
        Indicator().Hide();
    } else if (!Indicator().IsShown()) {
        ShowIndicator();
    } else if (const bool isOnTarget = IsPointerOnTarget(); isOnTarget != _isIndicatorHighlighted) {
        SetHighlighted(isOnTarget);
        if (isOnTarget) HandleTargetReached();
    }
}

void SpeechInputGesture::ShowIndicator() {
    Indicator().Show();
}

void SpeechInputGesture::SetHighlighted(bool highlighted) {
    _isIndicatorHighlighted = highlighted;
    highlighted ? Indicator().HighlightOn() : Indicator().HighlightOff();
}

bool SpeechInputGesture::IsPointerInCircle(const Object& object) {
    const std::optional<Vec2> pointer = UiSpace::ScreenToLocal(object, Input::MousePosition());
    // Measured from the object's local origin: at a width of 120, the point (36, 48) lies exactly
    // on the edge and counts. A pointer without a local position does not.
    return pointer && glm::length(*pointer) <= object.Width() / 2;
}

}  // namespace Velquor
