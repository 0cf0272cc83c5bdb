/*
 * Builds an image request whose callbacks switch the placeholder and the image as the load
 * proceeds.
 */
#include "cityhome/widgets/CityIllustration.h"

#include "app/managers/AssetLoaderHelper.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.1f;

}  // namespace

void LoadCityIllustration(const Lifetime& owner, std::string url, Ref<Image> image, Ref<Image> placeholder) {
    AssetLoaderHelper::ImageLoad load{
        .url = std::move(url), .targetImage = image, .fadeTimeDownload = DOWNLOAD_FADE_SECONDS};
    load.onLoadingStarted = [placeholder](const auto& start) {
        if (placeholder) placeholder->Self()->SetActive(!start.isCached);
    };
    // Activates the image's object, while `onLoaded` enables the image component itself.
    load.onDownloaded = [image](const std::string&) { image->Self()->SetActive(true); };
    load.onLoaded = [image](const std::string&) { image->SetEnabled(true); };
    // A failure is only logged: this callback changes neither the image nor the placeholder.
    load.onError = [](const std::string& error) { Log::Error("Error loading city illustration: {}", error); };
    AssetLoaderHelper::LoadImageFromUrl(owner, std::move(load));
}

}  // namespace Velquor
