#pragma once

#include "ui/transcript/cells/ChatMessageUI.h"

namespace Velquor {

class CanvasGroup;
class GetFeedbackLoadingAnimationUI;

/// The coach's comment on the message above, or a hint while that is loading. It never expands.
class ChatCoachInputFeedbackUI : public ChatMessageUI {
public:
    /// Measures a comment that has arrived.
    void RefreshCellView() override;

    void BeginFadeInAnimation();
    void BeginExpandToFullSizeAnimation();

private:
    void Describe(Fields& fields) override;
    void OnInitialize(const ChatCellContext& context) override;

    void ShowLoadingText(bool isLoading);

    Ref<CanvasGroup> messageTextAlphaGroup;
    Ref<TextField> loadingText;
    Ref<CanvasGroup> loadingTextAlphaGroup;
    Ref<GetFeedbackLoadingAnimationUI> loadingAnimation;

    Sequence _crossFade;
};

}  // namespace Velquor
