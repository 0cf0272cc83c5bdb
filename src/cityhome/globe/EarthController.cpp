/*
 * Turns player input and city events into movement of the globe. Drags are stored by Dragged and
 * applied as torque in FixedStep, while Update turns wheel and pinch into target scales for
 * EarthScaler, which does the actual easing. Choosing a city rotates its pin towards a target
 * point, and confirming it also locks input until a cancel has played out. The position move and
 * the focus rotation share one tween handle, so KillTween must come before a new one starts.
 * _isAnimatingRotation tells which of the two is running.
 */
#include "cityhome/globe/EarthController.h"

#include "app/util/Rotator.h"
#include "cityhome/globe/ConfirmCityUI.h"
#include "cityhome/globe/EarthScaler.h"
#include "cityhome/globe/SelectCityListUI.h"
#include "cityhome/globe/SelectCityState.h"
#include "cityhome/globe/SpaceCameraAnimation.h"
#include "cityhome/globe/pins/CityPinController.h"
#include "cityhome/globe/pins/EarthPinControllerNew.h"
#include "cityhome/globe/traffic/EarthUtilities.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "onboarding/FirstStartState.h"
#include "services/AnalyticsManager.h"
#include "world/camera/CameraMobileGyroscopeRotation.h"

namespace Velquor {
namespace {

// A share of the largest scale, not of the range between the limits: with a maximum of 3.8 the
// target is 3.572.
constexpr float FOCUS_ZOOM_PERCENTAGE = 94;

// Gives the axis at right angles to the drag: a drag of (10, 0) yields (0, -10, 0), a turn about
// the vertical axis.
Vec3 SpinAxis(Vec2 dragDistance) {
    return {dragDistance.y, -dragDistance.x, 0};
}

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

}  // namespace

VQ_REGISTER(EarthController);

void EarthController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, earthRigidbody, earthScaler, earthRotator, pinController, earthCenter, earthRotationTarget,
                earthRotationTarget2, earthPositionFirstStart, earthPositionSelectCity);
    VQ_FIELDS(fields, dragForce, mouseWheelZoomSensitivity, mouseDragSensitivity, dragZoomEffectFactor);
}

void EarthController::Created() {
    _startVectorToTarget = earthRotationTarget->Position() - earthCenter->Position();
    _startVectorToTarget2 = earthRotationTarget2->Position() - earthCenter->Position();

    Listen(FirstStartState::OnStateStarted, &EarthController::PlaceForFirstStart);
    Listen(SelectCityState::OnInitialSceneLoaded, &EarthController::PlaceForFirstStart);
    Listen(SelectCityState::OnSelectCityStarted, &EarthController::TransitionIn);
    Listen(SelectCityState::OnLoadCitiesComplete, &EarthController::ShowCities);
    Listen(pinController->OnCityPinSelected, &EarthController::HandleCityPinSelected);
    Listen(SelectCityListUI::OnCityListItemClicked, &EarthController::HandleCityListItemClicked);
    Listen(ConfirmCityUI::OnConfirmCityStarted, &EarthController::HandleConfirmCityStarted);
    Listen(ConfirmCityUI::OnConfirmCityCancelled, &EarthController::HandleConfirmCityCancelled);
    Listen(OnPlayerInteraction, [this] { earthRotator->SetEnabled(false); });
}

// The running tween is killed first, as a position move still under way would overwrite the
// placement. Dragging is allowed here but zooming is not, which is why AllowInput is not used.
void EarthController::PlaceForFirstStart() {
    KillTween();
    Self()->SetPosition(earthPositionFirstStart->Position());
    earthScaler->AnimateTargetScaleToStartScale();
    earthRotator->SetEnabled(true);
    _isInteractable = true;
    _isZoomable = false;
    pinController->HideCityPins();
}

void EarthController::TransitionIn() {
    earthRotator->SetEnabled(true);
    AllowInput(true);
    KillTween();
    _animateRotationSequence =
        Animate(Self(), Prop::Position, earthPositionSelectCity->Position(), ANIMATE_INITIAL_ROTATION_DURATION)
            .SetEase(Ease::InOutCubic);
}

// The cities are taken by value because the coroutine still needs its own copy after it suspends.
// Pins must be initialised before they are shown. The zoom fraction is then raised by hand, since
// EarthScaler raises it by itself only while the scale is changing.
Task<> EarthController::ShowCities(std::vector<CityGameDto> cities) {
    _isZoomable = true;
    co_await pinController->InitCityPins(std::move(cities));
    pinController->ShowCityPins();
    earthScaler->InvokeOnEarthScaleChanged();
    pinController->AnimateAllIn();
}

void EarthController::DragBegan(const PointerEvent& event) {
    if (!_isInteractable) return;
    StopRotationAnimation();
    _isDragging = true;
}

// Stores only the direction; FixedStep applies the force. A single finger is read after the mouse
// and so wins over it. Mouse movement is multiplied by its sensitivity, finger movement is taken
// as it is.
void EarthController::Dragged(const PointerEvent& event) {
    if (!_isInteractable) return;
    bool isSteered = false;
    if (Input::IsMousePresent()) {
        _dragDirection = SpinAxis(event.delta * mouseDragSensitivity);
        isSteered = true;
    }
    // More fingers than one pinch; they leave the spin as it was.
    const std::span<const Touch> touches = Input::Touches();
    std::vector<Touch> fingers(touches.begin(), touches.end());
    std::erase_if(fingers, [](const Touch& touch) { return touch.id == Input::MOUSE_TOUCH_ID; });
    if (fingers.size() == 1) {
        _dragDirection = SpinAxis(fingers.front().delta);
        isSteered = true;
    }
    if (isSteered) OnPlayerInteraction.Raise();
}

void EarthController::FixedStep() {
    if (!_isInteractable || !_isDragging || _isPinchZooming || _isAnimatingRotation) return;
    const float zoomEffect = 1 - earthScaler->GetZoomFraction() * dragZoomEffectFactor;
    earthRigidbody->AddTorque(_dragDirection * Clock::FIXED_STEP * zoomEffect * dragForce * EarthUtilities::RADIUS);
}

void EarthController::Update() {
    if (!_isInteractable || !_isZoomable) return;
    if (Input::IsMousePresent()) ZoomByWheel();
    ZoomByPinch();
}

void EarthController::ZoomByWheel() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    StopRotationAnimation();
    earthScaler->SetTargetScale(earthScaler->GetCurrentScale() + wheel * mouseWheelZoomSensitivity);
    OnPlayerInteraction.Raise();
}

// The frame in which a finger lands only records the starting distance and scale. Later frames
// scale by the ratio to that start, so a pinch from 200 to 300 that began at scale 1.5 targets
// 2.25. Measuring from the start rather than from the previous frame keeps the easing in
// EarthScaler from distorting the result.
void EarthController::ZoomByPinch() {
    _isPinchZooming = false;
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2 || std::ranges::any_of(touches, HasLifted)) return;

    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (touches[0].phase == TouchPhase::Began || touches[1].phase == TouchPhase::Began) {
        _pinchZoomInitialDistance = distance;
        _pinchZoomInitialScale = earthScaler->GetCurrentScale();
        StopRotationAnimation();
    } else if (!Approximately(_pinchZoomInitialDistance, 0)) {
        _isPinchZooming = true;
        earthScaler->SetTargetScale(_pinchZoomInitialScale * distance / _pinchZoomInitialDistance);
        OnPlayerInteraction.Raise();
    }
}

void EarthController::HandleCityPinSelected(Ref<CityPinController> pin) {
    // The pin that is being confirmed stays on the globe, and must not pull it back to browsing.
    if (!_isInteractable) return;
    const CityGameDto& city = pin->GetCityDto();
    FocusAndRotateToCityPin(*pin, ANIMATE_ROTATION_DURATION);
    GameManager::Instance->AnalyticsManager->TriggerCityClicked(city.Name, city.Language.ShortName, "pin");
    OnCityPinClicked.Raise(city);
}

void EarthController::HandleCityListItemClicked(const CityGameDto& city) {
    if (const auto pin = pinController->SelectCityPinForCityId(city.Id))
        FocusAndRotateToCityPin(*pin, ANIMATE_ROTATION_DURATION);
}

void EarthController::HandleConfirmCityStarted(const CityGameDto& city) {
    // If a city is picked again within 0.35 seconds of a cancel, the pending timer would otherwise
    // unlock input and bring all pins back in the middle of the new confirmation.
    _cancellationEnd.Kill();
    AllowInput(false);
    const Ref<CityPinController> pin = pinController->GetCityPinForCityId(city.Id);
    pinController->AnimateAllOutExcept(pin);
    FocusOn(*pin, ANIMATE_ROTATION_DURATION, Focus::Confirming);
    earthScaler->AnimateTargetScaleToMax();
    Scenes::Find<SpaceCameraAnimation>()->AnimateCameraToConfirmCity();
    OnCitySelected.Raise(pin->GetCityDto());
    OnPlayerInteraction.Raise();
}

void EarthController::HandleConfirmCityCancelled(const CityGameDto& city) {
    KillTween();
    if (!pinController->HasCityPin(city.Id)) return;
    FocusAndRotateToCityPin(*pinController->GetCityPinForCityId(city.Id), ANIMATE_CONFIRM_CANCELLED_DURATION);
    Scenes::Find<SpaceCameraAnimation>()->AnimateCameraToCancelConfirmCity();
    _cancellationEnd.Kill();
    // Input stays locked while the globe turns back, so a drag cannot break off the return; the
    // other pins come back at the same moment.
    _cancellationEnd = After(ANIMATE_CONFIRM_CANCELLED_DURATION, [this] {
        AllowInput(true);
        pinController->AnimateAllIn();
    });
}

void EarthController::FocusAndRotateToCityPin(const CityPinController& pin, float duration) {
    FocusOn(pin, duration, Focus::Browsing);
    earthScaler->AnimateTargetScalePercentage(FOCUS_ZOOM_PERCENTAGE);
}

// KillTween has to come first because it clears _isAnimatingRotation, which is set again for the
// new tween. The rotator is switched off so that it does not turn the globe against the animation.
void EarthController::FocusOn(const CityPinController& pin, float duration, Focus focus) {
    KillTween();
    _animateRotationSequence = Animate(Self(), Prop::LocalRotation, CalculateRotationToCenterCity(pin, focus), duration)
                                   .SetEase(Ease::OutCubic)
                                   .OnComplete([this] { _isAnimatingRotation = false; });
    _isAnimatingRotation = true;
    earthRotator->SetEnabled(false);
}

// Finds the turn that carries the pin's direction onto the target's direction and puts it on top
// of the present rotation, which gives an end value for the tween rather than an offset. A pin 30
// degrees away from the target thus yields the present rotation turned by 30 degrees. With the
// gyroscope on, the target direction is derived from the vector stored in Created instead of the
// target's present position.
Quat EarthController::CalculateRotationToCenterCity(const CityPinController& pin, Focus focus) const {
    const bool isConfirming = focus == Focus::Confirming;
    const Vec3 center = earthCenter->Position();
    Vec3 toTarget = (isConfirming ? earthRotationTarget2 : earthRotationTarget)->Position() - center;

    const auto gyro = CameraMobileGyroscopeRotation::CurrentCameraMobileGyro;
    if (gyro && gyro->IsGyroEnabled())
        toTarget = gyro->ApplyGyroEffectToVector(isConfirming ? _startVectorToTarget2 : _startVectorToTarget);
    return FromToRotation(pin.GetCityTransform()->Position() - center, toTarget) * Self()->LocalRotation();
}

// The check spares the position move from TransitionIn, which uses the same handle and should go
// on when the player drags or zooms.
void EarthController::StopRotationAnimation() {
    if (_isAnimatingRotation) KillTween();
}

void EarthController::KillTween() {
    _animateRotationSequence.Kill();
    // Cleared by hand, since otherwise only a rotation that runs to its end resets it, and
    // FixedStep would go on ignoring drags.
    _isAnimatingRotation = false;
}

void EarthController::AllowInput(bool allow) {
    _isInteractable = allow;
    _isZoomable = allow;
}

}  // namespace Velquor
