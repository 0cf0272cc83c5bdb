/*
 * Collects the engine's log during a test and judges it at the end. A listener set up in the
 * constructor fills the list, the counting methods first have pending entries raised so that they
 * see the latest ones, and `TearDown` compares the errors with the expected texts. Assets written
 * by a test live in a scratch folder that goes away with the fixture.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include "engine/core/Files.h"

namespace Velquor {

EngineTest::EngineTest() {
    Log::SetPrintThreshold(LogType::Warning);
    Listen(FrameLoop::OnLog, [this](const LogEntry& entry) { _log.push_back(entry); });
}

EngineTest::~EngineTest() {
    if (!_scratchAssets.empty()) std::filesystem::remove_all(_scratchAssets);
}

int EngineTest::CountInLog(std::string_view text) {
    return std::ranges::count_if(LogSoFar(),
                                 [&](const LogEntry& entry) { return entry.message.find(text) != text.npos; });
}

const std::vector<LogEntry>& EngineTest::LogSoFar() {
    FrameLoop::RaiseLog();
    return _log;
}

void EngineTest::ForgetLogSoFar() {
    // Raised first so that pending entries are dropped too, instead of turning up in the next
    // count.
    FrameLoop::RaiseLog();
    _log = {};
}

void EngineTest::WriteAsset(std::string_view name, std::string_view content) {
    if (_scratchAssets.empty()) {
        // The process id keeps tests that run side by side out of each other's folder, which is
        // made known to the engine once, on the first write.
        _scratchAssets = std::filesystem::temp_directory_path() / fmt::format("velquor-assets-{}", getpid());
        AssetFiles::AddFolder(_scratchAssets);
    }
    Files::WriteAtomically(_scratchAssets / name, content);
}

void EngineTest::ExpectEachRefused(std::span<const RefusedTemplate> templates,
                                   const std::function<void(const std::string& name)>& make) {
    for (int index = 0; const RefusedTemplate& refused : templates) {
        ExpectError(refused.error);
        const std::string name = fmt::format("Refused{}", index++);
        WriteAsset("templates/" + name + ".xml", refused.xml);
        make(name);
        // The count covers the whole log so far, so the error of one template must not also occur
        // in the message of another.
        EXPECT_EQ(CountInLog(refused.error), 1) << refused.error;
    }
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();

    std::set<std::string> unseen(_expectedErrors.begin(), _expectedErrors.end());
    for (const LogEntry& entry : _log) {
        // An expected text that appears just in a warning therefore still counts as missing.
        if (entry.type < LogType::Error) continue;
        bool isExpected = false;
        // No early exit: one entry can satisfy several expected texts, and each of them is struck
        // off.
        for (const std::string& text : _expectedErrors) {
            if (entry.message.find(text) == std::string::npos) continue;
            isExpected = true;
            unseen.erase(text);
        }
        if (!isExpected) ADD_FAILURE() << "Unexpected in the log: " << entry.message;
    }
    for (const std::string& text : unseen) ADD_FAILURE() << "Expected in the log: " << text;
}

}  // namespace Velquor
