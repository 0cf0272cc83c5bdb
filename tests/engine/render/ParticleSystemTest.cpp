/*
 * Lets particle systems run for simulated seconds, then checks how many particles live, where they
 * are and how fast they move. Systems are set up through public fields before time passes, and
 * counts are compared with a tolerance.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderFixture.h"

namespace Velquor {
namespace {

using ParticleSystemTest = RenderFixture;

TEST_F(ParticleSystemTest, EmitsAtItsRateAndRunsOutWhenStopped) {
    const auto system = Object::Create("Smoke")->Add<ParticleSystem>();
    system->emissionRate = 25;
    // A count that settles at 50 with 25 emitted a second means a life of 2 seconds, so one second
    // without emission leaves 25.
    RunFor(3);
    EXPECT_NEAR(system->Particles().size(), 50, 1);
    system->emissionEnabled = false;
    RunFor(1);
    EXPECT_NEAR(system->Particles().size(), 25, 1);
    system->emissionEnabled = true;
    system->Stop();
    // Stop holds although emission was switched on again, and 1.1 seconds outlast what the
    // youngest particle has left.
    RunFor(1.1f);
    EXPECT_THAT(system->Particles(), testing::IsEmpty());
}

TEST_F(ParticleSystemTest, ACarrierTakesTheParticlesAlong) {
    const auto system = Object::Create("Trail")->Add<ParticleSystem>();
    system->carrier = Object::Create("Planet");
    system->Self()->SetPosition({0, 0, 1});
    system->shapeRadius = 0;
    system->startSpeed = {};
    RunFor(0.5f);
    // The system is no child of the carrier, so the turn reaches its particles through `carrier`
    // alone: (0, 0, 1) goes to (1, 0, 0).
    system->carrier->SetEulerAngles({0, 90, 0});
    RunFor(0.5f);
    EXPECT_NEAR(system->Particles().at(0).position.x, 1, 1e-4);
}

TEST_F(ParticleSystemTest, RainFallsFromAScaledDiscAndDriftsWithTheWorldsForce) {
    const Ref<Object> cloud = Object::Create("Rain");
    cloud->SetLocalScale(2);
    cloud->SetEulerAngles({0, 90, 0});
    const auto system = cloud->Add<ParticleSystem>();
    system->emissionRate = 500;
    system->shapeRadius = 3;
    system->shapeRotation = {90, 0, 0};
    system->startSpeed = {.mode = ParticleValue::Mode::TwoConstants, .constantMin = 4, .constantMax = 6};
    system->force = {1, 0, 0};
    RunFor(1);

    for (const auto& particle : system->Particles()) {
        ASSERT_THAT(particle.velocity.y, testing::AllOf(testing::Ge(-6), testing::Le(-4)));
        ASSERT_NEAR(particle.velocity.x, particle.age, 1e-3);
    }
    // Radius 3 at scale 2 is a disc 12 across; z is measured because the force also spreads the
    // particles along x.
    EXPECT_NEAR(system->WorldBounds().Size().z, 12, 0.8);
}

}  // namespace
}  // namespace Velquor
