#pragma once

#include "engine/Engine.h"

namespace Velquor {

class RecognizedSpeechUI : public Component {
public:
    static inline Event<bool> OnFocusRecognizedSpeechChanged;
};

}  // namespace Velquor
