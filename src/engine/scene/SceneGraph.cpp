/*
 * Runs the component callbacks of the scene and frees what has ended. Components enter the
 * callback lists through Enlist, and leave them during a pass once they have stopped or do not use
 * the callback. The lists hold `Ref`, so a component that ends in the middle of a pass is skipped.
 */
#include "engine/scene/SceneGraph.h"

namespace Velquor {

SceneGraph& SceneGraph::Get() {
    static auto* graph = new SceneGraph;
    return *graph;
}

void SceneGraph::AttachChildrenOf(Object& holder) {
    ComponentList components;
    // All the children become roots before the first callback, so a component created early can
    // find objects of later roots.
    for (auto& object : std::exchange(holder._children, {})) {
        object->_parent = nullptr;
        object->_isSceneRoot = true;
        roots.emplace_back(std::move(object))->PropagateActivity(components);
    }
    ApplyActivity(components);
}

// All entries must be alive on entry. New components A and B go through A Create, B Create and
// then RefreshRunning for A and B, so B has been created when A starts to run.
void SceneGraph::ApplyActivity(const ComponentList& components) {
    // Chosen beforehand: a component is created even if an earlier creation deactivates its object again.
    ComponentList activated;
    for (const Ref<Component>& component : components) {
        if (component->_stage == Component::Stage::New && component->_object->IsActive())
            activated.push_back(component);
    }
    for (const Ref<Component>& component : activated) {
        if (component) component->Create();
    }
    for (const Ref<Component>& component : components) {
        if (component) component->RefreshRunning();
    }
}

void SceneGraph::Enlist(Component& component) {
    const auto add = [&](ComponentList& list, Component::Callback callback) {
        if ((component._unusedCallbacks | component._listedCallbacks) & callback) return;
        component._listedCallbacks |= callback;
        list.emplace_back(&component);
    };
    // A component still owed its first frame joins that list alone. RunFirstFrames sets the bit
    // and calls Enlist again for the others.
    if (!(component._unusedCallbacks & Component::FIRST_FRAME)) return add(_firstFrame, Component::FIRST_FRAME);
    add(_fixedStep, Component::FIXED_STEP);
    add(_update, Component::UPDATE);
    add(_lateUpdate, Component::LATE_UPDATE);
}

void SceneGraph::RunFirstFrames() {
    // The list grows while it is walked, and newcomers get their first frame in the same pass.
    for (size_t index = 0; index < _firstFrame.size(); ++index) {
        Component* component = _firstFrame[index].Get();
        if (!component) continue;
        component->_listedCallbacks &= ~Component::FIRST_FRAME;
        // Dropped without using up its first frame, so Enlist can list it again when it next
        // begins to run.
        if (!component->_isRunning) continue;
        component->_unusedCallbacks |= Component::FIRST_FRAME;
        Enlist(*component);
        Guarded([&] { component->FirstFrame(); });
    }
    _firstFrame.clear();
}

void SceneGraph::Run(ComponentList& list, Component::Callback callback, void (Component::*method)()) {
    // Components enlisted during the pass wait for the next one. Entries are blanked, not erased,
    // so that the indices hold until the loop is over.
    const size_t count = list.size();
    for (size_t index = 0; index < count; ++index) {
        Component* component = list[index].Get();
        if (!component) continue;
        if (component->_isRunning) Guarded([&] { (component->*method)(); });
        if (component->_isRunning && !(component->_unusedCallbacks & callback)) continue;
        component->_listedCallbacks &= ~callback;
        list[index] = nullptr;
    }
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void SceneGraph::TellFocus(bool hasFocus) {
    TellActive([&](Component& component) { component.FocusChanged(hasFocus); });
}

void SceneGraph::TellPause(bool isPaused) {
    TellActive([&](Component& component) { component.PauseChanged(isPaused); });
}

void SceneGraph::TellQuitting() {
    TellActive([](Component& component) { component.Quitting(); });
}

// Disabled components are told too, as long as they have been created and their object is active.
void SceneGraph::TellActive(const std::function<void(Component&)>& tell) {
    ComponentList components;
    for (const auto& root : roots) std::ranges::copy(root->ComponentsOfTree(), std::back_inserter(components));
    for (const Ref<Component>& component : components) {
        if (component && component->IsCreated() && component->_object->IsActive()) Guarded([&] { tell(*component); });
    }
}

void SceneGraph::CollectDestroyed() {
    // Callbacks and destructors may add more, so this repeats until all three lists are empty.
    // Swapping a list out first lets it be appended to meanwhile.
    while (!doomedObjects.empty() || !doomedComponents.empty() || !ended.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
        std::exchange(ended, {});
    }
}

}  // namespace Velquor
