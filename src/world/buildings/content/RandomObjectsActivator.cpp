/*
 * Shuffles a copy of the list and switches on its first few objects.
 */
#include "world/buildings/content/RandomObjectsActivator.h"

#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(RandomObjectsActivator);

void RandomObjectsActivator::ManageObjects() {
    std::vector<Ref<Object>> objects = objectsToManage;
    Random::Shuffle(objects);
    const int count = Random::Range(minObjects, maxObjects + 1);
    // A count beyond the end of the list leaves all on.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < count);
}

}  // namespace Velquor
