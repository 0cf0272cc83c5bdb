/*
 * Generates a character, keeps hold of its animator, eyes and face, and passes clicks on to the
 * function given at set-up. Created has to run before Initialize, because it looks up the
 * generator. Initialize has to run before ToggleShadows or Wave, because both use the generated
 * character without a check.
 */
#include "conversation/stage/ChooseableCharacterController.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "conversation/character/CharacterGenerator.h"
#include "conversation/character/animation/CharacterAnimatorV2.h"
#include "conversation/stage/ChooseableCharacterClickDetector.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/FacialExpressions.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {
namespace {

constexpr float MIN_WAVE_SECONDS = 1.2f;
constexpr float MAX_WAVE_SECONDS = 2.2f;
constexpr float MAX_SMILE_IN_WAVES = 3;
constexpr float MIN_SMILE = 0.75f;

}  // namespace

VQ_REGISTER(ChooseableCharacterController);

void ChooseableCharacterController::Describe(Fields& fields) {
    VQ_FIELDS(fields, clickDetector);
}

void ChooseableCharacterController::Created() {
    _characterGenerator = Find<CharacterGenerator>();
    // Initialize uses the generator unchecked, so a stage without one fails here.
    if (!clickDetector || !_characterGenerator) {
        throw std::runtime_error("ChooseableCharacterController could not find required components");
    }
    Listen(clickDetector->OnClick, &ChooseableCharacterController::HandleOnClick);
}

void ChooseableCharacterController::Initialize(const VelquorShared::CharacterGameDto& characterDto,
                                               std::function<void()> onCharacterClicked) {
    _characterDto = characterDto;
    _character = _characterGenerator->Generate(_characterDto);
    _characterAnimator = _character->Find<CharacterAnimatorV2>();
    _characterEyes = _character->Find<EyeGaze>();
    _characterExpressions = _character->Find<FacialExpressions>();
    _onCharacterClicked = std::move(onCharacterClicked);

    _characterAnimator->PlayRandomCharacterSelectIdle();
    ToggleShadows(true);
}

void ChooseableCharacterController::ToggleShadows(bool shadowsOn) {
    for (const auto& renderer : _character->FindAllInChildren<SkinnedMeshRenderer>()) renderer->castShadows = shadowsOn;
}

Task<> ChooseableCharacterController::Wave(float delay) {
    _characterEyes->target = GameManager::Instance->CameraManager->GetActiveCameraMain()->Self();
    _characterEyes->useAffinity = true;
    _characterEyes->affinity = 1;
    co_await Seconds(delay);

    const float seconds = Random::Range(MIN_WAVE_SECONDS, MAX_WAVE_SECONDS);
    // The wave's length is the lower bound, so a 2 second wave gets a smile of 2 to 6 seconds and
    // the smile is never the shorter one.
    const float smileSeconds = Random::Range(seconds, seconds * MAX_SMILE_IN_WAVES);
    _characterExpressions->Play("Smile", smileSeconds, Random::Range(MIN_SMILE, 1.f));
    _characterAnimator->StartWaveAnimation(0, 1, 1);
    co_await Seconds(seconds);

    // Only the affinity is taken back. The target stays set, and the smile may still be running.
    _characterEyes->affinity = 0;
}

void ChooseableCharacterController::HandleOnClick() {
    // Empty until Initialize has run, and also when the caller passed no function; such a click
    // does nothing.
    if (_onCharacterClicked) _onCharacterClicked();
}

}  // namespace Velquor
