/*
 * Declares a row that shows a city's placement but, unlike the learner's row, keeps no copy of it.
 * Its click event therefore carries nothing, and listeners learn only that some row was clicked.
 */
#pragma once

#include "progression/leagues/LeagueCellUI.h"
#include "records/progress/League.h"

namespace Velquor {

class CityDataContainer;
class Image;
class LabelWithShadowUI;
class TextField;

/// A city's row in the global league, with a bar that measures it against the leader.
class GlobalLeaguePlacementEntryUI : public LeagueCellUI {
public:
    // The bar's width stays between these two; the lower must not exceed the upper, as std::clamp
    // requires.
    static constexpr float SCORE_BAR_MAX_WIDTH = 220;
    static constexpr float SCORE_BAR_IN_WIDTH = 10;

    static inline Event<> OnLeaguePlacementClicked;

    void Initialize(const GlobalLeaguePlacement& globalLeaguePlacement, float fractionOfHighestScore,
                    bool isHighlighted);

private:
    void Describe(Fields& fields) override;
    void Clicked(Vec2) override { OnLeaguePlacementClicked.Raise(); }
    void ShowCity(const CityGameDto& city);

    Ref<CityDataContainer> cityDataContainer;
    Ref<TextField> rankText;
    Ref<TextField> cityNameText;
    Ref<Image> flagImage;
    Ref<LabelWithShadowUI> pointsLabel;
    // Both bar parts get the same width on each fill.
    Ref<Object> scoreBarForeground;
    Ref<Object> scoreBarBackground;
};

}  // namespace Velquor
