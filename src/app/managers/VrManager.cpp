/*
 * Finds the headset rig of a scene, checks its parts and connects the triggers, so that one hand
 * at a time points at the UI. InitScene fills the references that the other methods use, and has
 * to run again for each new scene, after the device kind is known. DominantHand is the shared
 * state: the rays, the off hand and most pulses follow from it, so changes go through
 * SetDominantHand, which keeps them in step.
 */
#include "app/managers/VrManager.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/input/InputActions.h"
#include "engine/render/Camera.h"
#include "engine/xr/RayInteractor.h"
#include "platform/Haptics.h"

namespace Velquor {
namespace {

void Expect(bool isFound, const char* error) {
    if (!isFound) throw std::runtime_error(error);
}

}  // namespace

VQ_REGISTER(VrManager);

void VrManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, playerControls);
}

void VrManager::Created() {
    // Pulses are recorded from the event and not in Pulse, so the record does not depend on which
    // method sent them.
    Listen(Xr::OnHapticImpulse, [](XrNode hand, float amplitude, float duration) {
        Haptics::RecordImpulse(EnumName(hand), amplitude, duration);
    });
}

void VrManager::InitScene() {
    if (MultiplatformManager::IsVR()) {
        _xrOrigin = Scenes::FindObject(MultiplatformManager::XR_ORIGIN);
        // A scene without a rig is allowed, and leaves the initialized flag as it was.
        if (!_xrOrigin) return;
        _xrFloorOffset = _xrOrigin->FindChild("Floor Offset");
        Expect(static_cast<bool>(_xrFloorOffset), "VRManager could not find 'Camera Offset' transform in the scene");
        Expect(XrDevice(XrNode::Head).IsValid(), "VRManager could not find a valid device at XRNode.Head");
        FindControllers();
        // Assigned directly, since reading the stored choice is no change to save or announce. It
        // must come before SetUpInteractors, which reads it. With nothing stored the right hand is
        // taken.
        DominantHand = GameManager::Instance->PreferencesManager->GetDominantHand().value_or(Hand::Right);
        SetUpInteractors();
        ListenToTriggers();
    }
    _isInitialized = true;
}

void VrManager::FindControllers() {
    const Ref<Object> right = _xrOrigin->FindDeep("RightHand Controller");
    const Ref<Object> left = _xrOrigin->FindDeep("LeftHand Controller");
    Expect(right && left,
           "VRManager could not find 'RightHand Controller' and / or 'LeftHand Controller' sceneobjects in the scene");
    _rightHandRayInteractor = right->Find<RayInteractor>();
    _leftHandRayInteractor = left->Find<RayInteractor>();
    Expect(_rightHandRayInteractor && _leftHandRayInteractor,
           "VRManager could not find 'rightHandRayInteractor' and / or 'leftHandRayInteractor' components");
    // Both controllers must be valid devices at this moment, not only present as objects in the
    // scene.
    Expect(GetDeviceForHand(Hand::Right).IsValid() && GetDeviceForHand(Hand::Left).IsValid(),
           "VRManager could not find 'rightHandDevice' and / or 'leftHandDevice'");
}

void VrManager::SetUpInteractors() const {
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        // Turns one ray on for the UI and the other off, so the two hands do not both point at it.
        if (const Ref<RayInteractor> interactor = GetRayInteractorForHand(hand))
            interactor->uiEnabled = hand == DominantHand;
    }
}

void VrManager::ListenToTriggers() {
    const Ref<InputAction> right = playerControls->FindAction("Default", "VR Click Right");
    const Ref<InputAction> left = playerControls->FindAction("Default", "VR Click Left");
    Expect(right && left, "VrManager could not find action 'VR Click Left' and / or 'VR Click Right' in action map");
    for (const auto& [action, hand] : {std::pair(right, Hand::Right), std::pair(left, Hand::Left)}) {
        // This runs for each scene with a rig, so the old handler goes first; otherwise handlers
        // would pile up on the action.
        StopListening(action->OnPerformed);
        Listen(action->OnPerformed, [this, hand] {
            // Pulling the trigger of the hand that is already dominant saves nothing and raises no
            // event.
            if (DominantHand != hand) SetDominantHand(hand);
        });
        action->SetEnabled(true);
    }
}

void VrManager::SetDominantHand(Hand hand) {
    DominantHand = hand;
    GameManager::Instance->PreferencesManager->SetDominantHand(hand);
    // The rays are switched before the event, so a listener that asks for the dominant ray gets
    // one that is ready for the UI.
    SetUpInteractors();
    OnDominantHandChanged.Raise(hand);
}

float VrManager::MeasurePlayerHeight() {
    if (!MultiplatformManager::IsVR() || !_xrOrigin) return 0;
    const Ref<Camera> camera = _xrOrigin->FindInChildren<Camera>();
    Expect(static_cast<bool>(camera),
           "VRManager could measure player height because 'Camera' could not be found in the scene");
    // The height is local to the camera's parent, not a world position. It is kept for
    // AdjustOffsetToReachTargetPlayerHeight.
    _lastMeasuredPlayerHeight = camera->Self()->LocalY();
    return *_lastMeasuredPlayerHeight;
}

void VrManager::AdjustOffsetToReachTargetPlayerHeight() {
    if (!MultiplatformManager::IsVR() || !_xrFloorOffset) return;
    // A height measured earlier is used again, also in a later scene. For another player, call
    // MeasurePlayerHeight first.
    if (!_lastMeasuredPlayerHeight) MeasurePlayerHeight();
    // Sets the offset and does not add to it, so repeated calls do not pile up. Eyes at 1.50 give
    // an offset of 0.15, and eyes at 1.80 give -0.15, which lowers the player.
    _xrFloorOffset->SetLocalY(PLAYER_TARGET_HEIGHT - _lastMeasuredPlayerHeight.value());
}

Ref<RayInteractor> VrManager::GetRayInteractorForHand(Hand hand) const {
    return hand == Hand::Right ? _rightHandRayInteractor : _leftHandRayInteractor;
}

XrDevice VrManager::GetDeviceForHand(Hand hand) const {
    return XrDevice(hand == Hand::Right ? XrNode::RightHand : XrNode::LeftHand);
}

void VrManager::TriggerHapticsBothHands(float amplitude, float duration) {
    Pulse(DominantHand, amplitude, duration);
    Pulse(OffHand(), amplitude, duration);
}

// Sends to the given device without asking whether the app runs in VR, and returns the device's
// answer. Pulse makes that check and ignores the answer.
bool VrManager::SendHapticImpulse(XrDevice inputDevice, float amplitude, float duration) {
    return inputDevice.SendHapticImpulse(0, amplitude, duration);
}

void VrManager::Pulse(Hand hand, float amplitude, float duration) {
    if (MultiplatformManager::IsVR()) SendHapticImpulse(GetDeviceForHand(hand), amplitude, duration);
}

}  // namespace Velquor
