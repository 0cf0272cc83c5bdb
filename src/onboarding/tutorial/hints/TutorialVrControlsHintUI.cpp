/*
 * Adds the choice of hand to a hint visual.
 */
#include "onboarding/tutorial/hints/TutorialVrControlsHintUI.h"

namespace Velquor {

VQ_REGISTER(TutorialVrControlsHintUI);

void TutorialVrControlsHintUI::Describe(Fields& fields) {
    // Keeps the base's cue list and type among the fields.
    TutorialHintUI::Describe(fields);
    VQ_FIELDS(fields, belongsToHand);
}

}  // namespace Velquor
