/*
 * Switches a word or phrase bookmark on or off through the backend. Initialize stores what is to
 * be bookmarked and any existing bookmark; a click then sends either an archive or a create
 * request, chosen by the bookmark state and the button type. The state changes according to the
 * reply, and a success raises an event carrying the new total.
 */
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(WordExplorerBookmarkButton);

void WordExplorerBookmarkButton::Describe(Fields& fields) {
    BookmarkButtonUI::Describe(fields);
    VQ_REQUIRED(fields, iconBookmarked);
    VQ_FIELDS(fields, buttonType);
}

void WordExplorerBookmarkButton::Initialize(const std::optional<BookmarkInfoDto>& bookmarkInfo,
                                            std::optional<FamiliarityTier> tier, std::string text, std::string context,
                                            int startIndex, int endIndex) {
    _text = std::move(text);
    _context = std::move(context);
    _startIndex = startIndex;
    _endIndex = endIndex;
    // Without a bookmark the id stays empty until a create reply supplies one, and a missing tier
    // counts as Seen.
    _bookmarkUuid = bookmarkInfo ? bookmarkInfo->Uuid : "";
    _familiarityTier = tier.value_or(FamiliarityTier::Seen);
    Reset(bookmarkInfo.has_value());
}

// A template because word and phrase requests share this handling; it needs only a reply whose
// body has the bookmark, tier and total. On an error it returns with the state untouched, and the
// caller still ends the loading state.
template <class Reply>
void WordExplorerBookmarkButton::HandleBookmarkReply(const Reply& response) {
    if (response.HasError()) return;
    GameManager::Instance->AudioManager->PlayBookmarkCreated();
    _isBookmarked = true;
    _bookmarkUuid = response.Body.BookmarkInfo.Uuid;
    _familiarityTier = response.Body.FamiliarityTier;
    OnBookmarkAdded.Raise(UpdateOf(_bookmarkUuid, response.Body.BookmarksTotalCount));
}

Task<> WordExplorerBookmarkButton::HandleButtonClicked() {
    const Ref<GameManager> game = GameManager::Instance;
    const Ref<NetworkManager> network = game->NetworkManager;
    const std::string target = game->PreferencesManager->GetSelectedTargetLanguage();
    SetLoading(true);
    if (!_isBookmarked) game->HapticsManager->TriggerBookmarkItem();

    if (_isBookmarked) {
        const auto response = co_await network->ArchiveBookmark({buttonType, _bookmarkUuid}).Start();
        // A failed archive leaves the item bookmarked, so the next click tries to archive again
        // rather than creating a second bookmark.
        _isBookmarked = response.HasError();
        if (response.IsSuccess()) OnBookmarkArchived.Raise(UpdateOf(_bookmarkUuid, response.Body.BookmarksTotalCount));
    } else if (buttonType == BookmarkType::Phrase) {
        HandleBookmarkReply(
            co_await network->BookmarkPhrase({target, _text, _context, _startIndex, _endIndex}).Start());
    } else {
        // Every type other than Phrase is sent as a word.
        HandleBookmarkReply(co_await network->BookmarkWord({target, _text, _context, _startIndex, _endIndex}).Start());
    }
    SetLoading(false);
}

}  // namespace Velquor
