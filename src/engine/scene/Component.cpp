/*
 * Moves a component through its stages, from creation to retirement, and runs its callbacks on the
 * way. `RefreshRunning` derives the running state from stage, enabled flag and object, and calls
 * `Enabled` or `Disabled` when it changes.
 */
#include "engine/scene/Component.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneGraph.h"

namespace Velquor {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshRunning();
}

void Component::Remove() {
    SceneGraph::Get().doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    Retire();
    StopFlows();
    auto& siblings = _object->_components;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The callbacks run by `Retire` may already have removed this component.
    if (slot == siblings.end()) return;
    // Ownership moves to the scene, since destroying the component here would delete it during its
    // own method.
    SceneGraph::Get().ended.push_back(std::move(*slot));
    siblings.erase(slot);
    EndLifetime();
}

void Component::ThrowMissingComponents() const {
    throw std::runtime_error(TypeName() + " cannot find required components");
}

void Component::Create() {
    if (_stage != Stage::New || _object->_isEnding) return;
    // Leaving `New` first makes a nested call return at once.
    _stage = Stage::Creating;
    const bool succeeded = Guarded([this] {
        FindComponents();
        const Fields fields = ListFields();
        if (const auto missing = fields.Missing(); !missing.empty()) {
            Log::Info("{} lacks {}", _object->Path(), fmt::join(missing, ", "));
            const char* text = fields.FirstMissingText();
            throw std::runtime_error(text ? text : TypeName() + " is missing required references");
        }
        Created();
    });
    // A callback may have retired the component meanwhile; its `Inert` stage must then stand.
    if (_stage == Stage::Creating) _stage = succeeded ? Stage::Created : Stage::Inert;
}

void Component::RefreshRunning() {
    const bool shouldRun = IsCreated() && _isEnabled && _object->IsActive() && !_object->_isEnding;
    // The flag changes before the callbacks run, so a nested call sees the new state and does not
    // repeat them.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) SceneGraph::Get().Enlist(*this);
    Guarded([&] { shouldRun ? Enabled() : Disabled(); });
}

void Component::Retire() {
    // With the stage no longer `Created`, the refresh below stops the component, so `Disabled`
    // comes before `Destroyed`.
    const bool wasCreated = std::exchange(_stage, Stage::Inert) == Stage::Created;
    RefreshRunning();
    if (wasCreated) Guarded([this] { Destroyed(); });
}

}  // namespace Velquor
