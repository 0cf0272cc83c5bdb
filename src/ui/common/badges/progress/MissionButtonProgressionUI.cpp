/*
 * Switches a mission's badge between a wrapper for new missions and one for level progress, so
 * that just one of them is active after a call.
 */
#include "ui/common/badges/progress/MissionButtonProgressionUI.h"

#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(MissionButtonProgressionUI);

void MissionButtonProgressionUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, missionLevelProgressWrapper, missionNewWrapper, missionLevelLabel, missionProgressBarImage);
}

void MissionButtonProgressionUI::Created() {
    if (!missionLevelProgressWrapper || !missionNewWrapper || !missionLevelLabel || !missionProgressBarImage)
        Log::Error("ChooseMissionProgressionUI: Missing references!");
}

void MissionButtonProgressionUI::InitializeForMission(const MissionGameDto& missionDto) {
    // Both conditions are needed: level 1 at 5 percent already has progress to show, and level 2
    // at 0 percent is not new.
    const bool isNew = missionDto.PlayerLevel == 1 && missionDto.PlayerLevelProgressPercent == 0;
    missionNewWrapper->SetActive(isNew);
    missionLevelProgressWrapper->SetActive(!isNew);
    if (isNew) return;
    missionLevelLabel->SetText(std::to_string(missionDto.PlayerLevel));
    // The fill is a fraction, so 45 percent becomes 0.45. The cast comes before the division to
    // keep it in floating point.
    missionProgressBarImage->SetFill(static_cast<float>(missionDto.PlayerLevelProgressPercent) / 100);
}

}  // namespace Velquor
