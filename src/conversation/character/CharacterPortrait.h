#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor::CharacterPortrait {

/// Fetches the picture into the image cache, so that it is there when a screen shows it.
void Prefetch(const CharacterProfilePictureDto& picture);
/// Photographs the body for the backend, on the background of an earlier portrait if there is one. Fails silently.
Task<> CaptureAndUpload(Ref<Object> body, CharacterGameDto character);

}  // namespace Velquor::CharacterPortrait
