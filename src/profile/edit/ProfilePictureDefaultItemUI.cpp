/*
 * Shows one ready-made picture and reports clicks on it with its record. Filling the item starts a
 * download, or brings in the error picture if there is no record or the download fails. The item
 * can be filled again at any time, and a counter tells the current download from earlier ones.
 */
#include "profile/edit/ProfilePictureDefaultItemUI.h"

#include "engine/net/ImageCache.h"
#include "engine/net/ImageDownloader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/ErrorPicture.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.2f;

}  // namespace

VQ_REGISTER(ProfilePictureDefaultItemUI);

void ProfilePictureDefaultItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, image, profileImageErrorPicture, profileImageErrorPictureAlphaGroup);
    VQ_FIELDS(fields, loadingSpinner);
}

void ProfilePictureDefaultItemUI::Created() {
    Listen(button->OnButtonClicked, &ProfilePictureDefaultItemUI::HandleButtonClicked);
}

void ProfilePictureDefaultItemUI::Initialize(std::optional<ProfilePictureDefaultGameDto> profilePictureDefaultDto) {
    _profilePictureDefaultDto = std::move(profilePictureDefaultDto);
    // Counted up before the check for a missing record, so that clearing the item also silences
    // the error handler of an earlier download.
    const int load = ++_latestLoad;
    profileImageErrorPicture->SetActive(false);
    if (loadingSpinner) loadingSpinner->SetActive(false);
    if (!_profilePictureDefaultDto)
        return AnimateInErrorPicture(*this, image, profileImageErrorPicture, profileImageErrorPictureAlphaGroup);

    const std::string& url = _profilePictureDefaultDto->ImageUrl;
    const std::optional<DateTime> cachedAt = ImageCache::CreationTime(url);
    // A picture cached at 11:00 and updated at 12:00 is dropped and fetched again, while one
    // cached at 13:00 stays. This must come before the IsCached test below, so that a dropped
    // picture gets the 0.2 s fade of a download.
    if (cachedAt && _profilePictureDefaultDto->ImageUpdatedAt > *cachedAt) {
        Log::Info("ProfileImage: Clearing cache for {} because it is too old", url);
        ImageCache::Remove(url);
    }

    // The loader fades the picture in from transparent to the image's colour, so that colour is opaque white.
    ImageDownloader::Release(image);
    image->SetColor(Color::White());
    image->Self()->SetActive(true);
    ImageRequest request{.url = url, .image = image};
    request.fadeSeconds = ImageCache::IsCached(url) ? 0 : DOWNLOAD_FADE_SECONDS;
    request.onLoaded = [target = image] { target->SetEnabled(true); };
    request.onError = [this, self = Ref(this), load](const std::string& error) {
        // The Ref is tested first because the item may be destroyed by now, and reading
        // _latestLoad goes through this.
        if (!self || load != _latestLoad) return;
        Log::Error("Error loading default profile picture: {}", error);
        AnimateInErrorPicture(*this, image, profileImageErrorPicture, profileImageErrorPictureAlphaGroup);
    };
    ImageDownloader::Load(std::move(request));
}

void ProfilePictureDefaultItemUI::SetIsUpdatingPicture(bool isUpdating) {
    _isUpdatingPicture = isUpdating;
    if (loadingSpinner) loadingSpinner->SetActive(isUpdating);
    button->SetInteractable(!isUpdating);
}

void ProfilePictureDefaultItemUI::HandleButtonClicked() {
    if (!_profilePictureDefaultDto || _isUpdatingPicture) return;
    OnItemClicked.Raise(*_profilePictureDefaultDto);
}

}  // namespace Velquor
