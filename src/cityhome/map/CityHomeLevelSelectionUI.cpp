/*
 * Fills the level card, picks its one action and moves it in and out of view. A marker selection
 * arrives through `CityMapController::OnLevelSelected` and slides the card, while `Initialize` and
 * the switch between map and relationships change it at once. Both ways go through `SetShown`,
 * which keeps `_isShown`, the raycast blocking and `OnShownChanged` in step. The selected level is
 * stored apart from visibility, so a hidden card can come back with the same level. Clicks on
 * start and unlock are handed to `CityHomeState`, and a finished unlock returns as its event.
 */
#include "cityhome/map/CityHomeLevelSelectionUI.h"

#include "cityhome/CityHomeExploreUI.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/map/CityMapController.h"
#include "cityhome/map/LevelDataContainer.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiParticles.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/util/DevStatusIndicatorNewUI.h"

namespace Velquor {
namespace {

constexpr float SLIDE_DISTANCE = 220;
constexpr float SLIDE_SECONDS = 0.2f;
const Shake UNLOCK_SHAKE{.duration = 0.4f, .strength = Vec3(15), .vibrato = 50};

}  // namespace

VQ_REGISTER(CityHomeLevelSelectionUI);

void CityHomeLevelSelectionUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, levelDataContainer, alphaGroup, wrapper, levelImage, levelIconImage, levelIconLockImage,
                levelNameLabel, levelDescriptionLabel, devStatusIndicator, startVornButton);
    VQ_REQUIRED(fields, unlockLevelButton, unlockLevelPriceLabel, unlockLevelButtonContentDefault,
                unlockLevelButtonContentLoading, availableAtRankButton, availableAtRankLabel, confettiParticleEffect);
    VQ_FIELDS(fields, unlockLevelPriceLabelColorCanAfford, unlockLevelPriceLabelColorCannotAfford);
}

void CityHomeLevelSelectionUI::Created() {
    _unlockPulse = Require(unlockLevelButton->Find<PulsatingHintEffect>());
    // Read before anything moves the wrapper, as this is the place where the card counts as shown.
    _originalLocalPosition = wrapper->LocalPosition();

    Listen(startVornButton->OnButtonClicked, &CityHomeLevelSelectionUI::OnStartVornButtonClicked);
    Listen(unlockLevelButton->OnButtonClicked, &CityHomeLevelSelectionUI::OnUnlockLevelButtonClicked);
    Listen(CityMapController::OnLevelSelected, &CityHomeLevelSelectionUI::OnLevelSelected);
    Listen(CityHomeState::OnLevelUnlocked, &CityHomeLevelSelectionUI::HandleLevelUnlocked);
    Listen(CityHomeBottomMenuUI::OnBottomBarStateChanged, [this](CityHomeBottomMenuUI::State state) {
        // Other states of the bottom menu leave the card as it is. The selection is kept here.
        if (state == CityHomeBottomMenuUI::State::Hidden) Slide(false);
    });
    Listen(CityHomeExploreUI::OnContentRelationshipsSelected, [this] {
        _mapShown = false;
        if (_isShown) SetShownInstant(false);
    });
    Listen(CityHomeExploreUI::OnContentMapSelected, [this] {
        _mapShown = true;
        // Brings back a card that the relationships had hidden, and also shows a level that was
        // selected while they were up.
        if (_selectedLevel && !_isShown) SetShownInstant(true);
    });
}

void CityHomeLevelSelectionUI::Initialize(const std::optional<LevelGameDto>& selectedLevel) {
    // Hiding first also stops a running slide. When a level is then shown, listeners of
    // `OnShownChanged` hear false and then true.
    SetShownInstant(false);
    if (!selectedLevel) return;
    InitializeForLevel(*selectedLevel);
    if (_mapShown) SetShownInstant(true);
}

void CityHomeLevelSelectionUI::OnLevelSelected(const std::optional<LevelGameDto>& level) {
    if (level) {
        InitializeForLevel(*level);
    } else {
        _selectedLevel.reset();
    }
    // If the card is already up, its content has just been replaced and this call does nothing.
    // With the relationships up, the level is remembered and the map's return shows it.
    Slide(level && _mapShown);
}

void CityHomeLevelSelectionUI::InitializeForLevel(const LevelGameDto& level) {
    _selectedLevel = level;
    levelNameLabel->SetText(level.Name);
    levelDescriptionLabel->SetText(level.DescriptionLocalized.value_or(""));
    devStatusIndicator->UpdateAccordingToDevStatus(level.DevStatus);
    if (const auto art = levelDataContainer->GetLevelDataForSceneName(level.StageScene)) {
        levelImage->SetSprite(art->marker);
        levelIconImage->SetSprite(art->icon);
        levelIconImage->Self()->SetLocalScale(art->iconScale);
    }

    // A level without unlock information counts as unlocked, and in the next check one without
    // rank information counts as available. The wait for a rank therefore needs an explicit false
    // in both.
    if (level.IsUnlocked.value_or(true)) {
        ShowAction(Action::Start);
    } else if (level.IsAvailableForCurrentRank.value_or(true)) {
        ShowAction(Action::Unlock);
        ShowPrice(level);
    } else {
        ShowAction(Action::WaitForRank);
        // The label shows one more than the stored requirement: a stored 4 reads as rank 5.
        const std::string rank = std::to_string(level.RankRequirementForUnlock + 1);
        availableAtRankLabel->SetText(
            Localizor::Text("CityHome", "LevelDetails.RankRequirement", {{"rankNumber", rank}}));
    }
}

// Of the start, unlock and rank buttons exactly one is active after a call. The level's icon gives
// way to the lock unless the action is `Start`.
void CityHomeLevelSelectionUI::ShowAction(Action action) {
    startVornButton->Self()->SetActive(action == Action::Start);
    // Undoes the block that `OnStartVornButtonClicked` puts on the button, so the card can be used
    // again after a refresh.
    startVornButton->SetInteractable(true);
    unlockLevelButton->Self()->SetActive(action == Action::Unlock);
    availableAtRankButton->SetActive(action == Action::WaitForRank);
    levelIconImage->Self()->SetActive(action == Action::Start);
    levelIconLockImage->Self()->SetActive(action != Action::Start);
}

void CityHomeLevelSelectionUI::ShowPrice(const LevelGameDto& level) {
    // A missing value is not equal to true, so it counts as too expensive and the button stays
    // off. This is the opposite default to the unlock and rank checks.
    const bool canAfford = level.CanAffordUnlock == true;
    unlockLevelPriceLabel->SetText(level.Price ? std::to_string(*level.Price) : "");
    unlockLevelPriceLabel->SetColor(canAfford ? unlockLevelPriceLabelColorCanAfford
                                              : unlockLevelPriceLabelColorCannotAfford);
    // Loading goes off here too, so a level that is still locked when the card is filled again
    // gets its price back in place of the loading content.
    SetUnlockButtonState(canAfford, false);
}

void CityHomeLevelSelectionUI::SetUnlockButtonState(bool isEnabled, bool isLoading) {
    unlockLevelButton->SetInteractable(isEnabled);
    _unlockPulse->SetEnabled(isEnabled);
    unlockLevelButtonContentDefault->SetActive(!isLoading);
    unlockLevelButtonContentLoading->SetActive(isLoading);
}

void CityHomeLevelSelectionUI::OnStartVornButtonClicked() {
    if (!_selectedLevel) return;
    // Turned off before the call, so a second tap cannot start the level twice. The next
    // `ShowAction` turns it on again.
    startVornButton->SetInteractable(false);
    GameManager::Instance->CityHomeState->HandleStartVornInLevelClicked(*_selectedLevel);
}

void CityHomeLevelSelectionUI::OnUnlockLevelButtonClicked() {
    if (!_selectedLevel) return;
    GameManager::Instance->AudioManager->PlayLevelUnlockPurchase();
    GameManager::Instance->CityHomeState->HandleUnlockLevelClicked(*_selectedLevel);
    // Blocks a second purchase while the first is under way. The state lasts until
    // `HandleLevelUnlocked` switches the action or the card is filled again.
    SetUnlockButtonState(false, true);
}

void CityHomeLevelSelectionUI::HandleLevelUnlocked(const LevelGameDto& recentlyUnlockedLevel) {
    // Another marker may have been picked while the unlock was under way. The card then belongs to
    // a different level, and neither the effects nor the start button apply to it.
    if (!_selectedLevel || _selectedLevel->Id != recentlyUnlockedLevel.Id) return;
    const GameManager& game = *GameManager::Instance;
    game.HapticsManager->TriggerLevelUnlocked();
    game.AudioManager->PlayLevelUnlocked();
    confettiParticleEffect->Play();
    game.AudioManager->PlayConfettiCannon();
    ShakePosition(wrapper, UNLOCK_SHAKE);
    ShowAction(Action::Start);
}

void CityHomeLevelSelectionUI::Slide(bool isShown) {
    // A repeated request neither restarts the slide nor raises the event again. `SetShownInstant`
    // has no such check and raises it on each call.
    if (isShown == _isShown) return;
    Log::Info("CityHomeLevelSelectionUI: {}", isShown ? "Show" : "Hide");
    // The state changes as the slide begins, not when it ends, so a card on its way out already
    // lets clicks through.
    SetShown(isShown);
    // With a shown height of 40 the hidden one is 40 - 220 = -180.
    const float y = _originalLocalPosition.y - (isShown ? 0 : SLIDE_DISTANCE);
    const Ease ease = isShown ? Ease::OutCubic : Ease::InCubic;
    // `Join` runs the movement alongside the fade, so both take the same 0.2 seconds.
    _showHideSequence = NewSequence()
                            .Append(Animate(alphaGroup, Prop::Alpha, isShown ? 1 : 0, SLIDE_SECONDS))
                            .Join(Animate(wrapper, Prop::LocalY, y, SLIDE_SECONDS).SetEase(ease));
}

void CityHomeLevelSelectionUI::SetShownInstant(bool isShown) {
    SetShown(isShown);
    alphaGroup->SetAlpha(isShown ? 1 : 0);
    wrapper->SetLocalPosition(isShown ? _originalLocalPosition : Vec3(0, -SLIDE_DISTANCE, 0));
}

void CityHomeLevelSelectionUI::SetShown(bool isShown) {
    _isShown = isShown;
    // A slide left running would keep writing alpha and position over what the caller sets next.
    _showHideSequence.Kill();
    alphaGroup->SetBlocksRaycasts(isShown);
    OnShownChanged.Raise(isShown);
}

}  // namespace Velquor
