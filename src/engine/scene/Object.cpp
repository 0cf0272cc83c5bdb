/*
 * Changes the scene tree and keeps its components in step with it. An operation first settles
 * links and flags, and then runs component callbacks, which may change the tree again, so
 * callbacks over a whole tree work from `Ref` lists collected beforehand. Activity flows down from
 * the scene roots through PropagateActivity, and SceneGraph::ApplyActivity turns it into creation
 * and enabling. Destruction marks a tree, retires its components, detaches it and ends its
 * lifetimes.
 */
#include "engine/scene/Object.h"

#include <unordered_map>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneGraph.h"

namespace Velquor {
namespace {

int lastInstanceId = 0;

}  // namespace

// Filled by CopyStructure and read by Copy. The map is keyed by the life slot of an original
// object or component, so a handle found in a field leads straight to its copy.
struct Object::CopyList {
    std::unordered_map<const LifeHandle::Slot*, Lifetime*> counterparts;
    /// Each original with its copy.
    std::vector<std::pair<Component*, Component*>> components;
};

Object::Object(std::string name) : _name(std::move(name)), _instanceId(++lastInstanceId) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    std::unique_ptr<Object> object = CreateDetached(std::move(name));
    if (parent) object->_layer = parent->_layer;
    return Attach(std::move(object), parent);
}

std::unique_ptr<Object> Object::CreateDetached(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) == active) return;
    RefreshActivity();
    if (_parent) _parent->Notify(&Component::ChildrenChanged);
}

Ref<Object> Object::Root() {
    return _parent ? _parent->Root() : Ref(this);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Get() == _parent || _isEnding) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved into itself");

    // Read before Detach, because the world pose depends on the parent that is about to change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Ref<Object> previousParent = _parent;

    std::unique_ptr<Object> self = Detach();
    _parent = parent.Get();
    _isSceneRoot = !parent;
    Siblings().push_back(std::move(self));
    InvalidateWorld();
    Arrange();
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 below a parent of scale 2 becomes local scale 3. A zero on one axis of the
        // parent would mean a division by zero, so the local scale is then left as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    }

    RefreshActivity();
    for (const Ref<Component>& component : ComponentsOfTree()) {
        if (component && component->IsRunning()) Guarded([&] { component->ParentChanged(); });
    }
    if (previousParent) previousParent->Notify(&Component::ChildrenChanged);
    if (parent) parent->Notify(&Component::ChildrenChanged);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!_parent && !_isSceneRoot) return 0;
    return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<Object>::get) - Siblings().begin());
}

// The index is the final position: in A B C D, moving B to 2 leaves A C D and then gives A C B D.
// Values out of range are clamped, which SetAsLastSibling relies on by passing the size.
void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const int current = SiblingIndex();
    if (index == current) return;
    std::unique_ptr<Object> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    if (_parent) _parent->Notify(&Component::ChildrenChanged);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// A match on the first part that lacks the rest of the path does not end the search. With two
// children named A, of which the second has a B, "A/B" finds that B.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (const Ref<Object> found = child->FindDeep(name)) return found;
    }
    return {};
}

// The type is checked while the unique_ptr still owns the instance, so a wrong one is freed when
// this throws. On an inactive object the component stays uncreated until the object becomes
// active.
Component& Object::Add(const TypeInfo& type) {
    std::unique_ptr<Authored> instance = type.Create();
    if (!dynamic_cast<Component*>(instance.get())) throw std::logic_error(type.name + " is not a component");
    Component& component = *_components.emplace_back(static_cast<Component*>(instance.release()));
    component._object = this;
    if (_isActive) SceneGraph::ApplyActivity({&component});
    return component;
}

void Object::Destroy() {
    if (!std::exchange(_isDoomed, true)) SceneGraph::Get().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
    Tween::Start(Handle(), Handle(), seconds, nullptr).OnComplete([this] { Destroy(); });
}

void Object::DestroyNow() {
    if (_isEnding) return;
    if (!_parent && !_isSceneRoot) throw std::logic_error(_name + " is not in the scene and cannot be destroyed");
    // Marked before the components are retired, so that calls to DestroyNow or SetParent on
    // objects of this tree return at once while it is taken down.
    MarkEnding();
    const std::vector<Ref<Component>> components = ComponentsOfTree();
    for (const Ref<Component>& component : components) {
        if (component) component->Retire();
    }
    // While references within the tree still work, for the sake of scope guards.
    for (const Ref<Component>& component : components) {
        if (component) component->StopFlows();
    }

    const Ref<Object> parent = _parent;
    // Detach clears the parent link, hence the copy above. The list keeps the memory, since a
    // component of this tree may be the caller.
    SceneGraph::Get().ended.push_back(Detach());
    EndTree();
    if (parent) parent->Notify(&Component::ChildrenChanged);
}

void Object::DestroyChildren(Ref<Object> except) {
    for (const Ref<Object>& child : Children()) {
        if (!child || child == except) continue;
        child->Destroy();
        // Or this frame would be laid out and drawn with the old rows beside their successors.
        child->SetActive(false);
    }
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WorldPose);
    _isKeptAcrossScenes = true;
}

// Two passes: the structure is complete before fields are copied, so a reference to an object
// later in the tree already has its counterpart. The lookup gives null for dead handles and for
// what lies outside the tree.
std::unique_ptr<Object> Object::Copy() const {
    CopyList copies;
    std::unique_ptr<Object> root = CopyStructure(copies);
    const CopyLookup lookup = [&](LifeHandle original) -> Lifetime* {
        const auto found = original.IsAlive() ? copies.counterparts.find(original.slot) : copies.counterparts.end();
        return found == copies.counterparts.end() ? nullptr : found->second;
    };
    for (const auto& [original, copy] : copies.components) {
        const Fields fields = copy->ListFields();
        fields.CopyFrom(original->ListFields());
        fields.Retarget(lookup);
    }
    return root;
}

// The parent link and the root flag come first because Siblings chooses its list by them.
// Placement is settled before RefreshActivity, so components are created with the tree already in
// place.
Ref<Object> Object::Attach(std::unique_ptr<Object> tree, Ref<Object> parent) {
    Object& root = *tree;
    root._parent = parent.Get();
    root._isSceneRoot = !parent;
    root.Siblings().push_back(std::move(tree));
    root.InvalidateWorld();
    root.Arrange();
    root.RefreshActivity();
    if (parent) parent->Notify(&Component::ChildrenChanged);
    return &root;
}

// Skip goes by the children's own flags, not by IsActive, so it works in detached trees too. The
// visitor must not add or remove components or children, as the lists are walked directly.
bool Object::VisitComponents(Inactive inactive, const Visitor& visit) const {
    for (const auto& component : _components) {
        if (visit(*component)) return true;
    }
    for (const auto& child : _children) {
        if ((child->_isActiveSelf || inactive == Inactive::Include) && child->VisitComponents(inactive, visit))
            return true;
    }
    return false;
}

std::vector<Ref<Component>> Object::ComponentsOfTree() const {
    std::vector<Ref<Component>> components;
    VisitComponents(Inactive::Include, [&](Component& component) {
        components.emplace_back(&component);
        return false;
    });
    return components;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    if (!_parent && !_isSceneRoot) throw std::logic_error(_name + " is not in the scene");
    return _parent ? _parent->_children : SceneGraph::Get().roots;
}

// Leaves _isActive alone, so that a move between two active parents reports no change and
// components are neither disabled nor enabled.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto slot = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    siblings.erase(slot);
    _parent = nullptr;
    _isSceneRoot = false;
    return self;
}

// Add creates nothing here, since the copy is detached and so inactive. Children marked for
// destruction are left out, and being kept across scenes does not carry over.
std::unique_ptr<Object> Object::CopyStructure(CopyList& copies) const {
    std::unique_ptr<Object> copy = CreateDetached(_name);
    copy->CopyGeometry(*this);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_isActiveSelf = _isActiveSelf;
    copy->_isHidden = _isHidden;
    copy->_exposed = _exposed;
    copies.counterparts[Handle().slot] = copy.get();

    for (const auto& component : _components) {
        Component& componentCopy = copy->Add(component->Type());
        componentCopy._isEnabled = component->_isEnabled;
        copies.counterparts[component->Handle().slot] = &componentCopy;
        copies.components.emplace_back(component.get(), &componentCopy);
    }
    for (const auto& child : _children) {
        if (!child->_isDoomed) copy->_children.emplace_back(child->CopyStructure(copies))->_parent = copy.get();
    }
    return copy;
}

void Object::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    PropagateActivity(changed);
    SceneGraph::ApplyActivity(changed);
}

// An object whose activity does not change ends the walk, because its descendants are then
// unaffected. Switching on a parent thus skips the subtree of a child whose own flag is off. A
// root outside the scene counts as inactive.
void Object::PropagateActivity(std::vector<Ref<Component>>& changed) {
    const bool active = _isActiveSelf && (_parent ? _parent->_isActive && !_parent->_isEnding : _isSceneRoot);
    if (_isEnding || std::exchange(_isActive, active) == active) return;
    for (const auto& component : _components) changed.emplace_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(changed);
}

// Goes by index because a callback may add components and move the vector's storage. The loop
// stops once a callback has deactivated the object.
void Object::Notify(void (Component::*callback)()) {
    for (size_t index = 0; _isActive && index < _components.size(); ++index) {
        Component& component = *_components[index];
        if (component.IsRunning()) Guarded([&] { (component.*callback)(); });
    }
}

void Object::MarkEnding() {
    _isEnding = _isDoomed = true;
    for (const auto& child : _children) child->MarkEnding();
}

void Object::EndTree() {
    _isActive = false;
    EndLifetime();
    for (size_t index = 0; index < _components.size(); ++index) _components[index]->EndLifetime();
    for (size_t index = 0; index < _children.size(); ++index) _children[index]->EndTree();
}

}  // namespace Velquor
