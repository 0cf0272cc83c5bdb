#pragma once

#include "ui/bookmarks/familiarity/FamiliarityTierSettings.h"

namespace Velquor {

class BookmarksProgressIconUI;
class BookmarksProgressSegmentUI;

/// A bar with one segment for each tier, as wide as its share of all bookmarks, and its icon and count below. It runs
/// in the interface's direction. Template: bookmarks/TierBar.
class BookmarksProgressUI : public Component {
public:
    /// Builds the bar anew, for the width that it has now.
    void Initialize(const std::optional<BookmarkStatsInfo>& bookmarkStats);

private:
    struct Share {
        FamiliarityTierSettings look;
        int count = 0;
        /// From the start of the bar.
        float x = 0;
        float width = 0;
    };

    void Describe(Fields& fields) override;

    void CleanupPrevious();
    std::vector<Share> PresentTiers(const BookmarkStatsInfo& stats) const;
    void CalculateSegmentWidths(std::vector<Share>& shares, int total) const;
    void PlaceSegments(const std::vector<Share>& shares);
    void PlaceIcons(const std::vector<Share>& shares);
    void Place(Ref<Object> part, float x, float y);

    Ref<Object> barContainer;
    Ref<BookmarksProgressSegmentUI> segmentTemplate;
    Ref<BookmarksProgressIconUI> iconCountTemplate;
    Ref<Object> emptyMessage;
    Ref<FamiliarityTierContainer> tierSettings;
    float minSegmentWidth = 15;
    float segmentHeight = 25;
    float cornerRadius = 8;
    float iconDistance = 6;
    float iconEdgeOverflowAllowance = 0;

    /// The segments and the icons.
    std::vector<Ref<Object>> _parts;
};

}  // namespace Velquor
