/*
 * Builds data assets from XML files and shares them through one cache. The root element's name
 * picks the class, and its attributes and children set the fields. Required fields are checked
 * before Loaded runs, so Loaded can rely on them being set.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/Fields.h"
#include "engine/assets/LoadOnce.h"

namespace Velquor {
namespace {

LoadOnce<DataAsset>& dataAssets = *new LoadOnce<DataAsset>;

}  // namespace

Ref<DataAsset> DataAsset::Load(std::string_view name) {
    return &dataAssets.Get(name, [name] {
        const XmlElement root = XmlElement::Load(fmt::format("data/{}.xml", name));
        const TypeInfo* type = TypeInfo::Find(root.name);
        std::unique_ptr<Authored> instance = type ? type->Create() : nullptr;
        // The cast of a null instance is null too, so this one check covers both an unknown name
        // and a type of another kind. The static_cast below relies on it.
        if (!dynamic_cast<DataAsset*>(instance.get())) root.Fail(fmt::format("unknown data asset \"{}\"", root.name));
        std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(instance.release()));

        const Fields fields = asset->ListFields();
        FieldSource(root).Fill(fields);
        if (const auto missing = fields.Missing(); !missing.empty()) {
            root.Fail(fmt::format("{} lacks {}", root.name, fmt::join(missing, ", ")));
        }
        try {
            asset->Loaded();
        } catch (const std::exception& error) {
            root.Fail(error.what());
        }
        return asset;
    });
}

void DataAsset::UnloadAll() {
    dataAssets.Clear();
}

void DataAsset::ThrowWrongType(std::string_view name, std::string_view expected) {
    throw AssetError(fmt::format("data/{}.xml: is not a {}", name, expected));
}

}  // namespace Velquor
