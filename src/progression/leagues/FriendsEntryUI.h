/*
 * Declares a tile that remembers the friend it was last filled with and sends that record out when
 * clicked. Listeners subscribe once to the static event, whichever tile is clicked.
 */
#pragma once

#include "progression/leagues/LeagueCellUI.h"
#include "records/profile/Friends.h"

namespace Velquor {

class LabelWithShadowUI;
class PlayerProfileImage;
class StackedLanguagesUI;
class TextField;
class TextSizer;

/// A tile in the strip of friends.
class FriendsEntryUI : public LeagueCellUI {
public:
    /// With the tile's place on the screen.
    static inline Event<Vec2, ProfileFriendInfoDto> OnFriendClicked;

    void Initialize(const ProfileFriendInfoDto& friendInfo, bool isHighlighted);

private:
    void Describe(Fields& fields) override;
    void Clicked(Vec2 screenPosition) override { OnFriendClicked.Raise(screenPosition, _friendInfo); }

    Ref<TextField> playerNameText;
    // Optional, as is onlineIndicator below; check both for null before use.
    Ref<TextSizer> playerNameTextSizer;
    Ref<PlayerProfileImage> profileImage;
    Ref<LabelWithShadowUI> timeSpokenLabel;
    Ref<StackedLanguagesUI> playerLanguagesUI;
    Ref<Object> onlineIndicator;

    // Replaced on each fill, so a click reports the friend now shown.
    ProfileFriendInfoDto _friendInfo;
};

}  // namespace Velquor
