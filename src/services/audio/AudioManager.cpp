#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(AudioManager);

}  // namespace Velquor
