#pragma once

// The guide robot: it beams in, waves, looks at the learner and speaks in the origin language. Main thread.
//
//   Robot::TriggerTeleportIn();
//   robot->Speak("Hello!", [this] { ... });
//
// The template robot/Guide is a whole one. It stands on its origin, faces +Z and is invisible until it beams in.

#include "engine/Engine.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

class Animator;
class CustomDSP;
class LipSync;
class LipSyncAudioBridge;
class RobotAimConstraint;
class RobotTeleportAnimation;
class SpeechSynthesisController;

class Robot : public Component {
public:
    struct RobotVoice {
        std::string languageShortname;
        std::string azureLanguageName;
        std::string azureVoiceName;

        void Describe(Fields& fields) { VQ_FIELDS(fields, languageShortname, azureLanguageName, azureVoiceName); }
    };

    using Callback = std::function<void()>;

    /// Every robot in the scene follows these.
    static inline Event<> TriggerRobotTeleportIn;
    static inline Event<> TriggerRobotTeleportOut;
    static inline Event<std::string, Callback> TriggerRobotSpeak;

    static void TriggerTeleportIn() { TriggerRobotTeleportIn.Raise(); }
    static void TriggerTeleportOut() { TriggerRobotTeleportOut.Raise(); }
    static void TriggerSpeak(const std::string& text, const Callback& callback) {
        TriggerRobotSpeak.Raise(text, callback);
    }

    void TeleportIn();
    void TeleportOut();
    Task<> PlayWaveAnimation(float initialDelay);
    void LookAtTransform(Ref<Object> target);

    /// Falls back on the first voice.
    void InitializeVoiceForLanguage(const std::string& languageCode);
    /// The callback runs once the line has ended, also when it was stopped or could not be spoken.
    void Speak(std::string text, Callback callback);
    /// Fades out a line that is being heard.
    void StopSpeaking();

    /// From `Speak` until the line's first sentence is heard.
    bool IsSynthesizing() const { return _isSynthesizing; }
    /// From then until the line ends.
    bool IsSpeaking() const { return _isSpeaking; }
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() const { return speechSynthesisController; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleTalkingStarted(const TalkingInfo& sentence);
    void HandlePlaybackFinished(UtteranceId line);
    void StopGesturing();

    std::vector<RobotVoice> robotVoices;
    Ref<RobotTeleportAnimation> teleportAnimation;
    Ref<Animator> animator;
    Ref<SpeechSynthesisController> speechSynthesisController;
    Ref<LipSync> lipSync;
    Ref<LipSyncAudioBridge> lipSyncAudioBridge;
    Ref<CustomDSP> customDSP;
    Ref<RobotAimConstraint> bodyConstraint;
    Ref<RobotAimConstraint> headConstraint;
    float lookAtTargetWeight = 0.8f;

    Ref<Object> _lookAtTarget;
    UtteranceId _latestLine{};
    bool _isVisible = false;
    bool _isSynthesizing = false;
    bool _isSpeaking = false;
};

}  // namespace Velquor
