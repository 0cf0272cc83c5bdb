#include "services/localization/LocalizationManager.h"

namespace Velquor {

VQ_REGISTER(LocalizationManager);

}  // namespace Velquor
