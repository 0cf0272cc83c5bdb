/*
 * Takes a headshot of a body, uploads it, and on success loads the stored picture back through the
 * image downloader. A missing headshot maker, an empty capture or a failed upload ends the task
 * without a result for the caller.
 */
#include "conversation/character/CharacterPortrait.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "conversation/character/looks/CharacterHeadshotMaker.h"
#include "engine/net/ImageCache.h"
#include "engine/net/ImageDownloader.h"

namespace Velquor::CharacterPortrait {

void Prefetch(const CharacterProfilePictureDto& picture) {
    ImageDownloader::Load({.url = picture.ImageUrl, .onError = [](const std::string& error) {
                               Log::Warning("Could not prefetch a character's picture: {}", error);
                           }});
}

// The record is taken by value, because it is read again after the capture has suspended the task.
Task<> CaptureAndUpload(Ref<Object> body, CharacterGameDto character) {
    const auto headshotMaker = body->FindInChildren<CharacterHeadshotMaker>();
    if (!headshotMaker) co_return;
    Log::Info("ConversationController: Capturing and uploading character profile picture");

    std::optional<Color> background;
    if (const auto& earlier = character.CharacterProfilePicture) {
        // Dropped before the new capture, so the old picture leaves the cache even if a later step
        // fails.
        ImageCache::Remove(earlier->ImageUrl);
        // A colour that cannot be parsed leaves the background empty, just as when there is no
        // earlier portrait.
        background = Color::TryFromHtml(earlier->BackgroundColorHex);
        if (background) Log::Info("ConversationController: Using existing background color: {}", background->ToHtml());
    }
    const auto headshot = co_await headshotMaker->CaptureHeadshot(background);
    if (!headshot) co_return;

    const std::vector<uint8_t> image(headshot->ImageData.begin(), headshot->ImageData.end());
    const auto call = GameManager::Instance->NetworkManager->UploadCharacterProfilePicture(
        {.CharacterUuid = character.Uuid, .BackgroundColorHex = headshot->BackgroundColorHex}, image);
    const auto response = co_await call.Start();
    if (response.IsSuccess()) Prefetch(response.Body.CharacterProfilePicture);
}

}  // namespace Velquor::CharacterPortrait
