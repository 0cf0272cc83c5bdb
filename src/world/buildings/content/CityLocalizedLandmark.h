#pragma once

#include "world/buildings/content/ContentSpawner.h"

namespace Velquor {

/// Becomes the landmark of the city that is being visited, once in a scene.
class CityLocalizedLandmark : public ContentSpawner {
public:
    struct LocalizedLandmark {
        std::string cityKey;
        std::optional<AssetReference> templateAsset;
        bool combineMeshes = true;

        void Describe(Fields& fields) { VQ_FIELDS(fields, cityKey, templateAsset, combineMeshes); }
    };

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, optionalGenericTemplate, localizedLandmarks); }
    void Created() override { Reset(); }
    Task<> InitializeContent() override;

    /// Stands in for a landmark that is not listed or does not load. Its meshes are never combined.
    Ref<Object> optionalGenericTemplate;
    std::vector<LocalizedLandmark> localizedLandmarks;
};

}  // namespace Velquor
