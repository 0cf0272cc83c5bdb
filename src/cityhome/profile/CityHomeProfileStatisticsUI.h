#pragma once

#include "records/progress/Statistics.h"
#include "ui/common/selectors/ValueSelectorUI.h"

namespace Velquor {

class GraphUI;
class LabelWithShadowUI;
class LoadingContentUI;

/// Totals and a graph of points for the interval that the learner picks. It loads them itself, and remembers the pick.
class CityHomeProfileStatisticsUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnShowProfileUI();
    void OnIntervalItemSelected(const ValueSelectorIntUI::SelectionOption& option);
    Task<> LoadStatistics(StatisticsTimeInterval interval);
    void UpdateProfileStatistics();

    Ref<LoadingContentUI> profileStatisticsLoadingContentUI;
    Ref<TextField> vornsTotalLabel;
    Ref<LabelWithShadowUI> pointsTotalLabel;
    Ref<LabelWithShadowUI> spokenTimeTotalLabel;
    Ref<TextField> playtimeTotalLabel;
    Ref<ValueSelectorIntUI> intervalSelectorUI;
    Ref<GraphUI> graphUI;

    std::optional<GameMenuCityHomeProfileStatisticsForTimeResponseDto> _statisticsData;
    Task<> _load;
};

}  // namespace Velquor
