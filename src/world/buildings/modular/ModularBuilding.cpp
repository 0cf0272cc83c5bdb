/*
 * Reads a building out of its named child objects and extends it with floors and details.
 * TryAssigningHierarchy fills the hierarchy and the two offsets; AddFloors and
 * SpawnSelectedDetails place modules by these, so they must fit the building beforehand. Once they
 * have built, both call RefreshTemplates, which files the modules under their source templates and
 * groups the renderers by material. ReplaceTemplateMaterial works on those groups, while
 * SwapBaseMaterial works on the walls and sets the material for later floors.
 */
#include "world/buildings/modular/ModularBuilding.h"

#include "engine/core/Strings.h"
#include "world/buildings/modular/ModularBuildingUtility.h"

namespace Velquor {
namespace {

constexpr float MODULE_SIZE = 2;

// Drops the noise of float positions, so that 0.4999998 is kept as 0.5.
float ToHundredths(float value) {
    return std::nearbyint(value * 100) / 100;
}

// Looks for an item with the same key as the fresh one, and adds that one if there is none. The
// reference points into the vector and holds only until the vector grows again.
template <class Item, class Key>
Item& FindOrAdd(std::vector<Item>& items, Key Item::* key, Item fresh) {
    const auto found = std::ranges::find(items, fresh.*key, key);
    return found != items.end() ? *found : items.emplace_back(std::move(fresh));
}

Ref<Object> Place(Ref<Object> moduleTemplate, Ref<Object> parent, Vec3 position) {
    const Ref<Object> instance = Instantiate(moduleTemplate, parent);
    // AssignFloor recognises wall blocks by their names, so an instance has to carry exactly that
    // of its template.
    instance->SetName(moduleTemplate->Name());
    instance->SetLocalPosition(position);
    return instance;
}

}  // namespace

VQ_REGISTER(ModularBuilding);

void ModularBuildingMetaData::Describe(Fields& fields) {
    VQ_FIELDS(fields, isGenerated, buildingType, floors, entranceOffset, roofOffset, baseMaterial, blocks,
              entranceCollection, roofCollection, windowCollection, detailsCollection, entranceData, windowData,
              roofData, details);
}

// Names are compared without case, and the last child of a given name wins. Floors are looked for
// one level down, below any child, and are kept in child order, not sorted by their numbers.
void ModularBuilding::TryAssigningHierarchy() {
    hierarchy = {};
    for (const Ref<Object>& child : Self()->Children()) {
        const std::string name = Strings::ToLower(child->Name());
        if (name == "entrance") hierarchy.entrance = child;
        if (name == "roof") hierarchy.roof = child;
        if (name == "details") hierarchy.details = child;
        if (name == "mainblock") hierarchy.mainBlock = child;
        for (const Ref<Object>& inner : child->Children()) {
            if (Strings::ToLower(inner->Name()).starts_with("floor")) AssignFloor(inner);
        }
    }
    // Without these parts there is nothing to measure, and the offsets keep their values.
    if (!hierarchy.entrance || !hierarchy.roof || hierarchy.floors.empty()) return;
    // The inverse of FloorHeight(1): a first floor at 2.5 gives an offset of 0.5.
    metaData.entranceOffset = ToHundredths(hierarchy.floors[0]->LocalY() - MODULE_SIZE);
    // Uses the entrance offset set just above, so the order matters. With that 0.5 and three
    // floors, FloorHeight(4) is 8.5, and a roof at 8.75 gives 0.25.
    metaData.roofOffset =
        ToHundredths(hierarchy.roof->LocalY() - FloorHeight(static_cast<int>(hierarchy.floors.size()) + 1));
}

void ModularBuilding::AssignFloor(Ref<Object> floor) {
    hierarchy.floors.push_back(floor);
    for (const Ref<Object>& part : floor->Children()) {
        const std::string name = Strings::ToLower(part->Name());
        if (name == "windows") hierarchy.windows.push_back(part);
        if (name != "left block" && name != "right block" && name != "middle block") continue;
        hierarchy.walls.push_back(part);
        const Ref<Renderer> renderer = part->FindInChildren<Renderer>();
        // The first wall block with a material decides, and a base material that is already set is
        // kept.
        if (renderer && !metaData.baseMaterial) metaData.baseMaterial = renderer->SharedMaterial();
    }
}

std::vector<Ref<Object>> ModularBuilding::GetSearchableParents(const ModularBuildingHierarchy& parts) {
    std::vector<Ref<Object>> parents{parts.entrance, parts.roof};
    parents.insert(parents.end(), parts.windows.begin(), parts.windows.end());
    parents.push_back(parts.details);
    std::erase_if(parents, [](Ref<Object> parent) { return !parent; });
    return parents;
}

void ModularBuilding::RefreshTemplates() {
    templateDataList.clear();
    hasTemplateParent = false;
    // Names are searched only while no searchable part is known; a hierarchy that has been filled
    // is used as it is.
    if (GetSearchableParents(hierarchy).empty()) TryAssigningHierarchy();
    if (!findSourceTemplate) return;
    for (const Ref<Object>& parent : GetSearchableParents(hierarchy)) {
        // Only direct children count as modules; what lies deeper belongs to one of them.
        for (const Ref<Object>& child : parent->Children()) {
            if (const Ref<Object> source = findSourceTemplate(*child)) RecordInstance(child, source);
        }
    }
    std::ranges::for_each(templateDataList, GroupByMaterial);
}

void ModularBuilding::RecordInstance(Ref<Object> instance, Ref<Object> source) {
    TemplateInstanceData& data = FindOrAdd(templateDataList, &TemplateInstanceData::moduleTemplate, {source});
    // A second record would list the renderers twice.
    if (std::ranges::find(data.instances, instance) != data.instances.end()) return;
    data.instances.push_back(instance);
    std::ranges::copy(instance->FindAllInChildren<Renderer>(), std::back_inserter(data.renderers));
}

// Maps each material to the slots that use it. One renderer with the materials A, B, A yields two
// groups: A with slots 0 and 2, and B with slot 1. Missing renderers and empty slots are left out.
void ModularBuilding::GroupByMaterial(TemplateInstanceData& instance) {
    std::vector<MaterialRenderers>& groups = instance.materialToRenderers;
    groups.clear();
    for (const Ref<Renderer>& renderer : instance.renderers) {
        for (size_t slot = 0; renderer && slot < renderer->SlotCount(); ++slot) {
            const MaterialPtr& material = renderer->SharedMaterial(slot);
            if (!material) continue;
            auto& group = FindOrAdd(groups, &MaterialRenderers::material, {static_cast<int>(groups.size()), material});
            FindOrAdd(group.renderers, &RendererMaterialIndex::renderer, {renderer}).materialIndexes.push_back(slot);
        }
    }
}

// Here matIndex is the position of a group in materialToRenderers, not a slot of a renderer.
void ModularBuilding::ReplaceTemplateMaterial(TemplateInstanceData& instance, int matIndex,
                                              const MaterialPtr& newMaterial) {
    if (!newMaterial || matIndex < 0 || matIndex >= std::ssize(instance.materialToRenderers)) return;
    MaterialRenderers& group = instance.materialToRenderers[matIndex];
    for (const auto& [renderer, slots] : group.renderers) {
        for (const size_t slot : slots) {
            // The slots were noted when the groups were made, and a renderer may have fewer by
            // now.
            if (slot < renderer->SlotCount()) renderer->SetMaterial(newMaterial, slot);
        }
    }
    // The group keeps its position, so the same matIndex stays usable. If another group already
    // has the new material, the two stay apart until GroupByMaterial runs again.
    group.material = newMaterial;
}

void ModularBuilding::SwapBaseMaterial(const MaterialPtr& oldMaterial, const MaterialPtr& newMaterial) {
    for (const Ref<Object>& wall : hierarchy.walls) {
        for (const Ref<Renderer>& renderer : wall->FindAllInChildren<Renderer>()) {
            std::vector<MaterialPtr> materials = renderer->SharedMaterials();
            // Only slots that hold the old material change; the whole list is then written back.
            std::ranges::replace(materials, oldMaterial, newMaterial);
            renderer->SetMaterials(std::move(materials));
        }
    }
    metaData.baseMaterial = newMaterial;
}

bool ModularBuilding::CheckCanBuild() const {
    const bool hasParts = hierarchy.mainBlock && hierarchy.roof && hierarchy.details;
    if (hasParts && metaData.blocks && metaData.windowData.moduleTemplate) return true;
    Log::Error("ModularBuilding: {} needs a main block, a roof, a details object, blocks and a window", Self()->Path());
    return false;
}

void ModularBuilding::AddFloors(int count) {
    if (!CheckCanBuild()) return;
    const int top = static_cast<int>(hierarchy.floors.size()) + count;
    // With three floors and a count of 2, top is 5: floors 4 and 5 are added, and the roof goes to
    // FloorHeight(6) plus its offset.
    hierarchy.roof->SetLocalPosition({0, FloorHeight(top + 1) + metaData.roofOffset, 0});
    for (int number = top - count + 1; number <= top; ++number) AddFloor(number);
    metaData.floors += std::max(count, 0);
    RefreshTemplates();
}

void ModularBuilding::AddFloor(int number) {
    const Ref<Object> floor = Object::Create(fmt::format("Floor{}", number), hierarchy.mainBlock);
    floor->SetLocalY(FloorHeight(number));
    const Ref<Object> windows = Object::Create("Windows", floor);
    hierarchy.floors.push_back(floor);
    hierarchy.windows.push_back(windows);

    // Filled with middle blocks first, then the two ends are overwritten: five blocks become left,
    // middle, middle, middle, right.
    std::vector<Ref<Object>> row(BlocksPerFloor(), metaData.blocks->MiddleBlock);
    row.front() = metaData.blocks->LeftBlock;
    row.back() = metaData.blocks->RightBlock;
    for (int i = 0; i < std::ssize(row); ++i) {
        // A block that the set lacks leaves a gap, without a window either, while the others keep
        // their places.
        if (row[i]) AddBlock(row[i], floor, windows, BlockZ(i));
    }
    // Details chosen earlier are repeated on the new floor.
    for (const ModularDetailData& detail : metaData.details) SpawnDetail(detail, number);
}

void ModularBuilding::AddBlock(Ref<Object> blockTemplate, Ref<Object> floor, Ref<Object> windows, float z) {
    const ModularWindowData& data = metaData.windowData;
    const Ref<Object> block = Place(blockTemplate, floor, {0, 0, z});
    const Ref<Object> window = Place(data.moduleTemplate, windows, {0, 0, z});
    hierarchy.walls.push_back(block);
    ModularBuildingUtility::ApplyMaterialToChild(*block, metaData.baseMaterial);
    if (!data.isWall) return;

    // Such a window module is itself the front wall, so the block's own front has to go.
    if (const Ref<Object> front = block->FindChild("WallFront")) front->DestroyNow();
    if (data.baseMaterialVector.IsInUse()) {
        ModularBuildingUtility::ApplyMaterialToVectorizedMesh(window, data.baseMaterialVector, metaData.baseMaterial);
    }
    // Listed as a wall too, so that SwapBaseMaterial reaches it.
    hierarchy.walls.push_back(window);
}

void ModularBuilding::SpawnSelectedDetails(const std::vector<ModularDetailData>& selectedDetails) {
    if (!CheckCanBuild()) return;
    // Remembered so that AddFloor can put them on floors added later.
    metaData.details.insert(metaData.details.end(), selectedDetails.begin(), selectedDetails.end());
    for (int floor = 1; floor <= metaData.floors; ++floor) {
        for (const ModularDetailData& detail : selectedDetails) SpawnDetail(detail, floor);
    }
    RefreshTemplates();
}

void ModularBuilding::SpawnDetail(const ModularDetailData& detail, int floor) const {
    // A perFloor of -1 means one for each block. Other counts fill from the low end of Z: 2 on a
    // floor of three blocks stand at -2 and 0, before the detail's own offset.
    const int count = detail.perFloor == -1 ? BlocksPerFloor() : detail.perFloor;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = Vec3(0, FloorHeight(floor), BlockZ(i)) + detail.positionOffset;
        const Ref<Object> instance = Place(detail.moduleTemplate, hierarchy.details, position);
        instance->SetLocalScale(detail.localScale);
        if (!detail.baseMaterialVector.IsInUse()) continue;
        ModularBuildingUtility::ApplyMaterialToVectorizedMesh(instance, detail.baseMaterialVector,
                                                              metaData.baseMaterial);
    }
}

// Centres the row on zero: three blocks stand at -2, 0 and 2, five at -4, -2, 0, 2 and 4.
float ModularBuilding::BlockZ(int index) const {
    return MODULE_SIZE * (static_cast<float>(index) - static_cast<float>(BlocksPerFloor() - 1) / 2);
}

// Floors count from 1. The number after the top floor gives the height from which the roof is
// offset.
float ModularBuilding::FloorHeight(int number) const {
    return metaData.entranceOffset + MODULE_SIZE * static_cast<float>(number);
}

}  // namespace Velquor
