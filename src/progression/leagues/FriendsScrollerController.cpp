/*
 * Supplies the strip's list with its cells: one for each friend, then an invitation if there are
 * at most two friends. The count, the cell size and the cell view must agree on which index is the
 * invitation, and all three rest on the friends and the flag that are set together when new data
 * arrives.
 */
#include "progression/leagues/FriendsScrollerController.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "progression/leagues/FriendsEntryUI.h"

namespace Velquor {
namespace {

constexpr float FRIEND_CELL_SIZE = 140;
constexpr float INVITE_CELL_SIZE = 220;
constexpr size_t MAX_FRIENDS_WITH_INVITE_PROMPT = 2;

}  // namespace

VQ_REGISTER(InvitePromptUI);
VQ_REGISTER(FriendsScrollerController);

void FriendsScrollerController::Describe(Fields& fields) {
    LeagueDataScrollerController::Describe(fields);
    VQ_REQUIRED(fields, friendInfoCellViewTemplate, invitePromptCellViewTemplate);
}

void FriendsScrollerController::CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) {
    _friends = std::move(leagueData.Friends);
    // Counts the stored friends, as the list in leagueData has just been moved from. With 2
    // friends the strip has 3 cells and index 2 is the invitation; with 3 friends it also has 3
    // cells, but they end at index 2 and the invitation's index 3 is out of range.
    _hasInvitePrompt = _friends.size() <= MAX_FRIENDS_WITH_INVITE_PROMPT;
}

int FriendsScrollerController::GetNumberOfCells(VirtualList&) {
    return static_cast<int>(_friends.size()) + (_hasInvitePrompt ? 1 : 0);
}

float FriendsScrollerController::GetCellViewSize(VirtualList&, int dataIndex) {
    return IsInvitePrompt(dataIndex) ? INVITE_CELL_SIZE : FRIEND_CELL_SIZE;
}

Ref<ListCell> FriendsScrollerController::GetCellView(VirtualList& list, int dataIndex, int) {
    // Must come before the lookup below, because the invitation's index is one past the last
    // friend and at() would throw.
    if (IsInvitePrompt(dataIndex)) {
        const Ref<InvitePromptUI> prompt = list.GetCellView(invitePromptCellViewTemplate);
        prompt->Self()->SetName(fmt::format("InvitePromptCell_{}", dataIndex));
        return prompt;
    }
    const ProfileFriendInfoDto& info = _friends.at(dataIndex);
    const Ref<FriendsEntryUI> cell = list.GetCellView(friendInfoCellViewTemplate);
    cell->Self()->SetName(fmt::format("FriendCell_{}", dataIndex));
    cell->Initialize(info, info.Uuid == GameManager::Instance->PreferencesManager->GetActiveProfileUuid());
    return cell;
}

}  // namespace Velquor
