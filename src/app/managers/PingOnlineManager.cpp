/*
 * Pings the backend at a fixed interval while pinging is on and someone is logged in.
 */
#include "app/managers/PingOnlineManager.h"

#include "app/auth/AuthHelper.h"
#include "backend/NetworkManager.h"

namespace Velquor {

VQ_REGISTER(PingOnlineManager);

void PingOnlineManager::StartPinging() {
    _isPinging = true;
    // Gives 6 - 120 = -114, so the first ping is due once the clock passes 6.
    _lastPingTime = START_DELAY - PING_INTERVAL;
}

void PingOnlineManager::Update() {
    if (!_isPinging || Clock::RealTime() - _lastPingTime <= PING_INTERVAL) return;
    // Set before the login check, so a turn without a login also waits a full interval.
    _lastPingTime = Clock::RealTime();
    if (AuthHelper::IsLoggedIn(GameManager::Instance)) GameManager::Instance->NetworkManager->PingOnline({}).Start();
}

}  // namespace Velquor
