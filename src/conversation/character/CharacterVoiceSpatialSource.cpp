/*
 * Registers the component that `CharacterController` looks up in the body to place the voice.
 */
#include "conversation/character/CharacterVoiceSpatialSource.h"

namespace Velquor {

VQ_REGISTER(CharacterVoiceSpatialSource);

}  // namespace Velquor
