#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationController;
class SpeechInputIndicator;
class SpeechInputUI;

/// Follows the finger while the talk button is held. Its indicator shows once the finger has left the button, and is
/// highlighted while the finger is on it. The highlight outlasts the finger's return to the button.
class SpeechInputGesture : public Component {
protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// Whether the pointer is in the circle that is as wide as the object.
    static bool IsPointerInCircle(const Object& object);
    void SetHighlighted(bool highlighted);

    /// Its loading hides the indicator.
    Ref<ConversationController> conversationController;
    Ref<SpeechInputUI> speechInputUI;

    bool _isSpeechInputButtonPressed = false;
    bool _isIndicatorHighlighted = false;

private:
    virtual SpeechInputIndicator& Indicator() const = 0;
    virtual void ShowIndicator();
    virtual bool IsPointerOnTarget() const = 0;
    virtual void HandleTargetReached() = 0;
    virtual void HandleButtonUp() = 0;

    void Update() override;

    Ref<Object> speechInputButtonTransform;
};

}  // namespace Velquor
