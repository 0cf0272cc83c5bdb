/*
 * Finds a rank's badge by linear search; the first match wins, and no match gives an empty sprite.
 */
#include "ui/common/badges/people/RankIconContainer.h"

namespace Velquor {

VQ_REGISTER(RankIconContainer);

Sprite RankIconContainer::GetIconForRank(int rank) const {
    const auto found = std::ranges::find(icons, rank, &RankIcon::rankNumber);
    return found == icons.end() ? Sprite() : found->sprite;
}

}  // namespace Velquor
