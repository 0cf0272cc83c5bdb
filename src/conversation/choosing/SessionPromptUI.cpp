/*
 * Unfolds the prompt by scaling its height while it fades in, and folds it again. The animations
 * change scale and alpha, while FitToScreen, which runs each frame, changes place and height, so
 * neither disturbs the other.
 */
#include "conversation/choosing/SessionPromptUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float FOLDED_HEIGHT = 0.6f;
constexpr float UNFOLD_SECONDS = 0.4f;
constexpr float FOLD_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(SessionPromptUI);

void SessionPromptUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, alphaGroup, label);
    VQ_FIELDS(fields, screenTallExtraY, screenTallExtraHeight);
}

void SessionPromptUI::Created() {
    alphaGroup->SetAlpha(0);
    _initialScale = rectTransform->LocalScale();
    // Place and height are noted before FitToScreen changes them, since it works out each later
    // fit from them.
    _y = rectTransform->AnchoredY();
    _height = rectTransform->Height();
    FitToScreen();
}

void SessionPromptUI::FitToScreen() {
    // The window may change shape at any time.
    const bool isTall = GameManager::Instance->MultiplatformManager->IsScreenTall();
    // The optional starts empty, which equals neither true nor false, so the first call applies a
    // fit; later calls act when the shape has changed.
    if (std::exchange(_fitsTallScreen, isTall) == isTall) return;
    // Adding to the stored place keeps changes from piling up: with an extra of -35, an authored
    // 100 becomes 65 on a tall screen and 100 again on another.
    rectTransform->SetAnchoredY(_y + (isTall ? screenTallExtraY : 0));
    rectTransform->SetHeight(_height + (isTall ? screenTallExtraHeight : 0));
}

void SessionPromptUI::AnimateIn() {
    rectTransform->SetLocalScale(FoldedScale());
    Play(Animate(rectTransform, Prop::Scale, _initialScale, UNFOLD_SECONDS).SetEase(Ease::OutCubic), 1);
}

void SessionPromptUI::AnimateOut() {
    Play(Animate(rectTransform, Prop::Scale, FoldedScale(), FOLD_SECONDS).SetEase(Ease::InCubic), 0);
}

Vec3 SessionPromptUI::FoldedScale() const {
    return _initialScale * Vec3(1, FOLDED_HEIGHT, 1);
}

void SessionPromptUI::Play(const Tween& scaling, float alpha) {
    _animationSequence.Kill();
    _animationSequence =
        NewSequence().Append(scaling).Join(Animate(alphaGroup, Prop::Alpha, alpha, FADE_SECONDS).SetEase(Ease::Linear));
}

}  // namespace Velquor
