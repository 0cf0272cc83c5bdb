/*
 * Declares a level popup with two alternative contents, a placement to confirm and a promotion to
 * accept or reject, which share one stored level.
 */
#pragma once

#include "progression/summary/levels/LevelChangeModalUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class ButtonUI;
class RankInfoUI;
class TextField;

/// Presents the difficulty that the learner was placed at, or offers one that they have earned.
class DifficultyUnlockUI : public LevelChangeModalUI {
public:
    void OnShowDifficultyUnlock(const ProfileLanguageDifficultyUnlockedDto& unlock);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void InitializeInitialDifficultyUI();
    void InitializeDifficultyUnlockedUI();
    void OnInitialDifficultyConfirmClicked();
    void OnAcceptDifficultyChangeClicked();
    void OnRejectDifficultyChangeClicked();

    // The two initialize methods switch both containers together, so that one is active and the
    // other is not.
    Ref<Object> containerInitialDifficulty;
    Ref<Object> containerPromotion;
    Ref<ButtonUI> buttonInitialDifficultyConfirm;
    Ref<ButtonUI> buttonPromotionAccept;
    Ref<ButtonUI> buttonPromotionReject;
    Ref<RankInfoUI> rankInfoInitialDifficulty;
    Ref<RankInfoUI> rankInfoPromotion;
    Ref<TextField> difficultyPromotionDescriptionText;

    // Written before the popup opens and read again by the button handlers, which receive no level
    // of their own.
    int _level = 0;
};

}  // namespace Velquor
