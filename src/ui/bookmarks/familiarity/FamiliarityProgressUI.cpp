/*
 * Paints a tier's icon and colours, fills the bar towards the next tier and pulses the icon on
 * request. Colours and glyph are set only when the tier differs from the last one applied, so the
 * fill can be set on each step of an animation at little cost.
 */
#include "ui/bookmarks/familiarity/FamiliarityProgressUI.h"

#include "engine/text/Icon.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr float TIER_UP_SCALE = 1.4f;
constexpr float SCALE_SECONDS = 0.4f;
constexpr float HOLD_SECONDS = 1.2f;
constexpr float SHAKE_STRENGTH = 1.5f;

}  // namespace

VQ_REGISTER(FamiliarityProgressUI);

void FamiliarityProgressUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, iconWrapper, iconBackground, iconImage, progressBarForeground, tierSettings);
}

void FamiliarityProgressUI::SetFamiliarity(float nextTierProgression, FamiliarityTier tier) {
    progressBarForeground->SetFill(nextTierProgression);
    if (_currentTier == tier) return;
    const std::optional<FamiliarityTierSettings> settings = tierSettings->Find(tier);
    // Leaving before _currentTier is set keeps the previous look and lets the next call search for
    // the tier again.
    if (!settings) return;

    iconBackground->SetColor(settings->iconBackgroundColor);
    progressBarForeground->SetColor(settings->progressBarForegroundColor);
    // With an empty glyph the previous tier's icon stays, under the new colours.
    if (!settings->icon.empty()) iconImage->SetGlyph(settings->icon);
    _currentTier = tier;
}

void FamiliarityProgressUI::AnimateTierUp() {
    const Shake shake{.duration = SCALE_SECONDS, .strength = Vec3(SHAKE_STRENGTH)};
    // Two pulses must not drive the same wrapper at once, so one that is still running is stopped
    // first.
    _sequence.Kill();
    _sequence =
        NewSequence()
            .Append(Animate(iconWrapper, Prop::Scale, Vec3(TIER_UP_SCALE), SCALE_SECONDS).SetEase(Ease::OutCubic))
            .Join(ShakePosition(iconWrapper, shake))
            .Join(ShakeRotation(iconWrapper, shake))
            .AppendInterval(HOLD_SECONDS)
            .Append(Animate(iconWrapper, Prop::Scale, Vec3(1), SCALE_SECONDS).SetEase(Ease::InCubic));
}

}  // namespace Velquor
