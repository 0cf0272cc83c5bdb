#pragma once

#include "ui/transcript/cells/ChatBaseCellUI.h"

namespace Velquor {

class LevelInfoUI;
class MissionInfoUI;

/// The transcript's first row: the place, and the mission if there was one.
class ChatSessionInfoUI : public ChatBaseCellUI {
public:
    void RefreshCellView() override;

private:
    void Describe(Fields& fields) override;
    void Disabled() override;
    void OnInitialize(const ChatCellContext& context) override;

    Ref<LevelInfoUI> levelInfoUI;
    Ref<MissionInfoUI> missionInfoUI;
};

}  // namespace Velquor
