/*
 * Answers a refused push-to-talk at this hand with the indicator, haptics and a sound, and hides
 * it after two seconds or as soon as a recording starts at the same hand.
 */
#include "ui/conversation/indicators/SpeechNotPossibleIndicatorUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "services/audio/AudioManager.h"
#include "services/audio/SpatialAudioSource.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {
namespace {

constexpr float SHOW_SECONDS = 2;

}  // namespace

VQ_REGISTER(SpeechNotPossibleIndicatorUI);

void SpeechNotPossibleIndicatorUI::Describe(Fields& fields) {
    HandIndicator::Describe(fields);
    VQ_REQUIRED(fields, audioSource);
}

void SpeechNotPossibleIndicatorUI::Bind(ConversationController& conversation) {
    SpeechDetectionControllerV2& recorder = *conversation.SpeechDetectionController;
    Follow(conversation.OnConversationEnded, [this] { StopFollowing(); });
    Follow(recorder.OnPushToTalkPrevented, &SpeechNotPossibleIndicatorUI::HandlePushToTalkPrevented);
    Follow(recorder.OnPushToTalkStarted, [this](std::optional<VrManager::Hand> hand) {
        if (hand == belongsToHand) Hide();
    });
}

void SpeechNotPossibleIndicatorUI::HandlePushToTalkPrevented(std::optional<VrManager::Hand> hand) {
    if (hand != belongsToHand || !Show()) return;
    GameManager::Instance->VrManager->TriggerHapticsPushToTalkPrevented(belongsToHand);
    GameManager::Instance->AudioManager->PlaySpeechInputNotPossible();
    // A recording may have hidden the indicator while its timeout still ran. Left alive, with a
    // new refusal one second after the first, that timeout would hide the new showing after one
    // second instead of two.
    _timeout.Kill();
    _timeout = After(SHOW_SECONDS, [this] { Hide(); });
}

}  // namespace Velquor
