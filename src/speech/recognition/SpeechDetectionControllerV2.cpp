#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {

VQ_REGISTER(SpeechDetectionControllerV2);

}  // namespace Velquor
