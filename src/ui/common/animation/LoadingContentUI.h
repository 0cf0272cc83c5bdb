#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// Cross-fades an area between a loading indicator and its content. It starts out loading.
class LoadingContentUI : public Component {
public:
    bool IsLoading() const { return _isLoading; }

    /// Neither does anything when the state is already the one asked for.
    void SetLoading(bool isLoading);
    void SetLoadingInstant(bool isLoading);

private:
    void Describe(Fields& fields) override;
    void Created() override { ShowState(); }

    void ShowState();
    void FadeToIndicator();
    void FadeToContent();

    Ref<Object> WrapperLoading;
    Ref<Object> WrapperContent;
    Ref<CanvasGroup> AlphaGroupLoading;
    Ref<CanvasGroup> AlphaGroupContent;
    float fadeDuration = 0.15f;
    bool disableContentWrapper = true;

    bool _isLoading = true;
    Sequence _animSequence;
};

}  // namespace Velquor
