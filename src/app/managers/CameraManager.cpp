#include "app/managers/CameraManager.h"

namespace Velquor {

VQ_REGISTER(CameraManager);

}  // namespace Velquor
