#include "app/managers/CameraManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/VrManager.h"
#include "engine/render/Camera.h"
#include "ui/common/KitTest.h"
#include "ui/common/placement/SetUIPositionFromWorld.h"

namespace Velquor {
namespace {

class PlacementTest : public KitTest {
protected:
    void Enter(DeviceKind device) {
        options.device = device;
        StartManagers();
        player = Instantiate("rigs/Player");
        MultiplatformManager::InitScene();
        Game().CameraManager->InitScene();
        Game().VrManager->InitScene();
    }

    Ref<Object> Place(std::string_view xml) {
        WriteAsset("templates/Placed.xml", xml);
        return Instantiate("Placed");
    }

    Ref<Object> player;
};

TEST_F(PlacementTest, APanelFacesTheViewerUprightAndFollowsOnlyLargeChangesOfHeight) {
    Enter(DeviceKind::Mobile);
    player->SetPosition({0, 1.6f, 0});
    const Ref<Object> panel = Place(R"(<Object name="Sample" pos="3 0 0"><FollowPlayerHeight/>
        <UIFaceCamera useRotationMask="true" rotationMask="0 1 0"/></Object>)");
    for (const auto [head, height] : {std::pair(1.6f, 1.6f), {1.75f, 1.6f}, {1.95f, 1.95f}}) {
        player->SetPosition({0, head, 0});
        RunFor(1);
        EXPECT_FLOAT_EQ(panel->Position().y, height);
        EXPECT_LT(Angle(panel->Forward(), Axis::RIGHT), 0.1f);
    }
}

TEST_F(PlacementTest, APinnedElementWaitsForATargetAndStaysWhileThatIsBehindTheCamera) {
    Enter(DeviceKind::Mobile);
    const Ref<Object> pin =
        ShowXml(R"(<Object name="Sample"><SetUIPositionFromWorld/><SetUIPositionToCameraTarget/></Object>)");
    const Ref<Object> target = Place(R"(<Object name="Sample" pos="1 0.5 8"/>)");
    const Vec2 seenAt = Camera::Main()->WorldToScreenPoint(target->Position());
    pin->Find<SetUIPositionFromWorld>()->SetWorldTarget(target);
    target->SetPosition({-2, 0, -8});
    RunFrames(1);
    EXPECT_LT(glm::distance(Vec2(pin->Position()), seenAt), 0.1f);
}

TEST_F(PlacementTest, ARayPulsesOnceOnItsWayAcrossNeighbouringControls) {
    Enter(DeviceKind::VR);
    Place(R"(<Object name="Sample" pos="0 0 2" size="400 400" scale="0.002"><Canvas mode="World"/><Image/><AddHapticUI/>
        <Object name="Left" size="100 100" pos="-50 0"><Button/></Object>
        <Object name="Right" size="100 100" pos="50 0"><Button/></Object>
        <Object name="Blank" size="100 100" pos="0 140"><Image/></Object></Object>)");
    int pulses = 0;
    Listen(Xr::OnHapticImpulse, [&] { ++pulses; });
    for (const auto [target, expected] :
         {std::pair("Blank", 0), {"Left", 1}, {"Right", 1}, {"Blank", 1}, {"Right", 2}}) {
        hand.Hover(target);
        RunFor(0.2);
        EXPECT_EQ(pulses, expected) << target;
    }
}

}  // namespace
}  // namespace Velquor
