#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps a random number of its objects, chosen at random, from its first frame on.
class RandomObjectsActivator : public Component {
public:
    void ManageObjects();

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, objectsToManage, minObjects, maxObjects); }
    void FirstFrame() override { ManageObjects(); }

    std::vector<Ref<Object>> objectsToManage;
    int minObjects = 3;
    int maxObjects = 10;
};

}  // namespace Velquor
