/*
 * Starts over at each enabling, and takes the current snapshot at once if there is one, since the
 * event may have fired before.
 */
#include "world/buildings/content/CitySeasonalProp.h"

#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(CitySeasonalProp);

void CitySeasonalProp::Enabled() {
    Reset();
    if (const EnvironmentInfo* info = CurrentEnvironmentInfo()) OnDynamicEnvironmentInitialized(*info);
}

void CitySeasonalProp::Disabled() {
    StopListening(DynamicEnvironmentController::OnInitialized);
}

Task<> CitySeasonalProp::InitializeContent() {
    // The order of seasonalProps decides, not that of the events: props A, B with events B, A give
    // A.
    const auto prop = std::ranges::find_first_of(seasonalProps, _environmentInfo.seasonalEvents, {}, &SeasonalProp::key,
                                                 &SeasonalEventGameDto::Key);
    if (prop == seasonalProps.end() || !prop->templateAsset) co_return;
    if (const Ref<Object> loaded = co_await Load(*prop->templateAsset, "seasonal prop"))
        Spawn(loaded, prop->combineMeshes);
}

}  // namespace Velquor
