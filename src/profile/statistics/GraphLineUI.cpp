/*
 * Hands a run of points to the line renderer and picks one of two configured colours by whether
 * the run is active.
 */
#include "profile/statistics/GraphLineUI.h"

#include "engine/ui/graphics/Polyline.h"

namespace Velquor {

VQ_REGISTER(GraphLineUI);

void GraphLineUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, lineRenderer);
    VQ_FIELDS(fields, colorDefault, colorInactive);
}

void GraphLineUI::Initialize(std::vector<Vec2> points, bool isActive) {
    lineRenderer->SetPoints(std::move(points));
    lineRenderer->SetColor(isActive ? colorDefault : colorInactive);
}

}  // namespace Velquor
