#pragma once

#include "engine/Engine.h"
#include "records/progress/Statistics.h"

namespace Velquor {

class GraphDataPointUI;
class GraphLineUI;
class Polygon;

/// A line graph of points over time, left to right in every language. A date that is yet to come gets no dot.
class GraphUI : public Component {
public:
    using DataPoint = GameMenuCityHomeProfileStatisticsForTimeResponseDto::StatsDataPoint;

    VQ_MEMBER_ENUM(LabelType, Date, DayOfWeek, CalendarWeek, Month, Year);

    /// Builds the graph anew, for the size that its container has now.
    void Initialize(const std::vector<DataPoint>& dataPoints, LabelType labelType);

    static std::string GetLabelTextForType(LabelType labelType, DateTime date, std::string_view originLanguageCode);
    static bool ShouldShowLabel(int index, int count, LabelType labelType);

private:
    using Columns = std::vector<Ref<GraphDataPointUI>>;

    void Describe(Fields& fields) override;

    void Clear();
    Columns AddColumns(const std::vector<DataPoint>& dataPoints, LabelType labelType);
    void DrawLines(const Columns& columns);
    void DrawLine(const Columns& piece, bool isActiveLine);
    void InitBackgroundPolygon(const Columns& columns);

    /// Its pivot is its centre.
    Ref<Object> graphContainer;
    /// Both are inactive.
    Ref<GraphDataPointUI> graphPointTemplate;
    Ref<GraphLineUI> graphLineTemplate;
    Ref<Polygon> graphBackgroundPolygon;
    /// The top of the scale stands for at least this.
    int highValueOrientation = 2000;

    /// The columns and the lines.
    std::vector<Ref<Object>> _parts;
};

}  // namespace Velquor
