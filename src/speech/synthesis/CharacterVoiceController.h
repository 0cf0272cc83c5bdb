#pragma once

#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {

class LipSyncAudioBridge;

/// A character's voice: the cloud voice or the backend voice of its record, as the learner's profile has it.
class CharacterVoiceController : public Component {
public:
    /// The slowest that a cloud voice speaks, in percent.
    static constexpr int MIN_VOICE_RATE = -35;

    /// May be called again for another character. The bridge needs a `CustomDSP` on this object.
    void Initialize(const std::string& languageCode, CharacterVoiceGameV2Dto voice,
                    Ref<LipSyncAudioBridge> lipSyncAudioBridge = {}, Ref<Object> spatialSource = {});
    bool IsInitialized() const { return _voice.has_value(); }

    /// This and the voice's three settings throw before `Initialize`.
    UtteranceId SpeakText(const TextWithTokenInfoGameDto& text, float rateModifier = 1,
                          std::optional<float> extraRateModifier = {}, std::optional<int> initialPlaybackDelayMs = {},
                          Ref<TextField> textField = {});
    void StopSpeaking() { speechSynthesisController->StopSpeaking(); }
    bool IsSpeaking() const { return speechSynthesisController->IsSpeaking(); }
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() const { return speechSynthesisController; }

    float GetPitch() const { return _voice.value().VoicePitch; }
    float GetRate() const { return _voice.value().VoiceRate; }
    int GetExtraPausesMs() const { return _voice.value().ExtraPausesMs; }

private:
    void Describe(Fields& fields) override;
    void LoadPhraseTags(const std::string& languageCode);

    Ref<SpeechSynthesisController> speechSynthesisController;
    Ref<SpeechTagSettings> speechTagSettings;

    /// The one that was chosen.
    std::optional<VoiceProviderGameDto> _voice;
};

}  // namespace Velquor
