#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"

namespace Velquor {

void ReadField(Sprite& sprite, const FieldSource& source) {
    // A panel's pictures are unpacked once it is shown: many panels of a screen never are.
    sprite = source.Text().empty() ? Sprite() : Sprite(Texture::LoadAsset(source.Text(), Texture::Unpacking::WhenUsed));
}

}  // namespace Velquor
