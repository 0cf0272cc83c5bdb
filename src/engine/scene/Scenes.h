#pragma once

// The current scene and the loading of another. A scene is assets/scenes/NAME.xml.

#include "engine/scene/Object.h"

namespace Velquor {

/// A scene on its way. It goes on without anyone holding this.
class SceneLoad {
public:
    /// Where progress holds until activation is allowed.
    static constexpr float READY_PROGRESS = 0.9f;

    const std::string& Name() const;
    float Progress() const;
    /// Allowed by default.
    void AllowActivation(bool allow) const;
    /// After the new scene's first-frame callbacks, or after a failure.
    bool IsDone() const { return AsTask().IsDone(); }

    /// Throws `AssetError` for a missing or broken scene; the old scene then stays.
    Task<> AsTask() const;
    Task<>::Awaiter operator co_await() const { return AsTask().operator co_await(); }

    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

private:
    std::shared_ptr<State> _state;
};

/// A load always replaces the scenes before it.
VQ_ENUM(SceneLoadMode, Single);

namespace Scenes {

/// After the new scene's components are created, before their first frame.
inline Event<std::string, SceneLoadMode> OnSceneLoaded;

bool Exists(std::string_view name);
/// Replaces the current scene at the start of a later frame.
SceneLoad LoadAsync(std::string name);
/// Replaces the current scene inside this call; for the first scene and for tests. Throws `AssetError`.
void LoadNow(std::string name);
const std::string& ActiveName();
/// Whether a scene has been built and waits to replace the current one.
bool IsAnyBuilt();

/// The top-level objects, including those kept across scenes.
std::vector<Ref<Object>> Roots();
/// The first object of that name anywhere, inactive ones included. "A/B" goes on from A by direct children.
Ref<Object> FindObject(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (const Ref<T>& match : root->FindAllInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

/// The frame loop's side.
void AdvanceLoads();
void CompleteLoads();
void DropLoads();

}  // namespace Scenes
}  // namespace Velquor
