#pragma once

// The popup that lists the learner's saved words. Template: bookmarks/BookmarksPopup. Main thread.
//
// It opens by itself, on the static events of the conversation's button and of the profile, so a scene holds it at most
// once. The search, the filters and the order live in the preferences. Pages are loaded one at a time: starting a load
// ends the one before, whose reply is then never seen.

#include "app/util/DebounceDispatcher.h"
#include "backend/Response.h"
#include "records/vocabulary/Bookmarks.h"
#include "ui/common/popups/ListPopupUI.h"

namespace Velquor {

class AssistantVoiceController;
class BookmarksScrollerController;
class BookmarksTotalCountUI;

class BookmarksUI : public ListPopupUI {
public:
    static constexpr int PAGE_SIZE = 20;
    static constexpr float HEIGHT_MIN = 600;
    static constexpr float HEIGHT_EXTRA_PADDING = 80;
    static constexpr int SEARCH_DEBOUNCE_MILLISECONDS = 800;

    /// After every load, except a full reload that failed.
    static inline Event<> OnNewDataLoaded;
    /// By page loads, not by a full reload.
    static inline Event<int> OnBookmarksTotalCountUpdated;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Hidden() override;
    Task<> FitHeight(float contentHeight) override;

    void HandleShowBookmarksClicked();
    void HandeBookmarksChanged() { _needsReload = true; }
    void Initialize();
    Task<> LoadFirstPage();
    Task<Response<GetBookmarkListResponseDto>> DownloadData(int pageNumber);
    void GetBookmarksData(int pageNumber, float delaySeconds = 0, bool isSearchInputChanged = false);
    Task<> GetBookmarksDataAsync(int pageNumber, float delaySeconds, bool isSearchInputChanged);
    void TakeCounts(int pageNumber, const GetBookmarkListResponseDto& page);

    void HandleScrollerNearEndOfData();
    void HandleFiltersHasChanged(bool shouldDebouncing);
    void HandleArchiveButtonClicked(const BookmarkDto& bookmark);
    Task<> Archive(ArchiveBookmarkDto request);
    void HandleCopyWordButtonClicked(const BookmarkDto& bookmark);
    Task<> HandleShareButtonClicked();
    void SetSharing(bool isSharing);
    Task<> LoadAndInitializeAssistantVoice();

    Ref<Object> hintContent;
    Ref<BookmarksScrollerController> scrollerController;
    Ref<Object> shareSpinner;
    Ref<Object> shareButtonIcon;
    Ref<BookmarksTotalCountUI> bookmarksTotalCountUI;
    Ref<AssistantVoiceController> assistantVoiceTemplate;

    Ref<AssistantVoiceController> _assistantVoiceController;
    bool _isLoadingAssistantVoice = false;
    Task<> _fullReload;
    Task<> _pageLoad;
    /// All archive requests so far. A page asked for before they end could bring their rows back.
    Task<> _archiving;
    DebounceDispatcher<> _searchDebounce{SEARCH_DEBOUNCE_MILLISECONDS};
    /// The last page that has arrived for the current query; 0 before the first.
    int _pageNum = 0;
    int _lastTotalCount = 0;
    bool _moreDataAvailable = false;
    bool _downloadingFailed = false;
    bool _needsReload = false;
    bool _hasArchivedSinceOpening = false;
};

}  // namespace Velquor
