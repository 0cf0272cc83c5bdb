/*
 * Turns the pointer's position into a word index in each late update while the pointer is over the
 * text, and turns clicks into opening or closing a lookup card. `SetHoveredWord` is the one place
 * that changes the hovered index, and `_lastWordLookupWordIndex` tells which word has the card,
 * with `NO_WORD` for none. Both indexes are valid only for the text in `_placedOnText`, so a
 * changed text drops them before they are used again. Two indicators, made in the first frame,
 * mark the hovered and the selected word.
 */
#include "ui/conversation/response/HoverWordsUI.h"

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "app/managers/MultiplatformManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Utf16.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/render/Camera.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/xr/RayInteractor.h"
#include "services/audio/SpatialAudioSource.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/HoverEventHandler.h"
#include "ui/conversation/response/WordLookupUI.h"

namespace Velquor {
namespace {

constexpr float TICK_AMPLITUDE = 0.28f;
constexpr float TICK_SECONDS = 0.025f;

}  // namespace

VQ_REGISTER(HoverWordsUI);

void HoverWordsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canvas, hoverEventHandler, textField, playerControls, indicatorParent,
                wordHoverIndicatorTemplate, wordSelectionIndicatorTemplate, spatialAudioSource, hoverSound,
                wordLookupCanvasTemplate, wordLookupCanvasParent);
    VQ_FIELDS(fields, canvasOffset, parentFadeUI, hoverSoundVolume, wordLookupCanvasYOffset, wordLookupCanvasZOffset,
              wordLookupCanvasScaleFactor);
    fields.SetMissingText("HoverWordsUI is missing needed references");
}

void HoverWordsUI::Created() {
    Listen(hoverEventHandler->OnPointerEnterEvent, [this] { _isHovering = true; });
    Listen(hoverEventHandler->OnPointerExitEvent, [this] {
        _isHovering = false;
        SetHoveredWord(NO_WORD);
    });
    if (parentFadeUI) Listen(parentFadeUI->OnHide, &HoverWordsUI::HandleParentHiding);
}

void HoverWordsUI::FirstFrame() {
    ListenToClick("VR Click Right", VrManager::Hand::Right);
    ListenToClick("VR Click Left", VrManager::Hand::Left);
    // The simulated headset pulls its trigger with the mouse button, which would make each click two.
    if (!MultiplatformManager::IsVR()) ListenToClick("Mouse Click", {});
    _hoverIndicator = CreateIndicator(wordHoverIndicatorTemplate, 0);
    _selectIndicator = CreateIndicator(wordSelectionIndicatorTemplate, 1);
}

// Runs late in the frame and compares the whole text, as the indexes mean nothing in another text.
// If no pointer position can be found, the last hovered word stays as it is.
void HoverWordsUI::LateUpdate() {
    // A new line, or one that was written again, has other words where the highlights stand.
    if (textField->Text() != _placedOnText) {
        _placedOnText = textField->Text();
        CloseLookup();
        SetHoveredWord(NO_WORD);
    }
    if (!_isHovering) return;
    if (const std::optional<Vec2> position = GetPointerPosition()) SetHoveredWord(textField->WordAt(*position));
}

void HoverWordsUI::Disabled() {
    CloseLookup();
    SetHoveredWord(NO_WORD);
}

// An empty `hand` accepts the click from anywhere. Otherwise the dominant hand is looked up at the
// moment of the click, so a learner who switches hands needs no new listeners. A missing action
// throws here, in the first frame, and not at the first click.
void HoverWordsUI::ListenToClick(const std::string& action, std::optional<VrManager::Hand> hand) {
    const Ref<InputAction> click = playerControls->FindAction("Default", action);
    if (!click) throw std::runtime_error("HoverWordsUI could not find all actions in action map");
    click->SetEnabled(true);
    Listen(click->OnPerformed, [this, hand] {
        if (!hand || hand == GameManager::Instance->VrManager->DominantHand) HandleClick();
    });
}

// Gives screen coordinates for both kinds of device: the ray's hit is a point in the world, so the
// active camera projects it to the screen before `WordAt` gets it. Empty without a mouse, a ray or
// a hit.
std::optional<Vec2> HoverWordsUI::GetPointerPosition() const {
    if (!MultiplatformManager::IsVR()) {
        return Input::IsMousePresent() ? std::optional(Input::MousePosition()) : std::nullopt;
    }
    const GameManager& game = *GameManager::Instance;
    const Ref<RayInteractor> ray = game.VrManager->GetDominantHandRayInteractor();
    const std::optional<PointerHit> hit = ray ? ray->CurrentUiHit() : std::nullopt;
    if (!hit) return {};
    return Vec2(game.CameraManager->GetActiveCameraMain()->WorldToScreenPoint(hit->worldPoint));
}

// Called in each frame of a hover, so an unchanged index returns early; without that the fade
// would start again and the event be raised each time. The index is stored before
// `ShowHoverIndicator`, which reads it. The word that has the card gets no hover highlight, yet
// listeners still hear its index.
void HoverWordsUI::SetHoveredWord(int index) {
    if (std::exchange(_hoveredWordIndex, index) == index) return;
    if (index == NO_WORD || index == _lastWordLookupWordIndex) {
        Hide(_hoverIndicator);
    } else {
        ShowHoverIndicator();
    }
    OnHoverWordIndexChanged.Raise(index);
}

void HoverWordsUI::HandleClick() {
    // The input action fires wherever the pointer is, so clicks outside the text are dropped here.
    if (!_isHovering) return;
    // The text may have changed since the last frame.
    if (textField->Text() != _placedOnText || _hoveredWordIndex >= std::ssize(textField->Info().Words()))
        SetHoveredWord(NO_WORD);
    // Has to be read before `CloseLookup`, which resets the selected index. With the card on word
    // 3, a click on 3 closes it and brings the hover highlight back, a click on 5 moves the card
    // to 5, and a click between words just closes it. In that last case with no card open, both
    // indexes are `NO_WORD` and this is true, which is why `NO_WORD` returns before it is used.
    const bool wasSelected = _hoveredWordIndex == _lastWordLookupWordIndex;
    if (_hoveredWordIndex != NO_WORD) {
        GameManager::Instance->VrManager->TriggerHapticsButtonClickUI();
        OnWordClicked.Raise(_hoveredWordIndex);
    }
    CloseLookup();
    if (_hoveredWordIndex == NO_WORD) return;
    if (wasSelected) {
        ShowHoverIndicator();
    } else {
        OpenLookup();
    }
}

// Needs a valid hovered index and no open card; `HandleClick` sees to both.
void HoverWordsUI::OpenLookup() {
    const WordBounds bounds = GetBoundsForWordIndex(_hoveredWordIndex);
    Show(_selectIndicator, bounds);
    Hide(_hoverIndicator);

    _lastWordLookupWordIndex = _hoveredWordIndex;
    _wordLookup = Instantiate(wordLookupCanvasTemplate, wordLookupCanvasParent);
    Object& card = *_wordLookup->Self();
    // The card is first put at the middle of the word's top edge in the world: corners at x 2 and
    // x 4 give x 3. The offsets are added afterwards to the local position that results, because
    // they are in the parent's units.
    card.SetPosition((bounds.TopLeft + bounds.TopRight) / 2.f);
    card.SetLocalPosition(card.LocalPosition() + Vec3(0, wordLookupCanvasYOffset, wordLookupCanvasZOffset));
    card.SetLocalScale(card.LocalScale() * wordLookupCanvasScaleFactor);
    _wordLookup->Initialize(GetWord(_hoveredWordIndex), Self());
}

// May be called at any time, as without a selected word it does nothing. Index and card are both
// cleared before the card is told to go, so a second call finds nothing left to close. The hover
// highlight is not brought back here.
void HoverWordsUI::CloseLookup() {
    if (std::exchange(_lastWordLookupWordIndex, NO_WORD) == NO_WORD) return;
    Hide(_selectIndicator);
    if (const Ref<WordLookupUI> card = std::exchange(_wordLookup, nullptr)) card->HideAndDestroy();
}

// The index must be within the field's words. The cut goes through the UTF-16 helper, because
// counting bytes would split words with letters outside ASCII.
std::string HoverWordsUI::GetWord(int index) const {
    const WordInfo word = textField->Info().Words()[index];
    return Utf16::Substring(textField->PlainText(), word.firstCharacterIndex, word.characterCount);
}

// The range includes its last character: a word of 4 characters from index 10 ends at 13. If
// several bounds come back, only the first is used, so the highlight and the card keep to that
// part. No bounds give a default value.
HoverWordsUI::WordBounds HoverWordsUI::GetBoundsForWordIndex(int index) const {
    const WordInfo word = textField->Info().Words()[index];
    const int last = word.firstCharacterIndex + word.characterCount - 1;
    const std::vector<WordBounds> lines = TextBoundsHelper::GetBoundsForCharacterRange(
        textField, word.firstCharacterIndex, last, true, canvas, canvasOffset);
    return lines.empty() ? WordBounds{} : lines.front();
}

// Starts transparent and inactive, so the first `Show` fades in from nothing. The `CanvasGroup` is
// required here, since `Show` and `Hide` look it up again without a check.
HoverWordsUI::Indicator HoverWordsUI::CreateIndicator(Ref<Object> original, int siblingIndex) const {
    const Ref<Object> object = Instantiate(original, indicatorParent);
    object->SetSiblingIndex(siblingIndex);
    Require(object->Find<CanvasGroup>())->SetAlpha(0);
    object->SetActive(false);
    return {object};
}

// The callback belongs to the fade that `Show` has just started, so it has to be attached after
// that call.
void HoverWordsUI::ShowHoverIndicator() {
    Show(_hoverIndicator, GetBoundsForWordIndex(_hoveredWordIndex));
    // The tick and the sound come once the highlight stands, so a pointer sweeping over words stays quiet.
    _hoverIndicator.fade.OnComplete([this] {
        GameManager::Instance->VrManager->TriggerHapticsDominantHand(TICK_AMPLITUDE, TICK_SECONDS);
        const Ref<AudioSource> audioSource = spatialAudioSource->GetAudioSource();
        audioSource->SetClip(hoverSound);
        audioSource->SetVolume(hoverSoundVolume);
        audioSource->Play();
    });
}

// Takes two opposite corners into the parent's space, where their order may be reversed, hence the
// absolute value. Corners at (10, 5) and (50, 25) give a size of 43 by 20 with the padding,
// centred on (30, 15). The old fade is killed because a running fade-out would switch the object
// off at its end.
void HoverWordsUI::Show(Indicator& indicator, const WordBounds& bounds) {
    const Vec3 from = indicatorParent->ToLocalPoint(bounds.BottomLeft);
    const Vec3 to = indicatorParent->ToLocalPoint(bounds.TopRight);
    indicator.object->SetSize(glm::abs(Vec2(to - from)) + Vec2(PADDING_WIDTH, PADDING_HEIGHT));
    indicator.object->SetLocalPosition((from + to) / 2.f);
    indicator.object->SetActive(true);
    indicator.fade.Kill();
    indicator.fade =
        Animate(indicator.object->Find<CanvasGroup>(), Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::OutCubic);
}

// The indicator has no object until the first frame has made it, and `Disabled` calls this too.
// The object is switched off only when the fade is complete, and `Show` can still prevent that by
// killing the fade.
void HoverWordsUI::Hide(Indicator& indicator) {
    if (!indicator.object) return;
    indicator.fade.Kill();
    indicator.fade = Animate(indicator.object->Find<CanvasGroup>(), Prop::Alpha, 0, FADE_DURATION)
                         .SetEase(Ease::InCubic)
                         .OnComplete([object = indicator.object] { object->SetActive(false); });
}

}  // namespace Velquor
