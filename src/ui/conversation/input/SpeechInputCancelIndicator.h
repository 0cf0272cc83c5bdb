#pragma once

#include "ui/conversation/input/SpeechInputIndicator.h"

namespace Velquor {

/// The bin beside the talk button. It takes pointers only while it is shown.
class SpeechInputCancelIndicator : public SpeechInputIndicator {
public:
    void Show() override;
    void Hide() override;
    void HighlightOn() override;
    void HighlightOff() override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowIcon(bool highlighted);

    Ref<Object> iconDefault;
    Ref<Object> iconHighlighted;
};

}  // namespace Velquor
