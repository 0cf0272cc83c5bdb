/*
 * Ends a step by having its controller play the next one.
 */
#include "onboarding/intro/steps/BaseIntroStep.h"

#include "onboarding/intro/IntroController.h"

namespace Velquor {

void BaseIntroStep::EndStep() {
    _controller->PlayNextStep();
}

}  // namespace Velquor
