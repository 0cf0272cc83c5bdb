#pragma once

#include "conversation/stage/Spot.h"
#include "conversation/stage/StageRegistry.h"

namespace Velquor {

/// Finds the spots of its scene. A search without a match gives none.
class SpotController : public StageRegistry<Spot> {
public:
    Ref<Spot> GetRandomSpot(Spot::SpotType type) const;
    /// Whatever their type.
    std::vector<Ref<Spot>> GetAllSpotsForRole(std::string_view roleKey) const;
    Ref<Spot> GetSpot(std::string_view key) const;
    Ref<Spot> GetSpotByUuid(std::string_view uuid) const;

private:
    void Created() override;
};

}  // namespace Velquor
