#pragma once

#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {

/// The cloud voice that reads out the texts of the learning screens, through the speaker on its own object.
class AssistantVoiceController : public Component {
public:
    Event<std::string> OnAssistantVoiceSpeakText;

    Ref<SpeechSynthesisController> SpeechController() const { return Find<SpeechSynthesisController>(); }

    void Initialize(std::string languageCode, const AssistantVoiceGameV2Dto& voice);
    bool IsInitialized() const { return _voice.has_value(); }

    /// Throws before `Initialize`.
    UtteranceId SpeakText(const std::string& text, float rateModifier = 1, Ref<TextField> textField = {});
    bool IsSpeaking() const { return SpeechController()->IsSpeaking(); }

private:
    void Created() override;

    std::optional<VoiceProviderGameDto> _voice;
};

}  // namespace Velquor
