/*
 * Fades a spinner in when loading starts, and out only after loading has stayed off for a while.
 * Each change first cancels the planned fade-out, so a new wait within that time keeps the spinner
 * up.
 */
#include "ui/conversation/indicators/LoadingIndicatorUI.h"

#include "speech/ConversationLoadingStateTracker.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

VQ_REGISTER(LoadingIndicatorUI);

void LoadingIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, conversationLoadingStateTracker, spinnerRectTransform);
    VQ_FIELDS(fields, fadeOutDebounceTime, rotateSpeed, fadeInTime, fadeOutTime);
}

void LoadingIndicatorUI::FindComponents() {
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error("LoadingIndicatorUI could not find required components");
}

void LoadingIndicatorUI::Created() {
    Listen(conversationLoadingStateTracker->OnConversationLoadingChanged,
           [this](bool isLoading, const std::set<std::string>&) { HandleLoadingChanged(isLoading); });
}

void LoadingIndicatorUI::Update() {
    // Scaled by the frame time: at 200 degrees a second, a frame of 0.02 seconds turns it by 4
    // degrees.
    spinnerRectTransform->Rotate({0, 0, -rotateSpeed * Clock::DeltaTime()});
}

void LoadingIndicatorUI::HandleLoadingChanged(bool isLoading) {
    _scheduledFadeOut.Kill();
    if (isLoading) {
        _fadeUi->AnimateIn(fadeInTime, 0, false);
    } else {
        _scheduledFadeOut = After(fadeOutDebounceTime, [this] { _fadeUi->AnimateOut(fadeOutTime, 0); });
        // Keeps the delay independent of a slowed or paused game clock.
        _scheduledFadeOut.UseUnscaledTime();
    }
}

}  // namespace Velquor
