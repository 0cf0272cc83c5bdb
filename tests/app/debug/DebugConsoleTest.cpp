/*
 * Runs console commands by name and checks their effects in the log, the preferences and the
 * input. The managers have to be started first, and no conversation is open.
 */
#include "app/managers/PreferencesManager.h"
#include "engine/device/Console.h"
#include "engine/input/Input.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class DebugConsoleTest : public AppTest {};

TEST_F(DebugConsoleTest, CommandsWorkWithoutAConversation) {
    StartManagers();
    // AlwaysRender runs twice because it toggles: the log must show True once and False once.
    for (const char* command : {"AlwaysRender", "AlwaysRender", "DSP", "EndConversation", "Stream11LabsVoices"}) {
        EXPECT_TRUE(Console::Run(command)) << command;
    }
    for (const char* line : {"WillAlwaysRender: True", "WillAlwaysRender: False", "No active conversation"}) {
        EXPECT_EQ(CountInLog(line), 1) << line;
    }
    EXPECT_FALSE(Game().PreferencesManager->GetStreamNewVoices());
}

TEST_F(DebugConsoleTest, TheKeyboardWarmUpLeavesNothingBehind) {
    StartManagers();
    // The second version ends after two frames and the first after three. Text input is checked
    // one frame earlier too, since a warm-up that never began would also leave nothing behind.
    for (const auto& [command, frames] : {std::pair("WarmupTestV2", 2), std::pair("WarmupTestV1", 3)}) {
        Console::Run(command);
        RunFrames(frames - 1);
        EXPECT_TRUE(Input::IsTextInputOn()) << command;
        RunFrames(1);
        EXPECT_FALSE(Input::IsTextInputOn()) << command;
        EXPECT_FALSE(Game().Self()->FindDeep("KeyboardWarmupCanvas")) << command;
    }
}

}  // namespace
}  // namespace Velquor
