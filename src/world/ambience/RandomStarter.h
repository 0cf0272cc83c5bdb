#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Starts its target by chance while that is idle: after every interval, or only after the first.
class RandomStarter : public Component {
public:
    class RandomStartable : public Component {
    public:
        virtual bool IsPlaying() const = 0;
        virtual void Play() = 0;
        virtual void Pause() = 0;
    };

    // Adjusters that follow the environment write these.
    float chanceInPercent = 10;
    float rollIntervalInSeconds = 30;

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;
    void Roll();

    bool rollEveryInterval = false;
    Ref<RandomStartable> target;

    double _lastRolledTime = 0;
    bool _hasRolled = false;
};

}  // namespace Velquor
