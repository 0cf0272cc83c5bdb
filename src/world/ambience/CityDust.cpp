/*
 * Bobs and pulses its object on two independent sine waves around the pose it had at first, and
 * shows or hides it with each new environment.
 */
#include "world/ambience/CityDust.h"

#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(CityDust);

void CityDust::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, [this](const EnvironmentInfo& info) {
        Self()->SetActive(info.phaseOfDay == PhaseOfDay::Midday || info.phaseOfDay == PhaseOfDay::Afternoon);
    });
}

// Update adds its offsets to these stored values and not to the current ones, so the motion never
// accumulates.
void CityDust::FirstFrame() {
    _startPos = Self()->LocalPosition();
    _startScale = Self()->LocalScale();
}

void CityDust::Update() {
    const auto time = static_cast<float>(Clock::Time());
    Self()->SetLocalY(_startPos.y + std::sin(time * moveSpeed) * moveYMax);
    Self()->SetLocalScale(_startScale + std::sin(time * scaleSpeed) * scaleMax);
}

}  // namespace Velquor
