#include "services/HapticsManager.h"

namespace Velquor {

VQ_REGISTER(HapticsManager);

}  // namespace Velquor
