/*
 * Declares a popup component that reacts to league loads and has no public methods to open it. The
 * authored references come in through `Describe`, whereas `_popupUI` is looked up in `Created`.
 */
#pragma once

#include "engine/Engine.h"
#include "records/progress/League.h"

namespace Velquor {

class ButtonUI;
class Image;
class LabelWithShadowUI;
class PopupUI;
class TextField;

/// Announces the learner's result in a finished division, once, and tells the backend that it was seen.
class CityLeagueDivisionReviewUI : public Component {
private:
    using Result = GameMenuCityHomeLeagueResponseDto::CityLeagueDivisionResult;

    void Describe(Fields& fields) override;
    void Created() override;
    void HandleLeagueDataUpdate(const GameMenuCityHomeLeagueResponseDto& leagueData);
    void Fill(const Result& result);
    void Hide();

    Ref<Image> cityIllustrationImage;
    Ref<Image> cityIllustrationLoadingImage;
    Ref<TextField> leagueNameText;
    Ref<TextField> divisionNameText;
    Ref<TextField> messageText;
    Ref<LabelWithShadowUI> rankText;
    Ref<LabelWithShadowUI> pointsText;
    Ref<LabelWithShadowUI> spokenText;
    Ref<ButtonUI> continueButton;

    Ref<PopupUI> _popupUI;
    // Divisions this instance has announced. Entries are added but not removed, and a new instance
    // starts with an empty set.
    std::set<std::string> _previouslyShownDivisionUuids;
};

}  // namespace Velquor
