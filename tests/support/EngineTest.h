#pragma once

#include <functional>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/ManualEngine.h"

namespace Velquor {

/// The fixture for tests that run the engine: no window, no sound card, a manual clock and a fixed seed. An error or
/// exception in the log fails the test unless it is expected. Each test needs a process of its own, as CTest gives it.
class EngineTest : public testing::Test, public ManualEngine {
public:
    /// At least one error or exception in the log must contain this text, and all that do are excused.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
    /// How many log entries of any type contain this text so far.
    int CountInLog(std::string_view text);
    const std::vector<LogEntry>& LogSoFar();
    /// Lets go of the log so far, for runs too long to keep all of it. Its errors are no longer seen.
    void ForgetLogSoFar();

    /// Runs frames until the task is done, and gives its result.
    template <class T>
    T Await(Task<T> task, float timeoutSeconds = 60) {
        if (!RunUntil([&] { return task.IsDone(); }, timeoutSeconds)) throw std::runtime_error("The task did not end");
        return task.operator co_await().await_resume();
    }

    /// Writes an asset that exists for this test alone.
    void WriteAsset(std::string_view name, std::string_view content);

    /// A template whose component must refuse to be made, and the error that says why.
    struct RefusedTemplate {
        const char* xml;
        const char* error;
    };
    /// Writes each template for this test, makes it with `make`, which gets the template's name, and expects its error
    /// in the log exactly once.
    void ExpectEachRefused(std::span<const RefusedTemplate> templates,
                           const std::function<void(const std::string& name)>& make);

protected:
    EngineTest();
    ~EngineTest() override;

    /// Shuts the engine down while a subclass's members still exist. An override must call this.
    void TearDown() override;

private:
    std::vector<LogEntry> _log;
    std::vector<std::string> _expectedErrors;
    std::filesystem::path _scratchAssets;
};

}  // namespace Velquor
