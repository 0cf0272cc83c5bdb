#pragma once

#include "engine/Engine.h"
#include "records/session/Mission.h"

namespace Velquor {

class EmojiIconContainer;
class HorizontalLayout;
class Image;
class TextLocalizationFixer;
class TextSizer;

/// A mission's name beside its emoji.
class MissionInfoUI : public Component {
public:
    void Initialize(const MissionGameDto& mission) { InitializeContent(mission.Name, mission.IconKey.value_or("")); }
    void Initialize(const ConversationMissionGameInfoDto& missionInfo) {
        InitializeContent(missionInfo.MissionName, missionInfo.MissionIconKey);
    }

    /// For recycled cells: the first lets go of the icon, and the second loads it again when it is gone.
    void RemoveCurrentImageFromMemory();
    void ReloadMissionIcon();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> InitializeContent(std::string text, std::string iconKey);
    void FitToLabel();

    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<TextLocalizationFixer> missionNameLabel;
    Ref<Image> missionIconImage;
    /// Two ways to fit a label that no layout group sizes: directly with its container, or through the sizer.
    bool autoAdaptTextWidth = false;
    bool autoAdaptTextWidthV2 = false;
    Ref<Object> containerTransform;
    Ref<HorizontalLayout> layoutGroup;
    Ref<TextSizer> textSizer;

    std::optional<std::string> _cachedMissionIconKey;
};

}  // namespace Velquor
