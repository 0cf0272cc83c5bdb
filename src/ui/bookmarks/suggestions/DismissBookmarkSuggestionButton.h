#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class ButtonUI;

/// Rejects a suggested word.
class DismissBookmarkSuggestionButton : public Component {
public:
    Event<> OnButtonClicked;
    /// Also after a failure, but not once the button has been given another suggestion.
    Event<BookmarkSuggestionDto> OnDismissResult;

    void Initialize(BookmarkSuggestionDto suggestion);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> DismissSuggestion();

    Ref<ButtonUI> button;

    std::optional<BookmarkSuggestionDto> _suggestion;
    bool _isDismissed = false;
    Task<> _request;
};

}  // namespace Velquor
