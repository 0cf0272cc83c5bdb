#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Recognises a quick swipe that starts on its object. It takes no pointer events, so controls around it keep working.
class SwipeDetection : public Component {
public:
    /// A diagonal swipe is both horizontal and vertical.
    class SwipeData {
    public:
        static constexpr float AXIS_THRESHOLD = 0.25f;

        SwipeData(Vec2 direction, float swipeTime, float swipeDistance, float swipeDistanceRatio)
            : _direction(direction),
              _swipeTime(swipeTime),
              _swipeDistance(swipeDistance),
              _swipeDistanceRatio(swipeDistanceRatio) {}

        /// Of length 1, with y up.
        Vec2 GetDirection() const { return _direction; }
        bool IsHorizontal() const { return std::abs(_direction.x) > AXIS_THRESHOLD; }
        bool IsVertical() const { return std::abs(_direction.y) > AXIS_THRESHOLD; }
        bool IsLeft() const { return _direction.x < 0; }
        bool IsRight() const { return _direction.x > 0; }
        bool IsUp() const { return _direction.y > 0; }
        bool IsDown() const { return _direction.y < 0; }
        float GetSwipeTime() const { return _swipeTime; }
        /// In pixels.
        float GetSwipeDistance() const { return _swipeDistance; }
        /// As a multiple of the shortest swipe.
        float GetSwipeDistanceRatio() const { return _swipeDistanceRatio; }

    private:
        Vec2 _direction;
        float _swipeTime;
        float _swipeDistance;
        float _swipeDistanceRatio;
    };

    Event<SwipeData> OnSwipe;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, minSwipeDistancePercentage, maxSwipeTime); }
    void FirstFrame() override;
    void Update() override;

    void Begin(Vec2 position);
    void End(Vec2 position);

    /// A fraction of the screen's width.
    float minSwipeDistancePercentage = 0.15f;
    float maxSwipeTime = 0.5f;

    float _minSwipeDistance = 0;
    std::optional<Vec2> _startPos;
    double _startTime = 0;
};

}  // namespace Velquor
