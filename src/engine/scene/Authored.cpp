/*
 * Keeps the table from class names to `TypeInfo`, through which objects can be created by name.
 * `Register` fills it during static initialisation; `Find` and `All` read it, and `Create` builds
 * an instance.
 */
#include "engine/scene/Authored.h"

#include <map>

#include "engine/assets/Fields.h"

namespace Velquor {
namespace {

std::map<std::string_view, const TypeInfo*>& Registry() {
    // Local to the function so that it exists before the first registration, whichever .cpp is
    // initialised first. The keys view each `TypeInfo`'s own name, so a registered type must stay
    // alive and keep its name.
    static std::map<std::string_view, const TypeInfo*> registry;
    return registry;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

bool TypeInfo::Register(const TypeInfo& type) {
    if (!Registry().emplace(type.name, &type).second) throw std::logic_error(type.name + " is registered twice");
    return true;
}

std::unique_ptr<Authored> TypeInfo::Create() const {
    std::unique_ptr<Authored> instance = construct();
    // Set after construction, so a constructor cannot use `Type()` or `TypeName()`.
    instance->_type = this;
    return instance;
}

Fields Authored::ListFields() {
    Fields fields;
    Describe(fields);
    return fields;
}

}  // namespace Velquor
