#pragma once

#include "ui/bookmarks/BookmarkUpdateEventArgs.h"
#include "ui/bookmarks/familiarity/FamiliarityTierSettings.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class Graphic;
class Icon;

/// What the buttons that save a word share: one request at a time, and the looks of idle, loading and saved.
/// Template: bookmarks/BookmarkButton.
class BookmarkButtonUI : public Component {
public:
    bool IsBookmarked() const { return _isBookmarked; }

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// For another word. The reply to a request that is under way no longer reaches the button.
    void Reset(bool isBookmarked);
    void SetLoading(bool loading);
    BookmarkUpdateEventArgs UpdateOf(std::string bookmarkUuid, int totalCount) const;

    bool _isBookmarked = false;
    /// Without one, the badge keeps its look.
    std::optional<FamiliarityTier> _familiarityTier;

private:
    /// Not called again before it has ended.
    virtual Task<> HandleButtonClicked() = 0;

    void InitializeFamiliarityIcon(FamiliarityTier tier);

    Ref<ButtonUI> button;
    Ref<Graphic> backgroundImage;
    Ref<Object> iconNotBookmarked;
    Ref<Object> loadingSpinnerIcon;
    Color loadingBackgroundColor = Color::White();
    Color activeBackgroundColor = Color::White();
    Ref<FamiliarityTierContainer> tierSettings;
    Ref<CanvasGroup> familiarityIconCanvasGroup;
    Ref<Graphic> familiarityIconBackground;
    Ref<Icon> familiarityIcon;

    Task<> _request;
};

}  // namespace Velquor
