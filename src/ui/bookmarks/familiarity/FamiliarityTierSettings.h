#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

/// The look of one familiarity tier.
struct FamiliarityTierSettings {
    FamiliarityTier tier{};
    Color iconBackgroundColor = Color::Clear();
    Color progressBarForegroundColor = Color::Clear();
    /// A glyph of the icon font, or empty.
    std::string icon;

    void Describe(Fields& fields);
};

/// The looks of all tiers, shared by whatever shows one: `tierSettings="FamiliarityTierContainer"`.
class FamiliarityTierContainer : public DataAsset {
public:
    std::optional<FamiliarityTierSettings> Find(FamiliarityTier tier) const;
    /// Transparent and without an icon for a tier that has no entry.
    FamiliarityTierSettings FindOrBlank(FamiliarityTier tier) const {
        return Find(tier).value_or(FamiliarityTierSettings{});
    }

private:
    void Describe(Fields& fields) override;

    std::vector<FamiliarityTierSettings> tiers;
};

}  // namespace Velquor
