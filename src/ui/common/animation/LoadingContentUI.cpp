/*
 * Keeps one loading flag and makes the indicator and the content match it, either at once or by a
 * cross-fade. Each change of the flag kills the running sequence first, so that its completion
 * callbacks cannot deactivate a wrapper that is needed again. The indicator's references are
 * optional, while the content's are required.
 */
#include "ui/common/animation/LoadingContentUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {

VQ_REGISTER(LoadingContentUI);

void LoadingContentUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, WrapperContent, AlphaGroupContent);
    VQ_FIELDS(fields, WrapperLoading, AlphaGroupLoading, fadeDuration, disableContentWrapper);
    fields.SetMissingText("LoadingContentUI cannot find required components");
}

void LoadingContentUI::SetLoading(bool isLoading) {
    // The exchange stores the new state and compares the old one with it, so a repeated call does
    // not restart a fade that is under way.
    if (std::exchange(_isLoading, isLoading) == isLoading) return;
    _animSequence.Kill();
    _animSequence = NewSequence();
    isLoading ? FadeToIndicator() : FadeToContent();
}

void LoadingContentUI::SetLoadingInstant(bool isLoading) {
    if (std::exchange(_isLoading, isLoading) == isLoading) return;
    _animSequence.Kill();
    ShowState();
}

void LoadingContentUI::ShowState() {
    if (AlphaGroupLoading) AlphaGroupLoading->SetAlpha(_isLoading ? 1 : 0);
    if (WrapperLoading) WrapperLoading->SetActive(_isLoading);
    AlphaGroupContent->SetAlpha(_isLoading ? 0 : 1);
    // Finished loading activates the content in any case. While loading, it is deactivated only if
    // disableContentWrapper is set; otherwise it stays active at alpha 0.
    if (!_isLoading || disableContentWrapper) WrapperContent->SetActive(!_isLoading);
}

void LoadingContentUI::FadeToIndicator() {
    // Made transparent before its wrapper is activated, so that the indicator does not flash at
    // full alpha.
    if (AlphaGroupLoading) AlphaGroupLoading->SetAlpha(0);
    if (WrapperLoading) WrapperLoading->SetActive(true);
    if (AlphaGroupLoading && WrapperLoading)
        _animSequence.Join(Animate(AlphaGroupLoading, Prop::Alpha, 1, fadeDuration).SetEase(Ease::Linear));

    const Tween fadeOut = Animate(AlphaGroupContent, Prop::Alpha, 0, fadeDuration).SetEase(Ease::OutCubic);
    // The content has to stay active until it has faded out, since deactivating it now would make
    // it vanish at once.
    if (disableContentWrapper) fadeOut.OnComplete([this] { WrapperContent->SetActive(false); });
    _animSequence.Join(fadeOut);
}

void LoadingContentUI::FadeToContent() {
    AlphaGroupContent->SetAlpha(0);
    // Needed before the fade, as the wrapper may have been deactivated while loading.
    WrapperContent->SetActive(true);
    if (AlphaGroupLoading && WrapperLoading) {
        const Tween fadeOut = Animate(AlphaGroupLoading, Prop::Alpha, 0, fadeDuration).SetEase(Ease::OutCubic);
        _animSequence.Join(fadeOut.OnComplete([this] { WrapperLoading->SetActive(false); }));
    }
    _animSequence.Join(Animate(AlphaGroupContent, Prop::Alpha, 1, fadeDuration).SetEase(Ease::Linear));
}

}  // namespace Velquor
