/*
 * Runs a portrait from one filling to the next. `Clear` ends the old filling and resets the
 * objects, after which a subclass shows a picture or the missing one. The address is kept while
 * the picture is released, so a recycled cell can load it again without its record.
 */
#include "ui/common/images/ProfileImage.h"

#include "engine/net/ImageCache.h"
#include "engine/net/ImageDownloader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ui/common/images/ErrorPicture.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.2f;

}  // namespace

void ProfileImage::Describe(Fields& fields) {
    VQ_REQUIRED(fields, profileImage, profileImageBackground, profileImageErrorPicture);
    VQ_REQUIRED(fields, profileImageErrorPictureAlphaGroup, profileImageMissingPicture);
}

void ProfileImage::RemoveCurrentImageFromMemory() {
    // A portrait with no sprite yet is not released, so a download still on its way goes on and
    // `RefreshImage` has nothing to repeat.
    if (_url.empty() || !profileImage->GetSprite()) return;
    ImageDownloader::Release(profileImage);
    _isReleased = true;
}

void ProfileImage::RefreshImage() {
    // Reads and resets the flag in one step, so a second call in a row loads nothing.
    if (std::exchange(_isReleased, false)) Load();
}

void ProfileImage::Clear() {
    // Destroying the old lifetime is what makes its handles report that they are dead.
    _filling = std::make_unique<Lifetime>();
    _url.clear();
    _isReleased = false;
    ImageDownloader::Release(profileImage);
    profileImageMissingPicture->SetActive(false);
    profileImageErrorPicture->SetActive(false);
}

void ProfileImage::ShowPicture(const std::string& url, DateTime updatedAt) {
    // Has to come before `Load`, which would otherwise find the outdated copy still cached.
    ClearCachedImageIfTooOld(url, updatedAt);
    // Both objects may be off from an earlier missing picture, and the portrait also from an
    // earlier error, and `Clear` does not switch them on again.
    profileImageBackground->Self()->SetActive(true);
    profileImage->Self()->SetActive(true);
    _url = url;
    Load();
}

void ProfileImage::ShowMissingPicture() {
    profileImage->Self()->SetActive(false);
    profileImageBackground->Self()->SetActive(false);
    profileImageMissingPicture->SetActive(true);
}

void ProfileImage::ClearCachedImageIfTooOld(const std::string& url, DateTime updatedAt) const {
    const std::optional<DateTime> cachedAt = ImageCache::CreationTime(url);
    // A copy cached at 10:00 is dropped for an update at 10:05 but kept for one at 10:00 or
    // earlier.
    if (!cachedAt || updatedAt <= *cachedAt) return;
    Log::Info("{}: Clearing cache for {} because it is too old", _logName, url);
    ImageCache::Remove(url);
}

void ProfileImage::Load() {
    ImageRequest request{.url = _url, .image = profileImage};
    // A cached picture appears at once; only a real download fades in.
    request.fadeSeconds = ImageCache::IsCached(_url) ? 0 : DOWNLOAD_FADE_SECONDS;
    request.onLoaded = [image = profileImage] { image->SetEnabled(true); };
    request.onError = [this, filling = Filling().Handle()](const std::string& error) {
        if (!filling.IsAlive()) return;
        Log::Error("Error loading profile picture: {}", error);
        AnimateInErrorPicture(*this, profileImage, profileImageErrorPicture, profileImageErrorPictureAlphaGroup);
    };
    ImageDownloader::Load(std::move(request));
}

}  // namespace Velquor
