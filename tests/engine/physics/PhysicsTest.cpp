/*
 * Checks ray queries, clicks and spinning bodies on small scenes whose answers can be worked out
 * by hand. Place builds an object with one component on a named layer, and DistanceFrom turns a
 * ray along +Z into a plain number. The click test goes through a camera and a simulated hand,
 * while the body test lets time run and compares the pose.
 */
#include "engine/physics/Physics.h"

#include "engine/device/Device.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Velquor {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class Shape>
    static Ref<Object> Place(Vec3 position, std::string_view layer = "Default") {
        const Ref<Object> object = Object::Create("Shape");
        object->SetPosition(position);
        object->SetLayer(Layers::Index(layer));
        object->Add<Shape>();
        return object;
    }

    // The direction has a length of 3 on purpose: distances must come back in world units, 8 and
    // not 8 / 3. A miss gives -1.
    static float DistanceFrom(Vec3 origin, float length = 100) {
        return Physics::Raycast({origin, {0, 0, 3}}, length).value_or(RayHit{.distance = -1}).distance;
    }
};

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPoseAndScale) {
    const Ref<Object> box = Place<BoxCollider>({0, 0, 10});
    box->Find<BoxCollider>()->center = {0, 1, 0};
    box->SetLocalScale({4, 1, 1});
    box->SetEulerAngles({0, 90, 0});
    Place<SphereCollider>({20, 0, 10})->SetLocalScale(10);

    // The quarter turn lays the box's long side along Z, so it spans z 8 to 12, x -0.5 to 0.5 and
    // y 0.5 to 1.5. The sphere has radius 5, so from x 23 the ray hits at 10 - sqrt(25 - 9) = 6.
    // Rays that start inside a shape miss it.
    const std::pair<Vec3, float> distances[] = {
        {{0, 1, 0}, 8},  {{0, 0, 0}, -1}, {{0.6f, 1, 0}, -1},  {{0, 1, 10}, -1}, {{0, 1, 13}, -1},
        {{20, 0, 0}, 5}, {{23, 0, 0}, 6}, {{25.1f, 0, 0}, -1}, {{20, 0, 8}, -1},
    };
    for (const auto& [origin, distance] : distances)
        EXPECT_NEAR(DistanceFrom(origin), distance, 1e-4f) << origin.x << " " << origin.y << " " << origin.z;
    EXPECT_EQ(DistanceFrom({0, 1, 0}, 7.9f), -1);
    box->SetLocalScale(0);
    EXPECT_EQ(DistanceFrom({0, 1, 0}), -1);
}

TEST_F(PhysicsTest, QueriesSortByDistanceAndSkipOtherLayersAndInactiveColliders) {
    Place<BoxCollider>({0, 0, 0}, "Cars");
    const Ref<Object> ahead = Place<BoxCollider>({0, 0, 6}, "Cars");
    const Ref<Object> wall = Place<BoxCollider>({0, 0, 4});
    Place<BoxCollider>({0, 0, 2}, "Cars")->SetActive(false);

    // The box around the ray's start and the inactive one at 2 are left out, and the wall comes
    // first although it was made later.
    EXPECT_THAT(Physics::RaycastAll({}, 10),
                testing::ElementsAre(testing::Field(&RayHit::object, wall), testing::Field(&RayHit::object, ahead)));
    EXPECT_EQ(Physics::Raycast({}, 10, {2048}).value().object, ahead);
}

class ClickCounter : public Component, public ClickListener {
public:
    int clicks = 0;

private:
    void PointerClicked(const PointerEvent&) override { ++clicks; }
};

TEST_F(PhysicsTest, TheNearestShownColliderTakesAClick) {
    Object::Create("Camera")->Add<Camera>();
    const auto counter = Place<SphereCollider>({0, 0, 5})->Add<ClickCounter>();
    const Ref<Object> wall = Place<BoxCollider>({0, 0, 2});
    const Vec2 middle = Vec2(Device::GetScreenSize().width, Device::GetScreenSize().height) / 2.f;
    Hand hand(*this);
    hand.TapAt(middle);
    // The wall has no listener, but it still keeps the click from the sphere behind it.
    EXPECT_EQ(counter->clicks, 0);
    wall->SetLayer(Layers::Index("Hidden"));
    hand.TapAt(middle);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(PhysicsTest, ABodySpinsOnFromWhereAScriptTurnedItAndComesToRest) {
    const Ref<Object> globe = Place<RigidBody>({});
    const Ref<RigidBody> body = globe->Find<RigidBody>();
    body->inertia = 2;
    body->angularDamping = 2;
    body->AddTorque({0, 100, 0});
    RunFrames(2);
    // A torque of 100 on an inertia of 2 accelerates by 50, which makes a speed of 1 in 0.02
    // seconds.
    EXPECT_NEAR(body->angularVelocity.y, 1, 0.05f);

    globe->SetEulerAngles({30, 90, 0});
    RunFor(10);
    // Damping alone would leave a tiny speed after ten seconds, so an exact zero means the body
    // was put to rest.
    EXPECT_EQ(body->angularVelocity, Vec3(0));
    EXPECT_NEAR(globe->EulerAngles().x, 30, 0.1f);
    // A speed of 1 that fades at a rate of 2 covers 1 / 2 radian in all, about 29 degrees on top
    // of the 90 set above.
    EXPECT_NEAR(globe->EulerAngles().y, 90 + 0.5f * RADIANS_TO_DEGREES, 2);
}

}  // namespace
}  // namespace Velquor
