#pragma once

#include "drive/Script.h"
#include "engine/device/AppOptions.h"
#include "support/Hand.h"
#include "support/LocalServer.h"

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
    AppOptions app;
};

/// One life of the app, played from a script.
class Driver : public ManualEngine {
public:
    /// `elapsedSeconds` is how long the earlier lives of this run have lasted.
    Driver(const DriveOptions& options, double elapsedSeconds);

    /// Starts the app and plays the lines. A command that fails is reported and ends the play. An exception in the log
    /// or a missing string or asset fails it too, but lets it go on, so that the pictures are still taken.
    bool Play(std::span<const ScriptLine> lines);
    double ElapsedSeconds() const { return Clock::RealTime() - _startTime; }

    Hand& GetHand() { return _hand; }
    void SavePicture(const std::string& name);
    void SaveDump(const std::string& name);

private:
    void Start();
    void ReportFailure(const ScriptLine& line, std::string_view cause);
    std::filesystem::path OutputFile(const std::string& name, std::string_view extension) const;

    const DriveOptions& _options;
    Hand _hand{*this};
    double _startTime = Clock::RealTime();
    std::set<std::string> _faults;
};

}  // namespace Velquor
