#pragma once

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Velquor {

class Light;
class Renderer;

/// A lamp that burns from just before sunset to just after sunrise.
class DynamicLightSource : public Component {
public:
    void ToggleLights(bool active);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    std::vector<Ref<Light>> lights;
    MaterialPtr materialLightOn;
    MaterialPtr materialLightOff;
    Ref<Renderer> meshRenderer;
    size_t lightMaterialIndex = 0;
};

}  // namespace Velquor
