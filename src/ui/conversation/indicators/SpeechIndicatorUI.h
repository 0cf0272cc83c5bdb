#pragma once

#include "ui/conversation/indicators/HandIndicator.h"
#include "ui/conversation/indicators/LoudnessWindow.h"

namespace Velquor {

class LoudnessAnalyzer;
class PushToTalkController;
class SpeechDetectionController;

/// Shows at a hand that its talk button is recording, in a conversation or for spoken feedback.
class SpeechIndicatorUI : public HandIndicator {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation) override;

    /// Spoken feedback is followed apart from the conversation: each comes and goes on its own.
    std::vector<Subscription> SubscribeTo(PushToTalkController& recorder, LoudnessAnalyzer& analyzer);
    void HandlePushToTalkStarted(std::optional<VrManager::Hand> hand);
    void HandlePushToTalkStopped(std::optional<VrManager::Hand> hand);
    void HandleLoudnessAnalyzed(float loudness, float averageLoudness);

    Ref<Object> audioVisualizationCircle;
    float audioVisualizationMinScale = 1.2f;
    float audioVisualizationMaxScale = 2.6f;
    float audioVisualizationSampleTime = 0.2f;

    LoudnessWindow _window;
    std::vector<Subscription> _feedbackRecorder;
};

}  // namespace Velquor
