/*
 * Checks the camera and controller rigs of a street scene on a phone and on a headset. Enter
 * chooses the device, starts the managers and loads the scene, in that order, and then gives the
 * rigs two frames to settle. The phone tests look at cameras, field of view and screen shape. The
 * headset tests look at eye height and at how presses, clicks, the stored preference and the
 * haptic impulses follow the dominant hand.
 */
#include "app/managers/CameraManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/VrManager.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/xr/RayInteractor.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class RigsTest : public AppTest {
protected:
    void Enter(DeviceKind device) {
        options.device = device;
        StartManagers();
        Scenes::LoadNow("rigs/Street");
        RunFrames(2);
    }

    static VrManager& Vr() { return *Game().VrManager; }
};

TEST_F(RigsTest, APhoneDrawsWithItsTwoCamerasAndSendsNoImpulses) {
    Enter(DeviceKind::Mobile);
    CameraManager& cameras = *Game().CameraManager;
    EXPECT_THAT(Camera::InDrawOrder(),
                testing::ElementsAre(cameras.GetActiveCameraMain(), cameras.GetActiveCameraForeground()));
    // The field of view has to reach the foreground camera too, or the two layers would no longer
    // line up.
    cameras.SetFieldOfView(41);
    EXPECT_EQ(cameras.GetFieldOfView(), 41);
    EXPECT_EQ(cameras.CameraMobileForeground->fieldOfView, 41);
    EXPECT_FALSE(Vr().SendHapticImpulse(Vr().GetDominantHandDevice(), 1, 1));

    // The limit is a height of 1.8 times the width and is itself not tall: 1080 times 1.8 is 1944,
    // so one more pixel tips it.
    Device::SetScreenSize({1080, 1944});
    EXPECT_FALSE(Game().MultiplatformManager->IsScreenTall());
    Device::SetScreenSize({1080, 1945});
    EXPECT_TRUE(Game().MultiplatformManager->IsScreenTall());
}

TEST_F(RigsTest, ASceneWithoutRigsIsReported) {
    StartManagers();
    ExpectError("CameraManager could not find 'Mobile Origin' sceneobject in the scene");
    Scenes::LoadNow("render/Day");
    RunFrames();
}

TEST_F(RigsTest, TheHeadsetsEyesAreBroughtToTheTargetHeightEvenBeforeAMeasurement) {
    Enter(DeviceKind::VR);
    const Ref<Camera> eyes = Game().CameraManager->GetActiveCameraForeground();
    EXPECT_THAT(Camera::InDrawOrder(), testing::ElementsAre(eyes));
    Game().CameraManager->SetFieldOfView(41);
    // On a headset the requested field of view is not applied to the eyes.
    EXPECT_NE(eyes->fieldOfView, 41);

    Vr().AdjustOffsetToReachTargetPlayerHeight();
    RunFrames();
    EXPECT_NEAR(eyes->Self()->Position().y, VrManager::PLAYER_TARGET_HEIGHT, 1e-4f);

    // Without a player the height is 0, and the adjustment that follows must still return
    // normally.
    Scenes::FindObject("Player")->DestroyNow();
    EXPECT_EQ(Vr().MeasurePlayerHeight(), 0);
    Vr().AdjustOffsetToReachTargetPlayerHeight();
}

TEST_F(RigsTest, OnlyTheDominantHandClicksAndATriggerMakesItsHandDominant) {
    Enter(DeviceKind::VR);
    std::vector<int> pressingPointers;
    std::vector<VrManager::Hand> changes;
    std::vector<XrNode> pulsed;
    int clicks = 0;
    Listen(PointerEvents::OnPressed, [&](const PointerEvent& event) { pressingPointers.push_back(event.pointerId); });
    Listen(VrManager::OnDominantHandChanged, [&](VrManager::Hand changed) { changes.push_back(changed); });
    Listen(Xr::OnHapticImpulse, [&](XrNode node, float, float) { pulsed.push_back(node); });
    Listen(Scenes::FindObject("Greet")->Find<Button>()->OnClick, [&] { ++clicks; });
    // The right hand is dominant at first. Both interactors are kept under their sides, because
    // the dominant one changes below.
    const Ref<RayInteractor> right = Vr().GetDominantHandRayInteractor();
    const Ref<RayInteractor> left = Vr().GetOffHandRayInteractor();

    hand.Tap("Greet");
    RunFrames(2);
    EXPECT_TRUE(right->CurrentUiHit());
    EXPECT_FALSE(left->CurrentUiHit());
    // While the key is held, the taps come from the left controller.
    hand.SetKey("LeftShift", true);
    hand.Tap("Greet");
    hand.Tap("Greet");
    RunFrames(2);
    // All three taps click: the first left press makes its hand dominant and still counts as a
    // click. The second left tap changes nothing more, so only one change is reported.
    EXPECT_EQ(clicks, 3);
    EXPECT_THAT(pressingPointers, testing::ElementsAre(right->PointerId(), left->PointerId(), left->PointerId()));
    EXPECT_THAT(changes, testing::ElementsAre(VrManager::Hand::Left));

    // Loading the scene again replaces the rigs, so the interactors are looked up anew. The left
    // hand stays dominant because the preference has kept it.
    Scenes::LoadNow("rigs/Street");
    EXPECT_TRUE(Vr().GetRayInteractorForHand(VrManager::Hand::Left)->uiEnabled);
    EXPECT_FALSE(Vr().GetRayInteractorForHand(VrManager::Hand::Right)->uiEnabled);
    EXPECT_EQ(Game().PreferencesManager->GetDominantHand(), VrManager::Hand::Left);
    Vr().TriggerHapticsBothHands(0.5f, 0.1f);
    // The list has been filling since the start of the test, so the earlier taps and the change of
    // hand sent no impulse.
    EXPECT_THAT(pulsed, testing::ElementsAre(XrNode::LeftHand, XrNode::RightHand));
}

}  // namespace
}  // namespace Velquor
