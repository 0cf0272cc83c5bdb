#pragma once

#include <unordered_set>

#include "engine/assets/FieldSource.h"
#include "engine/scene/Object.h"

namespace Velquor {

/// What a template offers to the files that use it. Inner objects are kept as child indexes, which hold in any copy.
struct ExposedValues {
    using ChildPath = std::vector<int>;

    struct Value {
        std::string name;
        ChildPath target;
        /// "Component.field", or an attribute of the target.
        std::string field;
        /// Set in place of the user's value, so that naming an icon can also switch it on.
        std::optional<std::string> fixedValue;
    };

    std::vector<Value> values;
    /// Where the children of a use go.
    ChildPath slot;
};

/// Builds the detached tree that a scene or template file describes: first every object and component, then their
/// fields, so that a reference may point forwards. Throws `AssetError`.
class TreeLoader {
public:
    static std::unique_ptr<Object> LoadTemplate(std::string_view file);
    /// The scene's top-level objects are the children of the result.
    static std::unique_ptr<Object> LoadScene(std::string_view file);

private:
    std::unique_ptr<Object> Build(const XmlElement& element, int parentLayer);
    void Configure(Object& object, const XmlElement& element);
    void SetAttributes(Object& object, const XmlElement& element);
    void SetAttribute(Object& object, std::string_view name, std::string_view value, const XmlElement& element,
                      Object& scope);
    void AddComponent(Object& object, const XmlElement& element, size_t inheritedCount);
    void Expose(Object& object, const XmlElement& element);
    /// Runs once every object exists, with references resolved from `scope`.
    void Later(Object& scope, std::function<void(const FieldSource::Scope*)> fill);
    void Finish();

    Object& Resolve(Object& scope, const FieldSource& reference) const;
    Object& FindPath(Object& start, std::string_view path, const FieldSource& source) const;
    Object* FindBelow(Object& root, std::string_view name, const FieldSource& source) const;

    /// The objects that this file names itself, as opposed to those that come with its templates.
    std::unordered_set<const Object*> _ownObjects;
    std::vector<std::function<void()>> _later;
};

}  // namespace Velquor
