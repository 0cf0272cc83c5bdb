#pragma once

#include "app/util/PrevalenceWeightedRandomBag.h"
#include "engine/Engine.h"

namespace Velquor {

/// The vehicle templates of a street, and how common each is.
class VehicleSpawnOptions : public DataAsset {
public:
    struct SpawnOption {
        AssetReference assetReference;
        int prevalence = 0;

        int GetPrevalence() const { return prevalence; }
        void Describe(Fields& fields) { VQ_FIELDS(fields, assetReference, prevalence); }
    };

    using Bag = PrevalenceWeightedRandomBag<SpawnOption>;

    const std::vector<SpawnOption>& GetVehicleOptions() const { return vehicleOptions; }
    static Bag BagOf(const std::vector<SpawnOption>& options);
    /// Draws an option and loads its template. None for an empty bag, or after an error logged under the caller's name.
    static Task<Ref<Object>> LoadRandomVehicle(Bag bag, std::string caller);

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, vehicleOptions); }

    std::vector<SpawnOption> vehicleOptions;
};

}  // namespace Velquor
