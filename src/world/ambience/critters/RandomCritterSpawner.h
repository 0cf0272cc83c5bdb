#pragma once

#include "world/ambience/critters/CritterController.h"

namespace Velquor {

/// Creates one of several critters by weight, lets it run, and removes it when it has vanished.
class RandomCritterSpawner : public RandomStarter::RandomStartable {
public:
    /// After a failed load it counts as playing until it is paused.
    void Play() override;
    bool IsPlaying() const override { return _isPlaying; }
    void Pause() override;

private:
    struct SpawnOption {
        AssetReference assetToSpawn;
        std::vector<Ref<Waypoint>> startWaypoints;
        int prevalance = 0;

        int GetPrevalence() const { return prevalance; }
        void Describe(Fields& fields) { VQ_FIELDS(fields, assetToSpawn, startWaypoints, prevalance); }
    };

    void Describe(Fields& fields) override;
    void Update() override;
    Task<> SpawnChosenOptions(SpawnOption chosenOption);

    std::vector<SpawnOption> spawnOptions;

    bool _isPlaying = false;
    Task<> _spawning;
    Ref<CritterController> _spawned;
};

}  // namespace Velquor
