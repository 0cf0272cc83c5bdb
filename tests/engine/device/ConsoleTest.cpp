/*
 * Drives the console by its registered commands and by the log lines it collects. Commands belong
 * to an owner whose end removes them, and log entries are checked after frames have run.
 */
#include "engine/device/Console.h"

#include "support/EngineTest.h"

namespace Velquor {
namespace {

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, RunsCommandsWhileTheirOwnerLasts) {
    std::vector<std::string> calls;
    auto owner = std::make_unique<Lifetime>();
    Console::Register(*owner, "Push", "Injects a payload", [&](const std::string& text) { calls.push_back(text); });
    // The action drops its own registration while it is running, and by a name in another case
    // than the registered one.
    Console::Register(*this, "Once", "Unregisters itself", [&] {
        Console::Unregister("once");
        calls.emplace_back("once");
    });

    EXPECT_TRUE(Console::Run("  push  {\"cityId\": 3} "));
    EXPECT_TRUE(Console::Run("ONCE"));
    EXPECT_FALSE(Console::Run("Once"));
    owner.reset();
    EXPECT_FALSE(Console::Run("Push again"));
    EXPECT_THAT(calls, testing::ElementsAre("{\"cityId\": 3}", "once"));
}

TEST_F(ConsoleTest, TheLogIsRaisedOnTheMainThreadWithItsType) {
    std::vector<std::pair<LogType, bool>> raised;
    Listen(FrameLoop::OnLog, [&](const LogEntry& entry) { raised.emplace_back(entry.type, MainThread::IsCurrent()); });
    Await(RunOnWorker([] { Log::Warning("from a worker"); }));
    ExpectError("thrown");
    // Posted only after the worker's warning has been awaited, which fixes the order of the two
    // entries.
    Post([] { throw std::runtime_error("thrown"); });
    RunFrames(2);
    EXPECT_THAT(raised, testing::ElementsAre(std::pair(LogType::Warning, true), std::pair(LogType::Exception, true)));
}

TEST_F(ConsoleTest, KeepsOnlyTheLatestEntries) {
    for (size_t line = 0; line < Console::MAX_ENTRIES + 3; ++line) Log::Info("line {}", line);
    RunFrames();
    EXPECT_EQ(Console::Entries().size(), Console::MAX_ENTRIES);
    EXPECT_EQ(Console::Entries().front().message, "line 3");
}

}  // namespace
}  // namespace Velquor
