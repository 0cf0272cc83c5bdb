/*
 * Draws one level of the tab bar and reports clicks on it by its index. Initialize gives it that
 * index and records where the icon rests. SetLocked should come before SetSelected, because the
 * lock decides whether a selection enlarges the icon or shakes it. Unlock progress is set
 * separately from the lock.
 */
#include "progression/difficulty/DifficultySelectorButtonUI.h"

#include "engine/text/TextField.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float ICON_ANIMATION_DURATION = 0.2f;
constexpr float SELECTED_SCALE = 1.33f;
constexpr float SHAKE_RETURN_DURATION = 0.1f;
const Shake REFUSAL{
    .duration = ICON_ANIMATION_DURATION, .strength = Vec3(5), .vibrato = 30, .mode = Shake::Mode::Harmonic};

/// The fill never looks empty or complete.
constexpr float LOWEST_FILL = 0.1f;
constexpr float HIGHEST_FILL = 0.9f;

}  // namespace

VQ_REGISTER(DifficultySelectorButtonUI);

void DifficultySelectorButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, icon, lockedVisuals, unlockText, lockFillRect);
}

void DifficultySelectorButtonUI::Created() {
    const Ref<ButtonUI> button = Require<ButtonUI>();
    button->buttonType = ButtonUI::ButtonType::Muted;  // The popup has sounds of its own.
    Listen(button->OnButtonClicked, [this] {
        if (_index) OnDifficultySelectorButtonClicked.Raise(*_index);
    });
}

void DifficultySelectorButtonUI::Initialize(int index) {
    _index = index;
    // Must be read while the icon is at rest, since each shake ends by returning it to this
    // position.
    _iconRestPosition = icon->LocalPosition();
}

void DifficultySelectorButtonUI::SetSelected(bool selected, bool animate) {
    // A locked icon keeps its scale, so deselecting it does nothing either.
    if (_locked) {
        if (selected) ShakeIcon();
        return;
    }
    const Vec3 scale(selected ? SELECTED_SCALE : 1);
    // A running animation would otherwise go on changing the scale after the new one is set.
    _scale.Kill();
    if (!animate) return icon->SetLocalScale(scale);
    _scale = Animate(icon, Prop::Scale, scale, ICON_ANIMATION_DURATION);
}

void DifficultySelectorButtonUI::SetLocked(bool locked) {
    _locked = locked;
    lockedVisuals->SetActive(locked);
}

void DifficultySelectorButtonUI::ShowUnlockProgress(int collected, int needed) {
    SetUnlockProgressActive(true);
    unlockText->SetText(fmt::format("{}/{}", collected, needed));
    // The test for zero avoids a division by zero. With 3 of 12 stars and a parent 200 high, the
    // share of 0.25 gives a height of 50. With 0 of 12, the lower limit of 0.1 gives 20.
    const float share = needed == 0 ? 0 : static_cast<float>(collected) / static_cast<float>(needed);
    lockFillRect->SetSizeDelta({0, std::clamp(share, LOWEST_FILL, HIGHEST_FILL) * lockFillRect->Parent()->Height()});
}

void DifficultySelectorButtonUI::ShakeIcon() {
    // A shake cut short may leave the icon off its place. The new sequence still ends correctly,
    // because it returns to the stored position and not to where it began.
    _shake.Kill();
    _shake = NewSequence()
                 .Append(ShakePosition(icon, REFUSAL))
                 .Append(Animate(icon, Prop::LocalPosition, _iconRestPosition, SHAKE_RETURN_DURATION));
}

void DifficultySelectorButtonUI::SetUnlockProgressActive(bool active) {
    unlockText->Self()->Parent()->SetActive(active);
    lockFillRect->SetActive(active);
}

}  // namespace Velquor
