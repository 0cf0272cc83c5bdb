#pragma once

#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Velquor {

/// A screen of the reference size, so that a canvas unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Device::SetScreenSize({720, 1280}); }

    /// Loads a scene of one overlay canvas around this markup.
    void Show(std::string_view markup) {
        const std::string name = fmt::format("Test{}", ++_sceneCount);
        WriteAsset(fmt::format("scenes/{}.xml", name),
                   fmt::format(R"(<Scene><Object name="Canvas"><Canvas/>{}</Object></Scene>)", markup));
        Scenes::LoadNow(name);
        RunFrames();
    }

    static Ref<Object> Named(std::string_view name) { return Scenes::FindObject(name); }

    template <class T>
    static Ref<T> Get(std::string_view name) {
        return Named(name)->Find<T>();
    }

    /// "left top width height", from the top left of the screen.
    static std::string Place(std::string_view name) {
        const Rect rect = UiSpace::ScreenRect(*Named(name));
        const glm::ivec4 place = glm::round(Vec4(rect.min.x, UiSpace::Screen().size.y - rect.Max().y, rect.size));
        return fmt::format("{} {} {} {}", place.x, place.y, place.z, place.w);
    }

    Hand hand{*this};

private:
    int _sceneCount = 0;
};

}  // namespace Velquor
