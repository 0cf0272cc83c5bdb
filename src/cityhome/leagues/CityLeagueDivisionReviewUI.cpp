/*
 * Waits for league data that carries an unread division result, then fills and opens a popup with
 * its rank, score and speaking time. `Created` ties the popup's background and the continue button
 * to the same `Hide`, and each completed league load to `HandleLeagueDataUpdate`, which decides
 * whether there is something to show. The result is reported as reviewed when the popup opens, not
 * when it is closed.
 */
#include "cityhome/leagues/CityLeagueDivisionReviewUI.h"

#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/widgets/CityIllustration.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "progression/leagues/LeagueTables.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(CityLeagueDivisionReviewUI);

void CityLeagueDivisionReviewUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, cityIllustrationImage, cityIllustrationLoadingImage, leagueNameText, divisionNameText,
                messageText, rankText, pointsText, spokenText, continueButton);
}

void CityLeagueDivisionReviewUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error("CityLeagueDivisionReviewUI is missing required references");
    Listen(_popupUI->OnBackgroundClicked, &CityLeagueDivisionReviewUI::Hide);
    Listen(continueButton->OnButtonClicked, &CityLeagueDivisionReviewUI::Hide);
    Listen(CityHomeState::OnLoadLeagueDataComplete, &CityLeagueDivisionReviewUI::HandleLeagueDataUpdate);
}

void CityLeagueDivisionReviewUI::HandleLeagueDataUpdate(const GameMenuCityHomeLeagueResponseDto& leagueData) {
    const std::optional<Result>& result = leagueData.UnreadCityLeagueDivisionResult;
    // A result that comes while the popup is open is passed over without being recorded, so a
    // later load can still show it.
    if (_popupUI->IsShown() || !result) return;
    const std::string& divisionUuid = result->CityLeagueDivision.Uuid;
    // The insert doubles as the test: `second` is false for a uuid already in the set. A later
    // load may still carry the same result while the request below is under way, and would
    // otherwise reopen a closed popup.
    if (!_previouslyShownDivisionUuids.insert(divisionUuid).second) return;

    GameManager::Instance->NetworkManager->MarkCityLeagueParticipationAsReviewed({divisionUuid}).Start();
    _popupUI->Show();
    GameManager::Instance->AnalyticsManager->TriggerCityLeagueReviewOpened();
    Fill(*result);
    GameManager::Instance->AudioManager->PlayRankPromotion();
}

void CityLeagueDivisionReviewUI::Fill(const Result& result) {
    LoadCityIllustration(*this, result.City.IllustrationUrl.value_or(""), cityIllustrationImage,
                         cityIllustrationLoadingImage);
    const StringArguments rank{{"rank", std::to_string(result.Rank)}};
    leagueNameText->SetText(LeagueTables::CityLeagueTitle());
    divisionNameText->SetText(result.CityLeagueDivision.Name);
    messageText->SetText(Localizor::Text("League", "CityLeague.Review.Message", rank));
    rankText->SetText(Localizor::Text("League", "CityLeague.Rank", rank));
    pointsText->SetText(std::to_string(result.Score));
    spokenText->SetText(TextFormatHelper::FormatPlaytime(result.TimeSpokenSeconds));
}

void CityLeagueDivisionReviewUI::Hide() {
    // Keeps the closed event to one per opening, however often the background or button is
    // clicked.
    if (!_popupUI->IsShown()) return;
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerCityLeagueReviewClosed();
}

}  // namespace Velquor
