/*
 * Draws a bar with one segment per tier that has bookmarks, and an icon with its count below each.
 * Initialize removes the old parts, turns the counts into widths and positions, and then places
 * segments and icons. All positions are reckoned from the near edge as if reading from left to
 * right; Place alone mirrors them. It also records each part in _parts, so a part that does not go
 * through it would outlive the next Initialize.
 */
#include "ui/bookmarks/familiarity/BookmarksProgressUI.h"

#include "engine/ui/layout/Layout.h"
#include "ui/bookmarks/familiarity/BookmarksProgressIconUI.h"
#include "ui/bookmarks/familiarity/BookmarksProgressSegmentUI.h"

namespace Velquor {
namespace {

constexpr std::array ORDERED_TIERS = {FamiliarityTier::Seen, FamiliarityTier::Familiar, FamiliarityTier::Practiced,
                                      FamiliarityTier::Mastered};
constexpr float WIDTH_TOLERANCE = 0.01f;
constexpr float FALLBACK_ICON_WIDTH = 24;
constexpr float ICON_GAP = 8;

}  // namespace

VQ_REGISTER(BookmarksProgressUI);

void BookmarksProgressUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, barContainer, segmentTemplate, iconCountTemplate, tierSettings);
    VQ_FIELDS(fields, emptyMessage, minSegmentWidth, segmentHeight, cornerRadius, iconDistance,
              iconEdgeOverflowAllowance);
}

void BookmarksProgressUI::Initialize(const std::optional<BookmarkStatsInfo>& bookmarkStats) {
    CleanupPrevious();
    const bool hasBookmarks = bookmarkStats && bookmarkStats->Total > 0;
    barContainer->SetActive(hasBookmarks);
    if (emptyMessage) emptyMessage->SetActive(!hasBookmarks);
    if (!hasBookmarks) return;

    std::vector<Share> shares = PresentTiers(*bookmarkStats);
    if (shares.empty()) return;
    // The container may have been switched on just now, and its width is read next.
    Layout::Rebuild();
    CalculateSegmentWidths(shares, bookmarkStats->Total);
    PlaceSegments(shares);
    PlaceIcons(shares);
}

void BookmarksProgressUI::CleanupPrevious() {
    for (const Ref<Object>& part : std::exchange(_parts, {})) part->DestroyNow();
}

std::vector<BookmarksProgressUI::Share> BookmarksProgressUI::PresentTiers(const BookmarkStatsInfo& stats) const {
    std::vector<Share> shares;
    for (const FamiliarityTier tier : ORDERED_TIERS) {
        const int count = stats.TierCounts.Find(tier).value_or(0);
        if (count > 0) shares.push_back({.look = tierSettings->FindOrBlank(tier), .count = count});
    }
    return shares;
}

// Each tier gets its part of the bar, but at least the minimum. With a bar of 100, a minimum of 20
// and counts of 2, 22 and 76, the widths start as 20, 22 and 76, which is 18 too much. The first
// round asks 9 of each of the last two: one can give only 2, the other falls to 67. The second
// round takes the remaining 7 from it, which leaves 20, 20 and 60.
void BookmarksProgressUI::CalculateSegmentWidths(std::vector<Share>& shares, int total) const {
    const float barWidth = barContainer->Width();
    // Ends as the amount by which the segments overrun the bar. It is negative when the tiers add
    // up to less than the total; then nothing is cut.
    float excess = -barWidth;
    for (Share& share : shares) {
        share.width = std::max(barWidth * static_cast<float>(share.count) / static_cast<float>(total), minSegmentWidth);
        excess += share.width;
    }

    // What the small segments were given comes off the others in equal parts. A segment that was raised to the
    // minimum gives nothing, and one that comes down to the minimum gives no more.
    std::vector<char> canShrink;
    for (const Share& share : shares) canShrink.push_back(share.width > minSegmentWidth);
    // Each round either uses up the excess or brings a segment down to the minimum, so the loop
    // ends. If all are at the minimum and still too wide together, they run past the bar.
    while (excess > WIDTH_TOLERANCE && std::ranges::count(canShrink, true) > 0) {
        const float part = excess / static_cast<float>(std::ranges::count(canShrink, true));
        for (size_t i = 0; i < shares.size(); ++i) {
            if (!canShrink[i]) continue;
            const float cut = std::min(shares[i].width - minSegmentWidth, part);
            shares[i].width -= cut;
            excess -= cut;
            if (shares[i].width <= minSegmentWidth + WIDTH_TOLERANCE) canShrink[i] = false;
        }
    }
    for (Share& share : shares) share.width = std::max(share.width, minSegmentWidth);

    for (size_t i = 1; i < shares.size(); ++i) shares[i].x = shares[i - 1].x + shares[i - 1].width;
}

void BookmarksProgressUI::PlaceSegments(const std::vector<Share>& shares) {
    for (const Share& share : shares) {
        const Ref<BookmarksProgressSegmentUI> segment = Instantiate(segmentTemplate, barContainer);
        segment->Initialize(share.look.progressBarForegroundColor, {share.width, segmentHeight});
        // Only the outer ends of the bar are rounded; a lone segment is both first and last and
        // gets all four corners.
        float left = &share == &shares.front() ? cornerRadius : 0;
        float right = &share == &shares.back() ? cornerRadius : 0;
        if (Layout::IsRightToLeft()) std::swap(left, right);
        segment->SetCornerRadii(left, right, right, left);
        Place(segment->Self(), share.x, 0);
    }
}

void BookmarksProgressUI::PlaceIcons(const std::vector<Share>& shares) {
    struct Placement {
        Ref<Object> icon;
        float x;
        float width;
    };

    // First pass, from the near edge: an icon starts at its segment or after the icon before it.
    // With icons 30 wide and segments at 0, 20 and 180, they go to 0, 38 and 180. In a bar of 200
    // without an overflow allowance, the second pass moves the last to 170 and leaves the others.
    std::vector<Placement> placements;
    float earliest = 0;
    for (const Share& share : shares) {
        const Ref<BookmarksProgressIconUI> icon = Instantiate(iconCountTemplate, barContainer);
        icon->Initialize(share.look.icon, share.look.iconBackgroundColor, share.count);
        // The width of the icon may depend on the count just written, so it is measured after a
        // new layout.
        Layout::Rebuild();
        const float width = icon->Self()->Width() > 0 ? icon->Self()->Width() : FALLBACK_ICON_WIDTH;
        placements.push_back({icon->Self(), std::max(share.x, earliest), width});
        earliest = placements.back().x + width + ICON_GAP;
    }

    // From the far end back, each icon makes way for the one after it. Only an icon that makes way for another is held
    // at the near edge; the last one always ends at the far edge.
    float limit = barContainer->Width() + iconEdgeOverflowAllowance;
    for (size_t i = placements.size(); i-- > 0;) {
        float x = placements[i].x;
        if (x > limit - placements[i].width) {
            x = limit - placements[i].width;
            if (i == 0 && placements.size() > 1) x = std::max(x, -iconEdgeOverflowAllowance);
        }
        Place(placements[i].icon, x, -(segmentHeight + iconDistance));
        limit = x - ICON_GAP;
    }
}

// Anchors and pivot sit in the same top corner, the right one for right-to-left text, so x is the
// distance from the near edge and only its sign changes.
void BookmarksProgressUI::Place(Ref<Object> part, float x, float y) {
    const bool isMirrored = Layout::IsRightToLeft();
    const Vec2 corner(isMirrored ? 1 : 0, 1);
    part->SetAnchors(corner, corner);
    part->SetPivot(corner);
    part->SetAnchoredPosition({isMirrored ? -x : x, y});
    _parts.push_back(part);
}

}  // namespace Velquor
