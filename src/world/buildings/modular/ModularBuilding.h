#pragma once

// A building of modules: an "Entrance", a "MainBlock" with "Floor1", "Floor2", ..., a "Roof" and "Details". A floor is
// a row of wall blocks along Z, with its "Windows". Floors are two units high and blocks two wide.
//
// The operations are for authoring. In a running scene such a building is plain geometry.

#include "engine/render/Renderer.h"
#include "world/buildings/modular/ModularCollection.h"

namespace Velquor {

struct ModularBuildingHierarchy {
    Ref<Object> entrance;
    Ref<Object> mainBlock;
    std::vector<Ref<Object>> floors;
    std::vector<Ref<Object>> windows;
    std::vector<Ref<Object>> walls;
    Ref<Object> roof;
    Ref<Object> details;

    void Describe(Fields& fields) { VQ_FIELDS(fields, entrance, mainBlock, floors, windows, walls, roof, details); }
};

struct ModularBuildingMetaData {
    bool isGenerated = false;
    ModularBuildingType buildingType = ModularBuildingType::All;
    int floors = 0;
    float entranceOffset = 0;
    float roofOffset = 0;
    MaterialPtr baseMaterial;
    Ref<BuildingBlocks> blocks;
    Ref<ModularEntranceCollection> entranceCollection;
    Ref<ModularRoofCollection> roofCollection;
    Ref<ModularWindowCollection> windowCollection;
    Ref<ModularDetailCollection> detailsCollection;
    ModularEntranceData entranceData;
    ModularWindowData windowData;
    ModularRoofData roofData;
    std::vector<ModularDetailData> details;

    void Describe(Fields& fields);
};

struct RendererMaterialIndex {
    Ref<Renderer> renderer;
    std::vector<size_t> materialIndexes;
};

struct MaterialRenderers {
    int fixedIndex = 0;
    MaterialPtr material;
    std::vector<RendererMaterialIndex> renderers;
};

/// The modules that were made from one template.
struct TemplateInstanceData {
    Ref<Object> moduleTemplate;
    std::vector<Ref<Object>> instances;
    std::vector<Ref<Renderer>> renderers;
    std::vector<MaterialRenderers> materialToRenderers;
    Vec3 offset{0};
    Vec3 rotationOffset{0};
    Vec3 scaleOffset{0};
};

class ModularBuilding : public Component {
public:
    ModularBuildingHierarchy hierarchy;
    ModularBuildingMetaData metaData;
    std::vector<TemplateInstanceData> templateDataList;
    bool hasTemplateParent = false;
    /// Only an authoring tool knows which template an object was made from. Without one, none is found.
    std::function<Ref<Object>(const Object&)> findSourceTemplate;

    /// Finds the parts by their names, and measures the two offsets.
    void TryAssigningHierarchy();
    void RefreshTemplates();
    void SwapBaseMaterial(const MaterialPtr& oldMaterial, const MaterialPtr& newMaterial);
    /// Both log an error, and change nothing, while a part or an asset that they need is missing.
    void AddFloors(int count);
    void SpawnSelectedDetails(const std::vector<ModularDetailData>& selectedDetails);

    static std::vector<Ref<Object>> GetSearchableParents(const ModularBuildingHierarchy& parts);
    static void GroupByMaterial(TemplateInstanceData& instance);
    static void ReplaceTemplateMaterial(TemplateInstanceData& instance, int matIndex, const MaterialPtr& newMaterial);

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, hierarchy, metaData, hasTemplateParent); }

    void AssignFloor(Ref<Object> floor);
    void RecordInstance(Ref<Object> instance, Ref<Object> source);
    bool CheckCanBuild() const;
    void AddFloor(int number);
    void AddBlock(Ref<Object> blockTemplate, Ref<Object> floor, Ref<Object> windows, float z);
    void SpawnDetail(const ModularDetailData& detail, int floor) const;

    int BlocksPerFloor() const { return metaData.buildingType == ModularBuildingType::ThreeByFive ? 5 : 3; }
    float BlockZ(int index) const;
    float FloorHeight(int number) const;
};

}  // namespace Velquor
