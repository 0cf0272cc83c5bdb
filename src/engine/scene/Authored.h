#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Owner.h"

namespace Velquor {

class Authored;
class Fields;

struct TypeInfo {
    /// The class name without namespaces.
    std::string name;
    std::unique_ptr<Authored> (*construct)();

    /// A type that `VQ_REGISTER` has named, or null.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
    static bool Register(const TypeInfo& type);

    std::unique_ptr<Authored> Create() const;
};

/// Something whose fields an XML file sets: a component or a data asset.
class Authored : public Owner {
public:
    const TypeInfo& Type() const { return *_type; }
    const std::string& TypeName() const { return _type->name; }
    Fields ListFields();

private:
    friend struct TypeInfo;

    /// Lists what a file may set. These fields, and nothing else, are also what a copy takes over.
    virtual void Describe(Fields& fields) {}

    const TypeInfo* _type = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type{TypeNameOf(typeid(T)), [] { return std::unique_ptr<Authored>(new T()); }};
    return type;
}

}  // namespace Velquor

/// Makes a component or data asset known to XML files under its class name. It goes at the top of the class's .cpp.
#define VQ_REGISTER(Class) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::Velquor::TypeInfo::Register(::Velquor::TypeOf<Class>())
