/*
 * Grows an image's fill with the time passed, starting again from empty at each Reset.
 */
#include "ui/transcript/cells/GetFeedbackLoadingAnimationUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(GetFeedbackLoadingAnimationUI);

void GetFeedbackLoadingAnimationUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, imageMask);
    VQ_FIELDS(fields, speed);
}

void GetFeedbackLoadingAnimationUI::Reset() {
    imageMask->SetFill(0);
}

// Scaling by frame time keeps the pace independent of frame rate: at 0.24, two seconds add 0.48.
void GetFeedbackLoadingAnimationUI::Update() {
    imageMask->SetFill(imageMask->Fill() + Clock::DeltaTime() * speed);
}

}  // namespace Velquor
