/*
 * Declares two static events that carry a SpeechDetectionController, so listeners can subscribe
 * without an instance of the component.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

class SpeechDetectionController;

class SessionFeedbackMessageUI : public Component {
public:
    static inline Event<Ref<SpeechDetectionController>> OnFeedbackSpeechDetectionStarted;
    static inline Event<Ref<SpeechDetectionController>> OnFeedbackSpeechDetectionEnded;
};

}  // namespace Velquor
