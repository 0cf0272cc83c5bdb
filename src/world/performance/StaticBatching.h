#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Draws the meshes below its object in one call for each material.
class StaticBatching : public Component {
public:
    /// Waits some frames first, for the dressing that is still being made.
    Task<> EnableStaticBatching();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    bool RunOnStart = false;
    bool RunOnEnvironmentInitialized = true;
};

}  // namespace Velquor
