/*
 * Checks how distance and direction of view decide which meshes are drawn, which animators run and
 * when static objects are batched. Objects are spawned from inline XML or a template, placed along
 * the Z axis and given time to react, then their renderers and animators are read back. Positive Z
 * lies ahead of the viewer and negative Z behind, so the sign alone can put an object in or out of
 * view.
 */
#include "engine/animation/Animator.h"
#include "world/CityTest.h"
#include "world/performance/CullingGroupController.h"
#include "world/performance/DynamicLODAdjuster.h"

namespace Velquor {
namespace {

class DistanceLevelsTest : public CityTest {
protected:
    // The far level swaps the mesh for a simplified one and the very far level hides it. The
    // tagged child has the same mesh, so a test can tell simplification, which passes it by, from
    // hiding, which does not.
    Ref<Object> SpawnBall(float z) {
        const Ref<Object> ball = SpawnXml(R"(
            <DynamicLODAdjuster updatePosition="true">
              <far><polygonSimplificationOptions simplifyMesh="true" simplificationStrength="70"/></far>
              <veryFar showMesh="false"/>
            </DynamicLODAdjuster>
            <MeshRenderer mesh="Globe"/>
            <Object name="Kept" tag="DoNotSimplifyMesh"><MeshRenderer mesh="Globe"/></Object>)",
                                          {0, 0, z});
        RunFrames(SETTLING_FRAMES);
        return ball;
    }

    void Move(Ref<Object> object, float z) {
        object->SetPosition({0, 0, z});
        // A new position may take a while to show, so a check straight after SetPosition could
        // still read the old level.
        RunFor(0.6f);
    }

    const MeshPtr full = Mesh::LoadAsset("Globe");
};

TEST_F(DistanceLevelsTest, SimplifiesHidesAndRestoresByDistanceAndView) {
    const Ref<Object> ball = SpawnBall(30);
    const Ref<MeshRenderer> renderer = ball->Find<MeshRenderer>();
    const Ref<MeshRenderer> kept = ball->FindChild("Kept")->Find<MeshRenderer>();
    const MeshPtr simplified = renderer->mesh;
    EXPECT_LT(simplified->TriangleCount(), full->TriangleCount() / 2);
    EXPECT_EQ(kept->mesh, full);
    // A second ball at the same level gets the very same mesh object, so the simplified form is
    // shared between renderers.
    EXPECT_EQ(SpawnBall(35)->Find<MeshRenderer>()->mesh, simplified);

    // 60 is beyond the last visible level, while -5 is near but behind the viewer. Hiding switches
    // the renderers off and leaves the simplified mesh in place.
    for (const float hiddenAt : {60.f, -5.f}) {
        Move(ball, hiddenAt);
        EXPECT_FALSE(renderer->IsEnabled() || kept->IsEnabled()) << hiddenAt;
        EXPECT_EQ(renderer->mesh, simplified);
    }
    Move(ball, 5);
    EXPECT_TRUE(renderer->IsEnabled() && kept->IsEnabled());
    EXPECT_EQ(renderer->mesh, full);
    EXPECT_THROW(DynamicLODAdjuster::GetDistanceLevelForInt(4), std::out_of_range);
}

TEST_F(DistanceLevelsTest, AMovingObjectRestsWhileOutOfView) {
    const Ref<Object> car = SpawnXml(R"(
        <CullingGroupController hideRenderersOf="." lodAdjustables="."/>
        <CullingAnimationDisabler animators="."/>
        <Animator><layers><Layer><states><State name="Sway" clips="models/kit/nature#Sway"/></states></Layer></layers></Animator>
        <MeshRenderer mesh="Cube"/>)");
    // Starting out of view and ending in view shows both the rest and the waking up. At 90 the car
    // is still drawn, though the ball above is hidden at 60, since it has no level that hides it
    // by distance.
    for (const float z : {-20.f, 90.f}) {
        Move(car, z);
        EXPECT_EQ(car->Find<CullingGroupController>()->IsVisible(), z > 0);
        EXPECT_EQ(car->Find<MeshRenderer>()->IsEnabled(), z > 0);
        EXPECT_EQ(car->Find<Animator>()->IsEnabled(), z > 0);
    }
}

TEST_F(DistanceLevelsTest, AnAnimalOutOfViewStopsAnimating) {
    for (const char* kind : {"critters/Cat", "critters/Pigeon", "critters/Rat", "critters/Squirrel"}) {
        const Ref<Object> animal = Spawn(kind)->FindChild("Animal");
        animal->SetActive(true);
        const Ref<Animator> animator = animal->Find<Animator>();
        for (const float z : {-8.f, 6.f}) {
            animal->SetPosition({0, 0, z});
            RunFor(0.6f);
            EXPECT_EQ(animator->IsEnabled(), z > 0) << kind << " at " << z;
        }
    }
}

TEST_F(DistanceLevelsTest, MergedMeshesAreNotDrawnTwiceAfterComingBackIntoView) {
    const Ref<Object> pair = SpawnXml(R"(
        <MeshCombiner/><DynamicLODAdjuster updatePosition="true"/>
        <Object name="Box"><MeshRenderer mesh="Cube"/></Object><Object name="Box"><MeshRenderer mesh="Cube"/></Object>)");
    Move(pair, -20);
    Move(pair, 20);
    std::vector<size_t> drawn;
    for (const Ref<MeshRenderer>& renderer : pair->FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh) drawn.push_back(renderer->mesh->TriangleCount());
    }
    // Two cubes of 12 triangles each become one mesh of 24. Extra entries of 12 would mean that
    // coming back into view had switched the merged originals on again.
    EXPECT_THAT(drawn, testing::ElementsAre(24));

    ExpectError("Missing mesh Root(Copy)/Box has no mesh to combine.");
    SpawnXml(R"(<MeshCombiner/><Object name="Box"><MeshRenderer/></Object>)");
    RunFrames();
}

TEST_F(DistanceLevelsTest, StreetFurnitureIsBatchedOnceTheCityAroundItIsKnown) {
    const Ref<Object> furniture = SpawnXml(R"(<StaticBatching/>
        <Object name="Bench"><MeshRenderer mesh="Cube"/></Object>
        <Object name="Bin" pos="2 0 0"><MeshRenderer mesh="Cube"/></Object>)");
    const auto batched = [&] {
        return std::ranges::count_if(furniture->FindAllInChildren<MeshRenderer>(),
                                     [](const Ref<MeshRenderer>& renderer) { return renderer->PlaceInBatch(); });
    };
    RunFrames(SETTLING_FRAMES);
    EXPECT_EQ(batched(), 0);

    // What the city's snapshot changes settles first.
    DynamicEnvironmentController::OnInitialized.Raise(
        EnvironmentInfo{{weather, DateTime().AddHours(12), 0.5f}, city, weather, events});
    // Batching comes in the tenth or eleventh frame after the event: nothing at 9, both pieces at
    // 9 + 2 = 11.
    RunFrames(9);
    EXPECT_EQ(batched(), 0);
    RunFrames(2);
    EXPECT_EQ(batched(), 2);
}

}  // namespace
}  // namespace Velquor
