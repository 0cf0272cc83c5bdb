/*
 * Loads a file from the static-asset server into an image that `Created` keeps blank and off until
 * there is something to show. `LoadImage` goes through the asset helper, whose callbacks show
 * either the download or the fallback sprite. The authoring preview asks the downloader directly
 * instead.
 */
#include "ui/common/images/ImageFromUrlEnv.h"

#include "app/managers/AssetLoaderHelper.h"
#include "backend/BuildConfig.h"
#include "engine/net/ImageDownloader.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.1f;

}  // namespace

VQ_REGISTER(ImageFromUrlEnv);

void ImageFromUrlEnv::Describe(Fields& fields) {
    VQ_REQUIRED(fields, targetImage);
    VQ_FIELDS(fields, fallbackSprite, loadOnStart, fadeTime, useCache, assetFileName, assetDirectory, buildConfig);
    fields.SetMissingText("ImageFromUrl is missing required references");
}

void ImageFromUrlEnv::Created() {
    // A picture that was loaded before this point must keep its sprite and stay on.
    if (_isLoaded) return;
    targetImage->SetSprite({});
    targetImage->SetEnabled(false);
}

void ImageFromUrlEnv::FirstFrame() {
    if (loadOnStart) LoadImage();
}

void ImageFromUrlEnv::LoadImage() {
    // Stops before an address with an empty part is built, such as one with two slashes in a row
    // where the directory belongs.
    if (!CanLoadImage()) return Log::Error("ImageFromUrl: assetFileName or assetDirectory is empty");
    AssetLoaderHelper::LoadImageFromUrl(*this, {.url = GetUrlForEnv(),
                                                .targetImage = targetImage,
                                                .fadeTimeDownload = DOWNLOAD_FADE_SECONDS,
                                                .onDownloaded = [this](const std::string&) { ShowDownload(); },
                                                .onError = [this](const std::string&) { ShowFallback(); }});
}

std::string ImageFromUrlEnv::GetUrlForEnv() const {
    return fmt::format("{}/{}/{}", buildConfig->GetStaticAssetUrlForCurrentEnvironment(), assetDirectory,
                       assetFileName);
}

void ImageFromUrlEnv::LoadImageEditor() {
    // Comes before the request so that a later `Created` finds the image marked as loaded and does
    // not blank the preview.
    ShowDownload();
    ImageDownloader::Load({.url = GetUrlForEnv(), .image = targetImage, .useCache = useCache});
}

void ImageFromUrlEnv::ShowDownload() {
    _isLoaded = true;
    targetImage->SetEnabled(true);
}

void ImageFromUrlEnv::ShowFallback() {
    // Without a fallback the image is left as it was, which means off if nothing has been shown
    // since `Created`.
    if (!fallbackSprite) return;
    targetImage->SetSprite(fallbackSprite);
    targetImage->SetEnabled(true);
}

}  // namespace Velquor
