/*
 * Registers the component, whose behaviour is all inline in its header.
 */
#include "world/ambience/critters/RatAnimator.h"

namespace Velquor {

VQ_REGISTER(RatAnimator);

}  // namespace Velquor
