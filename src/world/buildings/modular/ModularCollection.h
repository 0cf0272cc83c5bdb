#pragma once

// The catalogues of modules that a `ModularBuilding` is put together from. `Get` warns of an index that is out of
// range, and gives null for it.

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Velquor {

VQ_ENUM(ModularBuildingType, All, ThreeByThree, ThreeByFive);

/// A material slot in a module: x counts its objects depth first from the root, and y that object's slots.
struct MaterialVector {
    int x = -1;
    int y = -1;

    bool IsInUse() const { return x >= 0 && y >= 0; }
    void Describe(Fields& fields) { VQ_FIELDS(fields, x, y); }
};

struct ModularTemplateData {
    /// Authored as "template".
    Ref<Object> moduleTemplate;

    void Describe(Fields& fields) { fields.Add("template", moduleTemplate); }
};

struct ModularDetailData : ModularTemplateData {
    /// -1 is one for each block.
    int perFloor = -1;
    MaterialVector baseMaterialVector;
    Vec3 positionOffset{0};
    Vec3 localScale{1};

    void Describe(Fields& fields);
};

struct ModularWindowData : ModularTemplateData {
    /// The module is itself the front of its wall.
    bool isWall = false;
    MaterialVector baseMaterialVector;

    void Describe(Fields& fields);
};

/// An entrance or a roof.
struct ModularCapData : ModularTemplateData {
    float yOffset = 0;

    void Describe(Fields& fields);
};

using ModularEntranceData = ModularCapData;
using ModularRoofData = ModularCapData;

struct ModularMaterialData {
    MaterialPtr material;

    void Describe(Fields& fields) { VQ_FIELDS(fields, material); }
};

class BuildingBlocks : public DataAsset {
public:
    Ref<Object> MiddleBlock;
    Ref<Object> LeftBlock;
    Ref<Object> RightBlock;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, MiddleBlock, LeftBlock, RightBlock); }
};

template <class Data, class Asset = Ref<Object>>
class ModularCollection : public DataAsset {
public:
    virtual const Data* Get(int index, ModularBuildingType buildingType) const = 0;
    virtual std::vector<Asset> GetCollectionAssets(ModularBuildingType buildingType) const = 0;
};

class ModularDetailCollection : public ModularCollection<ModularDetailData> {
public:
    const ModularDetailData* Get(int index, ModularBuildingType buildingType) const override;
    /// In the catalogue's order.
    std::vector<ModularDetailData> Get(const std::vector<int>& indices, ModularBuildingType buildingType) const;
    std::vector<Ref<Object>> GetCollectionAssets(ModularBuildingType buildingType) const override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, details); }

    std::vector<ModularDetailData> details;
};

class ModularWindowCollection : public ModularCollection<ModularWindowData> {
public:
    const ModularWindowData* Get(int index, ModularBuildingType buildingType) const override;
    std::vector<Ref<Object>> GetCollectionAssets(ModularBuildingType buildingType) const override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, windows); }

    std::vector<ModularWindowData> windows;
};

class ModularMaterialCollection : public ModularCollection<ModularMaterialData, MaterialPtr> {
public:
    const ModularMaterialData* Get(int index, ModularBuildingType buildingType) const override;
    std::vector<MaterialPtr> GetCollectionAssets(ModularBuildingType buildingType) const override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, materials); }

    std::vector<ModularMaterialData> materials;
};

/// Modules that span a whole building, and so come in its two sizes. `All` lists the small ones first.
class ModularCapCollection : public ModularCollection<ModularCapData> {
public:
    const ModularCapData* Get(int index, ModularBuildingType buildingType) const override;
    /// Throws `std::out_of_range` for an unknown type.
    std::vector<Ref<Object>> GetCollectionAssets(ModularBuildingType buildingType) const override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, templatesThreeByThree, templatesThreeByFive); }
    std::vector<const ModularCapData*> CandidatesFor(ModularBuildingType buildingType) const;

    std::vector<ModularCapData> templatesThreeByThree;
    std::vector<ModularCapData> templatesThreeByFive;
};

class ModularEntranceCollection : public ModularCapCollection {};
class ModularRoofCollection : public ModularCapCollection {};

}  // namespace Velquor
