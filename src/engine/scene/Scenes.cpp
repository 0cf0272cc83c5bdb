/*
 * Replaces the current scene, at once or through queued loads. A queued load is built by one
 * AdvanceLoads, activated by a later one if allowed, and its task is completed by CompleteLoads.
 * CompleteLoads must run between two calls of AdvanceLoads, since an activated load has no content
 * left and would be built again.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Templates.h"
#include "engine/assets/TreeLoader.h"
#include "engine/core/AssetFiles.h"
#include "engine/scene/SceneGraph.h"
#include "engine/text/GlyphAtlas.h"

namespace Velquor {

struct SceneLoad::State {
    std::string name;
    bool mayActivate = true;
    bool isActivated = false;
    /// The scene's objects, wired but not yet created.
    std::unique_ptr<Object> content;
    TaskSource<> done;
};

namespace {

using LoadList = std::vector<std::shared_ptr<SceneLoad::State>>;

LoadList& loads = *new LoadList;
std::string activeName;

std::string FileOf(std::string_view name) {
    return fmt::format("scenes/{}.xml", name);
}

void Activate(const std::string& name, Object& content) {
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (root && !root->IsKeptAcrossScenes()) root->DestroyNow();
    }
    // Set before the new components are created, so they already see the new name.
    activeName = name;
    SceneGraph::Get().AttachChildrenOf(content);
    Templates::ReleaseUnused();
    GlyphAtlas::StartAfreshSoon();
    Scenes::OnSceneLoaded.Raise(name, SceneLoadMode::Single);
}

void Advance(SceneLoad::State& load) {
    if (!load.content) {
        try {
            load.content = TreeLoader::LoadScene(FileOf(load.name));
        } catch (const AssetError&) {
            load.done.Fail(std::current_exception());
        }
    } else if (load.mayActivate) {
        load.isActivated = true;
        // The temporary keeps the emptied holder alive until Activate returns. The load itself is
        // kept by the list copy in AdvanceLoads.
        Activate(load.name, *std::exchange(load.content, nullptr));
    }
}

}  // namespace

const std::string& SceneLoad::Name() const {
    return _state->name;
}

float SceneLoad::Progress() const {
    if (_state->isActivated) return 1;
    return _state->content ? READY_PROGRESS : 0;
}

void SceneLoad::AllowActivation(bool allow) const {
    _state->mayActivate = allow;
}

Task<> SceneLoad::AsTask() const {
    return _state->done.GetTask();
}

bool Scenes::Exists(std::string_view name) {
    return AssetFiles::Find(FileOf(name)).has_value();
}

SceneLoad Scenes::LoadAsync(std::string name) {
    return SceneLoad(loads.emplace_back(std::make_shared<SceneLoad::State>(std::move(name))));
}

void Scenes::LoadNow(std::string name) {
    // The file is loaded before Activate begins, so a failure throws with the old scene still in
    // place.
    Activate(name, *TreeLoader::LoadScene(FileOf(name)));
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

bool Scenes::IsAnyBuilt() {
    return std::ranges::any_of(loads, [](const auto& load) { return load->content != nullptr; });
}

std::vector<Ref<Object>> Scenes::Roots() {
    std::vector<Ref<Object>> roots;
    for (const auto& root : SceneGraph::Get().roots) roots.emplace_back(root.get());
    return roots;
}

// The first part may lie at any depth, and the rest is followed from there child by child.
// "Panel/Title" tries the first Panel of a root, and goes on to the next root if that has no
// Title.
Ref<Object> Scenes::FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& root : SceneGraph::Get().roots) {
        Ref<Object> found = root->Name() == name ? Ref(root.get()) : root->FindDeep(name);
        if (found && slash != std::string_view::npos) found = found->FindChild(path.substr(slash + 1));
        if (found) return found;
    }
    return {};
}

void Scenes::AdvanceLoads() {
    for (const auto& load : LoadList(loads)) Advance(*load);
}

// Walks a copy because completing a task may run code that starts or drops loads. The copy is gone
// before the use count is read, so a count of 1 means that the list is the last holder.
void Scenes::CompleteLoads() {
    for (const auto& load : LoadList(loads)) {
        if (load->isActivated) load->done.Complete();
    }
    // A held load that nobody can release any more is dropped.
    std::erase_if(
        loads, [](const auto& load) { return load->done.IsDone() || (!load->mayActivate && load.use_count() == 1); });
}

void Scenes::DropLoads() {
    std::exchange(loads, {});
    // What follows starts without a scene.
    activeName.clear();
}

}  // namespace Velquor
