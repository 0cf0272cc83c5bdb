/*
 * Fills one mission entry with its icon, name, level and progress from a mission record.
 */
#include "cityhome/profile/CityHomeProfileMissionEntryUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/images/EmojiIconContainer.h"

namespace Velquor {

VQ_REGISTER(CityHomeProfileMissionEntryUI);

void CityHomeProfileMissionEntryUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, emojiIconContainer, missionIconImage, missionNameText, missionPlayerLevel,
                missionPlayerLevelProgression);
}

void CityHomeProfileMissionEntryUI::Initialize(const MissionGameDto& mission) {
    emojiIconContainer->LoadEmojiIconIntoImage(mission.IconKey.value_or(""), missionIconImage);
    missionNameText->SetText(mission.Name);
    missionPlayerLevel->SetText(std::to_string(mission.PlayerLevel));
    // Turns a percentage into a fraction, so 45 fills 0.45 of the image. The cast comes before the
    // division because dividing whole numbers would drop the fraction and turn 45 / 100 into 0.
    missionPlayerLevelProgression->SetFill(static_cast<float>(mission.PlayerLevelProgressPercent) / 100);
}

}  // namespace Velquor
