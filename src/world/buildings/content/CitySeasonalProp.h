#pragma once

#include "world/buildings/content/ContentSpawner.h"

namespace Velquor {

/// Shows the first of its props whose seasonal event is on. It decides anew each time that it is enabled.
class CitySeasonalProp : public ContentSpawner {
public:
    struct SeasonalProp {
        std::string key;
        std::optional<AssetReference> templateAsset;
        bool combineMeshes = true;

        void Describe(Fields& fields) { VQ_FIELDS(fields, key, templateAsset, combineMeshes); }
    };

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, seasonalProps); }
    void Enabled() override;
    void Disabled() override;
    Task<> InitializeContent() override;

    std::vector<SeasonalProp> seasonalProps;
};

}  // namespace Velquor
