#pragma once

#include "ui/bookmarks/familiarity/FamiliarityTierSettings.h"

namespace Velquor {

class Icon;
class Image;

/// A word's tier as an icon, with its progress towards the next. Template: bookmarks/Familiarity.
class FamiliarityProgressUI : public Component {
public:
    /// A tier without settings changes only the progress.
    void SetFamiliarity(float nextTierProgression, FamiliarityTier tier);
    void AnimateTierUp();

private:
    void Describe(Fields& fields) override;

    Ref<Object> iconWrapper;
    Ref<Image> iconBackground;
    Ref<Icon> iconImage;
    Ref<Image> progressBarForeground;
    Ref<FamiliarityTierContainer> tierSettings;

    std::optional<FamiliarityTier> _currentTier;
    Sequence _sequence;
};

}  // namespace Velquor
