#pragma once

#include "progression/leagues/LeagueDataScrollerController.h"

namespace Velquor {

class FriendsEntryUI;

/// The tile that ends a short strip of friends. Its template says what it shows and does.
class InvitePromptUI : public ListCell {};

/// A tile for each friend, followed by an invitation while there are few of them.
class FriendsScrollerController : public LeagueDataScrollerController {
public:
    int GetNumberOfCells(VirtualList&) override;
    float GetCellViewSize(VirtualList&, int dataIndex) override;
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    void Describe(Fields& fields) override;
    void CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) override;
    bool IsInvitePrompt(int dataIndex) const { return dataIndex == std::ssize(_friends); }

    Ref<FriendsEntryUI> friendInfoCellViewTemplate;
    Ref<InvitePromptUI> invitePromptCellViewTemplate;

    std::vector<ProfileFriendInfoDto> _friends;
    bool _hasInvitePrompt = false;
};

}  // namespace Velquor
