/*
 * Turns the reply panel's appearance into a delayed tutorial request.
 */
#include "onboarding/tutorial/overlay/ResponseTutorialTrigger.h"

#include "ui/conversation/response/ResponseUI.h"

namespace Velquor {

VQ_REGISTER(ResponseTutorialTrigger);

void ResponseTutorialTrigger::Describe(Fields& fields) {
    VQ_REQUIRED(fields, responseUI);
    VQ_FIELDS(fields, tutorialKey, delay);
}

void ResponseTutorialTrigger::Created() {
    Listen(responseUI->OnResponseUIVisibilityChanged, [this](bool visible) {
        // The event also reports closing, which must not ask. By default the request follows half
        // a second after the panel appears.
        if (visible) TriggerTutorial(delay);
    });
}

}  // namespace Velquor
