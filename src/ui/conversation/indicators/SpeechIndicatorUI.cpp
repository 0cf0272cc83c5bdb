/*
 * Turns push-to-talk events into a hand indicator with haptics and a circle that swells with
 * loudness. Two sources feed the same three handlers: the recorder of the bound conversation,
 * through Follow, and the recorder of spoken feedback, through subscriptions that are kept and
 * ended here. A start for this hand shows the indicator and restarts the loudness window, samples
 * then drive the circle while it is shown, and a stop hides it.
 */
#include "ui/conversation/indicators/SpeechIndicatorUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "progression/summary/feedback/SessionFeedbackMessageUI.h"
#include "speech/recognition/AudioAnalyzer.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {
namespace {

/// A mean sample of a hundredth swells the circle to its full size.
constexpr float LOUDNESS_GAIN = 100;

}  // namespace

VQ_REGISTER(SpeechIndicatorUI);

void SpeechIndicatorUI::Describe(Fields& fields) {
    HandIndicator::Describe(fields);
    VQ_REQUIRED(fields, audioVisualizationCircle);
    VQ_FIELDS(fields, audioVisualizationMinScale, audioVisualizationMaxScale, audioVisualizationSampleTime);
}

void SpeechIndicatorUI::Created() {
    HandIndicator::Created();
    Listen(SessionFeedbackMessageUI::OnFeedbackSpeechDetectionStarted, [this](Ref<SpeechDetectionController> recorder) {
        // Ended before the list is overwritten, so that a second start without an end in between
        // does not leave the handlers on two recorders.
        for (Subscription& subscription : _feedbackRecorder) subscription.End();
        _feedbackRecorder = SubscribeTo(*recorder, *recorder->AudioAnalyzer);
    });
    Listen(SessionFeedbackMessageUI::OnFeedbackSpeechDetectionEnded, [this] {
        for (Subscription& subscription : std::exchange(_feedbackRecorder, {})) subscription.End();
    });
}

void SpeechIndicatorUI::Bind(ConversationController& conversation) {
    SpeechDetectionControllerV2& recorder = *conversation.SpeechDetectionController;
    Follow(conversation.OnConversationEnded, [this] {
        StopFollowing();
        Hide();
    });
    Follow(recorder.OnPushToTalkStarted, &SpeechIndicatorUI::HandlePushToTalkStarted);
    Follow(recorder.OnPushToTalkStopped, &SpeechIndicatorUI::HandlePushToTalkStopped);
    Follow(recorder.GetAudioAnalyzer().OnLoudnessAnalyzed, &SpeechIndicatorUI::HandleLoudnessAnalyzed);
}

std::vector<Subscription> SpeechIndicatorUI::SubscribeTo(PushToTalkController& recorder, LoudnessAnalyzer& analyzer) {
    return {Listen(recorder.OnPushToTalkStarted, &SpeechIndicatorUI::HandlePushToTalkStarted),
            Listen(recorder.OnPushToTalkStopped, &SpeechIndicatorUI::HandlePushToTalkStopped),
            Listen(analyzer.OnLoudnessAnalyzed, &SpeechIndicatorUI::HandleLoudnessAnalyzed)};
}

void SpeechIndicatorUI::HandlePushToTalkStarted(std::optional<VrManager::Hand> hand) {
    // Show() is reached only for this hand, and a false from it also skips the haptics and the
    // restart.
    if (hand != belongsToHand || !Show()) return;
    GameManager::Instance->VrManager->TriggerHapticsPushToTalkStarted(belongsToHand);
    _window.Restart();
}

void SpeechIndicatorUI::HandlePushToTalkStopped(std::optional<VrManager::Hand> hand) {
    if (hand == belongsToHand && Hide()) GameManager::Instance->VrManager->TriggerHapticsPushToTalkStopped(*hand);
}

void SpeechIndicatorUI::HandleLoudnessAnalyzed(float loudness, float averageLoudness) {
    // Loudness events name no hand, so this check keeps the circle still at a hand that is not
    // talking.
    if (!_isShown) return;
    const std::optional<float> mean = _window.Add(loudness, audioVisualizationSampleTime);
    if (!mean) return;
    // With the default scales a mean of 0.005 gives 0.5, halfway from 1.2 to 2.6, so a scale of
    // 1.9.
    const Vec3 scale(Lerp(audioVisualizationMinScale, audioVisualizationMaxScale, *mean * LOUDNESS_GAIN));
    Animate(audioVisualizationCircle, Prop::Scale, scale, audioVisualizationSampleTime).SetEase(Ease::InOutCubic);
}

}  // namespace Velquor
