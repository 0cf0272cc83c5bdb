/*
 * Builds an icon's address from the environment's base address, a directory and a key, and loads
 * it into an image the caller supplies.
 */
#include "ui/common/images/EmojiIconContainer.h"

#include "app/managers/AssetLoaderHelper.h"
#include "backend/BuildConfig.h"
#include "engine/net/ImageDownloader.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.1f;

}  // namespace

VQ_REGISTER(EmojiIconContainer);

void EmojiIconContainer::Describe(Fields& fields) {
    VQ_FIELDS(fields, fallbackIcon, assetDirectory, buildConfig);
}

std::string EmojiIconContainer::GetUrlForEmojiIcon(std::string_view key) const {
    // Directory "emoji" and key "smile" give the base address followed by /emoji/smile.png.
    return fmt::format("{}/{}/{}.png", buildConfig->GetStaticAssetUrlForCurrentEnvironment(), assetDirectory, key);
}

void EmojiIconContainer::LoadEmojiIconIntoImage(std::string_view key, Ref<Image> targetImage) const {
    ImageDownloader::Release(targetImage);
    AssetLoaderHelper::ImageLoad load{
        .url = GetUrlForEmojiIcon(key), .targetImage = targetImage, .fadeTimeDownload = DOWNLOAD_FADE_SECONDS};
    load.onLoaded = [targetImage](const std::string&) { targetImage->SetEnabled(true); };
    // `url` is copied here because `load` is moved away in the last statement.
    load.onError = [targetImage, url = load.url, fallback = fallbackIcon](const std::string&) {
        // A late failure of an earlier load must not cover the icon asked for since, so the
        // fallback goes in only while the failed address is still the latest for this image.
        if (ImageDownloader::LatestUrl(targetImage) != url) return;
        targetImage->SetSprite(fallback);
        targetImage->SetEnabled(true);
    };
    AssetLoaderHelper::LoadImageFromUrl(*targetImage, std::move(load));
}

}  // namespace Velquor
