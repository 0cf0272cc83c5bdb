#pragma once

#include "speech/synthesis/CharacterVoiceController.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

/// The character of a conversation.
class CharacterController : public Component {
public:
    struct CharacterSpeechInfo {
        std::string Text;
        bool IsRepeating = false;
        SpeechPlaybackInfo PlaybackInfo;
    };

    Event<CharacterSpeechInfo> OnCharacterStartSpeaking;
    Event<std::string> OnCharacterSpeakText;

    bool IsSpeaking() const { return Require<CharacterVoiceController>()->IsSpeaking(); }
};

}  // namespace Velquor
