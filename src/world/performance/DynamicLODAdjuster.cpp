/*
 * Turns the reports of a culling sphere into a distance level, then hides, simplifies or restores
 * the meshes below its object and tells its LOD adjustables. Initialize records the original
 * meshes and the renderers before it creates the sphere, because the reports act on both. The last
 * applied level and renderer state are remembered, so a repeated report does not swap meshes or
 * switch renderers again.
 */
#include "world/performance/DynamicLODAdjuster.h"

#include "conversation/session/SessionState.h"
#include "world/performance/MeshSimplificationCache.h"

namespace Velquor {
namespace {

constexpr int FRAMES_PER_CAMERA = 3;
constexpr float WIDE_LOOK_SECONDS = 0.15f;
constexpr int LAST_BAND = 3;

}  // namespace

VQ_REGISTER(DynamicLODAdjuster);

void DynamicLODAdjuster::Describe(Fields& fields) {
    VQ_FIELDS(fields, initializeOnStart, deactivateRenderersOnInVisible, updatePosition, updateInterval,
              alwaysUseDistanceClosed, cullingGroupOptions, lodAdjustables, meshSimplificationKey, close, medium, far,
              veryFar);
}

void DynamicLODAdjuster::FirstFrame() {
    Listen(SessionState::OnBeginStartingConversation, &DynamicLODAdjuster::HandleBeginStartingConversation);
    if (initializeOnStart) Initialize();
}

void DynamicLODAdjuster::Update() {
    if (updatePosition && _sphere) _sphere->Follow(updateInterval);
}

void DynamicLODAdjuster::Initialize() {
    // A second call must not take simplified meshes for the originals.
    RestoreMeshToOriginalQuality();
    // Works on the renderer list of the previous run, so it has to come before that list is
    // replaced. It also brings _renderersActive back to true for the new list.
    SetAllRenderersActive(true);
    _objectMeshPairsOriginal = GetObjectMeshPairs(*Self());
    _renderers = FindAllInChildren<MeshRenderer>(Inactive::Include);
    _sphere.emplace(Self(), cullingGroupOptions, [this](const CullingGroupEvent& event) { OnStateChanged(event); });
    LookAround();
}

Task<> DynamicLODAdjuster::LookAround() {
    // Without an init camera the sphere stays on its current one, and the wait of three frames
    // still takes place.
    _sphere->UseInitCamera();
    co_await Frames(FRAMES_PER_CAMERA);
    if (_sphere->UseOppositeCamera()) co_await Frames(FRAMES_PER_CAMERA);
    _sphere->UseMainCamera();
}

void DynamicLODAdjuster::HandleBeginStartingConversation() {
    // The way back to the main camera is scheduled only if the switch to the init camera
    // succeeded.
    if (_sphere && _sphere->UseInitCamera()) After(WIDE_LOOK_SECONDS, [this] { _sphere->UseMainCamera(); });
}

DistanceLevel DynamicLODAdjuster::GetDistanceLevelForInt(int distanceInt) {
    if (distanceInt < 0 || distanceInt > LAST_BAND) {
        throw std::out_of_range(fmt::format("DynamicLOD: Unknown distance int: {}", distanceInt));
    }
    // Bands count outward while the enum runs from VeryFar to Close, so the order is reversed:
    // band 0 gives 3, Close, and band 3 gives 0, VeryFar. Reordering DistanceLevel would break
    // this cast.
    return static_cast<DistanceLevel>(LAST_BAND - distanceInt);
}

void DynamicLODAdjuster::OnStateChanged(const CullingGroupEvent& event) {
    const DistanceLevel level = alwaysUseDistanceClosed ? DistanceLevel::Close : GetDistanceLevelForInt(event.band);
    // An object out of view keeps the mesh it had last; the next visible report chooses again.
    if (!event.isVisible) {
        if (deactivateRenderersOnInVisible) SetAllRenderersActive(false);
        NotifyLODAdjustables(false, level);
        return;
    }

    const auto& [showMesh, simplification] = GetLODSettingsForDistanceLevel(level);
    NotifyLODAdjustables(showMesh, level);
    if (showMesh && simplification.simplifyMesh) {
        ApplyMeshSimplification(level, simplification.ToMeshReductionOptions());
    } else if (showMesh) {
        RestoreMeshToOriginalQuality();
    }
    // Comes after the mesh change, so that renderers being switched on already have the mesh for
    // this level.
    SetAllRenderersActive(showMesh);
}

const DynamicLODAdjuster::LODOption& DynamicLODAdjuster::GetLODSettingsForDistanceLevel(DistanceLevel level) const {
    switch (level) {
        case DistanceLevel::VeryFar: return veryFar;
        case DistanceLevel::Far: return far;
        case DistanceLevel::Medium: return medium;
        case DistanceLevel::Close: return close;
    }
    throw std::out_of_range(fmt::format("Unknown distance level: {}", static_cast<int>(level)));
}

void DynamicLODAdjuster::NotifyLODAdjustables(bool isShown, DistanceLevel level) const {
    for (const Ref<LODAdjustable>& adjustable : lodAdjustables) adjustable->OnLODChanged(isShown, level);
}

void DynamicLODAdjuster::SetAllRenderersActive(bool active) {
    if (std::exchange(_renderersActive, active) == active) return;
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(active);
    }
}

void DynamicLODAdjuster::ApplyMeshSimplification(DistanceLevel level, const MeshReductionOptions& options) {
    if (std::exchange(_polygonReductionAppliedToLevel, level) == level) return;
    for (const auto& [renderer, original] : _objectMeshPairsOriginal) {
        if (!renderer) continue;
        // Works from the original, never from the mesh now shown, so losses do not add up between
        // levels. The options are not part of the lookup: objects that share an original and a
        // level need different meshSimplificationKey values if their options differ.
        MeshPtr simplified = MeshSimplificationCache::GetCachedMesh(*original, level, meshSimplificationKey);
        if (!simplified) {
            simplified = SimplifyMesh(*original, options);
            MeshSimplificationCache::CacheMesh(*original, simplified, level, meshSimplificationKey);
        }
        renderer->mesh = simplified;
    }
}

void DynamicLODAdjuster::RestoreMeshToOriginalQuality() {
    // An empty level means the originals are already in place. Emptying it here also lets the same
    // level be applied again later.
    if (!std::exchange(_polygonReductionAppliedToLevel, std::nullopt)) return;
    for (const auto& [renderer, original] : _objectMeshPairsOriginal) {
        if (renderer) renderer->mesh = original;
    }
}

}  // namespace Velquor
