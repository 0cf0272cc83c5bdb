#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioSpeechCacheManager : public Component {};

}  // namespace Velquor
