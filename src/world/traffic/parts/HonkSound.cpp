/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "world/traffic/parts/HonkSound.h"

namespace Velquor {

VQ_REGISTER(HonkSound);

}  // namespace Velquor
