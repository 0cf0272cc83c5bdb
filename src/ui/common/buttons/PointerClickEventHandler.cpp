/*
 * Registers the click relay, whose one handler is defined inline in the class.
 */
#include "ui/common/buttons/PointerClickEventHandler.h"

namespace Velquor {

VQ_REGISTER(PointerClickEventHandler);

}  // namespace Velquor
