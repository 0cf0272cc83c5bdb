/*
 * Checks how a camera converts between world, viewport and screen, and what a CullingGroup reports
 * as its sphere, camera or reference point changes. The culling tests write each event as a short
 * string: the distance band, then "+" for becoming visible or "-" for becoming invisible. A frame
 * has to run before a change is heard.
 */
#include "engine/device/Device.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/RenderFixture.h"

namespace Velquor {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, ConvertsPointsAtOnceAfterItsRigMoved) {
    Device::SetScreenSize({500, 1000});
    const Ref<Camera> camera = AddCamera();
    const Ref<Object> rig = Object::Create("Rig");
    camera->Self()->SetParent(rig);
    rig->SetPosition({10, 1, 0});
    rig->SetEulerAngles({0, 90, 0});

    // No frame runs after the rig moved. The camera now looks along +X from (10, 1, 0), so the
    // point is 4 ahead, 2 up and 1 to the right, at a distance of sqrt(16 + 4 + 1).
    const Vec3 upAndRight(14, 3, -1);
    EXPECT_THAT(camera->WorldToViewportPoint(upAndRight), IsNear({0.75f, 0.75f, 4}));
    EXPECT_THAT(camera->WorldToScreenPoint(upAndRight), IsNear({375, 750, 4}));
    EXPECT_THAT(camera->ScreenToWorldPoint({375, 750, 4}), IsNear(upAndRight));
    EXPECT_THAT(camera->ScreenPointToRay({375, 750}).PointAt(std::sqrt(21.0f)), IsNear(upAndRight));
    EXPECT_NEAR(camera->WorldToScreenPoint({7, 1, 0}).z, -3, 1e-3);
}

class CullingGroupTest : public RenderFixture {
protected:
    CullingGroupTest() {
        _group.emplace();
        _group->spheres = {{{0, 0, 5}, 1}};
        _group->bandLimits = {6, 24, 48, INFINITY};
        _group->SetTargetCamera(_camera);
        _group->onStateChanged = [this](const CullingGroupEvent& event) {
            _heard +=
                fmt::format("{}{}{}", event.band, event.BecameVisible() ? "+" : "", event.BecameInvisible() ? "-" : "");
        };
    }

    std::string HeardInNextFrame() {
        _heard.clear();
        RunFrames();
        return _heard;
    }

    Ref<Camera> _camera = AddCamera();
    // Optional, so that a callback can destroy the group.
    std::optional<CullingGroup> _group;
    std::string _heard;
};

TEST_F(CullingGroupTest, ReportsTheFirstStateChangesAndRetargeting) {
    EXPECT_EQ(HeardInNextFrame(), "0+");
    EXPECT_EQ(HeardInNextFrame(), "");
    _group->spheres[0].position.z = 30;
    // A distance of 30 lies between the limits 24 and 48, hence band 2; visibility did not change,
    // so no sign follows.
    EXPECT_EQ(HeardInNextFrame(), "2");
    _camera->Self()->SetEulerAngles({0, 180, 0});
    EXPECT_EQ(HeardInNextFrame(), "2-");
    _group->referencePoint = Object::Create("Player");
    _group->referencePoint->SetPosition({0, 0, 90});
    // Distance now counts from the player: 90 - 30 = 60 is beyond 48.
    EXPECT_EQ(HeardInNextFrame(), "3");
    _group->SetTargetCamera(_camera);
    // Setting even the same camera makes the group report its spheres afresh.
    EXPECT_EQ(HeardInNextFrame(), "3");
}

TEST_F(CullingGroupTest, ACallbackMayEndItsGroup) {
    // This second sphere still awaits its first report when the callback ends the group, and must
    // not get one.
    _group->spheres.push_back({});
    _group->onStateChanged = [this](const CullingGroupEvent&) {
        _group.reset();
        _heard += "once";
    };
    EXPECT_EQ(HeardInNextFrame(), "once");
}

}  // namespace
}  // namespace Velquor
