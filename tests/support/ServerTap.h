#pragma once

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

private:
    using Answer = std::function<LoopbackServer::Reply(const LoopbackServer::Request&)>;

    void Route(std::string path, Answer answer);
    LoopbackServer::Reply Forward(const LoopbackServer::Request& request) const;

    std::string _serverAddress;
    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    LoopbackServer _front;
};

}  // namespace Velquor
