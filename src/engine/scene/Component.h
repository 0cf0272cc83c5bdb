#pragma once

#include "engine/scene/Object.h"

namespace Velquor {

/// A behaviour of an object. A subclass lists its authored fields in `Describe` and overrides the callbacks it needs.
///
/// Being disabled, or on an inactive object, stops the per-frame callbacks, but not events, calls, flows or tweens.
/// An exception in a callback is logged and ends only that call; one in `Created` leaves the component inert.
class Component : public Authored {
public:
    /// The object that holds this component.
    Ref<Object> Self() const { return _object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object.
    bool IsRunning() const { return _isRunning; }
    bool IsCreated() const { return _stage == Stage::Created; }

    /// Removes this component alone, at the end of the frame or at once.
    void Remove();
    void RemoveNow();

    template <class T>
    Ref<T> Find() const {
        return _object->Find<T>();
    }
    template <class T>
    Ref<T> FindInParents() const {
        return _object->FindInParents<T>();
    }
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->FindInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->FindAllInChildren<T>(inactive);
    }

    /// Like `Find`, but a miss throws "<class> cannot find required components".
    template <class T>
    Ref<T> Require() const {
        return Require(Find<T>());
    }
    template <class T>
    Ref<T> Require(Ref<T> found) const {
        if (!found) ThrowMissingComponents();
        return found;
    }

    /// Answers an `ActionList` entry that names this component. Returns false for an unknown action.
    virtual bool RunAction(std::string_view action, std::string_view value) { return false; }

private:
    friend class Object;
    friend class SceneGraph;
    friend class Transform;

    /// At creation, before the required fields are checked: takes what the component needs from its own object, so that
    /// a missing one is what gets reported. `Require` throws the usual text.
    virtual void FindComponents() {}
    /// Once, when the object first becomes active, whether or not the component is enabled. The whole tree is wired by
    /// then. Parents are created before their children, and all of them before any is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first per-frame callback.
    virtual void FirstFrame() {}
    // The defaults take the component off their list, so that an idle component costs nothing.
    virtual void FixedStep() { _unusedCallbacks |= FIXED_STEP; }
    virtual void Update() { _unusedCallbacks |= UPDATE; }
    virtual void LateUpdate() { _unusedCallbacks |= LATE_UPDATE; }
    virtual void Disabled() {}
    /// Only after a successful `Created`. References within the tree that is being destroyed still work.
    virtual void Destroyed() {}

    /// On active objects only.
    virtual void FocusChanged(bool hasFocus) {}
    virtual void PauseChanged(bool isPaused) {}
    virtual void Quitting() {}

    /// While running: the object's rectangle got another size or pivot.
    virtual void RectChanged() {}
    /// While running: a direct child was added, removed, reordered, activated, deactivated or given a size.
    virtual void ChildrenChanged() {}
    /// While running: the object or one of its ancestors got another parent.
    virtual void ParentChanged() {}

    enum class Stage : uint8_t { New, Creating, Created, Inert };
    enum Callback : uint8_t { FIRST_FRAME = 1, FIXED_STEP = 2, UPDATE = 4, LATE_UPDATE = 8 };

    [[noreturn]] void ThrowMissingComponents() const;
    void Create();
    void RefreshRunning();
    void Retire();

    Object* _object = nullptr;
    Stage _stage = Stage::New;
    bool _isEnabled = true;
    bool _isRunning = false;
    uint8_t _unusedCallbacks = 0;
    uint8_t _listedCallbacks = 0;
};

template <class T>
Ref<T> Object::Find() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return {match, component->Handle()};
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::FindAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->Handle());
    }
    return found;
}

template <class T>
Ref<T> Object::FindInParents() const {
    for (const Object* object = this; object; object = object->_parent) {
        if (Ref<T> found = object->Find<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Object::FindInChildren(Inactive inactive) const {
    Ref<T> found;
    VisitComponents(inactive, [&](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) found = {match, component.Handle()};
        return static_cast<bool>(found);
    });
    return found;
}

template <class T>
std::vector<Ref<T>> Object::FindAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    VisitComponents(inactive, [&](Component& component) {
        if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match, component.Handle());
        return false;
    });
    return found;
}

}  // namespace Velquor
