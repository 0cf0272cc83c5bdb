#include "conversation/stage/PlayerController.h"

namespace Velquor {

VQ_REGISTER(PlayerController);

}  // namespace Velquor
