#pragma once

#include "engine/scene/Object.h"

namespace Velquor {

/// The engine's own side of the scene: the top-level objects, the per-frame callback lists and what waits to be
/// destroyed. Components use `Scenes` and `Object`.
class SceneGraph {
public:
    static SceneGraph& Get();

    /// Moves the children of a detached object to the top of the scene, and creates them together.
    void AttachChildrenOf(Object& holder);
    /// Runs the creation and the enabling or disabling of components whose objects have just changed.
    static void ApplyActivity(const std::vector<Ref<Component>>& components);
    /// Puts a component that has begun to run on the lists of the callbacks that it uses.
    void Enlist(Component& component);

    void RunFirstFrames();
    void RunFixedStep() { Run(_fixedStep, Component::FIXED_STEP, &Component::FixedStep); }
    void RunUpdate() { Run(_update, Component::UPDATE, &Component::Update); }
    void RunLateUpdate() { Run(_lateUpdate, Component::LATE_UPDATE, &Component::LateUpdate); }
    void TellFocus(bool hasFocus);
    void TellPause(bool isPaused);
    void TellQuitting();

    /// Destroys what was marked during the frame, and frees the memory of all that has ended.
    void CollectDestroyed();

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Lifetime>> ended;

private:
    using ComponentList = std::vector<Ref<Component>>;

    void Run(ComponentList& list, Component::Callback callback, void (Component::*method)());
    void TellActive(const std::function<void(Component&)>& tell);

    ComponentList _firstFrame;
    ComponentList _fixedStep;
    ComponentList _update;
    ComponentList _lateUpdate;
};

}  // namespace Velquor
