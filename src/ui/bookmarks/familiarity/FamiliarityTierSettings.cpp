/*
 * Names the fields that a tier's look is loaded from and finds a look by its tier.
 */
#include "ui/bookmarks/familiarity/FamiliarityTierSettings.h"

namespace Velquor {

VQ_REGISTER(FamiliarityTierContainer);

void FamiliarityTierSettings::Describe(Fields& fields) {
    VQ_FIELDS(fields, tier, iconBackgroundColor, progressBarForegroundColor, icon);
}

void FamiliarityTierContainer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, tiers);
}

std::optional<FamiliarityTierSettings> FamiliarityTierContainer::Find(FamiliarityTier tier) const {
    // If a tier has several entries, the first wins. The caller gets a copy, not a reference into
    // tiers.
    const auto found = std::ranges::find(tiers, tier, &FamiliarityTierSettings::tier);
    return found == tiers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Velquor
