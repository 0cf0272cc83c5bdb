#pragma once

#include "ui/conversation/indicators/HandIndicator.h"

namespace Velquor {

class SpatialAudioSource;

/// Shows at a hand, for a moment, that its talk button was refused.
class SpeechNotPossibleIndicatorUI : public HandIndicator {
private:
    void Describe(Fields& fields) override;
    void Bind(ConversationController& conversation) override;

    void HandlePushToTalkPrevented(std::optional<VrManager::Hand> hand);

    Ref<SpatialAudioSource> audioSource;

    Tween _timeout;
};

}  // namespace Velquor
