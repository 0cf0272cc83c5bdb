#pragma once

#include "engine/Engine.h"
#include "records/session/Mission.h"

namespace Velquor {

class CanvasGroup;
class EmojiIconContainer;
class Image;
class MissionButtonProgressionUI;
class PulsatingEffect;
class ScrollView;
class TextLocalizationFixer;

/// A card of the mission list: a mission, the random choice, or something that is still locked.
class MissionButtonUI : public Component {
public:
    /// The random card has no mission to give.
    Event<std::optional<MissionGameDto>> OnMissionSelected;

    /// Without a mission the card shows a warning sign and cannot be chosen.
    void Initialize(std::optional<MissionGameDto> missionDto);
    void InitializeRandom(bool hasMissionsToPickFrom);
    void InitializeStrangerLocked(const MissionGameDto& missionDto);
    void InitializeLocked(int levelRequirement);
    bool IsInitialized() const { return _isInitialized; }

    /// Tells whether the card lies above the list's lower edge; only then is it heard. With no list it always is.
    bool AnimateIn(Ref<ScrollView> scrollRect);
    void AnimateOut();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowMission(const MissionGameDto& mission);
    void ShowHowToUnlock(std::string text);
    void Disable();
    void Play(float alpha, float scale, Ease ease);

    Ref<CanvasGroup> alphaGroup;
    Ref<Object> rectTransform;
    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<TextLocalizationFixer> missionNameText;
    Ref<TextLocalizationFixer> missionDescriptionText;
    Ref<Image> missionIconImage;
    Ref<MissionButtonProgressionUI> missionButtonProgressionUI;
    Ref<PulsatingEffect> pulsatingEffect;

    std::optional<MissionGameDto> _missionDto;
    Sequence _animationSequence;
    bool _isInitialized = false;
};

}  // namespace Velquor
