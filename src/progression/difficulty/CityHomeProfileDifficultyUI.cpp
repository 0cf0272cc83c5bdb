/*
 * Fills the tile from a full difficulty reply, which comes either with the city home overview or
 * from the settings popup. Both lead to OnLoadDifficultySettingsComplete, which stores the level
 * and the total modifier and then refreshes the texts and the icon. Between replies the modifier
 * can move alone: first by a local difference when an option is picked, then to the backend's own
 * total once the option is accepted.
 */
#include "progression/difficulty/CityHomeProfileDifficultyUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "progression/difficulty/DifficultyCustomizeButtonUI.h"
#include "progression/difficulty/DifficultyCustomizeUI.h"
#include "progression/difficulty/DifficultySettingsUI.h"
#include "progression/difficulty/DifficultyTexts.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/badges/people/RankTitleContainer.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeProfileDifficultyUI);

void CityHomeProfileDifficultyUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, difficultyTitleContainer, loadingUI, difficultyText, difficultyNameText, scoreModifier,
                starCountText, difficultyImage);
}

void CityHomeProfileDifficultyUI::Created() {
    Listen(LocalizationManager::OnOriginLanguageChanged, &CityHomeProfileDifficultyUI::UpdateDifficultyUI);
    // The overview may come without a difficulty. The tile then keeps what it shows, which is the
    // loading state if no level has arrived yet.
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        if (overview.DifficultyLevelResponse) OnLoadDifficultySettingsComplete(*overview.DifficultyLevelResponse);
    });
    Listen(DifficultySettingsUI::OnDifficultySettingsLoaded,
           &CityHomeProfileDifficultyUI::OnLoadDifficultySettingsComplete);
    // The event carries a difference, so it is added to the stored total: at 1.2, a delta of 0.1
    // shows 1.3. The total in OnCustomizeOptionApplied later replaces this sum instead of adding
    // to it.
    Listen(DifficultyCustomizeButtonUI::OnLocalScoreModifierChanged,
           [this](float delta) { UpdateScoreMultiplier(_scoreMultiplier + delta); });
    Listen(DifficultyCustomizeUI::OnCustomizeOptionApplied, &CityHomeProfileDifficultyUI::UpdateScoreMultiplier);
}

void CityHomeProfileDifficultyUI::OnLoadDifficultySettingsComplete(const DifficultyLevelResponseDto& reply) {
    // Must be set before UpdateDifficultyUI below, which returns at once while there is no level.
    _difficultyLevel = reply.DifficultyLevel;
    starCountText->Self()->Parent()->SetActive(reply.StarsRequiredForNextUnlock != 0);
    starCountText->SetText(DifficultyTexts::StarCount(reply));
    UpdateScoreMultiplier(reply.TotalScoreModifier);
    UpdateDifficultyUI();
}

void CityHomeProfileDifficultyUI::UpdateScoreMultiplier(float multiplier) {
    _scoreMultiplier = multiplier;
    scoreModifier->SetModifier(multiplier, false);
}

// Also runs at a language change, which can come before the first reply. Returning early then
// leaves the loading state on instead of revealing empty texts.
void CityHomeProfileDifficultyUI::UpdateDifficultyUI() {
    if (!_difficultyLevel) return;
    difficultyText->SetText(DifficultyTexts::NumberedTitle(*_difficultyLevel));
    difficultyNameText->SetText(DifficultyTexts::RankTitle(*difficultyTitleContainer, *_difficultyLevel));
    difficultyImage->Initialize(*_difficultyLevel);
    loadingUI->SetLoading(false);
}

}  // namespace Velquor
