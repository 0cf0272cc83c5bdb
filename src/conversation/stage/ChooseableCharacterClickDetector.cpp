/*
 * Registers the click relay, whose whole behaviour is inline in the header.
 */
#include "conversation/stage/ChooseableCharacterClickDetector.h"

namespace Velquor {

VQ_REGISTER(ChooseableCharacterClickDetector);

}  // namespace Velquor
