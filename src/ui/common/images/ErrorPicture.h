#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class Image;

/// Hides a portrait that failed to load and pops its error picture in, fading and growing it into place. The tweens
/// belong to `owner`.
void AnimateInErrorPicture(Owner& owner, const Ref<Image>& picture, const Ref<Object>& errorPicture,
                           const Ref<CanvasGroup>& errorPictureAlphaGroup);

}  // namespace Velquor
