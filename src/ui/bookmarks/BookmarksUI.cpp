/*
 * Keeps the popup's list of saved words in step with the stored query and the backend. Opening it
 * either reloads from the first page or shows the rows it still has. Filters, scrolling and
 * archiving then go through GetBookmarksData, which holds one load in _pageLoad and refuses while
 * _fullReload runs. Successful replies pass through TakeCounts, which sets the page number and the
 * flag that the next request depends on. Archive requests are joined in _archiving, and both kinds
 * of load wait for it before they ask. Changes made elsewhere only set _needsReload, which the
 * next opening acts on.
 */
#include "ui/bookmarks/BookmarksUI.h"

#include "app/GameManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/util/Utils.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/profile/BookmarksProfileStatsUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/bookmarks/BookmarksTotalCountUI.h"
#include "ui/bookmarks/list/BookmarkWordCellUI.h"
#include "ui/bookmarks/list/BookmarksScrollerController.h"
#include "ui/bookmarks/query/BookmarkQueryCellUI.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionBookmarkButton.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupHeightAdjuster.h"
#include "ui/conversation/buttons/ShowBookmarksConversationButtonUI.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {
namespace {

constexpr float AFTER_LOADSPINNER_ANIM_DURATION = 0.25f;
constexpr float EXTEND_ANIM_DURATION = 0.1f;
constexpr int MIN_FIRST_LOAD_FRAMES = 5;
constexpr int FRAMES_BETWEEN_PAGES = 3;
constexpr float RELOAD_AFTER_ARCHIVE_SECONDS = 0.05f;
constexpr float COPY_NOTICE_SECONDS = 1.5f;

PreferencesManager& Stored() {
    return *GameManager::Instance->PreferencesManager;
}

/// A list and an export ask in the same terms.
template <class Request>
Request StoredQuery() {
    const VocabularySortMode mode = Stored().GetVocabularySortMode();
    const SortDirection direction = Stored().GetSortDirection();
    // Both request types must declare these members in this order, as designated initialisers
    // require it. Paging is left to the caller, since an export has none.
    return {.TargetLanguageShortName = Stored().GetSelectedTargetLanguage(),
            .SearchQuery = Stored().GetSearchQuery(),
            .SelectedCategoryFilter = Stored().GetKnowledgeCategory(),
            .SelectedFamiliarityTier = Stored().GetFamiliarityTier(),
            .SortMode = mode,
            // So that the default direction, which puts the newest first, goes from A to Z.
            .SortDirection = mode == VocabularySortMode::Alphabetical ? Opposite(direction) : direction};
}

}  // namespace

VQ_REGISTER(BookmarksUI);

void BookmarksUI::Describe(Fields& fields) {
    ListPopupUI::Describe(fields);
    VQ_REQUIRED(fields, hintContent, scrollerController, shareSpinner, shareButtonIcon);
    VQ_REQUIRED(fields, bookmarksTotalCountUI, assistantVoiceTemplate);
}

void BookmarksUI::Created() {
    ListPopupUI::Created();
    Listen(ShowBookmarksConversationButtonUI::OnShowBookmarksClicked, &BookmarksUI::HandleShowBookmarksClicked);
    Listen(BookmarksProfileStatsUI::OnShowBookmarksClicked, &BookmarksUI::HandleShowBookmarksClicked);

    Listen(shareButton->OnButtonClicked, &BookmarksUI::HandleShareButtonClicked);
    Listen(scrollerController->OnScrollerNearEndOfData, &BookmarksUI::HandleScrollerNearEndOfData);
    Listen(scrollerController->OnContentHeightMeasured, &BookmarksUI::HandleContentHeightMeasured);
    Listen(BookmarkWordCellUI::OnArchiveButtonClicked, &BookmarksUI::HandleArchiveButtonClicked);
    Listen(BookmarkWordCellUI::OnCopyWordButtonClicked, &BookmarksUI::HandleCopyWordButtonClicked);
    Listen(BookmarkQueryCellUI::OnFiltersHasChanged, &BookmarksUI::HandleFiltersHasChanged);

    // A bookmark changed elsewhere does not touch the rows now: the list is only marked stale, and
    // several changes cost one reload at the next opening.
    Listen(WordExplorerBookmarkButton::OnBookmarkAdded, &BookmarksUI::HandeBookmarksChanged);
    Listen(WordExplorerBookmarkButton::OnBookmarkArchived, &BookmarksUI::HandeBookmarksChanged);
    Listen(BookmarkSuggestionBookmarkButton::OnBookmarkAdded, &BookmarksUI::HandeBookmarksChanged);
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { _needsReload = true; });
}

void BookmarksUI::Hidden() {
    const Ref<CityHomeState> home = GameManager::Instance->CityHomeState;
    if (_hasArchivedSinceOpening && home->IsCurrent()) home->RequestProfileData(true);
}

// Reloads only if the rows may be stale or there are none. Otherwise the old rows stay and no
// request is sent; just the height, the cells and the toggles are brought up to date.
void BookmarksUI::HandleShowBookmarksClicked() {
    Show();
    if (_needsReload || _conversationChanged || _downloadingFailed || scrollerController->BookmarksCount() == 0) {
        Initialize();
    } else {
        // The one place where the remembered height can shrink. Content of 400 gives 480, and the
        // popup still gets 600.
        _lastContentHeight = scrollerController->ScrollContainerSize() + HEIGHT_EXTRA_PADDING;
        popupHeightAdjuster->AdjustWithPrefferedHeight(std::max(_lastContentHeight, HEIGHT_MIN));
        scrollerController->ForceRefreshCellData();
        if (const auto query = scrollerController->GetQueryElementReference()) query->AlignSelectedTogglesToCenter();
    }
    // Cleared also when the reload has only just begun. Should that fail, the list is empty, which
    // by itself forces a reload at the next opening.
    _needsReload = _conversationChanged = _downloadingFailed = false;
}

// Both loads and a waiting search are ended before the rows are removed, so nothing from the old
// query can land in the emptied list. Archive requests are not stopped; LoadFirstPage waits for
// them.
void BookmarksUI::Initialize() {
    _fullReload.Stop();
    _pageLoad.Stop();
    _searchDebounce.Debounce([] {});
    _pageNum = 0;
    _moreDataAvailable = _hasArchivedSinceOpening = false;

    scrollerController->DisableVirtualList_IssuesWorkaround();
    scrollerController->RemoveAllBookmarksData();
    hintContent->SetActive(false);
    bookmarksTotalCountUI->HideInstant();
    BeginLoading(std::max(_lastContentHeight, HEIGHT_MIN));
    if (!_assistantVoiceController) LoadAndInitializeAssistantVoice();
    _fullReload = LoadFirstPage();
}

Task<> BookmarksUI::LoadFirstPage() {
    // Awaited only after the download, so even a quick reply is not shown before these frames have
    // passed.
    const Task<> minimumWait = Frames(MIN_FIRST_LOAD_FRAMES);
    co_await _archiving;
    const auto response = co_await DownloadData(1);
    co_await minimumWait;
    // The popup closes with the filters and the search cleared, while language and order stay.
    // Without this, the next opening would send the same query again.
    if (response.HasError()) {
        // In case it was the query that the backend could not answer.
        Stored().SetKnowledgeCategory({});
        Stored().SetFamiliarityTier({});
        Stored().SetSearchQuery({});
        co_return Hide();
    }

    const GetBookmarkListResponseDto& page = response.Body;
    TakeCounts(1, page);
    if (page.TotalCount == 0) {
        loadingContentUI->SetLoading(false);
    } else {
        scrollerController->DataReceived(page.Bookmarks, _moreDataAvailable, true);
        bookmarksTotalCountUI->Initialize(page.TotalCount);
        if (const Ref<BookmarkQueryCellUI> query = scrollerController->GetQueryElementReference()) {
            query->UpdateToggles(page, true);
            query->UpdateSearchInputTextWithoutNotify(Stored().GetSearchQuery().value_or(""));
            query->AlignSelectedTogglesToCenter();
        }
        scrollerController->ForceRefreshCellData();
    }
    OnNewDataLoaded.Raise();
}

// The query is read from the preferences at the moment of the call, so a delayed load uses what is
// stored by then. The page size must be the same for all pages, or page numbers would point at
// other rows.
Task<Response<GetBookmarkListResponseDto>> BookmarksUI::DownloadData(int pageNumber) {
    auto request = StoredQuery<GetBookmarkListDto>();
    request.PageNumber = pageNumber;
    request.PageSize = PAGE_SIZE;
    return GameManager::Instance->NetworkManager->GetBookmarkList(request).Start();
}

// Dropped while the first page is loading. Otherwise the newest request wins: the load before it
// is stopped, even if it is still in its delay.
void BookmarksUI::GetBookmarksData(int pageNumber, float delaySeconds, bool isSearchInputChanged) {
    if (!_fullReload.IsDone()) return;
    _pageLoad.Stop();
    _pageLoad = GetBookmarksDataAsync(pageNumber, delaySeconds, isSearchInputChanged);
}

Task<> BookmarksUI::GetBookmarksDataAsync(int pageNumber, float delaySeconds, bool isSearchInputChanged) {
    try {
        if (delaySeconds > 0) co_await Seconds(delaySeconds);
        // After the delay, so that this also covers archive requests that were added meanwhile.
        co_await _archiving;
        const auto response = co_await DownloadData(pageNumber);
        if (response.HasError()) {
            // With these two flags, scrolling does not repeat the failed request over and over. A
            // change of filter or the next opening clears the failure.
            _moreDataAvailable = false;
            _downloadingFailed = true;
            scrollerController->DownloadFailed();
            co_return OnNewDataLoaded.Raise();
        }

        const GetBookmarkListResponseDto& page = response.Body;
        TakeCounts(pageNumber, page);
        OnBookmarksTotalCountUpdated.Raise(page.TotalCount);
        bookmarksTotalCountUI->UpdateCount(page.TotalCount);
        if (const auto query = scrollerController->GetQueryElementReference(); query && page.TotalCount > 0) {
            query->UpdateToggles(page, false);
            if (isSearchInputChanged) query->AlignSelectedTogglesToCenter();
        }
        scrollerController->DataReceived(page.Bookmarks, _moreDataAvailable, false);
        OnNewDataLoaded.Raise();
        // Keeps _pageLoad unfinished for a few frames more, so that HandleScrollerNearEndOfData
        // does not ask for another page while the new rows are only just in.
        co_await Frames(FRAMES_BETWEEN_PAGES);
    } catch (const std::exception& exception) {
        Log::Error("[BookmarksScroller] GetBookmarksData: Exception caught: {}", exception.what());
        throw;
    }
}

// Called only for a successful reply, so _pageNum stays at the last page that arrived. Page 2 of 3
// leaves more to load, page 3 of 3 does not.
void BookmarksUI::TakeCounts(int pageNumber, const GetBookmarkListResponseDto& page) {
    _pageNum = pageNumber;
    _moreDataAvailable = page.CurrentPage < page.TotalPages;
    _lastTotalCount = page.TotalCount;
    hintContent->SetActive(page.TotalCount == 0);
}

// The popup only grows while it is open. Content of 700 gives 780; a later 500 would give 580, but
// the remembered 780 wins. Growing from exactly the minimum height, as after the loading spinner,
// takes the longer animation.
Task<> BookmarksUI::FitHeight(float contentHeight) {
    const bool isSmallest = popupHeightAdjuster->GetRect().size.y == HEIGHT_MIN;
    _lastContentHeight = std::max({HEIGHT_MIN, contentHeight + HEIGHT_EXTRA_PADDING, _lastContentHeight});
    return AnimateHeight(_lastContentHeight, isSmallest ? AFTER_LOADSPINNER_ANIM_DURATION : EXTEND_ANIM_DURATION);
}

// The check that no load is running matters, because GetBookmarksData would stop the page on its
// way and ask for it again.
void BookmarksUI::HandleScrollerNearEndOfData() {
    if (_pageLoad.IsDone() && _moreDataAvailable && !_downloadingFailed) GetBookmarksData(_pageNum + 1);
}

// The old load is stopped at once and not after the debounce, or its rows could still arrive in
// the emptied list. Clearing _moreDataAvailable also keeps scrolling from loading page 1 before
// the typing has paused.
void BookmarksUI::HandleFiltersHasChanged(bool shouldDebouncing) {
    _pageLoad.Stop();
    _pageNum = 0;
    _moreDataAvailable = _downloadingFailed = false;
    scrollerController->RemoveAllBookmarksData();
    scrollerController->ForceShowLoadingSpinner();

    // The debounce has already waited, so the load itself gets no delay.
    if (shouldDebouncing) return _searchDebounce.Debounce([this] { GetBookmarksData(1, 0, true); });
    // A search that is still waiting gives way to an empty action. The load below reads the stored
    // search text anyway, and a second one would only stop it.
    _searchDebounce.Debounce([] {});
    GetBookmarksData(1);
}

// The row and the count change before the backend has answered. Say 41 bookmarks are saved and
// pages 1 and 2 are loaded: after one is archived, the 41st becomes the 40th and belongs to page
// 2, so asking for page 3 would miss it and page 2 is loaded again.
void BookmarksUI::HandleArchiveButtonClicked(const BookmarkDto& bookmark) {
    // Joined with the earlier ones and set before the load is asked for, so the load waits for
    // every archive request. With quick clicks, each stops the load before it and starts the short
    // delay anew, so usually only the last one downloads.
    _archiving = WhenAll(_archiving, Archive({bookmark.Type, bookmark.Uuid}));
    scrollerController->RemoveCell(bookmark.Uuid);
    bookmarksTotalCountUI->UpdateCount(--_lastTotalCount);
    if (_lastTotalCount == 0) hintContent->SetActive(true);

    // The last page that arrived, not one on its way: the rows after the gap move up into that page.
    GetBookmarksData(std::max(_pageNum, 1), RELOAD_AFTER_ARCHIVE_SECONDS);
    _hasArchivedSinceOpening = true;
    GameManager::Instance->AnalyticsManager->TriggerBookmarkArchiveButtonClicked();
}

Task<> BookmarksUI::Archive(ArchiveBookmarkDto request) {
    const auto response = co_await GameManager::Instance->NetworkManager->ArchiveBookmark(request).Start();
    // The row is not put back now; the next opening loads the true list.
    if (response.HasError()) _needsReload = true;
}

void BookmarksUI::HandleCopyWordButtonClicked(const BookmarkDto& bookmark) {
    Utils::CopyToClipboard(bookmark.CanonicalForm);
    GameManager::Instance->InfoManager->ShowNewInfo(Localizor::Text("Bookmarks", "WordOptions.copyWordPopupInfo"),
                                                    COPY_NOTICE_SECONDS, true, 0, false);
    GameManager::Instance->AnalyticsManager->TriggerBookmarkWordCopyLinkClicked();
}

Task<> BookmarksUI::HandleShareButtonClicked() {
    // Leaves before the button is locked, since only the end of this method unlocks it.
    if (scrollerController->BookmarksCount() == 0) co_return;
    SetSharing(true);
    const auto request = StoredQuery<ExportBookmarksAsTextDto>();
    const auto response = co_await GameManager::Instance->NetworkManager->ExportBookmarksAsText(request).Start();
    if (response.IsSuccess()) {
        ShareText(response.Body.Text, Localizor::Text("Bookmarks", "Share_title"),
                  "Sharing is not supported. Copied bookmarks to clipboard.");
    }
    GameManager::Instance->AnalyticsManager->TriggerBookmarksShareClicked();
    // Reached after a failed export too, so the button can be used again.
    SetSharing(false);
}

void BookmarksUI::SetSharing(bool isSharing) {
    shareSpinner->SetActive(isSharing);
    shareButtonIcon->SetActive(!isSharing);
    shareButton->SetInteractable(!isSharing);
}

// Initialize calls this as long as there is no controller, which can happen again while the first
// request is under way; the flag keeps that from making two controllers. After a failure the
// controller is still missing, so the next full reload tries again.
Task<> BookmarksUI::LoadAndInitializeAssistantVoice() {
    if (_isLoadingAssistantVoice)
        co_return Log::Warning("BookmarksUI: LoadAndInitializeAssistantVoice: already loading");
    const std::optional<std::string> cityKey = Stored().GetSelectedCityKey();
    if (!cityKey)
        co_return Log::Error("BookmarksUI: LoadAndInitializeAssistantVoice: selectedCityKey is null or empty");

    _isLoadingAssistantVoice = true;
    const auto response = co_await GameManager::Instance->NetworkManager->GetAssistantVoice({*cityKey}).Start();
    _isLoadingAssistantVoice = false;
    if (response.HasError()) co_return;
    _assistantVoiceController = Instantiate(assistantVoiceTemplate, Self());
    // The controller gets its language and voice before the scroller is given it, so the cells
    // never see one that is not set up.
    _assistantVoiceController->Initialize(response.Body.TargetLanguage.ShortName, response.Body.AssistantVoice);
    scrollerController->SetAssistantVoiceController(_assistantVoiceController);
}

}  // namespace Velquor
