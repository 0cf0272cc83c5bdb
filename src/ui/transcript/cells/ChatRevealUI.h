#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A part of a message that shows only while the message is expanded. Its object needs a `CanvasGroup`.
class ChatRevealUI : public Component {
public:
    void SetShown(bool shown);
    /// Fades and scales from the opposite state.
    void AnimateTo(bool shown);

private:
    void Describe(Fields& fields) override;
    void Apply(bool shown);

    float hiddenScale = 0.5f;
    float scaleDuration = 0.25f;

    Sequence _sequence;
};

}  // namespace Velquor
