#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// Fills an image from a fixed address.
class ImageFromUrl : public Component {
public:
    void LoadImage();
    bool CanLoadImage() const { return targetImage && !imageUrl.empty(); }
    /// A preview for authoring: no fade and no log line.
    void LoadImageEditor() { Load(0); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void Load(float fadeSeconds);

    Ref<Image> targetImage;
    std::string imageUrl;
    bool loadOnStart = true;
    float fadeTime = 0.6f;
    bool useCache = true;

    bool _isLoaded = false;
};

}  // namespace Velquor
