#include "app/managers/MultiplatformManager.h"

namespace Velquor {

VQ_REGISTER(MultiplatformManager);

}  // namespace Velquor
