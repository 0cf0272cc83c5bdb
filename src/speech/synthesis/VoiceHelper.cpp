/*
 * Picks the voice provider from the learner's profile and the character's voice, and cuts the
 * locale from a cloud voice's key.
 */
#include "speech/synthesis/VoiceHelper.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "engine/core/Utf16.h"

namespace Velquor {

// Without a loaded profile this gives Azure, even if the character has a backend voice.
VoiceProvider VoiceHelper::ChooseVoiceProvider(const CharacterVoiceGameV2Dto& voice) {
    return HasAdvancedVoiceEnabled() && HasElevenLabsVoice(voice) ? VoiceProvider::ElevenLabs : VoiceProvider::Azure;
}

bool VoiceHelper::HasAdvancedVoiceEnabled() {
    const auto& profile = GameManager::Instance->ProfileManager->Profile;
    return profile && profile->IsUsingAdvancedVoice;
}

std::string VoiceHelper::CloudLanguageOf(std::string_view voiceKey) {
    constexpr int LOCALE_LENGTH = 5;
    return Utf16::Substring(voiceKey, 0, LOCALE_LENGTH);
}

}  // namespace Velquor
