/*
 * Rolls once the interval has passed, counted from the first frame or the latest roll, and holds a
 * due roll back while the target is playing.
 */
#include "world/ambience/RandomStarter.h"

#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(RandomStarter);

void RandomStarter::Describe(Fields& fields) {
    VQ_FIELDS(fields, chanceInPercent, rollEveryInterval, rollIntervalInSeconds, target);
}

void RandomStarter::FirstFrame() {
    if (!target) throw std::runtime_error("RandomStarter needs assigned target");
    _lastRolledTime = Clock::RealTime();
}

void RandomStarter::Update() {
    if (!target || (_hasRolled && !rollEveryInterval)) return;
    if (Clock::RealTime() - _lastRolledTime >= rollIntervalInSeconds && !target->IsPlaying()) Roll();
}

void RandomStarter::Roll() {
    // Set on a miss as well: without `rollEveryInterval`, the first roll is the only chance.
    _hasRolled = true;
    _lastRolledTime = Clock::RealTime();
    if (chanceInPercent > static_cast<float>(Random::Range(0, 100))) target->Play();
}

}  // namespace Velquor
