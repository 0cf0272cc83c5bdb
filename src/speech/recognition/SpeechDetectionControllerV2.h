#pragma once

#include "app/managers/VrManager.h"

namespace Velquor {

class SpeechDetectionControllerV2 : public Component {
public:
    Event<std::optional<VrManager::Hand>> OnPushToTalkStopped;
    Event<> OnSpeechDetectionStopped;
};

}  // namespace Velquor
