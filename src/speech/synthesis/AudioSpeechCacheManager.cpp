#include "speech/synthesis/AudioSpeechCacheManager.h"

namespace Velquor {

VQ_REGISTER(AudioSpeechCacheManager);

}  // namespace Velquor
