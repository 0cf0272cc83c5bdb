/*
 * Keeps a culling sphere on its object and turns the sphere's reports into an event, renderer
 * switching and calls to the LOD adjustables. Nothing is reported before Initialize has created
 * the sphere.
 */
#include "world/performance/CullingGroupController.h"

#include "engine/render/Renderer.h"

namespace Velquor {

VQ_REGISTER(CullingGroupController);

void CullingGroupController::Describe(Fields& fields) {
    VQ_FIELDS(fields, initializeOnStart, cullingGroupOptions, hideRenderersOf, updateInterval, lodAdjustables);
}

void CullingGroupController::FirstFrame() {
    if (initializeOnStart) Initialize();
}

void CullingGroupController::Initialize() {
    // Gathered once, so renderers added below the object later are not switched.
    if (hideRenderersOf) _renderers = hideRenderersOf->FindAllInChildren<Renderer>();
    _sphere.emplace(Self(), cullingGroupOptions, [this](const CullingGroupEvent& event) { OnStateChanged(event); });
}

void CullingGroupController::Update() {
    if (_sphere) _sphere->Follow(updateInterval);
}

void CullingGroupController::OnStateChanged(const CullingGroupEvent& event) {
    _isVisible = event.isVisible;
    OnCullingGroupStateChanged.Raise(event);
    // Renderers are touched only when visibility flips; a report that changes just the band still
    // reaches the adjustables below.
    if (std::exchange(_renderersActive, _isVisible) != _isVisible) {
        for (const Ref<Renderer>& renderer : _renderers) {
            if (renderer) renderer->SetEnabled(_isVisible);
        }
    }
    for (const Ref<LODAdjustable>& adjustable : lodAdjustables)
        adjustable->OnLODChanged(_isVisible, DistanceLevel::Close);
}

}  // namespace Velquor
