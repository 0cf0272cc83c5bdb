#include "onboarding/tutorial/TutorialOverlaysManager.h"

namespace Velquor {

VQ_REGISTER(TutorialOverlaysManager);

}  // namespace Velquor
