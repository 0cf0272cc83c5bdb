#pragma once

// Templates are object trees outside the scene, from assets/templates/NAME.xml. docs/architecture.md shows the format.
// A `Ref` field may name one, and its values can be read through that without making a copy.

#include "engine/scene/Object.h"

namespace Velquor {

namespace Templates {

/// The template's root. It is loaded once, kept until the app ends, and must not be changed. Throws `AssetError`.
Ref<Object> Load(std::string_view name);
/// A detached copy of the template. A template only ever copied is let go by `ReleaseUnused` once no copy was asked
/// for over the last scenes, and read again when next asked for. Throws `AssetError`.
std::unique_ptr<Object> Copy(std::string_view name);
/// After a scene has replaced the one before: lets go of what only copies were made from, in neither this scene nor
/// the two before it. What it held (meshes, materials, pictures) goes with the last copy that still uses it.
void ReleaseUnused();
/// The templates kept now.
size_t Count();
bool IsKept(std::string_view name);
void UnloadAll();

}  // namespace Templates

/// Builds the templates whose names begin with a prefix, such as "models/", from something other than XML. The function
/// gets the whole name and returns a tree begun with `Object::CreateDetached`. `releaseUnused`, when given, is called
/// after `Templates::ReleaseUnused` has let go of templates, to let go of what the importer keeps for them. Define one
/// at namespace scope.
struct TemplateImporter {
    TemplateImporter(std::string prefix, std::function<std::unique_ptr<Object>(std::string_view name)> import,
                     std::function<void()> releaseUnused = {});
};

struct Pose {
    Vec3 position;
    Quat rotation = NO_ROTATION;
};

/// Copies a template or a live tree into the scene, under another name than the original's. It keeps its local pose
/// unless a world pose is given. An active copy is created inside this call, an inactive one when it is activated.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {}, std::optional<Pose> worldPose = {});
Ref<Object> Instantiate(std::string_view templateName, Ref<Object> parent = {}, std::optional<Pose> worldPose = {});

/// Copies the component's object, and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Object> parent = {}, std::optional<Pose> worldPose = {}) {
    const Ref<Object> copy = Instantiate(original->Self(), parent, worldPose);
    return copy ? copy->Find<T>() : Ref<T>();
}

}  // namespace Velquor
