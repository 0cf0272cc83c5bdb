#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

class BuildConfig;
class Image;

/// Fills an image from a file on the current environment's static-asset server.
class ImageFromUrlEnv : public Component {
public:
    /// With its extension.
    std::string assetFileName;

    void LoadImage();
    bool CanLoadImage() const { return targetImage && !assetFileName.empty() && !assetDirectory.empty(); }
    std::string GetUrlForEnv() const;
    /// A preview for authoring: no fade and no fallback.
    void LoadImageEditor();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void ShowDownload();
    void ShowFallback();

    Ref<Image> targetImage;
    Sprite fallbackSprite;
    bool loadOnStart = true;
    /// These two do not affect `LoadImage`.
    float fadeTime = 0.6f;
    bool useCache = true;
    std::string assetDirectory;
    Ref<BuildConfig> buildConfig;

    bool _isLoaded = false;
};

}  // namespace Velquor
