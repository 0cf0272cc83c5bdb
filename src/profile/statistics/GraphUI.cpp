/*
 * Data points become columns with dots, joined by line pieces, with a filled area below. The order
 * matters: the lines and the area take their positions from columns that are already placed and
 * initialized. Each created object goes into a shared list, and the next call empties it before
 * drawing anew. Columns whose date lies ahead have no dot, and no line reaches them.
 */
#include "profile/statistics/GraphUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/ui/graphics/Polygon.h"
#include "profile/statistics/GraphDataPointUI.h"
#include "profile/statistics/GraphLineUI.h"
#include "services/localization/TimeHelper.h"

namespace Velquor {
namespace {

// Without a visible column the outline has only two corners, both at the foot of the first column,
// and the area is hidden.
constexpr size_t FEWEST_AREA_CORNERS = 3;

/// A point at some height in the middle of a column, in the container's units.
Vec2 PointIn(const GraphDataPointUI& column, float height) {
    // The column's position is its left edge, so half its width is added: a column at 100 that is
    // 40 wide gives 120.
    return Vec2(column.Self()->LocalPosition()) + Vec2(column.GetWidth() / 2, height);
}

Vec2 Top(const GraphDataPointUI& column) {
    return PointIn(column, column.GetDotPosition().y);
}

Vec2 Bottom(const GraphDataPointUI& column) {
    return PointIn(column, column.GetBottomPosition().y);
}

}  // namespace

VQ_REGISTER(GraphUI);

void GraphUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, graphContainer, graphPointTemplate, graphLineTemplate, graphBackgroundPolygon);
    VQ_FIELDS(fields, highValueOrientation);
    fields.SetMissingText("GraphUI cannot find required components");
}

void GraphUI::Initialize(const std::vector<DataPoint>& dataPoints, LabelType labelType) {
    // Runs before the check for data, so an empty list leaves an empty graph.
    Clear();
    if (dataPoints.empty()) return;
    const Columns columns = AddColumns(dataPoints, labelType);
    DrawLines(columns);
    const auto lastVisible =
        std::find_if(columns.rbegin(), columns.rend(), [](auto column) { return column->IsVisible(); });
    // Columns start without a shadow, and only the last one with a dot gets it.
    if (lastVisible != columns.rend()) (*lastVisible)->ShowShadow(true);
    InitBackgroundPolygon(columns);
}

std::string GraphUI::GetLabelTextForType(LabelType labelType, DateTime date, std::string_view originLanguageCode) {
    // Weekday, month and year follow the language passed in, while a full date uses the current
    // culture.
    switch (labelType) {
        case LabelType::DayOfWeek: return TimeHelper::GetWeekdayShortString(date.DayOfWeek(), originLanguageCode);
        case LabelType::CalendarWeek: return std::to_string(date.IsoWeek());
        case LabelType::Month: return date.Format("MMM", Culture::Of(originLanguageCode));
        case LabelType::Year: return date.Format("yy", Culture::Of(originLanguageCode));
        case LabelType::Date: break;
    }
    return TimeHelper::FormatDateToSpecificShortForm(date, TimeHelper::GetCurrentTime(),
                                                     TimeHelper::GetCurrentCultureInfo(), false);
}

bool GraphUI::ShouldShowLabel(int index, int count, LabelType labelType) {
    switch (labelType) {
        case LabelType::Date:
        case LabelType::DayOfWeek: return index % 2 == 0;
        // The last month is labelled and its neighbour is not: with 7 months, indexes 1, 3 and 6
        // show; with 12, each odd index does.
        case LabelType::Month: return index == count - 1 || (index != count - 2 && index % 2 == 1);
        case LabelType::CalendarWeek:
        case LabelType::Year: break;
    }
    return true;
}

void GraphUI::Clear() {
    graphBackgroundPolygon->Paths().front().clear();
    graphBackgroundPolygon->Refresh();
    for (const Ref<Object>& part : std::exchange(_parts, {})) part->DestroyNow();
}

GraphUI::Columns GraphUI::AddColumns(const std::vector<DataPoint>& dataPoints, LabelType labelType) {
    const Vec2 size = graphContainer->Size();
    const int count = static_cast<int>(dataPoints.size());
    // The top of the graph stands for at least highValueOrientation: if that is 100, a best value
    // of 40 reaches 0.4, and one of 250 reaches 1. A positive setting also keeps the divisor above
    // zero when every value is zero. The data must not be empty here, which Initialize has
    // checked.
    const int scale = std::max(std::ranges::max(dataPoints, {}, &DataPoint::Points).Points, highValueOrientation);
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();

    Columns columns;
    for (int index = 0; index < count; ++index) {
        const DataPoint& point = dataPoints[index];
        const Ref<GraphDataPointUI> column = Instantiate(graphPointTemplate, graphContainer);
        column->Self()->SetAnchors({}, {});
        column->Self()->SetAnchoredPosition({size.x / static_cast<float>(count) * static_cast<float>(index), 0});
        column->Self()->SetActive(true);
        column->Initialize({.valueNormalized = static_cast<float>(point.Points) / static_cast<float>(scale),
                            .labelText = GetLabelTextForType(labelType, point.Date, language),
                            .showLabel = ShouldShowLabel(index, count, labelType),
                            .showDot = DateTime::Now() > point.Date});
        columns.push_back(column);
        _parts.push_back(column->Self());
    }
    return columns;
}

/// A segment is active when both its ends have a value, and a run of segments of one kind is one line.
void GraphUI::DrawLines(const Columns& columns) {
    // For visible values 0, 5, 7, 0 the pieces are columns 0 to 1 inactive, 1 to 2 active and 2 to
    // 3 inactive. Neighbouring pieces share a column, so the line has no gap.
    Columns piece;
    bool isPieceActive = false;
    for (size_t index = 1; index < columns.size(); ++index) {
        const Ref<GraphDataPointUI> from = columns[index - 1];
        const Ref<GraphDataPointUI> to = columns[index];
        const bool isVisible = from->IsVisible() && to->IsVisible();
        const bool isActive = from->HasValue() && to->HasValue();
        if (!isVisible || isActive != isPieceActive) DrawLine(std::exchange(piece, {}), isPieceActive);
        if (!isVisible) continue;
        if (piece.empty()) piece.push_back(from);
        piece.push_back(to);
        isPieceActive = isActive;
    }
    // The loop draws a piece only when the next segment breaks it, so the last one is drawn here.
    DrawLine(piece, isPieceActive);
}

void GraphUI::DrawLine(const Columns& piece, bool isActiveLine) {
    if (piece.empty()) return;
    std::vector<Vec2> points;
    for (const Ref<GraphDataPointUI>& column : piece) points.push_back(Top(*column));

    const Ref<GraphLineUI> line = Instantiate(graphLineTemplate, graphContainer);
    // Placed ahead of the columns in the container's order, though created after them.
    line->Self()->SetAsFirstSibling();
    line->Self()->SetActive(true);
    line->Initialize(std::move(points), isActiveLine);
    _parts.push_back(line->Self());
}

void GraphUI::InitBackgroundPolygon(const Columns& columns) {
    Polygon::Path outline{Bottom(*columns.front())};
    Ref<GraphDataPointUI> last = columns.front();
    for (const Ref<GraphDataPointUI>& column : columns) {
        // The area ends at the first later column without a dot; the first column is exempt
        // because its foot already opens the outline.
        if (!column->IsVisible() && column != columns.front()) break;
        if (column->IsVisible()) outline.push_back(Top(*column));
        last = column;
    }
    outline.push_back(Bottom(*last));

    graphBackgroundPolygon->Self()->SetActive(outline.size() >= FEWEST_AREA_CORNERS);
    graphBackgroundPolygon->Self()->SetAsFirstSibling();
    graphBackgroundPolygon->Paths().front() = std::move(outline);
    graphBackgroundPolygon->Refresh();
}

}  // namespace Velquor
