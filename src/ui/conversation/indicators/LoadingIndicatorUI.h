#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConversationLoadingStateTracker;
class FadeUI;

/// A spinner that slowly appears while the conversation waits for anything, and outlasts short gaps between waits.
class LoadingIndicatorUI : public Component {
private:
    void Describe(Fields& fields) override;
    void FindComponents() override;
    void Created() override;
    void Update() override;

    void HandleLoadingChanged(bool isLoading);

    Ref<ConversationLoadingStateTracker> conversationLoadingStateTracker;
    Ref<Object> spinnerRectTransform;
    float fadeOutDebounceTime = 1;
    /// Degrees a second.
    float rotateSpeed = 200;
    float fadeInTime = 3;
    float fadeOutTime = 0.25f;

    Ref<FadeUI> _fadeUi;
    Tween _scheduledFadeOut;
};

}  // namespace Velquor
