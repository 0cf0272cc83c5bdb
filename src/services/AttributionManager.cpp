#include "services/AttributionManager.h"

namespace Velquor {

VQ_REGISTER(AttributionManager);

}  // namespace Velquor
