/*
 * Swaps a portrait for its error picture by setting the starting state at once and then running
 * two tweens side by side.
 */
#include "ui/common/images/ErrorPicture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {
namespace {

constexpr float ERROR_START_SCALE = 0.6f;
constexpr float ERROR_FADE_SECONDS = 0.15f;
constexpr float ERROR_POP_SECONDS = 0.3f;

}  // namespace

void AnimateInErrorPicture(Owner& owner, const Ref<Image>& picture, const Ref<Object>& errorPicture,
                           const Ref<CanvasGroup>& errorPictureAlphaGroup) {
    picture->Self()->SetActive(false);
    // Made transparent before it is activated, so it cannot flash up at full strength.
    errorPictureAlphaGroup->SetAlpha(0);
    errorPicture->SetActive(true);
    errorPicture->SetLocalScale(ERROR_START_SCALE);
    // The picture is opaque after 0.15 seconds but grows until 0.3, and `OutBack` carries it
    // slightly past full size before it settles.
    owner.NewSequence()
        .Append(owner.Animate(errorPictureAlphaGroup, Prop::Alpha, 1, ERROR_FADE_SECONDS))
        .Join(owner.Animate(errorPicture, Prop::Scale, Vec3(1), ERROR_POP_SECONDS).SetEase(Ease::OutBack));
}

}  // namespace Velquor
