/*
 * Declares a row that holds the placement it was last filled with, so that a click can pass it on.
 * The event is static and shared by all such rows, and its payload tells listeners which learner
 * was clicked.
 */
#pragma once

#include "progression/leagues/LeagueCellUI.h"
#include "records/progress/League.h"

namespace Velquor {

class LabelWithShadowUI;
class PlayerProfileImage;
class RankIconUI;
class TextField;

/// A learner's row in the city league.
class CityLeaguePlacementEntryUI : public LeagueCellUI {
public:
    /// With the row's place on the screen.
    static inline Event<Vec2, CityLeaguePlacement> OnLeaguePlacementClicked;

    void Initialize(const CityLeaguePlacement& cityLeaguePlacement, bool isHighlighted);

private:
    void Describe(Fields& fields) override;
    void Clicked(Vec2 screenPosition) override { OnLeaguePlacementClicked.Raise(screenPosition, _cityLeaguePlacement); }

    Ref<TextField> rankText;
    Ref<TextField> playerNameText;
    Ref<PlayerProfileImage> playerProfileImage;
    Ref<RankIconUI> rankIcon;
    Ref<LabelWithShadowUI> pointsLabel;
    Ref<Object> streakWrapper;
    Ref<TextField> streakText;

    // Empty until the first fill, which is safe to leave so because the base class holds clicks
    // back until then.
    CityLeaguePlacement _cityLeaguePlacement;
};

}  // namespace Velquor
