/*
 * Declares an entry that shows one mission, filled by a single call to Initialize.
 */
#pragma once

#include "engine/Engine.h"
#include "records/session/Mission.h"

namespace Velquor {

class EmojiIconContainer;
class Image;
class TextField;
class TextLocalizationFixer;

/// A mission with the learner's level in it.
class CityHomeProfileMissionEntryUI : public Component {
public:
    void Initialize(const MissionGameDto& mission);

private:
    void Describe(Fields& fields) override;

    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<Image> missionIconImage;
    Ref<TextLocalizationFixer> missionNameText;
    Ref<TextField> missionPlayerLevel;
    // Shows progress by how much of the image is filled, from 0 for none to 1 for 100 percent.
    Ref<Image> missionPlayerLevelProgression;
};

}  // namespace Velquor
