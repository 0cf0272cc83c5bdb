#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Material;
class Renderer;

/// Shows one of several pictures on a screen, drawn once.
class ScreenDisplayRandomizer : public Component {
public:
    struct MonitorMaterialOption {
        std::shared_ptr<Material> displayMaterial;
        int prevalence = 0;

        int GetPrevalence() const { return prevalence; }
        void Describe(Fields& fields);
    };

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void ActivateDisplayMaterial();

    Ref<Renderer> displayRenderer;
    /// Which of the renderer's materials is the picture.
    int monitorMaterialIndex = 0;
    std::vector<MonitorMaterialOption> monitorMaterialOptions;
};

}  // namespace Velquor
