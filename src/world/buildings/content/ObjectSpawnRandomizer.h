#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps the objects of one option, drawn by weight on its first frame, and switches off those of the others.
class ObjectSpawnRandomizer : public Component {
public:
    struct SpawnOption {
        std::vector<Ref<Object>> objectsToSpawn;
        /// Added to a weight of 10.
        int prevalance = 0;

        int GetPrevalence() const { return prevalance; }
        void Describe(Fields& fields) { VQ_FIELDS(fields, objectsToSpawn, prevalance); }
    };

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;

    std::vector<SpawnOption> spawnOptions;
};

}  // namespace Velquor
