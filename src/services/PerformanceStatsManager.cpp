#include "services/PerformanceStatsManager.h"

namespace Velquor {

VQ_REGISTER(PerformanceStatsManager);

}  // namespace Velquor
