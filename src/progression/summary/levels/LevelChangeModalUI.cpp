/*
 * Keeps the question and answer cycle that the level popups share. Ask arms a flag and opens the
 * popup; TakeAnswer disarms it, closes the popup and resumes the summary.
 */
#include "progression/summary/levels/LevelChangeModalUI.h"

#include "app/GameManager.h"
#include "progression/summary/SessionSummaryControllerUI.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {

void LevelChangeModalUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, sessionSummaryControllerUI);
}

void LevelChangeModalUI::Created() {
    _popupUI = Require<PopupUI>();
}

void LevelChangeModalUI::Show() {
    if (!_popupUI->IsShown()) _popupUI->Show();
}

void LevelChangeModalUI::Hide() {
    if (_popupUI->IsShown()) _popupUI->Hide();
}

void LevelChangeModalUI::Ask() {
    _awaitsAnswer = true;
    Show();
}

void LevelChangeModalUI::AskWithFanfare() {
    GameManager::Instance->AudioManager->PlayRankPromotion();
    GameManager::Instance->HapticsManager->TriggerRankPromotion();
    Ask();
}

bool LevelChangeModalUI::TakeAnswer() {
    // Testing and clearing in one step means that a second click, perhaps while the popup is
    // closing, cannot resume the summary twice.
    if (!std::exchange(_awaitsAnswer, false)) return false;
    Hide();
    sessionSummaryControllerUI->ShowSessionSummarySecondPartAfterDelay();
    return true;
}

}  // namespace Velquor
