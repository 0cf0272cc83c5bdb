#pragma once

// A journey played with one call going wrong. The life that the fault meets judges how the app takes it; when that
// stops the journey, the app is started again with nothing going wrong, and the journey goes on from the screen that
// the app comes back to, to the end of that life's lines.

#include <atomic>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "engine/scene/Owner.h"
#include "support/ScreenTarget.h"
#include "support/ServerTap.h"

namespace Velquor {

class Driver;

struct FaultPlan {
    ServerTap::Fault fault = ServerTap::Fault::ServerError;
    /// Counted from 1; 0 only counts the calls.
    int callNumber = 0;

    /// "500@12", "400@3", "drop@7", "truncate@9", "shape@2", "delay@5", "hang@4", or "count". Throws on anything else.
    static FaultPlan Parse(std::string_view text);
    static std::string KindNames();
    std::string KindName() const;
    /// A 500 or a 400: the server did nothing of what the call asked.
    bool IsRefused() const;
};

/// What a life of a run with a fault has to do with the fault.
enum class FaultRole {
    /// No fault is played.
    None,
    /// The fault may meet this life, which then judges how the app takes it.
    Meets,
    /// The life after the one that the fault stopped: it goes on from where the app comes back to.
    Resumes,
    /// A life of the journey after the one that the fault met.
    Follows,
};

/// Whether the line may fail only because a refused call never made or changed on the server what it would have, such
/// as a word that was never saved or one that was never archived: it waits for a text, taps one, or waits for one to
/// go. A line about a control fails as ever.
bool MayMissWhatTheFaultUndid(FaultPlan plan, const ScriptLine& line);

/// What the process around the app and its lives tell each other. It lies in memory that they share, so it holds
/// nothing that allocates.
struct FaultLog {
    std::atomic<bool> isHeld = false;
    std::atomic<bool> isStruck = false;
    char struckPath[256] = {};
    /// While the driver makes the learner's voice through the app's speech service, and whether the fault met that.
    std::atomic<bool> isLearnerSpeaking = false;
    std::atomic<bool> isLearnerVoiceStruck = false;
    /// The index of the line at which the first life stopped, among the lines of its life.
    int stopLine = -1;
    /// The life after the stop ended the journey short of the end of its lines, and says where.
    std::atomic<bool> isJourneyEnded = false;
};

/// The first life's side: it checks what the learner is shown while the fault plays out.
class FaultWatcher : public Owner {
public:
    FaultWatcher(Driver& driver, FaultPlan plan, FaultLog& log);
    ~FaultWatcher() override;

    /// Lets the failed call end, with its retries and its notice, after the journey has stopped at that line, and
    /// checks what the fault left on the screen and on the server.
    void Stopped(size_t index);
    /// The same after the journey's last line, when the fault did not stop it.
    void Ended();
    /// How the frames went while a reply was late; empty for other faults.
    std::string Summary() const;
    /// What went wrong for the learner: each one a sentence.
    std::vector<std::string> Problems() const;

    /// Called once a frame.
    void Frame();

private:
    /// Lets the calls that are still on their way end, with their retries and notices, and compares what the app
    /// then shows with the server.
    void Settle();
    /// Waits a few seconds for a screen on which a control reacts, and keeps why there was none.
    void AwaitUsableScreen();

    Driver& _driver;
    FaultPlan _plan;
    FaultLog& _log;
    std::vector<std::string> _errors;
    std::set<std::string> _seenErrors;
    /// Why the screen that the fault left offers no way on; empty when it does.
    std::string _unusable;
    /// How what the app held once the fault had played out differed from what the server stored.
    std::vector<std::string> _serverProblems;
    double _lastFrameTime = 0;
    double _longestHeldFrame = 0;
    int _heldFrames = 0;
};

/// Where the second life takes the journey up: the index of the line to play from, or a reason why it cannot.
struct Resumption {
    size_t firstLine = 0;
    std::string problem;
};

/// Waits until the app has stayed in one game state for a second with no call on its way; gives why it did not.
std::string Settle(Driver& driver);

/// What a `wait` line or a `tap` of a target wants on the screen.
std::optional<ScreenTarget> TargetOf(const ScriptLine& line);

/// Whether a line at or before `stop` waits for a game state or for something on the screen, so that the journey
/// can go on from there after a restart.
bool HasCheckpointUpTo(std::span<const ScriptLine> lines, size_t stop);

/// Waits for the app to settle, and finds where in the journey it stands: the last line at or before `stop` that
/// waits for what the app shows, or else the first such line after it. Lines in `tried` were just played from and
/// failed, so they do not count. Where nothing holds, a detour that is on the screen is tapped.
Resumption Resume(Driver& driver, std::span<const ScriptLine> lines, size_t stop, std::span<const ScriptWord> detours,
                  std::pair<size_t, size_t> tried = {1, 0});

}  // namespace Velquor
