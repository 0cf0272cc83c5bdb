/*
 * Turns a template or scene file into a detached tree in two passes. Build creates an object,
 * blank or copied from a template, and Configure applies its attributes, children, overrides and
 * components, recursing through the elements. Settings of component fields are only queued on the
 * way, and Finish runs the queue once the tree is whole. References in those fields are resolved
 * by name, outwards from the object on which they were written.
 */
#include "engine/assets/TreeLoader.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ObjectAttribute.h"
#include "engine/assets/Templates.h"
#include "engine/core/AssetFiles.h"

namespace Velquor {
namespace {

Object& Follow(Object& root, const ExposedValues::ChildPath& path) {
    Object* object = &root;
    for (const int index : path) object = &object->ChildAt(index);
    return *object;
}

// The third child of the second child gives {1, 2}, and the root itself gives an empty path. The
// descendant must lie within the root, as the recursion ends only there.
ExposedValues::ChildPath PathFrom(const Object& root, const Object& descendant) {
    if (&descendant == &root) return {};
    ExposedValues::ChildPath path = PathFrom(root, *descendant.Parent());
    path.push_back(descendant.SiblingIndex());
    return path;
}

// Looks at the first few components only, so that a caller can leave out those added since.
Component* FindComponent(const Object& object, std::string_view typeName, size_t among) {
    for (size_t index = 0; index < among; ++index) {
        if (object.Components()[index]->TypeName() == typeName) return object.Components()[index].get();
    }
    return nullptr;
}

std::unique_ptr<Object> CopyOfTemplate(const std::string& name, const XmlElement& use) {
    try {
        return Templates::Copy(name);
    } catch (const AssetError& error) {
        // Fails at the element that uses the template, so the message names the place of use
        // before the cause.
        use.Fail(error.what());
    }
}

void SetComponentField(Component& component, std::string_view field, const FieldSource& value) {
    if (field != "enabled") return component.ListFields().Set(field, value);
    bool enabled = true;
    ReadField(enabled, value);
    component.SetEnabled(enabled);
}

}  // namespace

std::unique_ptr<Object> TreeLoader::LoadTemplate(std::string_view file) {
    // The queued fills refer to these elements and their strings, so the root has to live until
    // Finish has run.
    const XmlElement root = XmlElement::Load(file);
    if (root.name != "Object") root.Fail("a template's root is an Object");
    TreeLoader loader;
    std::unique_ptr<Object> tree = loader.Build(root, 0);
    loader.Finish();
    return tree;
}

std::unique_ptr<Object> TreeLoader::LoadScene(std::string_view file) {
    const XmlElement root = XmlElement::Load(file);
    if (root.name != "Scene") root.Fail("a scene's root is a Scene");
    TreeLoader loader;
    std::unique_ptr<Object> holder = Object::CreateDetached("");
    for (const XmlElement& child : root.children) {
        if (child.name != "Object") child.Fail("a scene holds only Objects");
        // All top-level objects hang below the holder before Finish, so a reference in one can
        // climb to it and find another.
        Object::Attach(loader.Build(child, 0), holder.get());
    }
    loader.Finish();
    return holder;
}

std::unique_ptr<Object> TreeLoader::Build(const XmlElement& element, int parentLayer) {
    const std::string* templateName = element.Find("template");
    // A name is required only without a template. With one it is optional, and replaces the name
    // of the copy.
    std::unique_ptr<Object> object =
        templateName ? CopyOfTemplate(*templateName, element) : Object::CreateDetached(element.Get("name"));
    if (const std::string* name = element.Find("name")) object->SetName(*name);
    // Layer 0 counts as unset: below a parent on layer 5, an object on 0 moves to 5, but a copy on
    // 3 stays there. A layer attribute is applied later, in Configure, and wins.
    if (parentLayer != 0 && object->Layer() == 0) object->SetLayerRecursively(parentLayer);
    // Has to come before Configure, where overrides and offers already look up names and rank
    // objects by this set. Of a template's copy only the root is added.
    _ownObjects.insert(object.get());
    Configure(*object, element);
    return object;
}

void TreeLoader::Configure(Object& object, const XmlElement& element) {
    SetAttributes(object, element);
    // Counted before the child elements add any, so an element adjusts a component that the object
    // already had, but not one added by an element beside it.
    const size_t inheritedComponents = object.Components().size();
    // An empty slot path leads to the object itself, so a template without a Slot takes children
    // at its root.
    Object& slot = object._exposed ? Follow(object, object._exposed->slot) : object;

    std::vector<const XmlElement*> offers;
    for (const XmlElement& child : element.children) {
        if (child.name == "Object") {
            Object::Attach(Build(child, slot.Layer()), &slot);
        } else if (child.name == "Override") {
            // Resolved at once, among the template's objects and the children listed above it. The
            // name here selects the target and does not rename it.
            Configure(FindPath(object, child.Get("name"), FieldSource(child)), child);
        } else if (child.name == "Expose" || child.name == "Slot") {
            offers.push_back(&child);
        } else {
            AddComponent(object, child, inheritedComponents);
        }
    }
    // Offers wait for the loop to end, so a target may be listed after the element that exposes
    // it.
    for (const XmlElement* offer : offers) Expose(object, *offer);
}

void TreeLoader::SetAttributes(Object& object, const XmlElement& element) {
    for (const ObjectAttribute& attribute : ObjectAttribute::All()) {
        if (const std::string* value = element.Find(attribute.name)) attribute.apply(object, {*value, element});
    }
    for (const auto& [name, value] : element.attributes) {
        const bool isApplied = name == "name" || (name == "template" && element.name == "Object");
        if (!isApplied && !ObjectAttribute::Find(name)) SetAttribute(object, name, value, element, object);
    }
}

// A fixed attribute is applied at once, "Component.field" is queued, and an exposed name leads to
// another call for its target. The scope stays the object on which the attribute was written, so a
// reference is resolved from the user's side and not from inside the template.
void TreeLoader::SetAttribute(Object& object, std::string_view name, std::string_view value, const XmlElement& element,
                              Object& scope) {
    if (const ObjectAttribute* attribute = ObjectAttribute::Find(name))
        return attribute->apply(object, {value, element});

    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        // Attributes are set before the element's own components are added, so this finds only
        // those that the object already had.
        Component* component = FindComponent(object, name.substr(0, dot), object.Components().size());
        if (!component) element.Fail(fmt::format("\"{}\" has no {}", object.Name(), name.substr(0, dot)));
        return Later(scope, [component, field = std::string(name.substr(dot + 1)), value, &element](auto* references) {
            SetComponentField(*component, field, {value, element, references});
        });
    }

    bool isExposed = false;
    if (const auto exposed = object._exposed) {
        // Several offers may share a name, and each is set. One attribute can thus fill a field
        // through the first offer and set "active" to a fixed "true" through the second.
        for (const ExposedValues::Value& offer : exposed->values) {
            if (offer.name != name) continue;
            SetAttribute(Follow(object, offer.target), offer.field, offer.fixedValue ? *offer.fixedValue : value,
                         element, scope);
            isExposed = true;
        }
    }
    if (!isExposed) element.Fail(fmt::format("unknown attribute \"{}\" of \"{}\"", name, object.Name()));
}

void TreeLoader::AddComponent(Object& object, const XmlElement& element, size_t inheritedCount) {
    Component* component = FindComponent(object, element.name, inheritedCount);
    if (!component) {
        const TypeInfo* type = TypeInfo::Find(element.name);
        if (!type) element.Fail(fmt::format("unknown component \"{}\"", element.name));
        try {
            component = &object.Add(*type);
        } catch (const std::logic_error& error) {
            element.Fail(error.what());
        }
    }
    Later(object, [component, &element](auto* references) {
        if (const std::string* enabled = element.Find("enabled")) {
            SetComponentField(*component, "enabled", {*enabled, element});
        }
        FieldSource(element, references).Fill(component->ListFields(), "enabled");
    });
}

void TreeLoader::Expose(Object& object, const XmlElement& element) {
    // The object is not attached to its parent yet, so the target is found below it or not at all.
    const FieldSource reference(element.Get("target"), element);
    const Object& target = Resolve(object, reference);
    // An Override's object already has a parent, through which Resolve can climb out of it.
    if (!target.IsWithin(object)) reference.FailAs("inside this object");

    // Others may share the current values, so a copy is extended and swapped in. It keeps the
    // offers made so far.
    auto exposed =
        object._exposed ? std::make_shared<ExposedValues>(*object._exposed) : std::make_shared<ExposedValues>();
    if (element.name == "Slot") {
        exposed->slot = PathFrom(object, target);
    } else {
        const std::string& name = element.Get("name");
        const std::string& field = element.Get("field");
        // SetAttributes handles these names first, so an offer under one would never be reached.
        if (name == "name" || ObjectAttribute::Find(name)) element.Fail(fmt::format("\"{}\" is taken", name));
        // A plain field names an offer of the target. On the object itself, an offer "a" with the
        // field "a" would make SetAttribute call itself without end.
        if (&target == &object && field.find('.') == std::string::npos && !ObjectAttribute::Find(field)) {
            element.Fail(fmt::format("\"{}\" is not a field of a component", field));
        }
        const std::string* fixedValue = element.Find("value");
        exposed->values.push_back(
            {name, PathFrom(object, target), field, fixedValue ? std::optional(*fixedValue) : std::nullopt});
    }
    object._exposed = std::move(exposed);
}

void TreeLoader::Later(Object& scope, std::function<void(const FieldSource::Scope*)> fill) {
    _later.emplace_back([this, &scope, fill = std::move(fill)] {
        // This resolver is a local, so a fill may use the pointer only while it runs.
        const FieldSource::Scope references = [&](const FieldSource& text) { return Ref(&Resolve(scope, text)); };
        fill(&references);
    });
}

void TreeLoader::Finish() {
    // Runs in queue order, so of two settings of one field the later wins: a component element
    // overrides a "Component.field" attribute on the same object. A fill must not queue another,
    // which could invalidate the loop.
    for (const auto& fill : _later) fill();
}

Object& TreeLoader::Resolve(Object& scope, const FieldSource& reference) const {
    if (reference.Text() == ".") return scope;
    if (!reference.Text().starts_with('#')) reference.FailAs("\".\" or \"#Name\"");

    const std::string_view path = reference.Text().substr(1);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The nearest level with a match wins. Only the first name of a path is sought outwards, and
    // the rest must lie below what it finds.
    for (Object* around = &scope; around; around = around->Parent().Get()) {
        Object* found = FindBelow(*around, name, reference);
        // The enclosing object itself ranks after the file's own objects below it, but before
        // those from templates.
        if (around->Name() == name && !_ownObjects.contains(found)) found = around;
        if (found)
            return slash == std::string_view::npos ? *found : FindPath(*found, path.substr(slash + 1), reference);
    }
    reference.Fail(fmt::format("there is no object \"{}\"", name));
}

// A step may skip levels: "Panel/Title" finds a Title at any depth below the Panel.
Object& TreeLoader::FindPath(Object& start, std::string_view path, const FieldSource& source) const {
    const size_t slash = path.find('/');
    Object* found = FindBelow(start, path.substr(0, slash), source);
    if (!found) source.Fail(fmt::format("there is no object \"{}\" in \"{}\"", path.substr(0, slash), start.Name()));
    return slash == std::string_view::npos ? *found : FindPath(*found, path.substr(slash + 1), source);
}

Object* TreeLoader::FindBelow(Object& root, std::string_view name, const FieldSource& source) const {
    // The file's own objects come before those of its templates, and shallow ones before deep ones.
    using Rank = std::pair<bool, int>;
    Object* best = nullptr;
    Rank bestRank;
    bool isTied = false;
    const auto search = [&](const auto& self, const Object& parent, int depth) -> void {
        for (const auto& child : parent._children) {
            if (child->Name() == name) {
                const Rank rank{!_ownObjects.contains(child.get()), depth};
                if (best && rank == bestRank) isTied = true;
                // False sorts before true, so an own object at depth 4 beats a template's at depth
                // 0. A better rank also clears the tie: two matches at (true, 1) do no harm once
                // one at (false, 3) turns up.
                if (!best || rank < bestRank) std::tie(best, bestRank, isTied) = std::tuple(child.get(), rank, false);
            }
            self(self, *child, depth + 1);
        }
    };
    search(search, root, 0);
    if (isTied) source.Fail(fmt::format("several objects in \"{}\" are named \"{}\"", root.Name(), name));
    return best;
}

}  // namespace Velquor
