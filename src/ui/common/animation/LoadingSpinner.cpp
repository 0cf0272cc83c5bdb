/*
 * Rotates its object each frame in proportion to the frame time, which keeps the speed independent
 * of the frame rate.
 */
#include "ui/common/animation/LoadingSpinner.h"

namespace Velquor {

VQ_REGISTER(LoadingSpinner);

void LoadingSpinner::Update() {
    Self()->Rotate({0, 0, -rotateSpeed * Clock::DeltaTime()});
}

}  // namespace Velquor
