#pragma once

// The scene is a tree of objects, each with a transform and components. The scene owns the objects and an object owns
// its components; everyone else holds a `Ref`. All of it belongs to the main thread.

#include <string>
#include <string_view>

#include "engine/scene/Authored.h"
#include "engine/scene/Transform.h"

namespace Velquor {

class Component;
struct ExposedValues;

enum class Inactive { Skip, Include };
/// What stays the same when an object gets another parent.
enum class Keep { LocalPose, WorldPose };

class Object final : public Transform {
public:
    ~Object() override;

    /// A new active object, at the top of the scene when there is no parent.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// The root of a tree outside the scene, whose components never run. Templates are such trees.
    static std::unique_ptr<Object> CreateDetached(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This".
    std::string Path() const;
    int InstanceId() const { return _instanceId; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An index; see `Layers`.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);
    /// A hidden object is left out of listings of the scene. It works like any other.
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool hidden) { _isHidden = hidden; }

    /// The object's own flag.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In the scene, with its own flag and those of all its ancestors set.
    bool IsActive() const { return _isActive; }
    /// Components are created, enabled and disabled inside this call.
    void SetActive(bool active);

    Ref<Object> Parent() const { return _parent; }
    Ref<Object> Root();
    void SetParent(Ref<Object> parent, Keep keep = Keep::LocalPose);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& ChildAt(int index) const { return *_children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A direct child by name, or a descendant by a path "A/B/C". Inactive objects are found too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<Object> FindDeep(std::string_view name) const;

    /// On an active object the component is created inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Searches by class or interface. "Children" and "Parents" include the object itself. A miss is an empty `Ref`.
    template <class T>
    Ref<T> Find() const;
    template <class T>
    std::vector<Ref<T>> FindAll() const;
    template <class T>
    Ref<T> FindInParents() const;
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const;

    /// At the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Every `Ref` is empty when this returns. The memory lasts to the end of the frame, so a caller may be part of it.
    void DestroyNow();
    /// Destroys the children at the end of the frame, except one, such as a row template.
    void DestroyChildren(Ref<Object> except = {});
    bool IsBeingDestroyed() const { return _isDoomed; }

    /// Moves the object to the top of the scene, where scene loads leave it alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _isKeptAcrossScenes; }

    /// A detached copy of this tree, whose inner references point into the copy.
    std::unique_ptr<Object> Copy() const;
    /// Puts a detached tree below a parent, or at the top of the scene. Its components are created inside this call.
    static Ref<Object> Attach(std::unique_ptr<Object> tree, Ref<Object> parent);

private:
    friend class Component;
    friend class SceneGraph;
    friend class Transform;
    friend class TreeLoader;

    using Visitor = std::function<bool(Component&)>;
    struct CopyList;

    explicit Object(std::string name);

    /// Stops when the visitor returns true.
    bool VisitComponents(Inactive inactive, const Visitor& visit) const;
    std::vector<Ref<Component>> ComponentsOfTree() const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CopyStructure(CopyList& copies) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& changed);
    void Notify(void (Component::*callback)());
    void MarkEnding();
    void EndTree();

    std::string _name;
    std::string _tag;
    int _instanceId;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;
    bool _isHidden = false;
    bool _isKeptAcrossScenes = false;
    bool _isDoomed = false;
    bool _isEnding = false;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const ExposedValues> _exposed;
};

}  // namespace Velquor

// The searches need the complete `Component`, and are defined there.
#include "engine/scene/Component.h"
