#pragma once

#include "engine/Engine.h"
#include "records/speech/Voices.h"

namespace Velquor {

class VoiceHelper {
public:
    /// The backend voice if the learner wants it and the character has one; otherwise the cloud voice.
    static VoiceProvider ChooseVoiceProvider(const CharacterVoiceGameV2Dto& voice);
    /// False until a profile is loaded.
    static bool HasAdvancedVoiceEnabled();
    static bool HasElevenLabsVoice(const CharacterVoiceGameV2Dto& voice) { return voice.ElevenLabsVoice.has_value(); }
    /// The locale with which a cloud voice's key begins, such as "es-ES". A shorter key is taken whole.
    static std::string CloudLanguageOf(std::string_view voiceKey);
};

}  // namespace Velquor
