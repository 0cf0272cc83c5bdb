/*
 * Fills and opens the difficulty popup when the summary controller raises its event, and handles
 * the buttons that close it. The kind of unlock selects one of two containers, and the base class
 * then shows the popup and waits. Each button handler goes through TakeAnswer, which closes the
 * popup, resumes the summary and lets only the first answer count. The level is kept from the
 * event until that answer.
 */
#include "progression/summary/levels/DifficultyUnlockUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Log.h"
#include "engine/text/TextField.h"
#include "progression/summary/SessionSummaryControllerUI.h"
#include "progression/summary/levels/RankInfoUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(DifficultyUnlockUI);

void DifficultyUnlockUI::Describe(Fields& fields) {
    // The base class declares the controller field, which Created below subscribes to.
    LevelChangeModalUI::Describe(fields);
    VQ_REQUIRED(fields, containerInitialDifficulty, containerPromotion, buttonInitialDifficultyConfirm,
                buttonPromotionAccept, buttonPromotionReject, rankInfoInitialDifficulty, rankInfoPromotion,
                difficultyPromotionDescriptionText);
}

void DifficultyUnlockUI::Created() {
    // Runs first because it looks up the popup that showing and hiding depend on.
    LevelChangeModalUI::Created();
    Listen(sessionSummaryControllerUI->OnShowDifficultyUnlock, &DifficultyUnlockUI::OnShowDifficultyUnlock);
    Listen(buttonInitialDifficultyConfirm->OnButtonClicked, &DifficultyUnlockUI::OnInitialDifficultyConfirmClicked);
    Listen(buttonPromotionAccept->OnButtonClicked, &DifficultyUnlockUI::OnAcceptDifficultyChangeClicked);
    Listen(buttonPromotionReject->OnButtonClicked, &DifficultyUnlockUI::OnRejectDifficultyChangeClicked);
}

void DifficultyUnlockUI::OnShowDifficultyUnlock(const ProfileLanguageDifficultyUnlockedDto& unlock) {
    _level = unlock.DifficultyLevel;
    if (unlock.UnlockType == DifficultyUnlockType::InitialPlacement) {
        InitializeInitialDifficultyUI();
    } else if (unlock.UnlockType == DifficultyUnlockType::Unlocked) {
        InitializeDifficultyUnlockedUI();
    } else {
        Log::Error("DifficultyUnlockType has unknown value");
        // No popup opens for an unknown kind, so no answer would ever resume the summary; it is
        // resumed here instead.
        sessionSummaryControllerUI->ShowSessionSummarySecondPartAfterDelay();
        return;
    }
    AskWithFanfare();
}

void DifficultyUnlockUI::InitializeInitialDifficultyUI() {
    containerInitialDifficulty->SetActive(true);
    containerPromotion->SetActive(false);
    rankInfoInitialDifficulty->InitializeForLevel(_level);
}

void DifficultyUnlockUI::InitializeDifficultyUnlockedUI() {
    containerInitialDifficulty->SetActive(false);
    containerPromotion->SetActive(true);
    // The text is chosen by the raw level: level 3 looks up UnlockModal.Promotion.Description.3.
    const std::string key = fmt::format("UnlockModal.Promotion.Description.{}", _level);
    difficultyPromotionDescriptionText->SetText(Localizor::Text("DifficultySettings", key));
    rankInfoPromotion->InitializeForLevel(_level);
}

void DifficultyUnlockUI::OnInitialDifficultyConfirmClicked() {
    if (TakeAnswer()) GameManager::Instance->AnalyticsManager->TriggerInitialDifficultyAccepted();
}

void DifficultyUnlockUI::OnAcceptDifficultyChangeClicked() {
    if (!TakeAnswer()) return;
    // Only an accepted promotion sends a level to the backend; the other two answers are reported
    // to analytics alone.
    GameManager::Instance->NetworkManager->SetDifficultyLevel({_level}).Start();
    // The old level is taken to be one below the offered one, so an offer of level 3 is reported
    // as a change from 2 to 3.
    GameManager::Instance->AnalyticsManager->TriggerNewDifficultyAccepted(_level - 1, _level);
}

void DifficultyUnlockUI::OnRejectDifficultyChangeClicked() {
    if (TakeAnswer()) GameManager::Instance->AnalyticsManager->TriggerNewDifficultyRejected(_level - 1, _level);
}

}  // namespace Velquor
