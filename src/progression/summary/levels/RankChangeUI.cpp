/*
 * Shows a proposed rank as a first ranking, a promotion or a demotion, and sends the learner's
 * response to the backend. The case follows from comparing the proposed rank with the current one.
 * All five buttons lead to Respond, which relies on the base class to pass on only the first
 * answer.
 */
#include "progression/summary/levels/RankChangeUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/text/TextField.h"
#include "progression/summary/levels/RankInfoUI.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(RankChangeUI);

void RankChangeUI::Describe(Fields& fields) {
    LevelChangeModalUI::Describe(fields);
    VQ_REQUIRED(fields, containerInitialRanking, containerPromotion, containerDemotion, buttonInitialRankingConfirm,
                buttonPromotionAccept, buttonPromotionReject, buttonDemotionAccept, buttonDemotionReject,
                rankInfoInitialRanking, rankInfoPromotion, rankPromotionDescriptionText);
}

void RankChangeUI::Created() {
    LevelChangeModalUI::Created();
    for (const Ref<ButtonUI>& button : {buttonInitialRankingConfirm, buttonPromotionAccept, buttonDemotionAccept}) {
        Listen(button->OnButtonClicked, [this] { Respond(RankChangeResponseType::Accepted); });
    }
    for (const Ref<ButtonUI>& button : {buttonPromotionReject, buttonDemotionReject}) {
        Listen(button->OnButtonClicked, [this] { Respond(RankChangeResponseType::Rejected); });
    }
}

void RankChangeUI::OnShowRankChange(const ProfileLanguageSkillRankChangeGameDto& proposal) {
    const int rank = proposal.RankProposed;
    // Kept for Respond, since the backend matches an answer to its proposal by this id.
    _rankChangeId = proposal.Id;
    // Exactly one container ends up active. With a current rank of 2, a proposed 2 is the first
    // ranking, 3 a promotion and 1 a demotion.
    containerInitialRanking->SetActive(rank == proposal.RankCurrent);
    containerPromotion->SetActive(rank > proposal.RankCurrent);
    containerDemotion->SetActive(rank < proposal.RankCurrent);
    // A demotion has no rank details to fill in and opens without sound or haptics.
    if (rank < proposal.RankCurrent) return Ask();

    if (rank == proposal.RankCurrent) {
        rankInfoInitialRanking->InitializeForLevel(rank);
    } else {
        const std::string key = fmt::format("RankChange.Promotion.Description.{}", rank);
        rankPromotionDescriptionText->SetText(Localizor::Text("SessionSummary", key));
        rankInfoPromotion->InitializeForLevel(rank);
    }
    AskWithFanfare();
}

void RankChangeUI::Respond(RankChangeResponseType response) {
    if (TakeAnswer()) GameManager::Instance->NetworkManager->RespondToRankChange({_rankChangeId, response}).Start();
}

}  // namespace Velquor
