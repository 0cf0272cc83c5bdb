#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Tells the backend that the app is open. It counts real time, so it goes on without the focus.
class PingOnlineManager : public Component {
public:
    static constexpr double PING_INTERVAL = 120;
    /// Counted from the start of the program.
    static constexpr double START_DELAY = 6;

    void StartPinging();
    void StopPinging() { _isPinging = false; }

private:
    void Update() override;

    bool _isPinging = false;
    double _lastPingTime = 0;
};

}  // namespace Velquor
