#pragma once

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class BuildingWindow;
class WindowMaterialOptions;

/// Tints a window that belongs to no localised building, and is never lit.
class BuildingWindowUpdater : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<WindowMaterialOptions> windowMaterialOptions;
    Ref<BuildingWindow> buildingWindow;

    std::optional<EnvironmentInfo> _environmentInfo;
};

}  // namespace Velquor
