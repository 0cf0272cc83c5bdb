/*
 * Ties one character's voice record to a speech synthesis controller. `Initialize` picks the
 * ElevenLabs or the Azure voice of the record, keeps it in `_voice` and sets the controller up for
 * it. `SpeakText` then takes pitch, rate and extra pauses from `_voice` and queues the text with
 * the controller, so `Initialize` has to come first. Without it, reading the empty optional throws
 * before anything is queued.
 */
#include "speech/synthesis/CharacterVoiceController.h"

#include "app/GameManager.h"
#include "app/managers/InfoManager.h"
#include "platform/ErrorReporting.h"
#include "speech/audio/CustomDSP.h"
#include "speech/synthesis/VoiceHelper.h"

namespace Velquor {
namespace {

constexpr const char* NO_PREVIEW_VOICE =
    "We have no preview voice available for this character/language. Using default voice instead.";
constexpr float NOTICE_SECONDS = 2;

void NoteVoice(std::string_view details) {
    const std::string message = fmt::format("CharacterVoiceController initialize; {}", details);
    ErrorReporting::AddBreadcrumb(message, "");
    Log::Info("{}", message);
}

}  // namespace

VQ_REGISTER(CharacterVoiceController);

// The controller has to be there, since the other methods use it without a check. The tag settings
// may be absent, and `Initialize` then leaves out the phrase tags.
void CharacterVoiceController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, speechSynthesisController);
    VQ_FIELDS(fields, speechTagSettings);
    fields.SetMissingText("CharacterVoiceController could not find required components");
}

void CharacterVoiceController::Initialize(const std::string& languageCode, CharacterVoiceGameV2Dto voice,
                                          Ref<LipSyncAudioBridge> lipSyncAudioBridge, Ref<Object> spatialSource) {
    // Without a spatial source the controller keeps the one it has.
    if (spatialSource) speechSynthesisController->middlewareSoundSource = spatialSource;
    if (const auto customDsp = Find<CustomDSP>()) customDsp->Initialize(speechSynthesisController, lipSyncAudioBridge);
    if (speechTagSettings) LoadPhraseTags(languageCode);
    // Both checks read the whole record, so they have to run before the branch below moves a voice
    // out of it. The notice does not end the setup, which goes on with whichever voice is chosen.
    if (VoiceHelper::HasAdvancedVoiceEnabled() && !VoiceHelper::HasElevenLabsVoice(voice)) {
        GameManager::Instance->InfoManager->ShowNewInfo(NO_PREVIEW_VOICE, NOTICE_SECONDS, false, 0, false);
    }

    if (VoiceHelper::ChooseVoiceProvider(voice) == VoiceProvider::ElevenLabs) {
        // The record is this call's own copy, so its part can be moved out. From here on the key
        // is read from `_voice`, as the moved-from member may be empty.
        _voice = std::move(voice.ElevenLabsVoice);
        NoteVoice(fmt::format("ElevenLabs; voiceId: {}", _voice->VoiceKey));
        speechSynthesisController->InitializeVoiceElevenLabs(languageCode, _voice->VoiceKey);
    } else {
        _voice = std::move(voice.AzureVoice);
        // The cloud language is taken from the voice's key and goes along beside `languageCode`,
        // from which it may differ.
        const std::string cloudLanguage = VoiceHelper::CloudLanguageOf(_voice->VoiceKey);
        NoteVoice(fmt::format("Azure; voiceKey: {}; langKey: {}", _voice->VoiceKey, cloudLanguage));
        speechSynthesisController->InitializeVoiceAzure(languageCode, cloudLanguage, _voice->VoiceKey);
    }
}

// The modifier scales the record's rate: 20 with a modifier of 1.5 becomes 30, and 0 stays 0 with
// any finite modifier. `extraRateModifier` is not multiplied in but travels separately, and
// `ElevenLabsSpeechPlayback` uses it as the speed of a whole reply.
UtteranceId CharacterVoiceController::SpeakText(const TextWithTokenInfoGameDto& text, float rateModifier,
                                                std::optional<float> extraRateModifier,
                                                std::optional<int> initialPlaybackDelayMs, Ref<TextField> textField) {
    return speechSynthesisController->QueueSpeech({.text = text.Text,
                                                   .pitch = GetPitch(),
                                                   .rate = GetRate() * rateModifier,
                                                   .extraPausesMs = GetExtraPausesMs(),
                                                   .textWithTokenInfo = text,
                                                   .extraRateModifier = extraRateModifier,
                                                   .initialPlaybackDelayMs = initialPlaybackDelayMs,
                                                   .textField = textField});
}

// Takes the first entry whose language equals the code exactly, so `en` does not find `en-US`.
// Without a match the controller is not called.
void CharacterVoiceController::LoadPhraseTags(const std::string& languageCode) {
    const auto& languages = speechTagSettings->languageSpeechTagPhrases;
    const auto entry = std::ranges::find(languages, languageCode, &LanguageSpeechTagPhrase::language);
    if (entry == languages.end()) return Log::Warning("No speech tags found for language: {}", languageCode);
    speechSynthesisController->SetPhraseTags(entry->phraseTags);
}

}  // namespace Velquor
