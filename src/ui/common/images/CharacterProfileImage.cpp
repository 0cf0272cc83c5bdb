/*
 * Fills a portrait in one of two ways. For a known character it sets the background colour and
 * leaves the download to the base class. For a stranger it downloads the portrait only for its
 * pixels, turns them into a two-colour preview on the worker pool and then moves the question mark
 * over the figure. Previews are shared by all instances through a small cache. The stranger's
 * callback and tasks are tied to the current filling, so a refilled portrait does not get a late
 * result.
 */
#include "ui/common/images/CharacterProfileImage.h"

#include <deque>
#include <mutex>

#include "engine/net/ImageDownloader.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "ui/common/images/Silhouette.h"

namespace Velquor {
namespace {

constexpr float QUESTION_MARK_DELAY = 0.005f;

/// The strangers of a place and of the one before; an older preview is made again from its portrait.
constexpr size_t MAX_PREVIEWS = 8;

/// By the portrait's address, the latest used in front. Whoever reads or changes it holds `cacheLock`.
std::deque<std::pair<std::string, std::shared_ptr<Texture>>> strangerPreviewTextureCache;
std::mutex cacheLock;

// A hit moves to the front while the others keep their order: in A, B, C a hit on C gives C, A, B.
// After the rotation `found` points at another entry, so the result is read from the front. A miss
// returns null.
std::shared_ptr<Texture> CachedPreview(const std::string& url) {
    const std::scoped_lock lock(cacheLock);
    const auto found =
        std::ranges::find(strangerPreviewTextureCache, url, &decltype(strangerPreviewTextureCache)::value_type::first);
    if (found == strangerPreviewTextureCache.end()) return nullptr;
    std::rotate(strangerPreviewTextureCache.begin(), found, found + 1);
    return strangerPreviewTextureCache.front().second;
}

// Erasing the same address first keeps addresses unique, even when two portraits made the same
// preview side by side. A ninth entry pushes out the one at the back, and a portrait showing that
// one still holds it through `_preview`.
void CachePreview(const std::string& url, std::shared_ptr<Texture> preview) {
    const std::scoped_lock lock(cacheLock);
    std::erase_if(strangerPreviewTextureCache, [&](const auto& entry) { return entry.first == url; });
    strangerPreviewTextureCache.emplace_front(url, std::move(preview));
    if (strangerPreviewTextureCache.size() > MAX_PREVIEWS) strangerPreviewTextureCache.resize(MAX_PREVIEWS);
}

// Static storage would otherwise keep the textures until static destructors run, which is later
// than the shutdown phase.
const FrameHook FORGET_PREVIEWS(FramePhase::Shutdown, CharacterProfileImage::ClearCache);

}  // namespace

VQ_REGISTER(CharacterProfileImage);

void CharacterProfileImage::Describe(Fields& fields) {
    ProfileImage::Describe(fields);
    VQ_REQUIRED(fields, profileImageStrangerPicture, profileImageProcessedStranger, profileImageSiluhetteIcon);
    VQ_REQUIRED(fields, profileImageStrangerQuestionIcon);
    VQ_FIELDS(fields, profileImageProcessedStrangerTransform);
}

void CharacterProfileImage::Initialize(const std::optional<CharacterProfilePictureDto>& characterProfilePictureDto,
                                       bool isStranger) {
    const auto& dto = characterProfilePictureDto;
    // Ends the previous filling before anything new is set, so its pending callback or task does
    // not write over what follows.
    Clear();
    SetPreview(nullptr);
    profileImageStrangerQuestionIcon->SetAnchoredX(0);
    profileImageStrangerPicture->SetActive(isStranger);
    if (isStranger) {
        // A stranger without a record keeps the silhouette icon that `SetPreview(nullptr)` has
        // just switched on; the missing picture is not used here.
        if (dto) LoadImageAndCreateStrangerPreview(*dto);
    } else if (dto) {
        if (const auto color = Color::TryFromHtml(dto->BackgroundColorHex)) profileImageBackground->SetColor(*color);
        ShowPicture(dto->ImageUrl, dto->ImageUpdatedAt);
    } else {
        ShowMissingPicture();
    }
}

void CharacterProfileImage::ClearCache() {
    const std::scoped_lock lock(cacheLock);
    strangerPreviewTextureCache.clear();
}

void CharacterProfileImage::LoadImageAndCreateStrangerPreview(const CharacterProfilePictureDto& dto) {
    ClearCachedImageIfTooOld(dto.ImageUrl, dto.ImageUpdatedAt);
    Log::Info("CharacterProfileImage: Loading image to create stranger preview for {}; expected background color: {}",
              dto.ImageUrl, dto.BackgroundColorHex);
    // The image only holds the pixels. It stays switched off, so the face cannot shine through while the card fades.
    const auto onLoaded = [this, dto, filling = Filling().Handle()] {
        // The handle is checked before `this` is touched, because the portrait may have been
        // refilled or destroyed during the download. The task is then owned by the filling and
        // ends with it.
        if (filling.IsAlive()) ShowStrangerPreview(dto).SetOwner(Filling());
    };
    // This goes past `ShowPicture`, so `_url` stays empty and `RemoveCurrentImageFromMemory`
    // leaves a stranger's portrait alone.
    ImageDownloader::Load({.url = dto.ImageUrl, .image = profileImage, .onLoaded = onLoaded});
}

// The record is taken by value because the coroutine goes on after the caller has returned, when a
// reference could dangle.
Task<> CharacterProfileImage::ShowStrangerPreview(CharacterProfilePictureDto dto) {
    std::shared_ptr<Texture> preview = CachedPreview(dto.ImageUrl);
    if (preview) {
        Log::Info("CharacterProfileImage: Found cached texture for {}", dto.ImageUrl);
    } else {
        const Color background = Color::TryFromHtml(dto.BackgroundColorHex).value_or(Color::Clear());
        // Shared ownership keeps the bitmap alive for the workers even if this task ends before
        // they do.
        const auto portrait = std::make_shared<const Bitmap>(profileImage->GetSprite().GetTexture()->Pixels());
        preview = std::make_shared<Texture>(co_await Silhouette::OfOnWorkers(portrait, background));
        CachePreview(dto.ImageUrl, preview);
    }
    SetPreview(preview);
    co_await Seconds(QUESTION_MARK_DELAY);
    co_await AdjustQuestionMarkPosition(_preview);
}

Task<> CharacterProfileImage::AdjustQuestionMarkPosition(std::shared_ptr<Texture> silhouetteTexture) {
    const LifeHandle filling = Filling().Handle();
    const auto pixels = std::make_shared<const Bitmap>(silhouetteTexture->Pixels());
    const float center = co_await Silhouette::CenterOfFigureOnWorkers(pixels);
    if (!filling.IsAlive()) co_return;
    // The width used below comes from the layout, so the layout has to be up to date first.
    Layout::Rebuild();
    // Turns a column into an offset from the middle: column 75 of 100 gives 0.25, which on an
    // object 200 wide puts the mark at x = 50.
    const float fromMiddle = center / static_cast<float>(pixels->Width()) - 0.5f;
    profileImageStrangerQuestionIcon->SetAnchoredX(fromMiddle * profileImageProcessedStrangerTransform->Width());
}

// The sprite is built from a plain pointer, so `_preview` holds the texture while it is on
// display, also after the cache has dropped it. Exactly one of preview and silhouette icon is
// enabled.
void CharacterProfileImage::SetPreview(std::shared_ptr<Texture> preview) {
    _preview = std::move(preview);
    profileImageProcessedStranger->SetSprite(Sprite(_preview.get()));
    profileImageProcessedStranger->SetEnabled(_preview != nullptr);
    profileImageSiluhetteIcon->SetEnabled(_preview == nullptr);
}

}  // namespace Velquor
