#include "engine/assets/Templates.h"

#include "engine/assets/LoadOnce.h"
#include "engine/assets/TreeLoader.h"

namespace Velquor {
namespace {

using Import = std::function<std::unique_ptr<Object>(std::string_view)>;

std::vector<std::pair<std::string, Import>>& Importers() {
    static std::vector<std::pair<std::string, Import>> importers;
    return importers;
}

LoadOnce<Object>& templates = *new LoadOnce<Object>;

}  // namespace

Ref<Object> Templates::Load(std::string_view name) {
    return &templates.Get(name, [name] {
        for (const auto& [prefix, import] : Importers()) {
            if (name.starts_with(prefix)) return import(name);
        }
        return TreeLoader::LoadTemplate(fmt::format("templates/{}.xml", name));
    });
}

void Templates::UnloadAll() {
    templates.Clear();
}

TemplateImporter::TemplateImporter(std::string prefix, Import import) {
    Importers().emplace_back(std::move(prefix), std::move(import));
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent, std::optional<Pose> worldPose) {
    std::unique_ptr<Object> copy = original->Copy();
    copy->SetName(original->Name() + "(Copy)");
    if (!worldPose) return Object::Attach(std::move(copy), parent);

    // Attached inactive, so that its components are created at the right place.
    const bool isActive = copy->IsActiveSelf();
    copy->SetActive(false);
    const Ref<Object> root = Object::Attach(std::move(copy), parent);
    root->SetPosition(worldPose->position);
    root->SetRotation(worldPose->rotation);
    root->SetActive(isActive);
    return root;
}

Ref<Object> Instantiate(std::string_view templateName, Ref<Object> parent, std::optional<Pose> worldPose) {
    return Instantiate(Templates::Load(templateName), parent, worldPose);
}

}  // namespace Velquor
