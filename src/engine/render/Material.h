#pragma once

// How a surface looks. Materials are shared: change a copy (`Copy`, `Renderer::OwnMaterial`) or a renderer's property
// block, never one that was loaded. A material is released with its last owner. docs/rendering.md lists the properties.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/flow/Ref.h"
#include "engine/math/Color.h"

namespace Velquor {

class Texture;

VQ_ENUM(Shader, Lit, Unlit, Halo, Sky, DetailBlend);
VQ_ENUM(BlendMode, Opaque, Cutout, Transparent, Additive);

/// Colours, numbers and textures by name. A name that holds another kind of value reads as unset.
class PropertyBlock {
public:
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetTexture(std::string_view name, Ref<Texture> value);

    Color GetColor(std::string_view name, Color unset = Color::Black()) const { return Get(name, unset); }
    float GetFloat(std::string_view name, float unset = 0) const { return Get(name, unset); }
    Ref<Texture> GetTexture(std::string_view name, Ref<Texture> unset = {}) const { return Get(name, unset); }

    bool Has(std::string_view name) const { return _values.contains(name); }
    bool IsEmpty() const { return _values.empty(); }
    size_t Count() const { return _values.size(); }
    bool operator==(const PropertyBlock&) const = default;

private:
    using Value = std::variant<float, Color, Ref<Texture>>;

    void Set(std::string_view name, Value value);

    template <class T>
    T Get(std::string_view name, T unset) const {
        const auto found = _values.find(name);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : unset;
    }

    std::map<std::string, Value, std::less<>> _values;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// What lives as long as a material and its copies, whatever else they hold the same.
struct KeptAlong {
    std::shared_ptr<const void> held;
    bool operator==(const KeptAlong&) const { return true; }
};

class Material : public PropertyBlock {
public:
    explicit Material(std::string name) : _name(std::move(name)) {}

    /// "materials/Glass" for an XML file, or "models/people/female#Skin" for a model's. Throws `AssetError`.
    static MaterialPtr LoadAsset(std::string_view name);
    /// Plain white.
    static const MaterialPtr& Default();

    const std::string& Name() const { return _name; }
    /// Its name contains this one's.
    MaterialPtr Copy() const;

    Color MainColor() const { return GetColor("_Color", Color::White()); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Ref<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }

    bool HasKeyword(std::string_view keyword) const { return _keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);

    /// A new texture: this material's "_BaseTex", multiplied by its "_DetailTex" where that is opaque. None unless
    /// the shader is `DetailBlend` and there is a base. Materials refer to textures weakly, so the caller keeps it.
    std::unique_ptr<Texture> Blit() const;

    /// Drawn after the opaque surfaces, and without a shadow.
    bool IsBlended() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }

    bool operator==(const Material&) const = default;

    Shader shader = Shader::Lit;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    /// The pictures of the model it was read from, which go with the last material that shows them.
    KeptAlong keptAlong;

private:
    std::string _name;
    std::set<std::string, std::less<>> _keywords;
};

/// A material as one slot of a renderer shows it: the slot's property block wins. For use within one frame.
struct MaterialView {
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;

    Color GetColor(std::string_view name, Color unset) const;
    float GetFloat(std::string_view name, float unset) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    /// False without a material, and for one that is wholly transparent.
    bool IsVisible() const;
    bool operator==(const MaterialView& other) const;
};

}  // namespace Velquor
