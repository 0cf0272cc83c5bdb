/*
 * Registers the hover relay, whose two handlers are defined inline in the class.
 */
#include "ui/common/buttons/HoverEventHandler.h"

namespace Velquor {

VQ_REGISTER(HoverEventHandler);

}  // namespace Velquor
