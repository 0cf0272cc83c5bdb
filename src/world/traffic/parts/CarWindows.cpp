/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "world/traffic/parts/CarWindows.h"

namespace Velquor {

VQ_REGISTER(CarWindows);

}  // namespace Velquor
