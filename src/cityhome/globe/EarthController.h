#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"
#include "records/city/City.h"

namespace Velquor {

class CityPinController;
class EarthPinControllerNew;
class EarthScaler;
class RigidBody;
class Rotator;

/// The globe. It spins under a drag, zooms with the wheel or a pinch, and turns a chosen city towards the camera. It
/// follows the events of the two states and of the city screens, so nothing calls it.
class EarthController : public Component, public DragListener {
public:
    static constexpr float ANIMATE_INITIAL_ROTATION_DURATION = 1.2f;
    static constexpr float ANIMATE_ROTATION_DURATION = 1;
    static constexpr float ANIMATE_CONFIRM_CANCELLED_DURATION = 0.35f;

    static inline Event<CityGameDto> OnCitySelected;
    static inline Event<CityGameDto> OnCityPinClicked;
    static inline Event<> OnPlayerInteraction;

    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override { _isDragging = false; }

private:
    enum class Focus { Browsing, Confirming };

    void Describe(Fields& fields) override;
    void Created() override;
    void FixedStep() override;
    void Update() override;

    void PlaceForFirstStart();
    void TransitionIn();
    Task<> ShowCities(std::vector<CityGameDto> cities);

    void ZoomByWheel();
    void ZoomByPinch();

    void HandleCityPinSelected(Ref<CityPinController> pin);
    void HandleCityListItemClicked(const CityGameDto& city);
    void HandleConfirmCityStarted(const CityGameDto& city);
    void HandleConfirmCityCancelled(const CityGameDto& city);

    void FocusAndRotateToCityPin(const CityPinController& pin, float duration);
    void FocusOn(const CityPinController& pin, float duration, Focus focus);
    Quat CalculateRotationToCenterCity(const CityPinController& pin, Focus focus) const;
    void StopRotationAnimation();
    void KillTween();
    void AllowInput(bool allow);

    float dragForce = 300;
    float mouseWheelZoomSensitivity = 1;
    float mouseDragSensitivity = 1.5f;
    /// Negative values make a drag stronger as the globe is zoomed in.
    float dragZoomEffectFactor = -0.2f;
    Ref<RigidBody> earthRigidbody;
    Ref<EarthScaler> earthScaler;
    Ref<Rotator> earthRotator;
    Ref<EarthPinControllerNew> pinController;
    Ref<Object> earthCenter;
    /// The points towards which a city is turned while browsing, and while it is being confirmed.
    Ref<Object> earthRotationTarget;
    Ref<Object> earthRotationTarget2;
    Ref<Object> earthPositionFirstStart;
    Ref<Object> earthPositionSelectCity;

    bool _isInteractable = false;
    bool _isZoomable = false;
    bool _isDragging = false;
    bool _isPinchZooming = false;
    bool _isAnimatingRotation = false;
    Vec3 _dragDirection{0};
    float _pinchZoomInitialDistance = 0;
    float _pinchZoomInitialScale = 0;
    /// From the centre to each rotation target, as the scene has them.
    Vec3 _startVectorToTarget{0};
    Vec3 _startVectorToTarget2{0};
    /// The move or the focus rotation; either ends the other.
    Tween _animateRotationSequence;
    Tween _cancellationEnd;
};

}  // namespace Velquor
