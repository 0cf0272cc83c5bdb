#include "onboarding/tutorial/TutorialHintsManager.h"

namespace Velquor {

VQ_REGISTER(TutorialHintsManager);

}  // namespace Velquor
