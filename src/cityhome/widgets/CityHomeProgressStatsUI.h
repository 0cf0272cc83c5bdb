#pragma once

#include "cityhome/widgets/CityHomeWidgetUI.h"
#include "records/progress/Statistics.h"

namespace Velquor {

class GraphUI;
class LabelWithShadowUI;
class TextField;

/// The points and sessions of a recent period, on the Home tab. Only some backends still send them.
class CityHomeProgressStatsUI : public CityHomeWidgetUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    bool IsShownIn(CityHomeBottomMenuUI::State state) const override {
        return state == CityHomeBottomMenuUI::State::Home;
    }

    void ShowStats(const ProgressStatsDto& stats);

    /// Inactive until there is something to show.
    Ref<Object> content;
    Ref<LabelWithShadowUI> totalPointsLabel;
    Ref<TextField> vornsCompletedLabel;
    Ref<TextField> timeIntervalLabel;
    /// Stays hidden: the summary draws no graph.
    Ref<GraphUI> graphUI;
};

}  // namespace Velquor
