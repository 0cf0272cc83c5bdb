/*
 * Collects the loading reports of conversation, speech detection and speech synthesis in one set
 * of keys. Created connects each source to OnLoadingChanged under its own key, either through one
 * event that carries a bool or through a pair of start and end events. Loading lasts until the
 * last key is gone.
 */
#include "speech/ConversationLoadingStateTracker.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {

VQ_REGISTER(ConversationLoadingStateTracker);

void ConversationLoadingStateTracker::Describe(Fields& fields) {
    VQ_REQUIRED(fields, conversationController, speechDetectionController, speechSynthesisController);
}

void ConversationLoadingStateTracker::Track(const char* key, Event<bool>& changed) {
    // Only the pointer is captured, so a key must outlive the listener, as string literals do.
    Listen(changed, [this, key](bool isLoading) { OnLoadingChanged(key, isLoading); });
}

template <class Started, class Ended>
void ConversationLoadingStateTracker::Track(const char* key, Started& started, Ended& ended) {
    Listen(started, [this, key] { OnLoadingChanged(key, true); });
    Listen(ended, [this, key] { OnLoadingChanged(key, false); });
}

void ConversationLoadingStateTracker::Created() {
    Track("startConversation", conversationController->OnStartConversationLoadingChanged);
    Track("speakInConversation", conversationController->OnSpeakInConversationLoadingChanged);
    // Covers the gap between the end of push-to-talk and the end of detection.
    Track("speechDetectionProcessing", speechDetectionController->OnPushToTalkStopped,
          speechDetectionController->OnSpeechDetectionStopped);
    Track("speechSynthesis", speechSynthesisController->OnSpeechSynthesisQueued,
          speechSynthesisController->OnSpeechSynthesisFinished);
    Track("speechBuffering", speechSynthesisController->OnSpeechBufferingStarted,
          speechSynthesisController->OnSpeechBufferingEnded);
}

void ConversationLoadingStateTracker::OnLoadingChanged(const std::string& key, bool isLoading) {
    if (isLoading) {
        // Keys are not counted: after two starts in a row, one end clears the key. Ending an
        // absent key changes nothing.
        _currentLoadingKeys.insert(key);
    } else {
        _currentLoadingKeys.erase(key);
    }
    // Raised after the update, so listeners that ask IsLoading get the new state. If one of two
    // keys ends, they still receive true, with the other key.
    OnConversationLoadingChanged.Raise(IsLoading(), _currentLoadingKeys);
}

}  // namespace Velquor
