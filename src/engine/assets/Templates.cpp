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

std::vector<std::function<void()>>& Releasers() {
    static std::vector<std::function<void()>> releasers;
    return releasers;
}

/// Scenes loaded before this one that still keep what was copied in them, so that going back and forth between a
/// place and the home reads neither again.
constexpr uint64_t KEPT_SCENES = 2;

LoadOnce<Object>& templates = *new LoadOnce<Object>;

struct Use {
    /// Handed out as a `Ref`, which may be kept anywhere: kept for good.
    bool isShared = false;
    /// The scene in whose time it was last copied.
    uint64_t lastCopied = 0;
};

std::map<std::string, Use, std::less<>>& uses = *new std::map<std::string, Use, std::less<>>;
uint64_t scene = 0;

Object& Get(std::string_view name) {
    return templates.Get(name, [name] {
        for (const auto& [prefix, import] : Importers()) {
            if (name.starts_with(prefix)) return import(name);
        }
        return TreeLoader::LoadTemplate(fmt::format("templates/{}.xml", name));
    });
}

Use& UseOf(std::string_view name) {
    const auto found = uses.find(name);
    return found != uses.end() ? found->second : uses.emplace(name, Use{}).first->second;
}

/// For a copy made at once.
Object& GetToCopy(std::string_view name) {
    Object& original = Get(name);
    UseOf(name).lastCopied = scene;
    return original;
}

}  // namespace

Ref<Object> Templates::Load(std::string_view name) {
    Object& original = Get(name);
    UseOf(name).isShared = true;
    return &original;
}

std::unique_ptr<Object> Templates::Copy(std::string_view name) {
    return GetToCopy(name).Copy();
}

void Templates::ReleaseUnused() {
    ++scene;
    for (auto use = uses.begin(); use != uses.end();) {
        if (use->second.isShared || use->second.lastCopied + KEPT_SCENES >= scene) {
            ++use;
            continue;
        }
        templates.Erase(use->first);
        use = uses.erase(use);
    }
    for (const auto& release : Releasers()) release();
}

size_t Templates::Count() {
    return templates.Count();
}

bool Templates::IsKept(std::string_view name) {
    return templates.Contains(name);
}

void Templates::UnloadAll() {
    templates.Clear();
    uses.clear();
}

TemplateImporter::TemplateImporter(std::string prefix, Import import, std::function<void()> releaseUnused) {
    Importers().emplace_back(std::move(prefix), std::move(import));
    if (releaseUnused) Releasers().push_back(std::move(releaseUnused));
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
    return Instantiate(&GetToCopy(templateName), parent, worldPose);
}

}  // namespace Velquor
