#include "services/NotificationManager.h"

namespace Velquor {

VQ_REGISTER(NotificationManager);

}  // namespace Velquor
