/*
 * Moves an object along its own forward direction each frame and takes it back to a start once it
 * has gone too far. Play and Pause switch the motion, the object's visibility and the optional
 * sound together. A reset ends in the paused state, so another flight needs a new call of Play,
 * for instance from a RandomStarter.
 */
#include "world/ambience/FlyThrough.h"

#include "engine/core/Random.h"
#include "world/ambience/ConstantSound.h"

namespace Velquor {

VQ_REGISTER(FlyThrough);

void FlyThrough::Describe(Fields& fields) {
    VQ_FIELDS(fields, moveTarget, zSpeed, cutoffDistance, playOnAwake, randomProgressInBeginning, checkDistanceInterval,
              dynamicStartingPositions, constantSound);
}

void FlyThrough::FirstFrame() {
    for (const Ref<Object>& start : dynamicStartingPositions) _starts.push_back({start->Position(), start->Rotation()});
    // Keeps the list from being empty, since each reset picks from it.
    if (_starts.empty()) _starts.push_back({Self()->Position(), Self()->Rotation()});
    MoveToRandomStartingPosition();

    if (playOnAwake) {
        Play();
        // Comes after the start was chosen, because it moves ahead from there.
        if (randomProgressInBeginning) MoveToRandomPos();
    } else {
        Mover()->SetActive(false);
    }
}

void FlyThrough::Update() {
    if (!_isStarted) return;
    MoveAhead(zSpeed * Clock::DeltaTime());
    // Between checks the object may overshoot: at a speed of 100 and an interval of 3 s, by about
    // 300 units.
    if (Clock::RealTime() - _lastCheckTime < checkDistanceInterval) return;
    _lastCheckTime = Clock::RealTime();
    CheckIfOutOfBounds();
}

void FlyThrough::Play() {
    _isStarted = true;
    Mover()->SetActive(true);
    if (constantSound) constantSound->Play();
}

void FlyThrough::Pause() {
    if (constantSound) constantSound->Stop();
    _isStarted = false;
    Mover()->SetActive(false);
}

void FlyThrough::MoveToRandomPos() {
    // The range gives 0 to 99, so the added 1 makes it 1 to 100. A cutoff of 2000 gives steps of
    // 20, from 20 to 2000.
    MoveAhead(cutoffDistance / 100 * static_cast<float>(Random::Range(0, 100) + 1));
}

void FlyThrough::MoveAhead(float distance) {
    const Ref<Object> mover = Mover();
    mover->SetPosition(mover->Position() + mover->Forward() * distance);
}

void FlyThrough::MoveToRandomStartingPosition() {
    const Pose start = Random::Pick(_starts);
    Mover()->SetPosition(start.position);
    Mover()->SetRotation(start.rotation);
    _lastStartPosition = start.position;
}

void FlyThrough::CheckIfOutOfBounds() {
    _distanceInfo = glm::distance(Mover()->Position(), _lastStartPosition);
    if (_distanceInfo < cutoffDistance) return;
    // Hides the object before it jumps, so that the jump isn't seen.
    Pause();
    MoveToRandomStartingPosition();
}

}  // namespace Velquor
