#include "ui/common/layout/ResponsiveUIAdjuster.h"

namespace Velquor {

VQ_REGISTER(ResponsiveUIAdjuster);

}  // namespace Velquor
