#pragma once

// Distance levels. An adjuster on the root of a building or a prop hides it or simplifies its meshes by how far it is
// from the learner, and tells its `LODAdjustable`s.
//
//   <DynamicLODAdjuster meshSimplificationKey="bench">
//     <cullingGroupOptions boundsRadius="1.2"/>
//     <far><polygonSimplificationOptions simplifyMesh="true" simplificationStrength="60"/></far>
//     <veryFar showMesh="false"/>
//   </DynamicLODAdjuster>
//
// It does no work between the reports of its culling group. Main thread.

#include "world/performance/CullingSphere.h"
#include "world/performance/LODAdjustable.h"
#include "world/performance/PolygonSimplification.h"

namespace Velquor {

class DynamicLODAdjuster : public Component {
public:
    using Adjustables = std::vector<Ref<LODAdjustable>>;

    struct LODOption {
        bool showMesh = true;
        PolygonSimplificationOptions polygonSimplificationOptions;

        void Describe(Fields& fields) { VQ_FIELDS(fields, showMesh, polygonSimplificationOptions); }
    };

    /// Takes over the meshes that are below the object now. It runs by itself with `initializeOnStart`.
    void Initialize();

    const Adjustables& GetLODAdjustables() const { return lodAdjustables; }
    void SetLODAdjustables(Adjustables adjustables) { lodAdjustables = std::move(adjustables); }

    /// From a culling group's band. Throws outside 0..3.
    static DistanceLevel GetDistanceLevelForInt(int distanceInt);

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;
    void Destroyed() override { _sphere.reset(); }

    Task<> LookAround();
    void HandleBeginStartingConversation();
    void OnStateChanged(const CullingGroupEvent& event);
    const LODOption& GetLODSettingsForDistanceLevel(DistanceLevel level) const;
    void NotifyLODAdjustables(bool isShown, DistanceLevel level) const;
    void SetAllRenderersActive(bool active);
    void ApplyMeshSimplification(DistanceLevel level, const MeshReductionOptions& options);
    void RestoreMeshToOriginalQuality();

    bool initializeOnStart = true;
    /// What is hidden also casts no shadow into the view.
    bool deactivateRenderersOnInVisible = true;
    bool updatePosition = false;
    float updateInterval = 0.5f;
    bool alwaysUseDistanceClosed = false;
    CullingGroupOptions cullingGroupOptions;
    Adjustables lodAdjustables;
    std::string meshSimplificationKey = "default";
    LODOption close;
    LODOption medium;
    LODOption far;
    LODOption veryFar;

    std::optional<CullingSphere> _sphere;
    std::vector<ObjectMeshPair> _objectMeshPairsOriginal;
    std::vector<Ref<MeshRenderer>> _renderers;
    std::optional<DistanceLevel> _polygonReductionAppliedToLevel;
    bool _renderersActive = true;
};

}  // namespace Velquor
