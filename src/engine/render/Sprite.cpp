#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"

namespace Velquor {

void ReadField(Sprite& sprite, const FieldSource& source) {
    Ref<Texture> texture;
    ReadField(texture, source);
    sprite = Sprite(texture);
}

}  // namespace Velquor
