#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"

namespace Velquor {

void ReadField(Sprite& sprite, const FieldSource& source) {
    // A panel's pictures are unpacked when first drawn: many panels of a screen are never shown.
    sprite = source.Text().empty() ? Sprite() : Sprite(Texture::LoadAsset(source.Text(), Texture::Unpacking::WhenUsed));
}

}  // namespace Velquor
