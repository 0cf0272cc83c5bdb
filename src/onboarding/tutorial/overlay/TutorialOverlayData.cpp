/*
 * Registers the data asset that describes one overlay step.
 */
#include "onboarding/tutorial/overlay/TutorialOverlayData.h"

namespace Velquor {

VQ_REGISTER(TutorialOverlayData);

}  // namespace Velquor
