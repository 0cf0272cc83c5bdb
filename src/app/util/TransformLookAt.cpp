/*
 * Registers the component, whose two references are described in the header.
 */
#include "app/util/TransformLookAt.h"

namespace Velquor {

VQ_REGISTER(TransformLookAt);

}  // namespace Velquor
