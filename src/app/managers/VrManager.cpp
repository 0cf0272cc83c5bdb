#include "app/managers/VrManager.h"

namespace Velquor {

VQ_REGISTER(VrManager);

}  // namespace Velquor
