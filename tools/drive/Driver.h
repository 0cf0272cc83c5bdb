#pragma once

#include "drive/Faults.h"
#include "drive/Script.h"
#include "engine/device/AppOptions.h"
#include "support/Hand.h"
#include "support/LocalServer.h"
#include "support/app/ServerAgreement.h"

namespace Velquor {

struct DriveOptions {
    std::filesystem::path script;
    std::filesystem::path out = ".";
    unsigned seed = LocalServer::DEFAULT_SEED;
    std::string now = LocalServer::DEFAULT_NOW;
    bool realTime = false;
    bool verbose = false;
    std::string scene;
    bool managers = false;
    std::string fixture;
    /// Empty, or what `FaultPlan::Parse` reads.
    std::string fault;
    /// The data folder of the server that the driver started, or empty.
    std::filesystem::path serverData;
    /// What the script allows to be tapped on the way back after a restart.
    std::vector<ScriptWord> detours;
    /// Replaces the length of every `monkey` of the script.
    std::optional<double> monkeySeconds;
    AppOptions app;
};

/// How a desktop ends the app.
enum class Ending {
    /// The window's close, as the window system gives it when a window manager closes the window.
    Close,
    /// A SIGTERM to the app's process.
    Signal,
};

enum class PlayOutcome {
    Passed,
    Failed,
    /// A fault stopped the journey, and the learner was shown what they should be.
    Stopped,
};

/// One life of the app, played from a script.
class Driver : public ManualEngine {
public:
    /// `elapsedSeconds` is how long the earlier lives of this run have lasted. With a fault log, the role tells what
    /// this life has to do with the fault.
    Driver(const DriveOptions& options, double elapsedSeconds, FaultLog* faultLog = nullptr,
           FaultRole role = FaultRole::None);

    /// Starts the app and plays the lines. A command that fails is reported and ends the play. An exception in the log
    /// or a missing string or asset fails it too, but lets it go on, so that the pictures are still taken. A life that
    /// resumes plays from where the app stands after its start.
    PlayOutcome Play(std::span<const ScriptLine> lines);
    double ElapsedSeconds() const { return Clock::RealTime() - _startTime; }
    /// Ends the app as a desktop does, through the window's events, and lets the frames run until it ends as its main
    /// loop ends it. For a signal, `awaitSignal` is called once the frames that are to take it run; what it calls sends
    /// the signal, now or a little later. False when the app does not take the close, or the log then holds a fault.
    bool End(Ending ending, const std::function<void()>& awaitSignal = {});
    /// Starts the app, lets it settle, and compares what it holds with what the server stored. False when they differ
    /// or the log holds a fault.
    bool CheckAgainstServer();
    /// How what the app holds now differs from what the server stored; nothing without a server of the driver's own.
    std::vector<std::string> ServerDisagreements(ServerCheck check) const;
    /// The comments that the server keeps on the learner's sessions. Throws without a server of the driver's own.
    std::vector<std::string> SessionCommentsOnServer() const;

    double MonkeySeconds(double scripted) const { return _options.monkeySeconds.value_or(scripted); }
    /// Differs from one monkey of a run to the next.
    uint32_t MonkeySeed() { return _options.seed + _monkeys++; }

    Hand& GetHand() { return _hand; }
    /// The calls of the speech service that go out meanwhile are the learner's voice, which the driver makes.
    void SetLearnerSpeaking(bool isSpeaking) {
        if (_faultLog) _faultLog->isLearnerSpeaking = isSpeaking;
    }
    void SavePicture(const std::string& name);
    void SaveDump(const std::string& name);

private:
    void Start();
    void ReportFailure(const ScriptLine& line, std::string_view cause);
    /// Runs a last step of the run and tells whether it and the log are free of failures.
    bool Finish(const ScriptLine& current, const std::function<void()>& step);
    /// Hands on what the log holds, and tells whether none of it is a failure.
    bool IsLogClean();
    /// Plays the lines from that index on; gives whether a fault stopped them.
    bool PlayFrom(std::span<const ScriptLine> lines, size_t first, ScriptLine& current);
    /// After a restart: plays the lines from where the app stands, also when a screen of the journey comes again.
    void PlayOn(std::span<const ScriptLine> lines, ScriptLine& current);
    /// Says that the journey ends at that line, which a refused call left without what it wants.
    static void EndAfterRefusal(const ScriptLine& line, std::string_view failure);
    /// Throws when the app holds other than what the server stored.
    void CompareWithServer();
    std::filesystem::path OutputFile(const std::string& name, std::string_view extension) const;

    const DriveOptions& _options;
    Hand _hand{*this};
    double _startTime = Clock::RealTime();
    std::set<std::string> _faults;
    uint32_t _monkeys = 0;
    FaultLog* _faultLog;
    FaultRole _role;
    std::optional<FaultWatcher> _faultWatcher;
};

}  // namespace Velquor
