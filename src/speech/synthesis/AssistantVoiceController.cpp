/*
 * Passes texts to the speech controller with the rate and pauses of the voice chosen in
 * `Initialize`, which has to come before the first text.
 */
#include "speech/synthesis/AssistantVoiceController.h"

#include "speech/synthesis/VoiceHelper.h"

namespace Velquor {

VQ_REGISTER(AssistantVoiceController);

void AssistantVoiceController::Created() {
    // Fails at creation, since the other methods use the controller without checking it.
    if (!SpeechController()) throw std::runtime_error("AssistantVoiceController could not find required components");
}

void AssistantVoiceController::Initialize(std::string languageCode, const AssistantVoiceGameV2Dto& voice) {
    _voice = voice.AzureVoice;
    SpeechController()->InitializeVoiceAzure(std::move(languageCode), VoiceHelper::CloudLanguageOf(_voice->VoiceKey),
                                             _voice->VoiceKey);
}

UtteranceId AssistantVoiceController::SpeakText(const std::string& text, float rateModifier, Ref<TextField> textField) {
    const VoiceProviderGameDto& voice = _voice.value();
    // The modifier scales the voice's own rate: 1.2 with a modifier of 0.5 is spoken at 0.6.
    const UtteranceId id = SpeechController()->QueueSpeech({.text = text,
                                                            .rate = voice.VoiceRate * rateModifier,
                                                            .extraPausesMs = voice.ExtraPausesMs,
                                                            .textField = textField});
    // Tells that the text was queued, not that it is being heard.
    OnAssistantVoiceSpeakText.Raise(text);
    return id;
}

}  // namespace Velquor
