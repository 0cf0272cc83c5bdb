#pragma once

#include "engine/render/Texture.h"

namespace Velquor {

class FieldSource;

/// A texture, or a part of one, as an `Image` shows it. A plain value; `Sprite{}` is none, and so is a sprite whose
/// texture has been destroyed. Authored as the texture's name.
class Sprite {
public:
    Sprite() = default;
    /// `area` is in pixels from the bottom left, and all of the texture by default.
    explicit Sprite(Ref<Texture> texture, std::optional<Rect> area = {}, Vec2 pivot = Vec2(0.5f))
        : _texture(texture), _area(area), _pivot(pivot) {}

    /// Throws `AssetError`.
    static Sprite Load(std::string_view name) { return Sprite(Texture::LoadAsset(name)); }

    Ref<Texture> GetTexture() const { return _texture; }
    Rect Area() const { return _area ? *_area : Rect{{}, _texture->Size()}; }
    Vec2 Size() const { return Area().size; }
    Vec2 Pivot() const { return _pivot; }

    explicit operator bool() const { return static_cast<bool>(_texture); }
    bool operator==(const Sprite&) const = default;

private:
    Ref<Texture> _texture;
    std::optional<Rect> _area;
    Vec2 _pivot{0.5f};
};

void ReadField(Sprite& sprite, const FieldSource& source);

}  // namespace Velquor
