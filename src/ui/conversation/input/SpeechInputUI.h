#pragma once

// The talk control: hold the button to speak, or tap it to speak hands-free until the next tap. It records nothing
// itself. The speech controllers listen to its static events, and it shows what the active conversation's controller
// reports back.
//
// The template conversation/hud/TalkButton also works without a conversation: its host then calls `FollowRecorder`,
// `Show` and `Hide`. conversation/hud/TalkControl adds the gestures that lock and throw away a recording, and needs the
// conversation that they follow.

#include "records/speech/SpeechToText.h"
#include "speech/recognition/PushToTalkChange.h"
#include "ui/conversation/ConversationFollower.h"

namespace Velquor {

class AudioVisualizationCircleUI;
class ButtonUI;
class FadeUI;
class LoudnessAnalyzer;
class PushToTalkController;
class SpeechDetectionController;
class SpeechInputButtonUI;

class SpeechInputUI : public ConversationFollower {
public:
    /// Outside hands-free mode, just before the start.
    static inline Event<> OnButtonDown;
    /// On every release, before it is decided what the release means. A listener may still lock or cancel.
    static inline Event<> OnButtonUp;
    static inline Event<PushToTalkChange> OnPushToTalkChange;
    static inline Event<bool> OnLockedActiveChanged;

    /// With the button ready for a press.
    void Show();
    void Hide();
    /// Shows what an initialised recorder outside a conversation reports, in place of whatever was followed before.
    void FollowRecorder(SpeechDetectionController& recorder);

    /// Starts hands-free mode, unless the recorder has ended the press already.
    void LockActive();
    /// Ends hands-free mode, and with it the recording.
    void FinishLockActive();

    bool IsInteractable() const { return _isInteractable; }
    /// Does nothing while the state is locked.
    void SetInteractable(bool value);
    void SetInteractableLocked(bool locked) { _isInteractableLocked = locked; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation) override;

    void HandleButtonDown();
    void HandleButtonUp();
    void HandleButtonClicked();

    void HandleLoadingChanged(bool isLoading);
    void BeginLearnersTurn();
    void ShowIfLearnersTurn();

    void FollowPresses(PushToTalkController& recorder, LoudnessAnalyzer& analyzer);
    void HandlePushToTalkStarted();
    void HandlePushToTalkStopped();
    void HandleSpeechDetected(SpeechToTextType type);
    void HandleSpeechNotRecognized(SpeechToTextType type);
    void HandleSpeechNoResult();

    Ref<ButtonUI> button;
    Ref<AudioVisualizationCircleUI> audioVisualizationCircleUI;

    Ref<FadeUI> _fadeUI;
    Ref<SpeechInputButtonUI> _speechInputButton;
    std::optional<double> _buttonDownAt;
    std::optional<double> _buttonUpAt;
    bool _isLearnersTurn = false;
    bool _isLockedActive = false;
    /// The recorder has stopped since the last press, which leaves nothing to go on with hands-free.
    bool _isPressEnded = false;
    bool _isRecognizedSpeechFocused = false;
    bool _isInteractable = false;
    bool _isInteractableLocked = false;
};

}  // namespace Velquor
