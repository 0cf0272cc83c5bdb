#pragma once

#include "engine/Engine.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class RankIconUI;
class ScoreModifierUI;
class TextField;

/// The facts of a finished session. A bonus that earned nothing is left out.
class SessionInfoUI : public Component {
public:
    void Initialize(const FinishSessionResponseDto& results);

private:
    void Describe(Fields& fields) override;
    void ShowDifficultyBonus(const FinishSessionResponseDto& results);
    void ShowStreakBonus(const FinishSessionResponseDto::SessionSummaryScoreDetailsDto& score);

    Ref<TextField> ObjectivesCompletedLabel;
    Ref<TextField> DurationLabel;
    Ref<Object> StreakContainer;
    Ref<TextField> StreakLabel;
    Ref<TextField> StreakPercentLabel;
    Ref<RankIconUI> DifficultyLevelIcon;
    /// Its parent is hidden with it.
    Ref<ScoreModifierUI> ScoreModifier;
};

}  // namespace Velquor
