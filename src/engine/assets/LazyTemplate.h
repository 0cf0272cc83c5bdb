#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A field that names a template, like a `Ref<Object>`, but loads it only when it is first used. For large templates
/// in a file that has to load quickly.
class LazyTemplate {
public:
    explicit operator bool() const { return !_name.empty(); }
    /// Throws `AssetError` for a broken template.
    operator Ref<Object>() const { return Templates::Load(_name); }

    friend void ReadField(LazyTemplate& value, const FieldSource& source) {
        value._name = source.Text();
        if (value && !AssetFiles::Find("templates/" + value._name + ".xml")) source.FailAs("a template");
    }

private:
    std::string _name;
};

}  // namespace Velquor
