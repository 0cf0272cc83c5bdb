/*
 * Runs one toast from its fade-in to its own destruction. Play stores the update, sets the
 * starting look and awaits a single sequence, from which a callback starts the progress animation.
 * When the tier changes, the progress runs past 1, and the first step at or beyond 1 switches the
 * tier and sets off the sound, the haptics and the icon's pulse.
 */
#include "ui/bookmarks/familiarity/FamiliarityUpdateItemUI.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/bookmarks/familiarity/FamiliarityProgressUI.h"

namespace Velquor {

VQ_REGISTER(FamiliarityUpdateItemUI);

void FamiliarityUpdateItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canonicalFormText, familiarityProgressUI, alphaGroup, rootTransform);
    VQ_FIELDS(fields, fadeInDuration, scaleInDuration, displayDuration, fadeOutDuration, entryScale, normalScale,
              progressAnimDuration);
}

void FamiliarityUpdateItemUI::Created() {
    // FamiliarityUpdateUI waits for its stagger between creating a toast and playing it, and the
    // template's own contents would show in the meantime.
    alphaGroup->SetAlpha(0);
}

Task<> FamiliarityUpdateItemUI::Play(FamiliarityUpdateDto update) {
    // Kept in a member because the animation callbacks read it on later frames.
    _update = std::move(update);
    canonicalFormText->SetText(_update.Text);
    rootTransform->SetLocalScale(entryScale);
    familiarityProgressUI->SetFamiliarity(_update.FromProgression, _update.FromTier);

    // The progress animation is not awaited, so displayDuration has to outlast
    // progressAnimDuration, as 2 does 0.5 by default, for the bar to finish before the fade-out.
    co_await NewSequence()
        .Append(Animate(alphaGroup, Prop::Alpha, 1, fadeInDuration).SetEase(Ease::Linear))
        .Join(Animate(rootTransform, Prop::Scale, normalScale, scaleInDuration).SetEase(Ease::OutBack))
        .AppendCallback([this] { AnimateProgressBar(); })
        .AppendInterval(displayDuration)
        .Append(Animate(alphaGroup, Prop::Alpha, 0, fadeOutDuration).SetEase(Ease::Linear));
    Self()->Destroy();
}

void FamiliarityUpdateItemUI::AnimateProgressBar() {
    const bool changesTier = _update.FromTier != _update.ToTier;
    const auto show = [this, changesTier](float progress) {
        changesTier ? ShowProgressAcrossTiers(progress)
                    : familiarityProgressUI->SetFamiliarity(progress, _update.ToTier);
    };
    // From 0.8 in the old tier to 0.3 in the new one, the value runs from 0.8 to 1.3, and at 1.1
    // the new tier's bar shows 0.1.
    const float end = _update.ToProgression + (changesTier ? 1.f : 0.f);
    AnimateValue(_update.FromProgression, end, progressAnimDuration, show).SetEase(Ease::OutCubic);
}

void FamiliarityUpdateItemUI::ShowProgressAcrossTiers(float progress) {
    if (progress < 1) return familiarityProgressUI->SetFamiliarity(progress, _update.FromTier);
    familiarityProgressUI->SetFamiliarity(progress - 1, _update.ToTier);
    // Many steps arrive at or above 1, and the flag lets only the first of them celebrate.
    if (!std::exchange(_tierSwitchDone, true)) CelebrateTierUp();
}

void FamiliarityUpdateItemUI::CelebrateTierUp() {
    const GameManager& game = *GameManager::Instance;
    if (_update.ToTier == FamiliarityTier::Mastered) {
        game.AudioManager->PlayBookmarkMastery();
        game.HapticsManager->TriggerVocabularyTierUpMastery();
    } else {
        game.AudioManager->PlayBookmarkLevelUp();
        game.HapticsManager->TriggerVocabularyTierUp();
    }
    familiarityProgressUI->AnimateTierUp();
}

}  // namespace Velquor
