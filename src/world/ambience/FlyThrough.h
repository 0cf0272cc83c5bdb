#pragma once

#include "world/ambience/RandomStarter.h"

namespace Velquor {

class ConstantSound;

/// Flies an object straight ahead from one of several starting points. Once it is far away, it waits hidden at a new
/// start until it is played again.
class FlyThrough : public RandomStarter::RandomStartable {
public:
    bool IsPlaying() const override { return _isStarted; }
    void Play() override;
    void Pause() override;
    /// Moves ahead by 1 % to 100 % of the cutoff distance.
    void MoveToRandomPos();

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;
    Ref<Object> Mover() const { return moveTarget ? moveTarget : Self(); }
    void MoveAhead(float distance);
    void MoveToRandomStartingPosition();
    void CheckIfOutOfBounds();

    /// By default this object.
    Ref<Object> moveTarget;
    float zSpeed = 100;
    float cutoffDistance = 2000;
    bool playOnAwake = true;
    bool randomProgressInBeginning = false;
    float checkDistanceInterval = 3;
    /// By default, where this object stands at first.
    std::vector<Ref<Object>> dynamicStartingPositions;
    Ref<ConstantSound> constantSound;

    /// The distance from the start at the latest check.
    float _distanceInfo = 0;
    bool _isStarted = false;
    double _lastCheckTime = 0;
    /// Poses and not objects: a start that is a child of the flying object would fly along and never be left behind.
    std::vector<Pose> _starts;
    Vec3 _lastStartPosition;
};

}  // namespace Velquor
