#pragma once

#include "engine/Engine.h"
#include "speech/recognition/PushToTalkChange.h"

namespace Velquor {

class SpeechInputUI : public Component {
public:
    static inline Event<PushToTalkChange> OnPushToTalkChange;
};

}  // namespace Velquor
