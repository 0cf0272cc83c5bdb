#pragma once

#include "ui/conversation/input/SpeechInputGesture.h"

namespace Velquor {

class SpeechInputLockIndicator;

/// Letting go of the talk button at or above the lock goes on recording hands-free.
class SpeechInputLockUI : public SpeechInputGesture {
private:
    void Describe(Fields& fields) override;

    SpeechInputIndicator& Indicator() const override;
    void ShowIndicator() override;
    bool IsPointerOnTarget() const override;
    void HandleTargetReached() override;
    void HandleButtonUp() override;

    Ref<SpeechInputLockIndicator> speechInputLockIndicator;
    Ref<Object> speechInputLockIndicatorTransform;
};

}  // namespace Velquor
