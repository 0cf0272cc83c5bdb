/*
 * Draws one option by weight, loads its asset and starts the critter found on the new instance.
 * Play, the loading task and Update share _spawned and _isPlaying; Update watches the critter and
 * calls Pause once it has stopped by itself.
 */
#include "world/ambience/critters/RandomCritterSpawner.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/util/PrevalenceWeightedRandomBag.h"

namespace Velquor {
namespace {

constexpr int BASE_WEIGHT = 10;

}  // namespace

VQ_REGISTER(RandomCritterSpawner);

void RandomCritterSpawner::Describe(Fields& fields) {
    VQ_REQUIRED(fields, spawnOptions);
    fields.SetMissingText("RandomCritterSpawner: No spawn options are defined");
}

void RandomCritterSpawner::Play() {
    // Drops a load in progress and the previous critter. It also clears _isPlaying, so the flag is
    // set at the end.
    Pause();
    PrevalenceWeightedRandomBag<SpawnOption> bag(BASE_WEIGHT);
    bag.AddAll(spawnOptions);
    _spawning = SpawnChosenOptions(bag.GetRandom());
    _isPlaying = true;
}

// The option is taken by value, so the task keeps its own copy while the asset loads.
Task<> RandomCritterSpawner::SpawnChosenOptions(SpawnOption chosenOption) {
    const auto loaded =
        co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Object>>(chosenOption.assetToSpawn);
    if (!loaded.Success) {
        Log::Error("RandomCritterSpawner: Play: Error loading asset; {}", loaded.Error);
    } else if (!loaded.Asset->Find<CritterController>()) {
        Log::Error("RandomCritterSpawner: Play: Asset does not have a RandomStartable script attached!");
    } else {
        _spawned = Instantiate(loaded.Asset, Self())->Find<CritterController>();
        // Has to come before Play, which refuses to start without waypoints.
        _spawned->SetStartWaypoints(chosenOption.startWaypoints);
        _spawned->Play();
    }
}

void RandomCritterSpawner::Pause() {
    _spawning.Stop();
    if (_spawned) _spawned->Self()->Destroy();
    _spawned = nullptr;
    _isPlaying = false;
}

void RandomCritterSpawner::Update() {
    // This also removes a critter whose Play gave up with an error, as it never reports that it is
    // playing.
    if (_spawned && !_spawned->IsPlaying()) Pause();
}

}  // namespace Velquor
