/*
 * Draws one option from a weighted bag and leaves only its objects switched on.
 */
#include "world/buildings/content/ObjectSpawnRandomizer.h"

#include "app/util/PrevalenceWeightedRandomBag.h"

namespace Velquor {
namespace {

// Prevalances of 0 and 10 give weights of 10 and 20, so the second option is twice as likely.
constexpr int BASE_WEIGHT = 10;

void SetActive(const ObjectSpawnRandomizer::SpawnOption& option, bool active) {
    for (const Ref<Object>& object : option.objectsToSpawn) object->SetActive(active);
}

}  // namespace

VQ_REGISTER(ObjectSpawnRandomizer);

void ObjectSpawnRandomizer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, spawnOptions);
    fields.SetMissingText("ObjectSpawnRandomizer: Awake: No spawn options defined!");
}

void ObjectSpawnRandomizer::FirstFrame() {
    PrevalenceWeightedRandomBag<SpawnOption> bag(BASE_WEIGHT);
    bag.AddAll(spawnOptions);
    if (bag.Count() == 0) throw std::runtime_error("ObjectSpawnRandomizer: Start: No spawn options found/defined");
    // Switching all off must come first: an object shared with the drawn option then ends up on.
    for (const SpawnOption& option : spawnOptions) SetActive(option, false);
    SetActive(bag.GetRandom(), true);
}

}  // namespace Velquor
