#include "backend/NetworkConfig.h"

namespace Velquor {

VQ_REGISTER(NetworkConfig);

}  // namespace Velquor
