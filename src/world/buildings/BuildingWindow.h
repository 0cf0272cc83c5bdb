#pragma once

#include "engine/render/Renderer.h"

namespace Velquor {

/// Panes that light up together, and perhaps a shutter. A change with a delay is recorded at once and shows later; it
/// replaces one of its kind that is still waiting.
class BuildingWindow : public Component {
public:
    VQ_MEMBER_ENUM(WindowType, Default, Shop, Restaurant, Cafe, Office);

    void SetIlluminated(bool illuminated, const MaterialPtr& material);
    void SetIlluminatedWithDelay(bool illuminated, MaterialPtr material, float delay);
    void SetWindowShutterClosed(bool closed);
    void SetWindowShutterClosedWithDelay(bool closed, float delay);

    WindowType Type() const { return windowType; }
    bool IsIlluminated() const { return _isIlluminated; }
    bool IsWindowShutterClosed() const { return _isShutterClosed; }
    const std::vector<Ref<Renderer>>& GetGlassRenderer() const { return glassRenderer; }
    Ref<Renderer> GetWindowShutterRenderer() const { return windowShutterRenderer; }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, windowType, glassRenderer, windowShutterRenderer); }
    void Glaze(const MaterialPtr& material) const;

    WindowType windowType = WindowType::Default;
    std::vector<Ref<Renderer>> glassRenderer;
    Ref<Renderer> windowShutterRenderer;

    bool _isIlluminated = false;
    bool _isShutterClosed = false;
    Tween _delayedIllumination;
    Tween _delayedShutter;
};

}  // namespace Velquor
