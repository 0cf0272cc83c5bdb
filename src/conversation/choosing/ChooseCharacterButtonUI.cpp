/*
 * Moves, fades and scales one card and reports clicks on it. LateUpdate writes _targetPosition to
 * the card every frame: normally that is the ideal position set from outside, but during the
 * fly-in the animation supplies it. A card starts invisible and deaf to clicks, accepts them from
 * the start of AnimateInFromPoint, and loses them again during AnimateOutToPoint. An ideal
 * position must have been set before either animation.
 */
#include "conversation/choosing/ChooseCharacterButtonUI.h"

#include "app/GameManager.h"
#include "conversation/choosing/CharacterInfoUI.h"
#include "engine/ui/CanvasGroup.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float SHRINK_SECONDS = 0.5f;
// Shorter than the shrinking, so the card is invisible after 0.2 s and shrinks unseen for the
// remaining 0.3 s.
constexpr float FADE_OUT_SECONDS = 0.2f;

}  // namespace

VQ_REGISTER(ChooseCharacterButtonUI);

void ChooseCharacterButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, scaleEffectRect, alphaGroup, characterInfoUI);
    fields.SetMissingText("ChooseCharacterButtonUI cannot find required components");
}

void ChooseCharacterButtonUI::Created() {
    _buttonUI = Require<ButtonUI>();
    Listen(_buttonUI->OnButtonClicked, &ChooseCharacterButtonUI::HandleClick);
    // This needs _buttonUI, so it has to follow the Require call.
    SetInteractable(false);
}

void ChooseCharacterButtonUI::LateUpdate() {
    // Until an ideal position is set, the card stays at its last target, which is the origin at
    // first.
    if (!_isAnimatingPosition && _idealPosition) _targetPosition = *_idealPosition;
    rectTransform->SetPosition(Vec3(_targetPosition, 0));
}

void ChooseCharacterButtonUI::Initialize(ChooseableCharacterInfo characterInfo) {
    _characterInfo = std::move(characterInfo);
    const SessionCharacterInfoDto& info = _characterInfo.CharacterInfo;
    characterInfoUI->Initialize(info.Character, info.Relationship, info.Role);
    alphaGroup->SetAlpha(0);
}

void ChooseCharacterButtonUI::AnimateInFromPoint(Vec2 screenPoint, float animDuration) {
    if (!_idealPosition)
        throw std::logic_error("ChooseCharacterButtonUI cannot animate in from point without ideal position");
    SetInteractable(true);
    // Keeps LateUpdate from overwriting the animated position with the ideal one. OnComplete
    // clears it, and from then on the card follows the layout again.
    _isAnimatingPosition = true;
    _targetPosition = screenPoint;
    scaleEffectRect->SetLocalScale(0);
    alphaGroup->SetAlpha(0);

    // The old sequence has to stop first, or two of them would write the same scale and alpha.
    _animationSequence.Kill();
    _animationSequence =
        NewSequence()
            .Append(AnimateValue(screenPoint, *_idealPosition, animDuration, [this](Vec2 at) { _targetPosition = at; }))
            .Join(Animate(scaleEffectRect, Prop::Scale, Vec3(1), animDuration).SetEase(Ease::OutBack))
            .Join(Animate(alphaGroup, Prop::Alpha, 1, FADE_IN_SECONDS).SetEase(Ease::Linear))
            .SetEase(Ease::OutCubic)
            .OnComplete([this] { _isAnimatingPosition = false; });
    GameManager::Instance->AudioManager->PlayCardReveal();
}

void ChooseCharacterButtonUI::AnimateOutToPoint(Vec2) {
    if (!_idealPosition)
        throw std::logic_error("ChooseCharacterButtonUI cannot animate out to point without ideal position");
    _animationSequence.Kill();
    _animationSequence =
        NewSequence()
            .Append(Animate(scaleEffectRect, Prop::Scale, Vec3(0), SHRINK_SECONDS).SetEase(Ease::InCubic))
            .Join(Animate(alphaGroup, Prop::Alpha, 0, FADE_OUT_SECONDS).SetEase(Ease::Linear))
            .InsertCallback(FADE_OUT_SECONDS, [this] { SetInteractable(false); });
}

void ChooseCharacterButtonUI::HandleClick() {
    GameManager::Instance->HapticsManager->TriggerSelection();
    OnCharacterSelected.Raise(_characterInfo);
}

void ChooseCharacterButtonUI::SetInteractable(bool isInteractable) {
    _buttonUI->SetInteractable(isInteractable);
    // Turning this off together with the button keeps a faded card from catching touches.
    alphaGroup->SetBlocksRaycasts(isInteractable);
}

}  // namespace Velquor
