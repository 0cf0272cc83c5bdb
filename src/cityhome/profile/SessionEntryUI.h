#pragma once

#include "engine/ui/controls/ListCell.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class ButtonUI;
class CharacterProfileImage;
class EmojiIconContainer;
class Image;
class LevelIconUI;
class RankIconUI;
class StarRatingSimpleControllerUI;
class TextField;

/// A past session as a row, in a virtual list or on its own. It lets go of its pictures when it is deactivated.
class SessionEntryUI : public ListCell {
public:
    static inline Event<SessionInfoGameDto> OnSessionEntryClicked;

    /// Also works on an inactive row, and on one that showed another session.
    void Initialize(const SessionInfoGameDto& sessionInfo);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;

    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<TextField> sessionNameText;
    Ref<CharacterProfileImage> characterProfileImage;
    Ref<LevelIconUI> levelIcon;
    Ref<Image> missionIcon;
    Ref<TextField> sessionDurationText;
    Ref<TextField> sessionDateText;
    Ref<StarRatingSimpleControllerUI> starRatingController;
    Ref<RankIconUI> rankIcon;
    Ref<ButtonUI> button;

    std::optional<SessionInfoGameDto> _sessionInfo;
};

}  // namespace Velquor
