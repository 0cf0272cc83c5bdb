/*
 * Sets up and registers the spots below it on creation, then answers searches over that list. A
 * spot that fails its set-up is logged and left out, so the others still register.
 */
#include "conversation/stage/SpotController.h"

namespace Velquor {

VQ_REGISTER(SpotController);

void SpotController::Created() {
    for (const Ref<Spot>& spot : FindAllInChildren<Spot>()) {
        try {
            // Comes before Register, so that only spots with both points get into the list.
            spot->SetUp();
            Register(spot);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            // Register was not reached, so the spot has to be deactivated here.
            spot->Self()->SetActive(false);
        }
    }
}

Ref<Spot> SpotController::GetRandomSpot(Spot::SpotType type) const {
    return AnyOf(Where([&](const Spot& spot) { return spot.Type == type; }));
}

std::vector<Ref<Spot>> SpotController::GetAllSpotsForRole(std::string_view roleKey) const {
    return Where([&](const Spot& spot) {
        return spot.AllowedRoleKeys.empty() || std::ranges::count(spot.AllowedRoleKeys, roleKey) > 0;
    });
}

Ref<Spot> SpotController::GetSpot(std::string_view key) const {
    // If a key occurs twice, the spot registered first wins.
    return FirstOf(Where([&](const Spot& spot) { return spot.Key == key; }));
}

Ref<Spot> SpotController::GetSpotByUuid(std::string_view uuid) const {
    return FirstOf(Where([&](const Spot& spot) { return spot.GetUuid() == uuid; }));
}

}  // namespace Velquor
