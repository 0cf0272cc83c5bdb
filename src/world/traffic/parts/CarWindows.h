#pragma once

#include "world/buildings/BuildingWindow.h"

namespace Velquor {

/// The glass of a vehicle, which is never lit.
class CarWindows : public Component {
public:
    void UpdateWindow(const MaterialPtr& material) { window->SetIlluminated(false, material); }

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, window); }

    Ref<BuildingWindow> window;
};

}  // namespace Velquor
