#pragma once

#include "engine/Engine.h"
#include "records/session/Mission.h"

namespace Velquor {

class Image;
class TextLocalizationFixer;

/// The learner's level in a mission and the way to the next, or a badge for a mission that was never played.
class MissionButtonProgressionUI : public Component {
public:
    void InitializeForMission(const MissionGameDto& missionDto);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Object> missionLevelProgressWrapper;
    Ref<Object> missionNewWrapper;
    Ref<TextLocalizationFixer> missionLevelLabel;
    Ref<Image> missionProgressBarImage;
};

}  // namespace Velquor
