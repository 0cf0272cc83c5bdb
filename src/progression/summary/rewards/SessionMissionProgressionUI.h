#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class CanvasGroup;
class EmojiIconContainer;
class Image;
class LabelWithShadowUI;
class SessionCoinsEarnedUI;
class TextField;

/// The mission that was practised. Its bar fills from where it stood before, and wraps once if the level rose.
class SessionMissionProgressionUI : public SummaryBlockUI {
public:
    /// Shows the standing before the session.
    void Initialize(const FinishSessionResponseDto& results);
    /// Completes at once, with the panel hidden, when the results have no mission progress.
    Task<> AnimateIn();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void FadeInMissionPointsEarned();
    void FadeOutMissionPointsEarned();
    void ScaleLevelTo(float scale);
    Tween AnimateProgress();
    void LevelUp();
    Task<> FadeInCoinsEarnedDelayed();

    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<TextField> missionNameText;
    Ref<Image> missionIcon;
    Ref<LabelWithShadowUI> missionPointsText;
    Ref<CanvasGroup> missionPointsGroup;
    Ref<Object> missionLevelContainer;
    Ref<TextField> missionLevelText;
    Ref<Image> missionProgressBar;
    Ref<SessionCoinsEarnedUI> sessionCoinsEarnedUi;

    std::optional<FinishSessionResponseDto::MissionProgressionUpdateDto> _update;
    int _coinsEarned = 0;
    bool _hasLeveledUp = false;
};

}  // namespace Velquor
