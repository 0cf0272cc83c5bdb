/*
 * Runs the difficulty popup: it loads the current level at the first opening, lets the user move
 * between levels by tab or swipe, and saves a chosen level that is unlocked. The displayed level
 * and the chosen one are kept apart, since a locked level can be looked at but not chosen. Replies
 * to the load and to saves wait in _waitingReply until their level is the displayed one, and are
 * then announced to the other difficulty views. Saves can overlap, so Save checks each reply
 * against the latest choice.
 */
#include "progression/difficulty/DifficultySettingsUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "progression/difficulty/DifficultyCustomizeButtonUI.h"
#include "progression/difficulty/DifficultyCustomizeUI.h"
#include "progression/difficulty/DifficultySelectorButtonUI.h"
#include "progression/difficulty/DifficultyTexts.h"
#include "progression/difficulty/OpenDifficultySettingsButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/badges/people/RankTitleContainer.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

// Levels count from 0, so a swipe can reach 0 to 5.
constexpr int TOP_LEVEL = 5;

}  // namespace

VQ_REGISTER(DifficultySettingsUI);

void DifficultySettingsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, loadingContentUI, lockedDifficultyContent, unlockedDifficultyContent,
                loadingUnlockedDifficultyUI, rankTitleContainer);
    VQ_REQUIRED(fields, difficultyLabel, difficultyTitleLabel, difficultyInfoLabel, scoreModifier,
                difficultyUnlockCountText, difficultyUnlockNoCount, difficultyUnlockGuideText);
}

void DifficultySettingsUI::Created() {
    _popupUI = Require<PopupUI>();
    _swipeDetection = Require<SwipeDetection>();
    // Swipes count only while the popup is shown: Show turns them on and Hide turns them off
    // again.
    _swipeDetection->SetEnabled(false);

    Listen(_popupUI->OnBackgroundClicked, &DifficultySettingsUI::Hide);
    Listen(_swipeDetection->OnSwipe, &DifficultySettingsUI::OnSwipe);
    Listen(closeButton->OnButtonClicked, &DifficultySettingsUI::Hide);
    Listen(OpenDifficultySettingsButtonUI::OnOpenDifficultySettingsClicked,
           &DifficultySettingsUI::OnOpenDifficultySettingsClicked);
    Listen(CityHomeStatsInfoClickedListener::OnCityHomeStatsInfoCLicked,
           &DifficultySettingsUI::OnCityHomeStatsInfoClicked);
    Listen(DifficultySelectorButtonUI::OnDifficultySelectorButtonClicked, &DifficultySettingsUI::SelectDifficultyLevel);
    Listen(DifficultyCustomizeUI::OnCustomizeOptionApplied, &DifficultySettingsUI::SetNewScoreModifier);
    // The difference is added to the last known total. The backend's total, from the listener
    // above, replaces the sum.
    Listen(DifficultyCustomizeButtonUI::OnLocalScoreModifierChanged,
           [this](float delta) { SetNewScoreModifier(_currentScoreModifier + delta); });
    Listen(GameManager::Instance->PreferencesManager->OnPreferencesKeyChanged, [this](const std::string& key) {
        if (key == PreferencesManager::SELECTED_ORIGIN_LANGUAGE) HandleOriginLanguageChanged();
    });
    Listen(LocalizationManager::OnOriginLanguageChanged, &DifficultySettingsUI::HandleOriginLanguageChanged);
}

// A load that failed is tried again at the next opening, while a running one is not started twice.
// A popup that was closed on a locked level opens at the chosen level again.
void DifficultySettingsUI::OnOpenDifficultySettingsClicked() {
    Show();
    if (_loadState == LoadState::NotLoaded) {
        Initialize();
    } else if (IsLocked(_displayedDifficulty)) {
        Display(_profileSelectedDifficulty);
    }
}

void DifficultySettingsUI::OnCityHomeStatsInfoClicked(CityHomeStatsInfoClickedListener::StatsInfoType type) {
    if (type != CityHomeStatsInfoClickedListener::StatsInfoType::Difficulty) return;
    GameManager::Instance->AnalyticsManager->TriggerCityHomeDifficultyClicked();
    OnOpenDifficultySettingsClicked();
}

void DifficultySettingsUI::OnSwipe(const SwipeDetection::SwipeData& swipe) {
    if (_loadState != LoadState::Loaded || !(swipe.IsLeft() || swipe.IsRight())) return;
    // A swipe to the left goes one level up. From level 5 it would give 6, which is refused with a
    // sound and changes nothing. Locked levels within the range can still be reached.
    const int level = _displayedDifficulty + (swipe.IsLeft() ? 1 : -1);
    if (level < 0 || level > TOP_LEVEL) return GameManager::Instance->AudioManager->PlaySwipeNotPossible();
    SelectDifficultyLevel(level);
    GameManager::Instance->AudioManager->PlaySwipe();
}

// Two listeners lead here, and a second call merely sets the same texts again. Before the load
// there is no level to describe.
void DifficultySettingsUI::HandleOriginLanguageChanged() {
    if (_loadState == LoadState::Loaded) UpdateDifficultyLabels();
}

void DifficultySettingsUI::Show() {
    if (_popupUI->IsShown()) return;
    _popupUI->Show();
    _swipeDetection->SetEnabled(true);
    GameManager::Instance->AnalyticsManager->TriggerDifficultySettingsOpened();
}

void DifficultySettingsUI::Hide() {
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    _swipeDetection->SetEnabled(false);
    GameManager::Instance->AnalyticsManager->TriggerDifficultySettingsClosed();
}

Task<> DifficultySettingsUI::Initialize() {
    // Set before the wait, so that opening the popup again meanwhile does not send a second
    // request.
    _loadState = LoadState::Loading;
    loadingContentUI->SetLoading(true);
    const auto response = co_await GameManager::Instance->NetworkManager->GetCurrentDifficultyLevel({}).Start();
    _loadState = response.IsSuccess() ? LoadState::Loaded : LoadState::NotLoaded;
    if (response.HasError()) co_return;

    _profileSelectedDifficulty = _displayedDifficulty = response.Body.DifficultyLevel;
    _highestUnlockedDifficulty = response.Body.HighestUnlockedDifficulty;
    UpdateDifficultyLabels();
    difficultyUnlockCountText->SetText(DifficultyTexts::StarCount(response.Body));
    // Takes the same path as the reply to a save. The displayed level was just set from this
    // reply, so it is applied at once.
    _waitingReply = response.Body;
    ApplyReplyIfDisplayed();
    loadingContentUI->SetLoading(false);
}

void DifficultySettingsUI::SelectDifficultyLevel(int level) {
    // Must be read before Display, which overwrites the displayed level.
    const bool wasLockedDisplayed = IsLocked(_displayedDifficulty);
    Display(level);
    // A locked level is displayed but not chosen: the earlier choice stands and nothing is saved.
    if (IsLocked(level)) return GameManager::Instance->AudioManager->PlaySwipeNotPossible();

    // The exchange stores the new choice and returns the old one. With 2 chosen, picking 3 is new,
    // while picking 2 again is not.
    const bool isNew = std::exchange(_profileSelectedDifficulty, level) != level;
    OnDifficultyChangedLocally.Raise(level);
    GameManager::Instance->AudioManager->PlaySwitch();
    // Picking the same level again sends nothing, unless its last save failed. It then serves as a
    // retry.
    if (!isNew && !_saveFailed) return;

    // Content that was hidden until now has nothing to fade from.
    wasLockedDisplayed ? loadingUnlockedDifficultyUI->SetLoadingInstant(true)
                       : loadingUnlockedDifficultyUI->SetLoading(true);
    Save(level);
}

void DifficultySettingsUI::Display(int level) {
    _displayedDifficulty = level;
    OnDifficultySettingsTabSelected.Raise(level);
    UpdateDifficultyLabels();
    unlockedDifficultyContent->SetActive(!IsLocked(level));
    if (!IsLocked(level)) {
        lockedDifficultyContent->AnimateOut();
        // A reply may have arrived while another level was on display. Coming back to its level
        // applies it here.
        return ApplyReplyIfDisplayed();
    }

    lockedDifficultyContent->AnimateIn();
    // The star count belongs to the next level alone. With 2 as the highest unlocked level, 3
    // shows the count, while 4 and 5 show the content without one.
    const bool isNextToUnlock = level == _highestUnlockedDifficulty + 1;
    difficultyUnlockCountText->Self()->SetActive(isNextToUnlock);
    difficultyUnlockNoCount->SetActive(!isNextToUnlock);
}

void DifficultySettingsUI::UpdateDifficultyLabels() {
    const int level = _displayedDifficulty;
    difficultyLabel->SetText(DifficultyTexts::NumberedTitle(level));
    difficultyTitleLabel->SetText(DifficultyTexts::RankTitle(*rankTitleContainer, level));
    difficultyInfoLabel->SetText(DifficultyTexts::Entry(fmt::format("Difficulty.Description.{}", level)));
    if (!IsLocked(level)) return;
    // The level's own index is the number that the learner sees on the level below, where the stars are earned.
    difficultyUnlockGuideText->SetText(
        Localizor::Text("DifficultySettings", "Difficulty.UnlockGuide", {{"difficultyLevel", std::to_string(level)}}));
}

Task<> DifficultySettingsUI::Save(int level) {
    // A reply still waiting belongs to an earlier choice and must not be applied after this one.
    _waitingReply.reset();
    _saveFailed = false;
    ++_savesInFlight;
    const auto response = co_await GameManager::Instance->NetworkManager->SetDifficultyLevel({level}).Start();
    --_savesInFlight;
    // The user has chosen another level since. Suppose 2 and then 3 are picked, and the reply for
    // 3 comes first and is applied. When 2 then succeeds with no other save running, 3 is sent
    // again. If 2 comes first, the save for 3 is still running and nothing more is sent.
    if (level != _profileSelectedDifficulty) {
        // A save that had to be retried may reach the backend last, and undo the newer choice there.
        if (response.IsSuccess() && _savesInFlight == 0) Save(_profileSelectedDifficulty);
        co_return;
    }
    // Lets SelectDifficultyLevel send the same level again. The loading state ends here, as no
    // reply will come to end it.
    _saveFailed = response.HasError();
    if (_saveFailed) co_return loadingUnlockedDifficultyUI->SetLoading(false);
    _waitingReply = response.Body;
    ApplyReplyIfDisplayed();
}

// Does nothing unless a reply is waiting for the displayed level. If the reply for 2 arrives while
// the locked level 4 is on display, it stays until 2 is displayed again.
void DifficultySettingsUI::ApplyReplyIfDisplayed() {
    if (!_waitingReply || _waitingReply->DifficultyLevel != _displayedDifficulty) return;
    // Emptied before the event is raised, so each reply is applied and announced once.
    const DifficultyLevelResponseDto reply = *std::exchange(_waitingReply, std::nullopt);
    loadingUnlockedDifficultyUI->SetLoading(false);
    SetNewScoreModifier(reply.TotalScoreModifier);
    OnDifficultySettingsLoaded.Raise(reply);
}

// The value is stored as well as shown, because the next local difference is added to it.
void DifficultySettingsUI::SetNewScoreModifier(float modifier) {
    _currentScoreModifier = modifier;
    scoreModifier->SetModifier(modifier, false);
}

}  // namespace Velquor
