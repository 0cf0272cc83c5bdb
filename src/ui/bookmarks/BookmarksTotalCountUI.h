#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextLocalizationFixer;

/// A pill with the number of bookmarks, which its layout fits to the digits. Template: bookmarks/CountBadge.
class BookmarksTotalCountUI : public Component {
public:
    /// Shows the count and fades the badge in.
    void Initialize(int totalCount);
    /// Leaves the badge as visible as it is.
    void UpdateCount(int totalCount);
    void HideInstant();

private:
    void Describe(Fields& fields) override;

    Ref<TextLocalizationFixer> label;
    Ref<CanvasGroup> alphaGroup;

    Tween _fade;
    std::optional<int> _currentCount;
};

}  // namespace Velquor
