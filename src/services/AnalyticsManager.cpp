#include "services/AnalyticsManager.h"

namespace Velquor {

VQ_REGISTER(AnalyticsManager);

}  // namespace Velquor
