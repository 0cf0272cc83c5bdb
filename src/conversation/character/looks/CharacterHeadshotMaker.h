#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Velquor {

/// Takes a body's portrait. Its camera sees only the layer "ForegroundCharacter", so the body must lie on that.
class CharacterHeadshotMaker : public Component {
public:
    struct HeadshotResult {
        /// A square JPEG file.
        std::string ImageData;
        /// "#RRGGBB".
        std::string BackgroundColorHex;
        float FieldOfView = 0;
    };

    /// Without a colour it draws one. The task is complete when it is returned; a failure is logged and gives none.
    Task<std::optional<HeadshotResult>> CaptureHeadshot(std::optional<Color> predefinedBackgroundColor = {});

private:
    void Describe(Fields& fields) override;
    HeadshotResult TakeHeadshot(Color background);

    Ref<Velquor::Camera> Camera;
    std::vector<Color> BackgroundColors;
    float FieldOfViewMin = 25;
    float FieldOfViewMax = 30;
    /// Keeps the last portrait as it decodes again, for display during development.
    bool DebugRenderView = false;

    std::unique_ptr<Texture> _displayImage;
};

}  // namespace Velquor
