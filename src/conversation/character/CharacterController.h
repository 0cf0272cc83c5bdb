#pragma once

#include "speech/synthesis/CharacterVoiceController.h"

namespace Velquor {

/// The character of a conversation.
class CharacterController : public Component {
public:
    bool IsSpeaking() const { return Require<CharacterVoiceController>()->IsSpeaking(); }
};

}  // namespace Velquor
