/*
 * Shows the level of the session and, if the conversation has one, its mission.
 */
#include "ui/transcript/cells/ChatSessionInfoUI.h"

#include "ui/common/badges/places/LevelInfoUI.h"
#include "ui/common/badges/places/MissionInfoUI.h"

namespace Velquor {

VQ_REGISTER(ChatSessionInfoUI);

void ChatSessionInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, levelInfoUI, missionInfoUI);
}

void ChatSessionInfoUI::Disabled() {
    // Gives up the mission's image while the cell is not in use.
    missionInfoUI->RemoveCurrentImageFromMemory();
}

void ChatSessionInfoUI::OnInitialize(const ChatCellContext& context) {
    levelInfoUI->Initialize(context.transcript.Level);
    const std::optional<MissionGameDto>& mission = context.conversation.Mission;
    // Set either way, since a recycled cell may have been left inactive by a conversation without
    // a mission.
    missionInfoUI->Self()->SetActive(mission.has_value());
    if (mission) missionInfoUI->Initialize(*mission);
}

void ChatSessionInfoUI::RefreshCellView() {
    missionInfoUI->ReloadMissionIcon();
}

}  // namespace Velquor
