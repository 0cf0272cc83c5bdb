#pragma once

#include "engine/scene/Authored.h"

namespace Velquor {

/// Shared values from assets/data/NAME.xml, whose root element is the class name and sets fields as a component's
/// element does. It is loaded once and lasts until shutdown. A `Ref` field names it by NAME.
class DataAsset : public Authored {
public:
    /// Throws `AssetError`.
    static Ref<DataAsset> Load(std::string_view name);

    /// By default the file is named after the class.
    template <class T>
    static Ref<T> Load(std::string_view name = TypeOf<T>().name) {
        const Ref<T> asset = Load(name).As<T>();
        if (!asset) ThrowWrongType(name, TypeOf<T>().name);
        return asset;
    }

    static void UnloadAll();

private:
    /// After the fields are set. An exception rejects the file.
    virtual void Loaded() {}

    [[noreturn]] static void ThrowWrongType(std::string_view name, std::string_view expected);
};

}  // namespace Velquor
