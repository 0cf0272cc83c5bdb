#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {

VQ_REGISTER(TeleportEffectController);

}  // namespace Velquor
