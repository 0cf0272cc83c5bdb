#pragma once

#include <atomic>
#include <mutex>

#include "support/LoopbackServer.h"

namespace Velquor {

/// Stands between the app and a real server. It records the calls, and can refuse them or change their replies.
class ServerTap {
public:
    struct Call {
        std::string path;
        std::string body;
        /// `Clock::RealTime` on arrival.
        double time = 0;
    };

    /// What goes wrong with one call.
    enum class Fault {
        /// A 500, which stays on that path from then on, so that the app's retries meet it too.
        ServerError,
        /// A 400 with an error record.
        Refusal,
        /// The server does the work, and the connection drops after the reply's headers.
        Drop,
        /// The server does the work, and the reply is cut in half.
        Truncation,
        /// The server does the work, and the reply is JSON of another shape.
        WrongShape,
        /// The server does the work, and the reply comes late.
        Delay,
        /// The server does the work, and the reply is held back for longer than the app waits for one.
        Hang,
    };

    /// Told on the tap's threads.
    struct FaultWatch {
        /// The call met its fault.
        std::function<void(const std::string& path)> struck;
        /// A late reply is held back, and then let go.
        std::function<void(bool isHeld)> held;
    };

    explicit ServerTap(std::string serverAddress);

    std::string Address() const { return _front.Url(); }
    /// In order: all, or those whose path begins so.
    std::vector<Call> Calls(std::string_view pathPrefix = "") const;

    /// Each of these replaces what was set for the path before. The app does not retry the default status.
    void Refuse(std::string path, int status = 400, std::string errorCode = "REFUSED");
    /// Refuses the next calls with a 503, after which the app tries again 1 s, 4 s and 9 s later.
    void Delay(std::string path, int attempts);
    /// `edit` runs on another thread.
    void EditReply(std::string path, std::function<std::string(const std::string&)> edit);
    void Restore(std::string path);

    /// The call of that number, counted from 1 since this was set over the paths that have nothing else set, meets the
    /// fault. `Restore(ANY_PATH)` ends it, also a server error that stays. A late or held reply is held back for
    /// `lateSeconds`, or else for `LateSeconds(fault)`.
    void Fail(int callNumber, Fault fault, FaultWatch watch = {}, std::optional<double> lateSeconds = std::nullopt);

    /// How long a late reply is held back by default: 8 s for a delay, and for a hang 5 s more than the app's requests
    /// wait for a reply.
    static double LateSeconds(Fault fault);

private:
    using Answer = std::function<LoopbackServer::Reply(const LoopbackServer::Request&)>;

    void Route(std::string path, Answer answer);
    LoopbackServer::Reply Forward(const LoopbackServer::Request& request) const;
    LoopbackServer::Reply Spoil(const LoopbackServer::Request& request, Fault fault, double lateSeconds,
                                const FaultWatch& watch) const;

    std::string _serverAddress;
    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    LoopbackServer _front;
};

}  // namespace Velquor
