/*
 * Draws one level's pin from the stored level and a selected flag. Initialize has to come first,
 * as colour and pulse are worked out from the level it keeps. A click is only passed on through
 * OnMarkerClicked; the look changes when SetSelected is called. Fading at the window's edge goes
 * through its own canvas group and leaves colour and scale alone.
 */
#include "cityhome/map/CityMapMarker.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/StackedProfilesUI.h"

namespace Velquor {
namespace {

constexpr float MarkerLevelIconDefaultScale = 0.222f;
constexpr float SELECTED_SCALE = 1.225f;
constexpr float SELECT_SECONDS = 0.25f;
constexpr float DESELECT_SECONDS = 0.35f;
constexpr float PULSE_FADE_SECONDS = 1;
/// Shares of a pin's width or height within the map's window: from the first it is drawn whole, below the second not at
/// all.
constexpr float SHARE_WHOLE = 0.95f;
constexpr float SHARE_GONE = 0.6f;

}  // namespace

VQ_REGISTER(CityMapMarker);

void CityMapMarker::Describe(Fields& fields) {
    VQ_REQUIRED(fields, markerImage, markerLevelImage, markerLevelIcon, markerButton, pulsatingEffect, iconLocation,
                iconLocked, stackedProfilesUI, edgeFade);
    VQ_FIELDS(fields, colorDefault, colorLocked, colorSelected);
}

void CityMapMarker::Created() {
    Listen(markerButton->OnButtonClicked, [this] { OnMarkerClicked.Raise(this); });
}

void CityMapMarker::FadeOutside(const Object& window) {
    const Rect pin = UiSpace::RectIn(*Self(), window);
    // A pin without an area would divide by zero below, so it keeps its last alpha.
    if (pin.size.x <= 0 || pin.size.y <= 0) return;
    const Vec2 share = pin.Intersection(window.LocalRect()).size / pin.size;
    // The worse of the two directions decides. A pin with 80% of its width and all of its height
    // inside gets (0.8 - 0.6) / 0.35, about 0.57.
    const float alpha = Clamp01((std::min(share.x, share.y) - SHARE_GONE) / (SHARE_WHOLE - SHARE_GONE));
    edgeFade->SetAlpha(alpha);
    edgeFade->SetTakesInput(alpha > 0);
}

void CityMapMarker::Initialize(const LevelGameDto& levelDto, const LevelDataContainer::LevelData& levelData) {
    _levelDto = levelDto;
    _isSelected = false;
    markerLevelImage->SetSprite(levelData.marker);
    markerLevelIcon->SetSprite(levelData.icon);
    markerLevelIcon->SetNativeSize();
    markerLevelIcon->Self()->SetLocalScale(MarkerLevelIconDefaultScale * levelData.iconScale);
    stackedProfilesUI->Initialize(levelDto.RecentPlayers);
    iconLocation->SetActive(IsUnlocked());
    iconLocked->SetActive(!IsUnlocked());
    ShowSelection();
}

void CityMapMarker::SetSelected(bool isSelected, bool instant) {
    // Asking for the current state again must not restart the scaling or the pulse.
    if (std::exchange(_isSelected, isSelected) == isSelected) return;
    ShowSelection();
    if (!isSelected) pulsatingEffect->FadeInEffect(PULSE_FADE_SECONDS);

    const float duration = isSelected ? SELECT_SECONDS : DESELECT_SECONDS;
    // A quick change of selection would otherwise leave two animations pulling at the same scale.
    _scaling.Kill();
    _scaling = Animate(Self(), Prop::Scale, Vec3(isSelected ? SELECTED_SCALE : 1), instant ? 0 : duration)
                   .SetEase(Ease::OutCubic);
}

void CityMapMarker::ShowSelection() {
    const Color restingColor = IsUnlocked() ? colorDefault : colorLocked;
    markerImage->SetColor(_isSelected ? colorSelected : restingColor);
    pulsatingEffect->SetEnabled(!_isSelected && (IsUnlocked() || _levelDto.CanAffordUnlock == true));
}

}  // namespace Velquor
