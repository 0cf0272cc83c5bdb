#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace Velquor {

class Canvas;
class CityMapMarker;
class CityMapScaler;

/// Owns the map's position in its parent. While this is enabled, one finger drags the target and the map glides to it.
class CityMapScroller : public Component {
public:
    /// Room to scroll beyond the map's rectangle.
    struct MapExtraBorderInfo {
        float borderLeftExtra = 0;
        float borderRightExtra = 0;
        float borderTopExtra = 0;
        float borderBottomExtra = 0;
    };

    static inline Event<Vec2> OnMapScrollChanged;

    /// During an animated move, still where that began.
    Vec2 GetCurrentPosition() const { return _position; }
    bool IsScrolling() const { return _isScrolling; }

    void SetPosition(Vec2 position);
    void SetTargetPosition(Vec2 position) { _targetPosition = position; }
    void SetMapExtraBorder(const MapExtraBorderInfo& border) { _mapExtraBorderInfo = border; }
    /// Leaves the map where it is on the screen.
    void SetPivot(Vec2 pivot);
    /// Clamps the target, unless the map is smaller than its mask.
    void CheckIfOutOfBounds();

    void CenterMarker(Ref<CityMapMarker> marker, bool instant, float offsetY);
    /// Needs at least one marker.
    void CenterMarkerGroup(const std::vector<Ref<CityMapMarker>>& markers, bool instant);
    void AnimateToPosition(Vec2 target, float duration, Ease ease);
    void StopAnimation();

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void FixedStep() override;
    void Disabled() override { EndTouch(); }

    void HandleInput(Vec2 position, TouchPhase phase);
    void FollowFinger(Vec2 position);
    void EndTouch();
    void MoveTo(Vec2 target, bool instant);

    Ref<Object> mapMask;
    Ref<Object> mapTransform;
    Ref<CityMapScaler> mapScaler;
    Ref<Canvas> canvasRaycaster;

    Vec2 _position;
    Vec2 _targetPosition;
    Vec2 _lastTouchPosition;
    double _touchStartTime = 0;
    bool _isScrolling = false;
    bool _startedValidScroll = false;
    bool _wasMultiTouch = false;
    Tween _animation;
    MapExtraBorderInfo _mapExtraBorderInfo;
};

}  // namespace Velquor
