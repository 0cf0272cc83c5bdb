/*
 * Turns a list of options into a weighted bag and loads the template of one random draw from it.
 */
#include "world/traffic/VehicleSpawnOptions.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"

namespace Velquor {
namespace {

constexpr int BASE_WEIGHT = 10;

}  // namespace

VQ_REGISTER(VehicleSpawnOptions);

VehicleSpawnOptions::Bag VehicleSpawnOptions::BagOf(const std::vector<SpawnOption>& options) {
    Bag bag(BASE_WEIGHT);
    bag.AddAll(options);
    return bag;
}

// The bag and the name are taken by value because they must live on in the coroutine while the
// load is awaited.
Task<Ref<Object>> VehicleSpawnOptions::LoadRandomVehicle(Bag bag, std::string caller) {
    if (bag.Count() == 0) co_return nullptr;
    const AssetReference drawn = bag.GetRandom().assetReference;
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Object>>(drawn);
    if (!loaded.Success) Log::Error("{}: Error loading vehicle template; {}", caller, loaded.Error);
    co_return loaded.Asset;
}

}  // namespace Velquor
