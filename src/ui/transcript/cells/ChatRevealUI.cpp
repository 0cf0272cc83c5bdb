/*
 * Shows or hides a part at once or with a fade and scaling. Both ways go through `Apply`, which
 * kills a running sequence first, so an old animation cannot overwrite the new state.
 */
#include "ui/transcript/cells/ChatRevealUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float FADE_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(ChatRevealUI);

void ChatRevealUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, hiddenScale, scaleDuration);
}

void ChatRevealUI::SetShown(bool shown) {
    Apply(shown);
    Self()->SetActive(shown);
}

void ChatRevealUI::AnimateTo(bool shown) {
    Apply(!shown);
    // Active in both directions, because a part that is fading out must stay visible until the
    // scaling ends.
    Self()->SetActive(true);
    const Tween scaling = Animate(Self(), Prop::Scale, Vec3(shown ? 1 : hiddenScale), scaleDuration);
    _sequence = NewSequence()
                    .Append(Animate(Require<CanvasGroup>(), Prop::Alpha, shown ? 1 : 0, FADE_SECONDS))
                    .Join(scaling.OnComplete([this, shown] { Self()->SetActive(shown); }));
}

void ChatRevealUI::Apply(bool shown) {
    _sequence.Kill();
    Require<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
    Self()->SetLocalScale(shown ? 1 : hiddenScale);
}

}  // namespace Velquor
