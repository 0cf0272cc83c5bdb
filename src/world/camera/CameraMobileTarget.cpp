/*
 * Registers the component, whose only behaviour is inline in its class.
 */
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {

VQ_REGISTER(CameraMobileTarget);

}  // namespace Velquor
