/*
 * Loads a configured address into an image, either by itself on the first frame or when asked to.
 */
#include "ui/common/images/ImageFromUrl.h"

#include "engine/net/ImageDownloader.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(ImageFromUrl);

void ImageFromUrl::Describe(Fields& fields) {
    VQ_REQUIRED(fields, targetImage, imageUrl);
    VQ_FIELDS(fields, loadOnStart, fadeTime, useCache);
}

void ImageFromUrl::Created() {
    // A load can be requested before this runs, and releasing the image then would throw that load
    // away. `Load` therefore sets the flag before it sends its request.
    if (!_isLoaded) ImageDownloader::Release(targetImage);
}

void ImageFromUrl::FirstFrame() {
    if (loadOnStart) LoadImage();
}

void ImageFromUrl::LoadImage() {
    Log::Info("ImageFromURL: load {}", imageUrl);
    Load(fadeTime);
}

void ImageFromUrl::Load(float fadeSeconds) {
    _isLoaded = true;
    targetImage->SetEnabled(true);
    ImageDownloader::Load({.url = imageUrl, .image = targetImage, .fadeSeconds = fadeSeconds, .useCache = useCache});
}

}  // namespace Velquor
