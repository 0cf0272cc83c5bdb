/*
 * Matches the city key of the snapshot against the list and spawns the template found there, or
 * else the generic one.
 */
#include "world/buildings/content/CityLocalizedLandmark.h"

namespace Velquor {

VQ_REGISTER(CityLocalizedLandmark);

Task<> CityLocalizedLandmark::InitializeContent() {
    const auto entry =
        std::ranges::find(localizedLandmarks, _environmentInfo.cityInfo.Key, &LocalizedLandmark::cityKey);
    Ref<Object> landmark;
    // An entry without an asset is treated like a city that is not listed.
    if (entry != localizedLandmarks.end() && entry->templateAsset)
        landmark = co_await Load(*entry->templateAsset, "landmark");
    if (landmark) {
        Spawn(landmark, entry->combineMeshes);
    } else if (optionalGenericTemplate) {
        Spawn(optionalGenericTemplate, false);
    }
}

}  // namespace Velquor
