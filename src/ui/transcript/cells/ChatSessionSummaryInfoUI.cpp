/*
 * Fills one transcript cell with the results of a session. Describe declares the badge references
 * as required, and OnInitialize copies the stored summary and the rank at the session's start into
 * them.
 */
#include "ui/transcript/cells/ChatSessionSummaryInfoUI.h"

#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/badges/progress/RatingDisplayUI.h"
#include "ui/common/badges/progress/SessionDurationDisplayUI.h"
#include "ui/common/badges/progress/StarRatingSimpleControllerUI.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(ChatSessionSummaryInfoUI);

void ChatSessionSummaryInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, starRatingController, rankIconUI, scoreText);
    VQ_REQUIRED(fields, fluencyRatingUI, vocabularyRatingUI, sessionDurationUI);
}

void ChatSessionSummaryInfoUI::OnInitialize(const ChatCellContext& context) {
    // Throws std::bad_optional_access without a summary, so give this cell only a transcript that
    // has one.
    const SessionSummaryDto& summary = context.transcript.SessionSummary.value();
    const std::optional<int> rank = context.transcript.SkillRankAtStart;
    starRatingController->SetTargetStarRating(summary.StarRating.value_or(0));
    // Set in both cases, so a cell initialised again with a rank shows its icon again.
    rankIconUI->Self()->SetActive(rank.has_value());
    if (rank) rankIconUI->Initialize(*rank);
    scoreText->SetText(std::to_string(summary.Score));
    fluencyRatingUI->Initialize(summary.FluencyRating);
    vocabularyRatingUI->Initialize(summary.VocabularyRating);
    sessionDurationUI->Initialize(summary.DurationSeconds);
}

}  // namespace Velquor
