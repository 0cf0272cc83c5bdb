/*
 * Switches between two icons and animates them. `SetLook` sets two flags, which `Update` reads
 * each frame to swing the scale and the active icon's alpha.
 */
#include "cityhome/widgets/CityHomeStreakIconUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

// Maps a sine of the time from -1..1 to min..max. With 0.8, 1 and a speed of 2.5, time 0 gives a
// factor of 0.5 and so 0.9.
float Swing(float min, float max, float speed) {
    return Lerp(min, max, static_cast<float>(std::sin(Clock::Time() * speed) + 1) / 2);
}

}  // namespace

VQ_REGISTER(CityHomeStreakIconUI);

void CityHomeStreakIconUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, iconActive, iconInactive);
    fields.SetMissingText("CityHomeStreakIconUI cannot find required components");
    VQ_FIELDS(fields, startScale, scaleXSpeed, scaleYSpeed, scaleMinX, scaleMaxX, scaleMinY, scaleMaxY);
    VQ_FIELDS(fields, alphaSpeed, alphaMin, alphaMax);
}

void CityHomeStreakIconUI::Created() {
    _activeAlphaGroup = Require(iconActive->Find<CanvasGroup>());
}

void CityHomeStreakIconUI::SetLook(bool isAlive, bool isExpiring) {
    iconActive->SetActive(isAlive);
    // An expiring streak has both icons on, so that the inactive one remains while the active one
    // fades.
    iconInactive->SetActive(!isAlive || isExpiring);
    _isAnimatingScale = isAlive;
    _isAnimatingActiveAlpha = isExpiring;
    // Undoes an alpha left in mid-swing by an expiring look. Before `Created` there is no group
    // yet.
    if (_activeAlphaGroup) _activeAlphaGroup->SetAlpha(1);
}

void CityHomeStreakIconUI::Update() {
    if (_isAnimatingScale) {
        const float x = startScale.x * Swing(scaleMinX, scaleMaxX, scaleXSpeed);
        const float y = startScale.y * Swing(scaleMinY, scaleMaxY, scaleYSpeed);
        iconActive->SetLocalScale({x, y, x});
        iconInactive->SetLocalScale({x, y, x});
    }
    if (_isAnimatingActiveAlpha) _activeAlphaGroup->SetAlpha(Swing(alphaMin, alphaMax, alphaSpeed));
}

}  // namespace Velquor
