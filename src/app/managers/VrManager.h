#pragma once

#include "engine/xr/Xr.h"

namespace Velquor {

class InputActions;
class RayInteractor;

/// Prepares the headset rig of each scene, evens out the players' heights and sends pulses to the controllers.
class VrManager : public Component {
public:
    VQ_MEMBER_ENUM(Hand, Right, Left);

    static constexpr float PLAYER_TARGET_HEIGHT = 1.65f;
    static constexpr float HAPTICS_AMPLITUDE_SMALL = 0.1f;
    static constexpr float HAPTICS_DURATION_SMALL = 0.1f;

    static inline Event<Hand> OnDominantHandChanged;

    /// The hand that points. Pulling a trigger makes its hand the dominant one.
    Hand DominantHand = Hand::Right;

    /// Throws when a part of the rig is missing.
    void InitScene();
    bool IsInitialized() const { return _isInitialized; }
    void SetDominantHand(Hand hand);

    /// The eyes' height above the floor; 0 outside a headset and in a scene without a rig.
    float MeasurePlayerHeight();
    /// Brings the eyes to `PLAYER_TARGET_HEIGHT`. Measures first if nothing has been measured yet.
    void AdjustOffsetToReachTargetPlayerHeight();

    Ref<RayInteractor> GetRayInteractorForHand(Hand hand) const;
    Ref<RayInteractor> GetDominantHandRayInteractor() const { return GetRayInteractorForHand(DominantHand); }
    Ref<RayInteractor> GetOffHandRayInteractor() const { return GetRayInteractorForHand(OffHand()); }
    XrDevice GetDeviceForHand(Hand hand) const;
    XrDevice GetDominantHandDevice() const { return GetDeviceForHand(DominantHand); }
    XrDevice GetOffHandDevice() const { return GetDeviceForHand(OffHand()); }

    // These do nothing outside a headset.
    void TriggerHapticsHoverUI() { Pulse(DominantHand, 0.4f, 0.03f); }
    void TriggerHapticsButtonClickUI() { Pulse(DominantHand, 0.6f, 0.04f); }
    void TriggerHapticsButtonImportantClickUI() { Pulse(DominantHand, 0.75f, 0.055f); }
    void TriggerHapticsVrControlsTutorial() { Pulse(DominantHand, 0.5f, 0.055f); }
    void TriggerHapticsPushToTalkStarted(Hand hand) { Pulse(hand, 0.45f, 0.04f); }
    void TriggerHapticsPushToTalkStopped(Hand hand) { Pulse(hand, 0.35f, 0.03f); }
    void TriggerHapticsPushToTalkPrevented(Hand hand) { Pulse(hand, 0.4f, 0.025f); }
    void TriggerHapticsSmall() { Pulse(DominantHand, HAPTICS_AMPLITUDE_SMALL, HAPTICS_DURATION_SMALL); }
    void TriggerHapticsDominantHand(float amplitude, float duration) { Pulse(DominantHand, amplitude, duration); }
    void TriggerHapticsOffHand(float amplitude, float duration) { Pulse(OffHand(), amplitude, duration); }
    void TriggerHapticsBothHands(float amplitude, float duration);

    bool SendHapticImpulse(XrDevice inputDevice, float amplitude, float duration);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    Hand OffHand() const { return DominantHand == Hand::Right ? Hand::Left : Hand::Right; }
    void FindControllers();
    void SetUpInteractors() const;
    void ListenToTriggers();
    void Pulse(Hand hand, float amplitude, float duration);

    Ref<InputActions> playerControls;

    bool _isInitialized = false;
    std::optional<float> _lastMeasuredPlayerHeight;
    Ref<Object> _xrOrigin;
    Ref<Object> _xrFloorOffset;
    Ref<RayInteractor> _rightHandRayInteractor;
    Ref<RayInteractor> _leftHandRayInteractor;
};

}  // namespace Velquor
