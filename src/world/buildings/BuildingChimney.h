#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Marks where a building's smoke starts.
class BuildingChimney : public Component {
public:
    Ref<Object> GetSmokeSpawnPoint() const { return smokeSpawnPoint; }

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, smokeSpawnPoint); }

    Ref<Object> smokeSpawnPoint;
};

}  // namespace Velquor
