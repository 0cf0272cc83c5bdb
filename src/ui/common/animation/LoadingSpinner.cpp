#include "ui/common/animation/LoadingSpinner.h"

namespace Velquor {

VQ_REGISTER(LoadingSpinner);

void LoadingSpinner::Update() {
    Self()->SetLocalEulerAngles({0, 0, -std::fmod(rotateSpeed * Clock::Time(), 360)});
}

}  // namespace Velquor
