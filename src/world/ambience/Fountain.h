#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ConstantSound;
class ParticleSystem;
struct EnvironmentInfo;

/// Runs and splashes, except in winter and at night.
class Fountain : public Component {
public:
    static bool ShouldWaterRun(const EnvironmentInfo& info);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void SetRunning(bool isRunning);

    Ref<ParticleSystem> fountainParticleSystem;
    Ref<ConstantSound> fountainSound;
};

}  // namespace Velquor
