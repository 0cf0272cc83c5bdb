/*
 * Places objects in a scene with a player rig and checks where they end up and which way they
 * turn: panels facing the viewer, elements pinned to world positions, constraints and spinners.
 * Enter builds the scene for a device, and Place or ShowXml then instantiates a small template
 * written in the test. Positions are chosen so that the expected angles come out as simple
 * numbers. Two tests use a headset, for haptic pulses under a moving ray and for world canvases.
 */
#include "app/managers/CameraManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/VrManager.h"
#include "app/util/TransformLookAt.h"
#include "conversation/character/animation/parameters/HeadConstraint.h"
#include "engine/animation/AimConstraint.h"
#include "engine/render/Camera.h"
#include "ui/common/KitTest.h"
#include "ui/common/placement/SetUIPositionFromWorld.h"

namespace Velquor {
namespace {

class PlacementTest : public KitTest {
protected:
    // Must come first in a test. The device is chosen before the managers start, and the player
    // rig exists before the scene initialisation of the managers runs.
    void Enter(DeviceKind device) {
        options.device = device;
        StartManagers();
        player = Instantiate("rigs/Player");
        MultiplatformManager::InitScene();
        Game().CameraManager->InitScene();
        Game().VrManager->InitScene();
    }

    Ref<Object> Place(std::string_view xml) {
        // Every call overwrites the same template file, so a layout lasts only until the next
        // Place.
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
    // The panel first rises from 0 to the viewer's 1.6. A head movement of 0.15 then leaves it
    // there, while one of 0.35 moves it to 1.95.
    for (const auto [head, height] : {std::pair(1.6f, 1.6f), {1.75f, 1.6f}, {1.95f, 1.95f}}) {
        player->SetPosition({0, head, 0});
        RunFor(1);
        EXPECT_FLOAT_EQ(panel->Position().y, height);
        // The panel stands at x = 3 and its forward points away from the viewer, along +x. The
        // mask lets it turn about y only, so the height difference doesn't tilt it.
        EXPECT_LT(Angle(panel->Forward(), Axis::RIGHT), 0.1f);
    }
}

TEST_F(PlacementTest, APinnedElementWaitsForATargetAndStaysWhileThatIsBehindTheCamera) {
    Enter(DeviceKind::Mobile);
    const Ref<Object> pin =
        ShowXml(R"(<Object name="Sample"><SetUIPositionFromWorld/><SetUIPositionToCameraTarget/></Object>)");
    const Ref<Object> target = Place(R"(<Object name="Sample" pos="1 0.5 8"/>)");
    // Taken while the target is still in front of the camera, as the reference for the pin.
    const Vec2 seenAt = Camera::Main()->WorldToScreenPoint(target->Position());
    pin->Find<SetUIPositionFromWorld>()->SetWorldTarget(target);
    // No frame has run since the target was set, so SetWorldTarget has to place the pin itself.
    // The frame that follows sees the target only behind the camera and must leave the pin alone.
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
    // The counts are running totals. Entering Left pulses once and crossing to Right adds nothing,
    // but after a stop on Blank, Right pulses anew.
    for (const auto [target, expected] :
         {std::pair("Blank", 0), {"Left", 1}, {"Right", 1}, {"Blank", 1}, {"Right", 2}}) {
        hand.Hover(target);
        RunFor(0.2);
        EXPECT_EQ(pulses, expected) << target;
    }
}

TEST_F(PlacementTest, PanelsAndSpinnersTurnTheWayTheyAreSet) {
    Enter(DeviceKind::Mobile);
    const Ref<Object> sample = Place(R"(<Object name="Sample"><Object name="Hand" pos="1 1 0"/>
        <Object name="Label" pos="1 1 2"><FaceTransform target="#Hand"/></Object>
        <Object name="Face" pos="2 1.6 6"><AimConstraint/><FaceCameraConstraint constraint="."/></Object>
        <Object name="Head" pos="0 1 0"><AimConstraint/><HeadConstraint constraint="."/>
          <TransformLookAt target="#Hand" objectToRotate="."/></Object>
        <Object name="Spinner" size="64 64"><RectRotator rectTransform="." rotateSpeed="90"/></Object></Object>)");
    const Ref<Object> head = sample->FindChild("Head");
    // The hand lies along +x from the head, 90 degrees from its authored forward. With a weight of
    // 0.5, 45 degrees remain.
    head->Find<HeadConstraint>()->Configure(sample->FindChild("Hand"), 0.5f);
    RunFor(1);
    const Ref<Object> label = sample->FindChild("Label");
    // The label looks away from its target: the hand is at z = 0 and the label at z = 2, so its
    // forward is +z.
    EXPECT_LT(Angle(label->Forward(), Axis::FORWARD), 0.1f);
    EXPECT_LT(Angle(label->Up(), -Axis::RIGHT), 0.1f);
    const Ref<AimConstraint> aim = sample->FindChild("Face")->Find<AimConstraint>();
    // Asserted rather than expected, because the next line indexes the first source.
    ASSERT_EQ(aim->sources.size(), 1);
    EXPECT_EQ(aim->sources[0].target, Game().CameraManager->GetActiveCameraMain()->Self());
    EXPECT_FLOAT_EQ(aim->weight, 0.9f);
    EXPECT_TRUE(aim->IsActive());
    // 90 degrees per second for one second is a quarter turn, clockwise from up to right. The
    // tolerance of 2 degrees leaves room for one sixtieth of a second, which is 1.5 degrees.
    EXPECT_LT(Angle(sample->FindChild("Spinner")->Up(), Axis::RIGHT), 2);
    // The head turns half way to the hand; what names the hand as its target turns nothing itself.
    EXPECT_NEAR(Angle(head->Forward(), sample->FindChild("Hand")->Position() - head->Position()), 45, 1);
    EXPECT_EQ(head->Find<TransformLookAt>()->target, sample->FindChild("Hand"));
}

TEST_F(PlacementTest, AWorldCanvasMarkerInsistsOnItsCanvas) {
    ExpectError("AssignCameraUI script needs a canvas component on the same sceneobject");
    Enter(DeviceKind::VR);
    Place(R"(<Object name="Sample"><Object name="Panel" scale="0.002"><Canvas mode="World"/><AssignCameraUI/></Object>
        <Object name="Bare"><AssignCameraUI/></Object></Object>)");
    RunFrames(1);
    // Only Bare lacks a canvas, so a count of one also proves that Panel raised no complaint.
    EXPECT_EQ(CountInLog("needs a canvas"), 1);
}

}  // namespace
}  // namespace Velquor
