#pragma once

#include "records/character/Character.h"
#include "speech/synthesis/SpeechEvents.h"

namespace VelquorShared {
struct ReactToSpeakResponseDto;
struct TextWithTokenInfoGameDto;
}  // namespace VelquorShared

namespace Velquor {

class CharacterAnimatorV2;
class CharacterGenerator;
class CharacterVoiceController;
class EyeGaze;
class FacialExpressions;
class LipSync;
class LipSyncAudioBridge;
class SpeechSynthesisController;

/// The character of a conversation. It builds the body, speaks through the voice on its own object, and moves face,
/// gaze and hands to match. Left alone for a while, its attention wanders.
class CharacterController : public Component {
public:
    struct CharacterSpeechInfo {
        std::string Text;
        /// The learner asked to hear the line again.
        bool IsRepeating = false;
        /// Always present. Its length is 0 for a line that could not be played.
        std::optional<SpeechPlaybackInfo> PlaybackInfo;
    };

    /// Left unfocused, the gaze keeps to the learner less and less, from the most to the least over the full time,
    /// and at the threshold the character begins to idle as one who waits long. Seconds where they are times.
    static constexpr float FOCUS_OFF_AFFINITY_MIN = 0.2f;
    static constexpr float FOCUS_OFF_AFFINITY_MAX = 1;
    static constexpr float FOCUS_OFF_AFFINITY_MAX_TIME = 20;
    static constexpr float FOCUS_OFF_AFFINITY_UPDATE_INTERVAL = 5;
    static constexpr float FOCUS_OFF_AFFINITY_IDLE_CHANGE_THRESHOLD = 0.7f;

    /// A line was handed to the voice, and is not heard yet.
    Event<std::string> OnCharacterSpeakText;
    Event<CharacterSpeechInfo> OnCharacterStartSpeaking;
    /// Also for a line that could not be played, but not for one that was stopped.
    Event<CharacterSpeechInfo> OnCharacterFinishSpeaking;

    void Initialize(const std::string& languageCode, const CharacterGameDto& characterDto);

    UtteranceId SpeakText(const TextWithTokenInfoGameDto& textWithTokenInfo, bool isRepeating = false,
                          float rateModifier = 1, std::optional<float> extraRateModifier = {},
                          std::optional<int> initialPlaybackDelayMs = {});
    void StopSpeaking();
    bool IsSpeaking() const;

    Task<> Wave();
    void WaveWithNextSpeak() { _waveWithNextSpeak = true; }
    void RaiseEyebrows();
    void Smile();
    void ReactToSpeak(const ReactToSpeakResponseDto& reactToSpeakDto);
    void SetThinking(bool isThinking);

    void LookAtTransform(Ref<Object> target);
    Task<> FocusOnTargetStart();
    void FocusOnTargetEnd();
    void OnPlayerStartSpeaking() { FocusOnTargetStart(); }
    void OnPlayerStopSpeaking() { FocusOnTargetEnd(); }

    /// The body. This and its mouth are empty before `Initialize`.
    Ref<Object> GetSceneObject() const { return _character; }
    Ref<LipSync> GetLipSync() const { return _lipSync; }
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() const;
    Ref<CharacterVoiceController> GetCharacterVoiceController() const;
    Ref<CharacterGenerator> GetCharacterGenerator() const;

private:
    void Created() override;

    void HandlePlaybackStarted(const SpeechPlaybackInfo& info);
    void HandlePlaybackCancelled(UtteranceId utterance);
    void HandlePlaybackFinished(UtteranceId utterance);
    Task<> UpdateAnimationsAccordingToTimeSinceFocus();

    Ref<Object> _character;
    Ref<LipSync> _lipSync;
    Ref<CharacterAnimatorV2> _characterAnimator;
    Ref<FacialExpressions> _characterExpressionPlayer;
    Ref<EyeGaze> _characterEyes;

    /// Those that are queued or being spoken.
    std::map<UtteranceId, CharacterSpeechInfo> _lines;
    bool _waveWithNextSpeak = false;
    bool _isFocusedOnTarget = false;
    double _lastFocusedAt = 0;
};

}  // namespace Velquor
