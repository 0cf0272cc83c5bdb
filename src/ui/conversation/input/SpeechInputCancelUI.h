#pragma once

#include "ui/conversation/input/SpeechInputGesture.h"

namespace Velquor {

class ButtonUI;
class SpeechInputCancelIndicator;

/// Letting go of the talk button on the bin throws the recording away. In hands-free mode the bin is a button.
///
/// Create it before the `SpeechInputLockUI`: it must see a release before that release locks the recording.
class SpeechInputCancelUI : public SpeechInputGesture {
public:
    /// Comes before the stop of the recording.
    static inline Event<> OnCancel;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    SpeechInputIndicator& Indicator() const override;
    bool IsPointerOnTarget() const override { return IsPointerInCircle(*speechInputCancelIndicatorTransform); }
    void HandleTargetReached() override;
    void HandleButtonUp() override;

    void HandleLockedActiveChanged(bool locked);
    void HandleCancelButtonUp();
    void HandleCancelButtonClicked();
    void TriggerCancel();

    Ref<SpeechInputCancelIndicator> speechInputCancelIndicator;
    Ref<ButtonUI> speechInputCancelButton;
    Ref<Object> speechInputCancelIndicatorTransform;

    bool _isInputLockedActive = false;
};

}  // namespace Velquor
