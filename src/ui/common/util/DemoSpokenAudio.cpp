/*
 * Gives the asset's words and clip to the engine as its described fields.
 */
#include "ui/common/util/DemoSpokenAudio.h"

#include "engine/audio/AudioClip.h"

namespace Velquor {

VQ_REGISTER(DemoSpokenAudio);

void DemoSpokenAudio::Describe(Fields& fields) {
    VQ_FIELDS(fields, Text, Audio);
}

}  // namespace Velquor
