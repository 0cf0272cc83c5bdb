/*
 * Looks modules up in authored lists, either one by index or all of them as bare assets. Single
 * lookups share `At`, which checks the index, and the asset lists are built by projecting one
 * member out of the entries. Entrances and roofs share the cap code, which first narrows two lists
 * to the wanted building size. Single lookups return pointers into the collection's own vectors,
 * so a result is valid only while the collection lives and its lists are unchanged.
 */
#include "world/buildings/modular/ModularCollection.h"

namespace Velquor {
namespace {

template <class T>
const T* At(const std::vector<T>& list, int index, std::string_view listName) {
    // `std::ssize` is signed, so a negative index compares as negative and is refused. A list of 3
    // accepts 0 to 2.
    if (index >= 0 && index < std::ssize(list)) return &list[index];
    Log::Warning("Index {} is out of range for {} (size: {}). Returning null.", index, listName, list.size());
    return nullptr;
}

template <class T>
std::vector<Ref<Object>> TemplatesOf(const std::vector<T>& modules) {
    std::vector<Ref<Object>> templates;
    // The projection is called through `std::invoke`, so it works on entries and on pointers to
    // entries alike; the cap candidates rely on that.
    std::ranges::transform(modules, std::back_inserter(templates), &ModularTemplateData::moduleTemplate);
    return templates;
}

}  // namespace

VQ_REGISTER(BuildingBlocks);
VQ_REGISTER(ModularDetailCollection);
VQ_REGISTER(ModularEntranceCollection);
VQ_REGISTER(ModularMaterialCollection);
VQ_REGISTER(ModularRoofCollection);
VQ_REGISTER(ModularWindowCollection);

void ModularDetailData::Describe(Fields& fields) {
    // `Describe` is not virtual in these structs and hides the base's, so the template is
    // described only through this call.
    ModularTemplateData::Describe(fields);
    VQ_FIELDS(fields, perFloor, baseMaterialVector, positionOffset, localScale);
}

void ModularWindowData::Describe(Fields& fields) {
    ModularTemplateData::Describe(fields);
    VQ_FIELDS(fields, isWall, baseMaterialVector);
}

void ModularCapData::Describe(Fields& fields) {
    ModularTemplateData::Describe(fields);
    VQ_FIELDS(fields, yOffset);
}

const ModularDetailData* ModularDetailCollection::Get(int index, ModularBuildingType) const {
    return At(details, index, "details collection");
}

std::vector<ModularDetailData> ModularDetailCollection::Get(const std::vector<int>& indices,
                                                            ModularBuildingType) const {
    std::vector<ModularDetailData> chosen;
    // The walk is over the catalogue, not the indices: {2, 0, 2, 9} on 3 details gives 0 and 2,
    // once each, and 9 is dropped without a warning.
    for (int i = 0; i < std::ssize(details); ++i) {
        if (std::ranges::find(indices, i) != indices.end()) chosen.push_back(details[i]);
    }
    return chosen;
}

std::vector<Ref<Object>> ModularDetailCollection::GetCollectionAssets(ModularBuildingType) const {
    return TemplatesOf(details);
}

const ModularWindowData* ModularWindowCollection::Get(int index, ModularBuildingType) const {
    return At(windows, index, "windows collection");
}

std::vector<Ref<Object>> ModularWindowCollection::GetCollectionAssets(ModularBuildingType) const {
    return TemplatesOf(windows);
}

const ModularMaterialData* ModularMaterialCollection::Get(int index, ModularBuildingType) const {
    return At(materials, index, "materials collection");
}

std::vector<MaterialPtr> ModularMaterialCollection::GetCollectionAssets(ModularBuildingType) const {
    std::vector<MaterialPtr> assets;
    std::ranges::transform(materials, std::back_inserter(assets), &ModularMaterialData::material);
    return assets;
}

std::vector<const ModularCapData*> ModularCapCollection::CandidatesFor(ModularBuildingType buildingType) const {
    std::vector<const ModularCapData*> candidates;
    const auto add = [&](ModularBuildingType size, const std::vector<ModularCapData>& modules) {
        if (buildingType != size && buildingType != ModularBuildingType::All) return;
        for (const ModularCapData& data : modules) candidates.push_back(&data);
    };
    add(ModularBuildingType::ThreeByThree, templatesThreeByThree);
    add(ModularBuildingType::ThreeByFive, templatesThreeByFive);
    return candidates;
}

const ModularCapData* ModularCapCollection::Get(int index, ModularBuildingType buildingType) const {
    const std::vector<const ModularCapData*> candidates = CandidatesFor(buildingType);
    // `found` points into the local list, so it is dereferenced before that list goes. With 2
    // small and 3 large modules, index 2 is the first large one under `All` and the last under
    // `ThreeByFive`.
    const auto* found = At(candidates, index, fmt::format("{} templates", buildingType));
    return found ? *found : nullptr;
}

std::vector<Ref<Object>> ModularCapCollection::GetCollectionAssets(ModularBuildingType buildingType) const {
    // The range test relies on `All` being declared first and `ThreeByFive` last.
    if (buildingType < ModularBuildingType::All || buildingType > ModularBuildingType::ThreeByFive) {
        throw std::out_of_range("buildingType");
    }
    return TemplatesOf(CandidatesFor(buildingType));
}

}  // namespace Velquor
