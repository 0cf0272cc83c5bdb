#pragma once

#include "app/managers/VrManager.h"
#include "engine/Engine.h"
#include "speech/recognition/PushToTalkChange.h"

namespace Velquor {

class CharacterController;
class ConversationController;
class ConversationLoadingStateTracker;
class InputActions;

/// What the two speech detection controllers share: it turns the talk key, the headset's talk buttons and the talk
/// button on the screen into presses, each with one start and one end. Times are real time.
class PushToTalkController : public Component {
public:
    /// None for the keyboard and the screen.
    using Hand = std::optional<VrManager::Hand>;

    /// A press that lasts no longer than this is cancelled.
    static constexpr float PUSH_TO_TALK_DURATION_THRESHOLD = 0.3f;

    Event<> OnSpeechDetectionStarted;
    /// An attempt has ended, whatever its outcome.
    Event<> OnSpeechDetectionStopped;
    Event<Hand> OnPushToTalkStarted;
    Event<Hand> OnPushToTalkStopped;
    Event<Hand> OnPushToTalkPrevented;
    /// A press was let go too soon to be sent, and is cancelled. Raised before it stops.
    Event<Hand> OnPushToTalkTooShort;

    bool enableSpeechDetection = true;

    /// From a press until its recording has stopped.
    bool IsListening() const { return _pushToTalkActive; }

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// While a reply is loading, the character is speaking or the conversation is finishing.
    bool IsConversationBusy() const;
    double PressSeconds() const { return Clock::RealTime() - _pushToTalkStartedTime; }
    /// Ends the running press at once, as cancelled, since the app is pausing. `hand` is what listeners are told.
    void InterruptPress(Hand hand);
    /// Ends the running press at once, as its recorder can go on no longer, and has the recording sent unless it was
    /// cancelled.
    void EndPressNow(Hand hand, bool cancel);

    Ref<ConversationController> conversationController;
    Ref<CharacterController> characterController;

    bool _isInitialized = false;
    Hand _detectionRunningOnHand;

private:
    virtual bool AllowsChange(PushToTalkChange change, Hand hand) = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording(bool cancel) = 0;

    void ListenToAction(const std::string& name, Hand hand);
    void HandlePushToTalk(PushToTalkChange change, Hand hand);
    void StartPress(Hand hand);
    Task<> ReleasePress(Hand hand);
    void EndPress(Hand hand);

    Ref<ConversationLoadingStateTracker> conversationLoadingStateTracker;
    Ref<InputActions> playerControls;
    /// Recording goes on this long after a release, so that the last word is whole.
    int pushToTalkDelayMs = 200;

    bool _pushToTalkActive = false;
    bool _wasCancelled = false;
    double _pushToTalkStartedTime = 0;
    double _characterSpeaksUntil = 0;
    Task<> _release;
};

}  // namespace Velquor
