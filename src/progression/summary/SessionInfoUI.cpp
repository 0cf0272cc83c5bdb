/*
 * Fills the card of plain facts about a finished session from its results. Initialize writes the
 * two labels that appear for any session, then hands over to two helpers that each decide whether
 * their bonus is shown. The difficulty bonus needs the whole response because an unlock can
 * suppress it, while the streak bonus needs just the score details. Nothing here waits or keeps
 * state of its own.
 */
#include "progression/summary/SessionInfoUI.h"

#include "engine/text/TextField.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"

namespace Velquor {

VQ_REGISTER(SessionInfoUI);

void SessionInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ObjectivesCompletedLabel, DurationLabel, StreakContainer, StreakLabel, StreakPercentLabel,
                DifficultyLevelIcon, ScoreModifier);
}

void SessionInfoUI::Initialize(const FinishSessionResponseDto& results) {
    ObjectivesCompletedLabel->SetText(std::to_string(results.ScoreDetails.CompletedObjectives));
    DurationLabel->SetText(TextFormatHelper::FormatPlaytime(results.SessionSummary.DurationSeconds));
    ShowDifficultyBonus(results);
    ShowStreakBonus(results.ScoreDetails);
}

void SessionInfoUI::ShowDifficultyBonus(const FinishSessionResponseDto& results) {
    const auto& unlock = results.DifficultyUnlock;
    const bool isPlacement = unlock && unlock->UnlockType == DifficultyUnlockType::InitialPlacement;
    // A modifier of 1 multiplies nothing, so 1 or less hides the bonus, as does an initial
    // placement whatever its modifier. The icon and the modifier are then left unset.
    if (isPlacement || results.ScoreDetails.DifficultyBonusModifier <= 1) {
        return ScoreModifier->Self()->Parent()->SetActive(false);
    }
    DifficultyLevelIcon->Initialize(results.ScoreDetails.DifficultyLevel);
    ScoreModifier->SetModifier(results.ScoreDetails.DifficultyBonusModifier, false);
}

void SessionInfoUI::ShowStreakBonus(const FinishSessionResponseDto::SessionSummaryScoreDetailsDto& score) {
    // The gate is the points earned, not the fraction printed below: with 0 points the container
    // is hidden and its labels keep their old text.
    const bool hasBonus = score.PointsStreakBonus >= 1;
    StreakContainer->SetActive(hasBonus);
    if (!hasBonus) return;

    StreakLabel->SetText(std::to_string(score.CurrentStreakCounter));
    // Rounded rather than cut, so a product just under 29 still reads 29%. A fraction of 0.15
    // gives "(+15%)", or a bare "15%" when the origin language is in Arabic script.
    const std::string percentage = fmt::format("{}%", std::lround(score.PointsStreakBonusFraction * 100));
    StreakPercentLabel->SetText(Localizor::IsOriginArabicScript() ? percentage : "(+" + percentage + ")");
}

}  // namespace Velquor
